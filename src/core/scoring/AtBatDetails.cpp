#include "scoring/AtBatDetails.h"

#include "model/Innings.h"
#include "model/Substitutions.h"
#include "model/TextCodec.h"
#include "model/Vocabulary.h"

#include <algorithm>
#include <cstdio>
#include <type_traits>

namespace tallyvane {

namespace {

constexpr const char* kBlankEntry = " ";

std::vector<std::string> rosterNames(const Team& team)
{
    std::vector<std::string> names;
    names.reserve(team.players.size() + 1);
    for (const PLAYER& player : team.players)
        names.push_back(fieldUtf8(player.name));
    names.emplace_back(kBlankEntry);
    return names;
}

// The first entry of the list holding the stored name, as a combo box finds its text.
template <std::size_t N>
ShownName shown(const std::vector<std::string>& list, const char (&field)[N])
{
    ShownName result{fieldUtf8(field), kNothingSelected};
    const auto it = std::find(list.begin(), list.end(), result.name);
    if (it != list.end())
        result.index = static_cast<int>(it - list.begin());
    return result;
}

bool isSelected(int index, std::size_t listSize)
{
    return index >= 0 && static_cast<std::size_t>(index) < listSize;
}

// A list entry written into a player: its name and, for a roster player (not the blank entry), his uniform.
void takeEntry(PLAYER& player, const Team& team, int index)
{
    if (static_cast<std::size_t>(index) < team.players.size()) {
        const PLAYER& chosen = team.players[static_cast<std::size_t>(index)];
        setText(player.name, textOf(chosen.name));
        player.uniform = chosen.uniform;
    } else {
        setText(player.name, kBlankEntry);
    }
}

void takeName(FIELDER_ENTRY& entry, const Team& team, int index)
{
    if (static_cast<std::size_t>(index) < team.players.size())
        setText(entry.name, textOf(team.players[static_cast<std::size_t>(index)].name));
    else
        setText(entry.name, kBlankEntry);
}

template <std::size_t N>
bool blankName(const char (&name)[N])
{
    const std::string_view text = textOf(name);
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// The position a fielding player held at the game's current at-bat; his roster position when he held none.
int positionHeldAt(const Game& game, const Team& fielding, std::string_view name)
{
    for (int position = pos::Pitcher; position <= pos::Last; ++position) {
        const PLAYER held =
            PlayerAtPositionAt(game.currentHalf(), position, game.currentInning + 1, game.currentAtBat + 1);
        if (textOf(held.name) == name)
            return position;
    }
    for (const PLAYER& p : fielding.players)
        if (textOf(p.name) == name)
            return p.position;
    return pos::Bench;
}

// The kinds are plain numbers here: they index the editor's error-type lists.
constexpr int kPassedBallError = code(ErrorKind::PassedBall);

int errorKindsOfPath(int path)
{
    return path == 0 ? kPassedBallError : kPassedBallError + 1;
}

int errorKindOf(const AT_BAT& atBat, int path)
{
    return code(atBat.errorKinds[path]);
}

void setErrorKind(AT_BAT& atBat, int path, int kind)
{
    atBat.errorKinds[path] = ErrorKind{kind};
}

} // namespace

AtBatDetailsView OpenAtBatDetails(const Game& game, AT_BAT& atBat)
{
    const bool top = game.topHalf != 0;

    // A runner who advanced on a passed ball carries the Passed Ball error, charged to the catcher of the moment.
    if (HasUnchargedPassedBall(atBat)) {
        const PLAYER catcher =
            PlayerAtPositionAt(game.currentHalf(), pos::Catcher, game.currentInning + 1, game.currentAtBat + 1);
        ChargePassedBalls(atBat, textOf(catcher.name));
    }

    // The last named pitcher threw up to the last action; nobody pitched after him.
    for (int slot = kMaxPitchers - 1; slot >= 0; --slot) {
        if (!textIsEmpty(atBat.pitchers[slot].pitcher.name)) {
            atBat.pitchers[slot].lastAction = atBat.lastAction;
            for (int later = slot + 1; later < kMaxPitchers; ++later)
                atBat.pitchers[later].lastAction = -1;
            break;
        }
    }

    AtBatDetailsView view;
    view.battingNames = rosterNames(game.battingTeam(top));
    view.fieldingNames = rosterNames(game.fieldingTeam(top));

    const int actions = std::clamp<int32_t>(atBat.lastAction + 1, 0, kMaxActions);
    char text[64];
    std::snprintf(text, sizeof text, "Last Action of %d Total", actions);
    view.lastEventCaption = text;
    for (int i = 0; i < actions; ++i)
        view.actionLines.push_back(std::to_string(i + 1) + " - " + ActionName(atBat, i));
    view.actionLines.emplace_back("No Actions");

    for (int path = 0; path < kBasePaths; ++path)
        for (int kind = 0; kind < errorKindsOfPath(path); ++kind)
            view.errorKindNames[static_cast<std::size_t>(path)].push_back(ErrorKindName(ErrorKind{kind}));

    view.batter = shown(view.battingNames, atBat.batter.name);
    view.runner = shown(view.battingNames, atBat.runner.name);
    for (int slot = 0; slot < kMaxPitchers; ++slot) {
        const PITCHER_SLOT& pitcher = atBat.pitchers[slot];
        view.pitchers[slot] = shown(view.fieldingNames, pitcher.pitcher.name);
        if (view.pitchers[slot].index == kNothingSelected)
            continue;
        const int event = pitcher.lastAction == -1 ? actions : pitcher.lastAction;
        if (event >= 0 && event <= actions)
            view.lastEvents[slot] = event;
    }
    view.outPitcher = shown(view.fieldingNames, atBat.outPitcher.name);
    const int outFielders = std::clamp<int32_t>(int32_t{atBat.outFielderCount}, 0, kMaxFielders);
    for (int i = 0; i < outFielders; ++i)
        view.outFielders.push_back(shown(view.fieldingNames, atBat.outFielders[i].name));
    for (int path = 0; path < kBasePaths; ++path) {
        view.errorFielders[path] = shown(view.fieldingNames, atBat.errorFielders[path].name);
        const int kind = errorKindOf(atBat, path);
        view.storedErrorKinds[path] = kind;
        view.errorKinds[path] = kind >= 0 && kind < errorKindsOfPath(path) ? kind : kNothingSelected;
    }
    return view;
}

AtBatDetailsAnswer unchangedAnswer(const AtBatDetailsView& view)
{
    AtBatDetailsAnswer answer;
    answer.batter = view.batter.index;
    answer.runner = view.runner.index;
    for (int slot = 0; slot < kMaxPitchers; ++slot) {
        answer.pitchers[slot] = view.pitchers[slot].index;
        answer.lastEvents[slot] = view.lastEvents[slot];
    }
    answer.outPitcher = view.outPitcher.index;
    for (std::size_t i = 0; i < view.outFielders.size() && i < answer.outFielders.size(); ++i)
        answer.outFielders[i] = view.outFielders[i].index;
    for (int path = 0; path < kBasePaths; ++path) {
        answer.errorFielders[path] = view.errorFielders[path].index;
        answer.errorKinds[path] = view.errorKinds[path];
    }
    return answer;
}

std::optional<Message> ErrorTypeChangeRefusal(int path, int storedKind, int chosenKind)
{
    // The Passed Ball error belongs to the "Advance on Passed Ball" entries: only the Runner Advance dialog sets
    // it and only Clear Last removes it.
    if (path < 1 || path >= kBasePaths || chosenKind == storedKind)
        return std::nullopt;
    if (storedKind == kPassedBallError)
        return Message{kCannotRemovePassedBallText, "", Icon::Warning, Buttons::Ok};
    if (chosenKind == kPassedBallError)
        return Message{kCannotSelectPassedBallText, "", Icon::Warning, Buttons::Ok};
    return std::nullopt;
}

void ApplyAtBatDetails(const Game& game, AT_BAT& atBat, const AtBatDetailsAnswer& answer, Prompter* prompter)
{
    const bool top = game.topHalf != 0;
    const Team& batting = game.battingTeam(top);
    const Team& fielding = game.fieldingTeam(top);
    const std::size_t battingEntries = batting.players.size() + 1;
    const std::size_t fieldingEntries = fielding.players.size() + 1;

    if (isSelected(answer.batter, battingEntries))
        takeEntry(atBat.batter, batting, answer.batter);
    if (isSelected(answer.runner, battingEntries))
        takeEntry(atBat.runner, batting, answer.runner);

    const std::size_t actionEntries =
        static_cast<std::size_t>(std::clamp<int32_t>(atBat.lastAction + 1, 0, kMaxActions)) + 1;
    for (int slot = 0; slot < kMaxPitchers; ++slot) {
        PITCHER_SLOT& pitcher = atBat.pitchers[slot];
        const int chosen = answer.pitchers[slot];
        // Nothing selected leaves the slot as it is: OK alone must not drop a pitcher the list could not show.
        if (!isSelected(chosen, fieldingEntries))
            continue;
        if (static_cast<std::size_t>(chosen) == fielding.players.size()) {
            setText(pitcher.pitcher.name, "");
            pitcher.pitcher.uniform = -1;
            pitcher.lastAction = -1;
            continue;
        }
        takeEntry(pitcher.pitcher, fielding, chosen);
        const int event = answer.lastEvents[slot];
        // "No Actions" and anything past the at-bat's last action mean he is still pitching.
        pitcher.lastAction = isSelected(event, actionEntries) && event <= atBat.lastAction ? event : -1;
        if (slot > 0 && pitcher.lastAction != -1 && pitcher.lastAction < atBat.pitchers[slot - 1].lastAction)
            pitcher.lastAction = atBat.lastAction;
    }

    if (isSelected(answer.outPitcher, fieldingEntries)) {
        if (atBat.isOut) {
            takeEntry(atBat.outPitcher, fielding, answer.outPitcher);
        } else {
            if (prompter) {
                prompter->playSound(sound::Warning);
                prompter->show(Message{kPitcherNotOutText, kPitcherNotOutCaption, Icon::Warning, Buttons::Ok});
            }
            setText(atBat.outPitcher.name, "");
            atBat.outPitcher.uniform = -1;
        }
    }

    // The fielders of the out: a name chosen past the stored count adds a fielder, a blank at the end takes one
    // away, and a fielder named anew plays where he stood at this at-bat, so the count, the card ("6-3") and the
    // putouts and assists follow what the scorer entered.
    const int storedCount = std::clamp<int32_t>(int32_t{atBat.outFielderCount}, 0, kMaxFielders);
    for (int i = 0; i < kMaxFielders; ++i) {
        if (!isSelected(answer.outFielders[i], fieldingEntries))
            continue;
        const std::string before(textOf(atBat.outFielders[i].name));
        takeName(atBat.outFielders[i], fielding, answer.outFielders[i]);
        const std::string_view now = textOf(atBat.outFielders[i].name);
        if ((i >= storedCount || now != before) && !blankName(atBat.outFielders[i].name))
            atBat.outFielders[i].position = positionHeldAt(game, fielding, now);
    }
    int count = 0;
    for (int i = 0; i < kMaxFielders; ++i)
        if (i < storedCount || isSelected(answer.outFielders[i], fieldingEntries))
            if (!blankName(atBat.outFielders[i].name))
                count = i + 1;
    atBat.outFielderCount = count;

    for (int path = 0; path < kBasePaths; ++path) {
        if (!isSelected(answer.errorFielders[path], fieldingEntries))
            continue;
        takeName(atBat.errorFielders[path], fielding, answer.errorFielders[path]);
        // No selection keeps the stored kind rather than writing one that is no kind; a refused change is no change.
        const int kind = answer.errorKinds[path];
        if (kind >= 0 && kind < errorKindsOfPath(path) && !ErrorTypeChangeRefusal(path, errorKindOf(atBat, path), kind))
            setErrorKind(atBat, path, kind);
    }
}

} // namespace tallyvane
