/*
 * Plays whole random games through a ScoringSession, and can replay one from a recorded script.
 * simulatedGameSetup builds two clubs from a seed. Simulation then drives the game half by half
 * and batter by batter, issuing panel and simulator commands while RandomScorer answers the
 * session's dialogs. Every command passes through Simulation::command, which records it, applies
 * it with applySimCommand, runs a consistency check of the half and answers a pending hit-location
 * prompt with a click. Answers are recorded in the order they are asked, so ReplayScorer can feed
 * the same commands and answers back in ReplayGame, given the same seed, options and settings. Any
 * broken rule is thrown as a SimulationError naming the seed and the moment of play.
 */
#include "scoring/GameSimulator.h"

#include "model/Innings.h"
#include "model/Lineup.h"
#include "model/Pitches.h"
#include "model/PlayState.h"
#include "model/Substitutions.h"
#include "model/Vocabulary.h"
#include "scoring/ScoringRules.h"
#include "scoring/ScoringSession.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tallyvane {

// Each call adds a fixed increment to the state and scrambles the sum with xor-shifts and
// multiplications, so one seed gives one fixed sequence of numbers.
uint64_t SimRandom::next()
{
    uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Result in [0, n) by remainder. For n of 1 or less it returns 0 without calling next(), so the
// sequence does not advance.
int SimRandom::below(int n)
{
    return n <= 1 ? 0 : static_cast<int>(next() % static_cast<uint64_t>(n));
}

// percent is in percent units with a resolution of a ten-thousandth of a percent: chance(2.5) is
// true when the draw modulo 1000000 is below 25000. chance(0) is never true and chance(100) is
// always true.
bool SimRandom::chance(double percent)
{
    return static_cast<double>(next() % 1000000) < percent * 10000.0;
}

namespace {

// Each surname picked is erased from the caller's pool, so no two players of one game share a
// name. rosterIndex, threwIn and the checks identify players by name alone.
const char* const kSurnames[] = {"Abbott", "Barlow", "Castro", "Dalton", "Easton", "Fowler", "Garver", "Hollis",
                                 "Ingram", "Jensen", "Kemper", "Landry", "Mercer", "Nolan",  "Oakley", "Porter",
                                 "Ramsey", "Sutter", "Tucker", "Upton",  "Vance",  "Walden", "Yates",  "Zeller",
                                 "Archer", "Bishop", "Conley", "Decker", "Emery",  "Fisher", "Gibson", "Harding",
                                 "Irving", "Keller", "Lawson", "Mathis", "Norris", "Parker", "Quincy", "Rowan",
                                 "Sawyer", "Thorne", "Vaughn", "Wilder", "Brooks", "Carver", "Dunn",   "Ellison"};
const char* const kClubs[] = {"Harbor Hawks",  "Mill Town Owls",  "River Foxes",  "Valley Rams",
                              "Granite Bears", "Lakeside Herons", "Prairie Dogs", "Summit Elks"};

// Batting spot to fielding position: the pitcher bats ninth.
constexpr int kPositionOfSpot[10] = {0, 8, 6, 3, 7, 5, 9, 4, 2, 1};

// A Note command carries an index into this list, which applySimCommand reduces modulo its size.
const char* const kNoteTexts[] = {"Rain delay of 20 minutes.", "Lineup cards exchanged late.",
                                  "Visiting manager played the game under protest.", "Ball lost in the sun.",
                                  "Umpire change after an injury."};

// Redraws numbers 0 to 99 until one is worn by nobody on the team. The loop has no other exit, so
// it depends on the roster wearing fewer than 100 numbers.
int uniqueUniform(SimRandom& rng, const Team& team)
{
    for (;;) {
        const int uniform = rng.below(100);
        if (std::none_of(team.players.begin(), team.players.end(),
                         [&](const PLAYER& p) { return p.uniform == uniform; }))
            return uniform;
    }
}

// A player who starts out of the lineup: a relief pitcher or a bench player.
void addReserve(Team& team, SimRandom& rng, std::vector<int>& names, int position)
{
    // A reserve has batting order 0 and is inactive, so he stands in no lineup until substituted.
    // personalInfo grows in step with players, keeping the two vectors index-aligned.
    PLAYER p;
    const int pick = rng.below(static_cast<int>(names.size()));
    setText(p.name, kSurnames[names[static_cast<std::size_t>(pick)]]);
    names.erase(names.begin() + pick);
    p.uniform = uniqueUniform(rng, team);
    p.position = position;
    p.battingOrder = 0;
    p.active = 0;
    p.batsRight = rng.chance(75) ? 1 : 0;
    p.throwsRight = rng.chance(80) ? 1 : 0;
    team.players.push_back(p);
    team.personalInfo.push_back(PERSONAL_INFO{});
}

// The ninth spot bats a designated hitter for a pitcher who does not bat.
void useDesignatedHitter(Team& team, SimRandom& rng, std::vector<int>& names)
{
    // The new reserve pitcher becomes the one the designated hitter bats for. Roster index 8, the
    // ninth batting spot, turns into the designated hitter, and run() later marks that pitcher as
    // having been in the game.
    addReserve(team, rng, names, pos::Pitcher);
    PLAYER& ninth = team.players[8];
    ninth.position = pos::DesignatedHitter;
    team.usesDH = 1;
    team.designatedHitter = ninth;
    team.dhBatsFor = team.players.back();
}

// Builds twelve players. Slots 0 to 8 are spots 1 to 9, active, with positions from
// kPositionOfSpot. Slots 9 to 11 are inactive bench players with batting order 0. Uniforms are
// kept unique through the local list, since team.players is only filled as the loop goes.
Team simulatedTeam(SimRandom& rng, std::vector<int>& names, const char* club)
{
    Team team;
    setText(team.name, club);
    team.battersInLineup = 9;
    std::vector<int> uniforms;
    for (int slot = 0; slot < 12; ++slot) {
        PLAYER p;
        const int pick = rng.below(static_cast<int>(names.size()));
        setText(p.name, kSurnames[names[static_cast<std::size_t>(pick)]]);
        names.erase(names.begin() + pick);
        int uniform;
        do
            uniform = rng.below(100);
        while (std::find(uniforms.begin(), uniforms.end(), uniform) != uniforms.end());
        uniforms.push_back(uniform);
        p.uniform = uniform;
        const int spot = slot + 1;
        p.battingOrder = spot <= 9 ? spot : 0;
        p.position = spot <= 9 ? kPositionOfSpot[spot] : pos::Bench;
        p.active = spot <= 9 ? 1 : 0;
        p.batsRight = rng.chance(75) ? 1 : 0;
        p.throwsRight = rng.chance(80) ? 1 : 0;
        team.players.push_back(p);
        team.personalInfo.push_back(PERSONAL_INFO{});
    }
    return team;
}

struct HalfView
{
    std::vector<AT_BAT> atBats; // the current half with the working at-bat in its place
    int outs = 0;
};

// The session keeps the working at-bat apart from the stored half. The copy puts it at
// currentAtBat, or appends it when that index is past the stored at-bats, as for a batter not yet
// stored. A negative currentAtBat is treated as 0. Outs are the number of at-bats marked out.
HalfView currentView(const ScoringSession& session)
{
    const Game& game = session.game();
    HalfView view;
    view.atBats = game.currentHalf().atBats;
    const auto current = static_cast<std::size_t>(std::max(0, game.currentAtBat));
    if (current < view.atBats.size())
        view.atBats[current] = session.atBat();
    else
        view.atBats.push_back(session.atBat());
    for (const AT_BAT& ab : view.atBats)
        view.outs += ab.isOut ? 1 : 0;
    return view;
}

// Runs of each side so far, the working at-bat counted in its place.
std::array<int, 2> runsSoFar(const ScoringSession& session)
{
    // Each at-bat that scored counts one run; top halves go to the visitors. Only the current half
    // is read through currentView.
    const Game& game = session.game();
    std::array<int, 2> runs{0, 0}; // visitors, home
    for (int inning = 0; inning < kMaxInnings; ++inning) {
        for (bool top : {true, false}) {
            const bool current = inning == game.currentInning && top == (game.topHalf != 0);
            const auto& list = current ? currentView(session).atBats : game.half(inning, top).atBats;
            for (const AT_BAT& ab : list)
                runs[top ? 0 : 1] += ab.scored ? 1 : 0;
        }
    }
    return runs;
}

// Used only for failure messages. Panel commands take the panel's own names, and a code matching
// no case gives "?".
std::string commandName(int32_t code)
{
    if (const auto panel = panelCommandOf(code))
        return panelCommandName(*panel);
    switch (SimCommand{code}) {
    case SimCommand::GoToAtBat:
        return "go to at-bat";
    case SimCommand::Click:
        return "hit location";
    case SimCommand::Substitute:
        return "substitution";
    case SimCommand::CourtesyRunner:
        return "courtesy runner";
    case SimCommand::Note:
        return "note";
    }
    return "?";
}

// Pitcher slots filled from the first; pitches in use from the first, each thrown by one of the at-bat's pitchers,
// a later pitcher's never before an earlier one's.
std::string pitchersFault(const AT_BAT& atBat)
{
    // Example: slot 2 named while slot 1 is empty fails as "pitcher slot 2 filled after an empty
    // one".
    for (int k = 1; k < kMaxPitchers; ++k)
        if (!textIsEmpty(atBat.pitchers[k].pitcher.name) && textIsEmpty(atBat.pitchers[k - 1].pitcher.name))
            return "pitcher slot " + std::to_string(k + 1) + " filled after an empty one";
    // Pitches in use must fill exactly the first PitchCount entries; unused entries past the count
    // are skipped.
    const int count = PitchCount(atBat);
    int slot = 0;
    for (int k = 0; k < kMaxPitches; ++k) {
        const PITCH& pitch = atBat.pitches[k];
        if (!pitch.inUse) {
            if (k < count)
                return "pitch " + std::to_string(k + 1) + " missing between pitches in use";
            continue;
        }
        // The pitch is matched to the first named slot whose pitcher has the same name as the
        // pitch's pitcher.
        int thrownBy = -1;
        for (int u = 0; u < kMaxPitchers && thrownBy < 0; ++u)
            if (!textIsEmpty(atBat.pitchers[u].pitcher.name) &&
                textOf(atBat.pitchers[u].pitcher.name) == textOf(pitch.pitcher.name))
                thrownBy = u;
        if (thrownBy < 0)
            return "pitch " + std::to_string(k + 1) + " thrown by " + std::string(textOf(pitch.pitcher.name)) +
                   ", who did not face the batter";
        // Slot indices may repeat but not fall back: pitches by slots 0, 0, 1 pass, while 0, 1, 0
        // fail at the third pitch.
        if (thrownBy < slot)
            return "pitch " + std::to_string(k + 1) + " thrown by an earlier pitcher after his reliever";
        slot = thrownBy;
    }
    return {};
}

// A lineup entry's stamp in the order of play: inning, top before bottom, at-bat.
std::array<int, 3> stampOf(const PLAYER& p)
{
    // std::array compares element by element, so stamps order by inning, then half (top is 0),
    // then at-bat.
    return {int{p.enteredInning}, p.enteredTop ? 0 : 1, int{p.enteredAtBat}};
}

// Whether name threw at least one entry of the at-bat: a pitch, or the result of his pitch.
bool threwIn(const AT_BAT& atBat, std::string_view name)
{
    // A slot owns actions from the previous slot's lastAction + 1 up to its own. The last named
    // slot, or one with no stored lastAction, runs to the at-bat's lastAction. Example: slot 0
    // ends at action 2 and the at-bat's last action is 2, so slot 1 owns the empty range 3..2 and
    // has not thrown.
    int lastNamed = 0;
    for (int k = 1; k < kMaxPitchers; ++k)
        if (!textIsEmpty(atBat.pitchers[k].pitcher.name))
            lastNamed = k;
    for (int k = 0; k <= lastNamed; ++k) {
        if (textOf(atBat.pitchers[k].pitcher.name) != name)
            continue;
        const int first = k == 0 ? 0 : atBat.pitchers[k - 1].lastAction + 1;
        const int stored = atBat.pitchers[k].lastAction;
        const int end = (k == lastNamed || stored < 0) ? atBat.lastAction + 1 : stored + 1;
        if (first < end)
            return true;
    }
    return false;
}

// A position where a player stands in the field (not the bench, a designated, pinch or extra hitter).
bool isFieldPosition(int position)
{
    return (position >= pos::Pitcher && position <= pos::ShortField) ||
           (position >= pos::ExtraFielder1 && position < pos::ExtraHitter1);
}

// A pitch as the pitch editor would add it; the random parts are given.
void addSimulatedPitch(AT_BAT& atBat, bool wasStrike, bool inPlay, int kind, int x, int y, int tenths)
{
    // The pitcher is the at-bat's last named pitcher. Speed is 60 plus tenths/10, so
    // RandomScorer's tenths of 0 to 349 give 60.0 to 94.9.
    PITCH p;
    p.kind = kind;
    p.pitcher = lastPitcherOf(atBat);
    p.x = x;
    p.y = y;
    p.speed = 60.0f + static_cast<float>(tenths) / 10.0f;
    p.wasStrike = wasStrike ? 1 : 0;
    p.resultedInHit = inPlay ? 1 : 0;
    p.batterBatsRight = atBat.batter.batsRight;
    AddPitch(atBat, p);
}

// Answers a recorded game's questions in the order they were first answered.
class ReplayScorer : public ScorerDialogs
{
public:
    // Holds a reference to the answers, which must outlive the scorer.
    explicit ReplayScorer(const std::vector<int32_t>& answers) : m_answers(answers) {}

    // OK-only messages consume no answer, matching RandomScorer, which records none for them.
    // Every other question reads one answer; nonzero means Yes.
    Answer show(const Message& m) override
    {
        if (m.buttons == Buttons::Ok)
            return Answer::Ok;
        return next() ? Answer::Yes : Answer::No;
    }
    void playSound(int) override {}
    OnBaseKind chooseOnBase(const AT_BAT&) override { return OnBaseKind{next()}; }
    OutKind chooseBatterOut(const AT_BAT&) override { return OutKind{next()}; }
    OutKind chooseRunnerOut(const AT_BAT&) override { return OutKind{next()}; }
    AdvanceKind chooseRunnerAdvance(const AT_BAT&) override { return AdvanceKind{next()}; }
    int runnerDestination(const RunnerPrompt&) override { return next(); }
    std::vector<int> enterFielders(FieldersMode, const std::vector<int>&) override { return list(); }
    ErrorKind chooseErrorType() override { return ErrorKind{next()}; }
    std::optional<std::vector<int>> chooseOutRunners(const std::string&, const std::vector<std::string>&) override
    {
        return list();
    }
    // Reads kind, x, y and tenths in the order RandomScorer records them, then the flag that
    // pitchData returns.
    bool pitchData(AT_BAT& atBat, const Game&, bool wasStrike, bool inPlay) override
    {
        const int kind = next(), x = next(), y = next(), tenths = next();
        addSimulatedPitch(atBat, wasStrike, inPlay, kind, x, y, tenths);
        return next() != 0;
    }

private:
    // Running past the end means the replay took a path the recording did not, and it throws
    // rather than invent an answer.
    int next()
    {
        if (m_at >= m_answers.size())
            throw SimulationError("the recorded game ran out of answers");
        return m_answers[m_at++];
    }
    // A list is stored as its count followed by that many entries, the layout recList writes.
    std::vector<int> list()
    {
        const int n = next();
        std::vector<int> out;
        for (int i = 0; i < n; ++i)
            out.push_back(next());
        return out;
    }

    const std::vector<int32_t>& m_answers;
    std::size_t m_at = 0;
};

// The scorer: answers the questions the driver planned, and the runner prompts with random legal bases.
class RandomScorer : public ScorerDialogs
{
public:
    // Keeps references to the simulation's generator and settings, so both must outlive the
    // scorer.
    RandomScorer(SimRandom& rng, const Settings& settings) : m_rng(rng), m_settings(settings) {}

    // Must be called before any dialog that reads the session: destination, chooseOutRunners and
    // the next-half question.
    void attach(ScoringSession* session) { m_session = session; }
    void record(std::vector<int32_t>* answers) { m_answers = answers; }
    // The planned code is read once by the next choose call and then reset to 0, so each plan
    // answers exactly one question.
    template <typename Kind>
    void planChoice(Kind choice)
    {
        m_plan = code(choice);
    }
    // A planned list is only used by enterFielders outside Error and Assist modes, and it is
    // emptied once used.
    void planFielders(std::vector<int> fielders) { m_fielders = std::move(fielders); }
    void setSacrificeFly(bool on) { m_sacrificeFly = on; }
    void setSaveAnswer(bool save) { m_save = save; }
    void setGameOverTest(bool (*test)(const ScoringSession&, int)) { m_gameOver = test; }
    const std::string& unexpected() const { return m_unexpected; }
    void clearUnexpected() { m_unexpected.clear(); }

    // A warning or error is only stored as unexpected; Simulation::command throws after the
    // command returns. Questions are matched by exact text. An unknown question is flagged too,
    // except the winning and losing pitchers question, which is answered No. Each answer is
    // recorded as 0 or 1.
    Answer show(const Message& m) override
    {
        if (m.buttons == Buttons::Ok) {
            if (m.icon == Icon::Warning || m.icon == Icon::Error)
                m_unexpected = "unexpected warning \"" + m.text + "\"";
            return Answer::Ok;
        }
        bool yes = false;
        if (m.text == "Did Batter Strike Out Looking?")
            yes = m_rng.chance(30);
        else if (m.text == "Advance to Next Half Inning?")
            yes = !m_gameOver(*m_session, m_settings.inningsPerGame) && !m_rng.chance(10);
        else if (m.text == "Save Game ?")
            yes = m_save;
        else if (m.text != "Set the Winning, Losing, and Saving Pitchers ?")
            m_unexpected = "unexpected question \"" + m.text + "\"";
        return rec(yes) ? Answer::Yes : Answer::No;
    }
    void playSound(int) override {}

    // With nothing planned, the kind code passed on is 0.
    OnBaseKind chooseOnBase(const AT_BAT&) override { return OnBaseKind{rec(takePlan())}; }
    OutKind chooseBatterOut(const AT_BAT&) override { return OutKind{rec(takePlan())}; }
    OutKind chooseRunnerOut(const AT_BAT&) override
    {
        // A plan of 0 means none was made, as for an out the session asks about on its own. A
        // random kind is then drawn from eight entries, where TagOut is listed twice and so comes
        // up one time in four.
        const int plan = takePlan();
        if (plan)
            return OutKind{rec(plan)};
        using enum OutKind;
        static constexpr OutKind kinds[] = {ForceOut,  TagOut,        TagOut,      CaughtStealing,
                                            PickedOff, LeftBaseEarly, DidNotTagUp, MissedBase};
        return OutKind{rec(code(kinds[m_rng.below(8)]))};
    }
    AdvanceKind chooseRunnerAdvance(const AT_BAT&) override { return AdvanceKind{rec(takePlan())}; }

    // The base chosen is recorded before it is returned, so a replay gets the same destination.
    int runnerDestination(const RunnerPrompt& prompt) override { return rec(destination(prompt)); }

    int destination(const RunnerPrompt& prompt)
    {
        const HalfView view = currentView(*m_session);
        // Runners never pass each other: those who batted before him are ahead and bound him, those after him
        // (the batter just placed among them) need room below him.
        int ahead = 4;
        // Bases of runners who batted after this one, in list order. prompt.atBatIndex itself and
        // runners not on base are skipped.
        std::vector<int> behind;
        for (std::size_t i = 0; i < view.atBats.size(); ++i) {
            const int index = static_cast<int>(i);
            if (index == prompt.atBatIndex || !isOnBase(view.atBats[i]))
                continue;
            if (index < prompt.atBatIndex)
                ahead = std::min(ahead, view.atBats[i].base - 1);
            else
                behind.push_back(int{view.atBats[i].base});
        }
        // From the last of them forward, each needs a base above the one behind him.
        int packed = 0;
        // Walking back from the last entry, each runner needs a base above the one after him.
        // Example: entries on bases 2 and 1 give packed 1, then 2, so this runner needs base 3 at
        // least.
        for (auto it = behind.rbegin(); it != behind.rend(); ++it)
            packed = std::max(packed + 1, *it);
        // The base must also be at least the one the prompt names. Anything past third is capped
        // to 4, home.
        int lowest = std::max(prompt.base, packed + 1);
        if (lowest > 3)
            lowest = 4;
        if (ahead < 4 && lowest > ahead)
            lowest = ahead; // cannot happen in a legal state
        // On a sacrifice fly, a runner from third with nobody ahead of him scores.
        if (m_sacrificeFly && prompt.base == 3 && ahead == 4)
            return 4;
        // An out on the bases, 3% of the time, only when it would not be the half's last out.
        if (view.outs + 1 < m_settings.outsPerInning && m_rng.chance(3))
            return kHighBaseOut;
        // Rolls 0 to 54 keep the lowest base, 55 to 87 add one and 88 to 99 add two, about 55%,
        // 33% and 12%. The result never passes the runner ahead.
        int base = lowest;
        const int roll = m_rng.below(100);
        if (roll >= 55)
            ++base;
        if (roll >= 88)
            ++base;
        return std::min(base, ahead);
    }

    std::vector<int> enterFielders(FieldersMode mode, const std::vector<int>& shown) override
    {
        return recList(fielders(mode, shown));
    }

    // An empty list shown gives no fielders. Error mode takes one random entry, and Assist mode
    // takes one or two with equal odds; the same entry can be drawn twice.
    std::vector<int> fielders(FieldersMode mode, const std::vector<int>& shown)
    {
        if (shown.empty())
            return {};
        auto any = [&] { return shown[static_cast<std::size_t>(m_rng.below(static_cast<int>(shown.size())))]; };
        if (mode == FieldersMode::Error)
            return {any()};
        if (mode == FieldersMode::Assist)
            return m_rng.chance(50) ? std::vector<int>{any()} : std::vector<int>{any(), any()};
        // A planned list is swapped out, which leaves m_fielders empty for the next question.
        if (!m_fielders.empty()) {
            std::vector<int> planned;
            planned.swap(m_fielders);
            return planned;
        }
        return {any()};
    }
    // Kind 0 one time in ten, otherwise 1, 2 or 3 with equal odds.
    ErrorKind chooseErrorType() override { return ErrorKind{rec(m_rng.chance(10) ? 0 : 1 + m_rng.below(3))}; }

    std::optional<std::vector<int>> chooseOutRunners(const std::string& caption,
                                                     const std::vector<std::string>& lines) override
    {
        // The runners listed are the first three on base, in list order; the ones on the lowest bases go out.
        std::vector<std::pair<int, int>> byBase;
        // Reads the stored half, not currentView, skipping the entry at currentAtBat. Runners are
        // taken in book order, as many as there are lines, each paired with his place in that
        // order.
        const auto& list = m_session->game().currentHalf().atBats;
        for (std::size_t i = 0; i < list.size() && byBase.size() < lines.size(); ++i)
            if (static_cast<int>(i) != m_session->game().currentAtBat && isOnBase(list[i]))
                byBase.push_back({int{list[i].base}, static_cast<int>(byBase.size())});
        // Sorting the pairs puts the lowest bases first; equal bases fall back to list position.
        std::sort(byBase.begin(), byBase.end());
        // Two runners go out when the caption mentions "players", otherwise one. The indices
        // returned are list positions, not at-bat indices.
        const std::size_t wanted = caption.find("players") != std::string::npos ? 2 : 1;
        std::vector<int> chosen;
        for (std::size_t i = 0; i < byBase.size() && chosen.size() < wanted; ++i)
            chosen.push_back(byBase[i].second);
        return recList(chosen);
    }

    // x is 20 to 99, y is 30 to 149 and tenths is 0 to 349. Each value is recorded in the order
    // ReplayScorer reads it.
    bool pitchData(AT_BAT& atBat, const Game&, bool wasStrike, bool inPlay) override
    {
        const int kind = rec(m_rng.below(kPitchKindCount));
        const int x = rec(20 + m_rng.below(80));
        const int y = rec(30 + m_rng.below(120));
        const int tenths = rec(m_rng.below(350));
        addSimulatedPitch(atBat, wasStrike, inPlay, kind, x, y, tenths);
        // True 97% of the time.
        return rec(!m_rng.chance(3));
    }

private:
    // Records only once record() has given a script's answer list. Returning the value lets every
    // answer be wrapped in place.
    int rec(int value)
    {
        if (m_answers)
            m_answers->push_back(value);
        return value;
    }
    // Writes the count first, so ReplayScorer::list knows how many entries follow.
    std::vector<int> recList(std::vector<int> values)
    {
        rec(static_cast<int>(values.size()));
        for (int v : values)
            rec(v);
        return values;
    }

    int takePlan()
    {
        const int plan = m_plan;
        m_plan = 0;
        return plan;
    }

    SimRandom& m_rng;
    const Settings& m_settings;
    ScoringSession* m_session = nullptr;
    std::vector<int32_t>* m_answers = nullptr;
    // 0 stands for no plan, which takePlan restores after each use.
    int m_plan = 0;
    std::vector<int> m_fielders;
    bool m_sacrificeFly = false;
    bool m_save = false;
    // Set by Simulation's constructor. show() calls it for the next-half question without a null
    // check.
    bool (*m_gameOver)(const ScoringSession&, int) = nullptr;
    std::string m_unexpected;
};

// Whether the game ends now that the current half is complete.
bool gameOverAfterHalf(const ScoringSession& session, int regulation)
{
    // Inning is 0-based, so with 9 regulation innings the last regulation inning is 8. After its
    // top half the game ends only if the home club leads. After a bottom half from inning 8 on,
    // any score that is not tied ends it. The last inning slot, kMaxInnings - 1, ends it
    // regardless.
    const Game& game = session.game();
    const auto runs = runsSoFar(session);
    const int inning = game.currentInning;
    if (game.topHalf)
        return inning >= regulation - 1 && runs[1] > runs[0];
    return (inning >= regulation - 1 && runs[0] != runs[1]) || inning >= kMaxInnings - 1;
}

// The simulator asks for pitch data and hit locations and uses the next-half prompt; no auto save.
Settings simulationSettings(Settings settings)
{
    // Pitch data and hit locations make the session ask for pitches and clicks, which the
    // simulator answers. The next-half question lets RandomScorer decide through
    // gameOverAfterHalf, and auto save is off so no file is written mid-game.
    settings.recordPitchData = true;
    settings.recordHitToData = true;
    settings.promptForInningAdvance = true;
    settings.autoSave = false;
    return settings;
}

class Simulation
{
public:
    // m_rng is seeded with the seed itself, while simulatedGameSetup uses a generator of its own.
    // m_scorer binds to m_rng and m_settings, so those members must stay declared before it.
    Simulation(uint64_t seed, const Settings& settings, const SimulationOptions& options, const std::string& path,
               SimulationStats* stats, SimulationScript* script)
        : m_seed(seed), m_rng(seed), m_settings(simulationSettings(settings)), m_options(options),
          m_scorer(m_rng, m_settings), m_path(path), m_stats(stats), m_script(script)
    {
        m_scorer.setGameOverTest(&gameOverAfterHalf);
        // The script keeps the adjusted settings, so ReplayGame runs the session exactly as it was
        // simulated. It is cleared before play, and the scorer appends every answer to it.
        if (m_script) {
            m_script->seed = seed;
            m_script->settings = m_settings;
            m_script->options = m_options;
            m_script->commands.clear();
            m_script->answers.clear();
            m_scorer.record(&m_script->answers);
        }
    }

    // The game is rebuilt from the seed and options rather than passed in, which lets ReplayGame
    // build the same one.
    Game run()
    {
        Game game = simulatedGameSetup(m_seed, m_options);
        if (!m_path.empty())
            setText(game.filePath, m_path);
        // Roster flags by index: starters and the pitcher a designated hitter bats for count as
        // having been in the game, so freshPlayer never brings them in again.
        for (const bool home : {false, true}) {
            const Team& team = home ? game.home : game.visitors;
            Club& club = m_clubs[home ? 1 : 0];
            for (const PLAYER& p : team.players)
                club.used.push_back(p.active || (team.usesDH && textOf(p.name) == textOf(team.dhBatsFor.name)));
        }
        // The session takes the game by move; session.game() is the only game from here on.
        ScoringSession session(std::move(game), m_settings, m_scorer);
        m_session = &session;
        m_scorer.attach(&session);
        check();
        for (;;) {
            // A finished half is settled before any batter comes up: either the game ends or the
            // session moves on.
            if (halfComplete()) {
                if (gameOverAfterHalf(session, m_settings.inningsPerGame))
                    break;
                command(PanelCommand::NextInning);
                // Now and then the scorer looks back at the half just finished and returns.
                if (m_rng.chance(2) && !(session.game().currentInning == 0 && session.game().topHalf)) {
                    // Steps back and forward again, 2% of the time. This is skipped while the
                    // current half is the game's first.
                    command(PanelCommand::PreviousInning);
                    command(PanelCommand::NextInning);
                }
                continue;
            }
            // Checked both before and after a plate appearance, so a home lead in the last half
            // ends play at once.
            if (walkOff())
                break;
            if (m_options.substitutions)
                startOfHalf();
            plateAppearance();
            if (walkOff())
                break;
        }
        // Without a file path the game is not saved, so the working at-bat is stored by hand
        // first.
        if (m_path.empty())
            session.storeAtBat();
        // The "Save Game ?" question asked by StopGame is answered Yes only when a path was given.
        m_scorer.setSaveAnswer(!m_path.empty());
        command(PanelCommand::StopGame);
        // The game is moved out of the session, which is then destroyed; m_session is cleared so
        // that nothing reaches the dead session.
        Game finished = std::move(session.game());
        m_session = nullptr;
        CheckFinishedGame(finished, m_seed);
        return finished;
    }

private:
    // Panel commands and simulator commands both funnel into the three-value form below, which is
    // the form recorded in a script.
    void command(PanelCommand panel) { command(code(panel), 0, 0); }
    void command(SimCommand sim, int a = 0, int b = 0) { command(static_cast<int32_t>(sim), a, b); }
    void command(int32_t code, int a, int b)
    {
        m_command = commandName(code);
        // Each command is stored as three values: code, a and b.
        if (m_script)
            m_script->commands.insert(m_script->commands.end(), {code, a, b});
        applySimCommand(*m_session, code, a, b);
        if (m_stats)
            ++m_stats->commands;
        // The message is copied and cleared before fail throws, so it cannot leak into a later
        // command.
        if (!m_scorer.unexpected().empty()) {
            const std::string what = m_scorer.unexpected();
            m_scorer.clearUnexpected();
            fail(what);
        }
        // The check runs after every command, including the click below, which recurses through
        // command() and is therefore recorded and checked too.
        check();
        if (m_session->awaitingHitLocation()) {
            // A random click with x from 10 to 159 and y from 5 to 129.
            const int x = 10 + m_rng.below(150);
            const int y = 5 + m_rng.below(125);
            command(SimCommand::Click, x, y);
        }
    }

    // Throws with the seed, the 1-based inning and at-bat, the last command's name and the state
    // of the current half, enough to find the failing game again.
    [[noreturn]] void fail(const std::string& what) const
    {
        const Game& game = m_session->game();
        throw SimulationError("seed " + std::to_string(m_seed) + ", inning " + std::to_string(game.currentInning + 1) +
                              (game.topHalf ? " top" : " bottom") + ", at-bat " +
                              std::to_string(game.currentAtBat + 1) + ", command \"" + m_command + "\": " + what +
                              " [half: " + describeHalf() + "]");
    }

    // The at-bats of the current half in short: "name:state", the working one marked with a star.
    std::string describeHalf() const
    {
        // Example: "Abbott:out1 *Barlow:on2" shows the working at-bat starred.
        const HalfView view = currentView(*m_session);
        std::string text;
        for (std::size_t i = 0; i < view.atBats.size(); ++i) {
            const AT_BAT& ab = view.atBats[i];
            if (!text.empty())
                text += ' ';
            if (static_cast<int>(i) == m_session->game().currentAtBat)
                text += '*';
            text += std::string(textOf(ab.batter.name)) + ':';
            if (ab.isOut)
                text += "out" + std::to_string(ab.outNumber);
            else if (ab.scored)
                text += "scored";
            else if (ab.reachedBase)
                text += "on" + std::to_string(ab.base);
            else
                text += "up";
        }
        return text;
    }

    // Checks the current half after each command: pitch and out charges, per-at-bat counts, and
    // the runners on base.
    void check()
    {
        const HalfView view = currentView(*m_session);
        const Game& game = m_session->game();
        const int outsPerInning = m_settings.outsPerInning;
        const HALF_INNING& half = game.currentHalf();
        // mound is whoever holds the pitcher position now. holder below is whoever held it when
        // each at-bat was taken.
        const std::string mound(textOf(FielderAtPosition(half, pos::Pitcher).name));
        // A key of inning * 2 plus 1 for the bottom: inning index 3, bottom, gives 7.
        const int halfKey = game.currentInning * 2 + (game.topHalf ? 0 : 1);
        // In a half just entered (or returned to) nothing was added by the command.
        const bool arrived = halfKey != m_seenHalf;
        // On entering a half, the baselines are taken from the half as found, so pitches and outs
        // already there are not charged to the command that arrived.
        m_seenHalf = halfKey;
        if (arrived) {
            m_seenOut.clear();
            m_seenPitches.clear();
            for (const AT_BAT& ab : view.atBats) {
                m_seenOut.push_back(ab.isOut ? 1 : 0);
                m_seenPitches.push_back(PitchCount(ab));
            }
        }
        // At-bats added since the last check start from 0 pitches and not out, so all of theirs
        // count as new.
        m_seenOut.resize(view.atBats.size(), 0);
        m_seenPitches.resize(view.atBats.size(), 0);
        std::vector<int> bases;
        for (std::size_t i = 0; i < view.atBats.size(); ++i) {
            const AT_BAT& ab = view.atBats[i];
            const std::string who =
                "at-bat " + std::to_string(i + 1) + " (" + std::string(textOf(ab.batter.name)) + ")";
            if (const std::string fault = pitchersFault(ab); !fault.empty())
                fail(who + ": " + fault);
            const std::string holder(
                textOf(PlayerAtPositionAt(half, pos::Pitcher, game.currentInning + 1, static_cast<int>(i)).name));
            if (textOf(lastPitcherOf(ab).name) != holder)
                fail(who + ": faced by " + std::string(textOf(lastPitcherOf(ab).name)) + " while " + holder +
                     " held the mound");
            // What this command added is charged to the pitcher on the mound now.
            const int pitches = PitchCount(ab);
            // Only pitches added since the last check must be charged to the current pitcher;
            // earlier ones may belong to a replaced pitcher.
            for (int k = m_seenPitches[i]; k < pitches; ++k)
                if (textOf(ab.pitches[k].pitcher.name) != mound)
                    fail(who + ": pitch " + std::to_string(k + 1) + " charged to " +
                         std::string(textOf(ab.pitches[k].pitcher.name)) + " while " + mound + " pitches");
            m_seenPitches[i] = pitches;
            // An out is judged only when it first appears, against the pitcher on the mound at
            // that moment.
            if (ab.isOut && !m_seenOut[i] && textOf(ab.outPitcher.name) != mound)
                fail(who + ": out charged to " + std::string(textOf(ab.outPitcher.name)) + " while " + mound +
                     " pitches");
            m_seenOut[i] = ab.isOut ? 1 : 0;
            if (!batterRunnerStateIsValid(ab))
                fail(who + ": impossible batter-runner state");
            // lastAction of -1 means no actions.
            if (ab.lastAction < -1 || ab.lastAction >= kMaxActions)
                fail(who + ": action list out of range");
            // A batter who is out must carry an out number of 1 or more, and no out number may
            // exceed the outs per inning.
            if (ab.outNumber < 0 || ab.outNumber > outsPerInning || (ab.isOut && ab.outNumber < 1))
                fail(who + ": out number " + std::to_string(ab.outNumber));
            // Four RBIs at most for one at-bat.
            if (ab.rbi < 0 || ab.rbi > 4)
                fail(who + ": " + std::to_string(ab.rbi) + " RBIs");
            if (ab.strikes < 0 || ab.balls < 0 || ab.pitchCount < 0)
                fail(who + ": negative count");
            if (isOnBase(ab))
                bases.push_back(int{ab.base});
        }
        // Three bases at most, and no base may hold two runners; adjacent_find on the sorted list
        // catches the duplicate.
        if (bases.size() > 3)
            fail(std::to_string(bases.size()) + " runners on base");
        std::sort(bases.begin(), bases.end());
        if (std::adjacent_find(bases.begin(), bases.end()) != bases.end())
            fail("two runners on one base");
        // The working at-bat is counted, as everywhere through currentView.
        if (view.outs > outsPerInning)
            fail(std::to_string(view.outs) + " outs in the half");
    }

    // A half is complete once the outs, working at-bat included, reach the outs per inning.
    bool halfComplete() const { return currentView(*m_session).outs >= m_settings.outsPerInning; }

    // Between batters every position on the field has exactly one player and every spot one batter.
    void checkLineupsBetweenBatters()
    {
        // The game-wide record check runs first; then every position from pitcher through right
        // field must have exactly one active player in the current half's fielding lineup.
        if (const std::string fault = CheckGameRecords(m_session->game()); !fault.empty())
            fail(fault);
        const HALF_INNING& half = m_session->game().currentHalf();
        for (int position = pos::Pitcher; position <= pos::RightField; ++position) {
            const auto held = std::count_if(half.fieldingLineup.begin(), half.fieldingLineup.end(),
                                            [&](const PLAYER& p) { return p.active && p.position == position; });
            if (held != 1)
                fail(std::to_string(held) + " players at " + PositionName(position));
        }
    }

    // ---- lineup changes ----

    struct Club
    {
        // Indexed like the team's roster; set when a player enters, so a player comes in at most
        // once.
        std::vector<bool> used;  // by roster index: has been in the game
        // std::map keeps the spots in ascending order, the order startOfHalf settles them in.
        std::map<int, int> owed; // batting spot of a pinch hitter or runner -> the position the spot played
    };

    // Returns the team inside the session's game, so roster lookups see its current state.
    Team& team(bool home) { return home ? m_session->game().home : m_session->game().visitors; }

    // The roster is searched by name. A lineup entry that matches no roster name ends the run
    // through fail.
    int rosterIndex(bool home, const PLAYER& p)
    {
        const auto& players = team(home).players;
        for (std::size_t i = 0; i < players.size(); ++i)
            if (textOf(players[i].name) == textOf(p.name))
                return static_cast<int>(i);
        fail("lineup entry " + std::string(textOf(p.name)) + " is not on the roster");
    }

    // The first player of the role who has not been in the game; -1 when none is left.
    int freshPlayer(bool home, int rosterPosition)
    {
        // rosterPosition is the roster role, pitcher or bench, not a field position; it is the
        // first unused player of that role in roster order.
        const auto& players = team(home).players;
        const Club& club = m_clubs[home ? 1 : 0];
        for (std::size_t i = 0; i < players.size(); ++i)
            if (!club.used[i] && players[i].position == rosterPosition)
                return static_cast<int>(i);
        return -1;
    }

    // The roster index is marked used first. A is packed as 10000 for the home club plus position
    // * 100 plus roster index; for example, home, position 7, index 14 gives 10714, which
    // applySimCommand splits back into those three values. Indices and positions must stay below
    // 100.
    void substitute(bool home, int index, int position, int spot)
    {
        ++m_changes;
        m_clubs[home ? 1 : 0].used[static_cast<std::size_t>(index)] = true;
        command(SimCommand::Substitute, (home ? 10000 : 0) + position * 100 + index, spot);
        if (m_stats) {
            ++m_stats->substitutions;
            // Stats count substitutions of any kind and, within them, those at the pitcher
            // position.
            m_stats->pitchingChanges += position == pos::Pitcher ? 1 : 0;
        }
    }

    // With spot greater than 0 it matches batting order, otherwise position. Returns the first
    // active match, or nullptr.
    const PLAYER* activeAt(const std::vector<PLAYER>& lineup, int position, int spot) const
    {
        for (const PLAYER& p : lineup)
            if (p.active && (spot > 0 ? p.battingOrder == spot : p.position == position))
                return &p;
        return nullptr;
    }

    // A reliever takes over from the pitcher on the mound: at his batting spot, or as a fielder under a
    // designated hitter.
    void pitchingChange()
    {
        // In a top half the home club fields, so the reliever comes from the home roster.
        const Game& game = m_session->game();
        const bool home = game.topHalf != 0;
        const int reliever = freshPlayer(home, pos::Pitcher);
        const PLAYER* now = activeAt(game.currentHalf().fieldingLineup, pos::Pitcher, 0);
        // A pitcher who has not pitched to a batter yet stays (unless hurt, which the simulator leaves out).
        if (reliever < 0 || !now || !hasPitched(home, textOf(now->name)))
            return;
        // A pitcher with no batting spot, as under a designated hitter, gives spot 0, and the
        // substitution goes in by position.
        substitute(home, reliever, pos::Pitcher, now->battingOrder);
    }

    // Whether the club's player of that name has pitched to a batter in this game (the working at-bat counted).
    bool hasPitched(bool homeFielding, std::string_view name) const
    {
        // Goes through the club's fielding halves, which are the top halves for the home club, and
        // the current half is read with the working at-bat.
        const Game& game = m_session->game();
        for (int inning = 0; inning < kMaxInnings; ++inning) {
            const bool current = inning == game.currentInning && (game.topHalf != 0) == homeFielding;
            const std::vector<AT_BAT> list =
                current ? currentView(*m_session).atBats : game.half(inning, homeFielding).atBats;
            for (const AT_BAT& ab : list)
                if (threwIn(ab, name))
                    return true;
        }
        return false;
    }

    // A pinch hitter or runner at the working at-bat's spot; his club owes the spot a fielder.
    void pinchPlayer(int position)
    {
        // The batting club is home in a bottom half. The spot is the working batter's.
        const Game& game = m_session->game();
        const bool home = game.topHalf == 0;
        const int spot = m_session->atBat().batter.battingOrder;
        const int index = freshPlayer(home, pos::Bench);
        const PLAYER* holder = activeAt(game.currentHalf().battingLineup, 0, spot);
        if (index < 0 || !holder)
            return;
        // Nobody bats for a pitcher who has not pitched to a batter yet.
        if (holder->position == pos::Pitcher && !hasPitched(home, textOf(holder->name)))
            return;
        // emplace does not overwrite, so a spot pinch-hit twice before the half ends still owes
        // the position it first played.
        m_clubs[home ? 1 : 0].owed.emplace(spot, int{holder->position});
        substitute(home, index, position, spot);
    }

    // Before the first pitch of a half: the fielding club puts its pinch hitters and runners in the field (or a
    // reliever or defensive replacement at their spots), and now and then two outfielders trade places.
    void startOfHalf()
    {
        // Runs once per half: the key stops a second run when plate appearances follow in the same
        // half.
        const Game& game = m_session->game();
        const int halfKey = game.currentInning * 2 + (game.topHalf ? 0 : 1);
        if (halfKey == m_preparedHalf)
            return;
        m_preparedHalf = halfKey;
        const bool home = game.topHalf != 0;
        Club& club = m_clubs[home ? 1 : 0];
        // Owed spots are taken out and cleared, so each one is settled once.
        const std::map<int, int> owed = std::exchange(club.owed, {});
        for (const auto& [spot, position] : owed) {
            const PLAYER* holder = activeAt(game.currentHalf().fieldingLineup, 0, spot);
            if (!holder)
                continue;
            // By default the pinch player stays and takes the owed position.
            const int stays = rosterIndex(home, *holder);
            int index = stays;
            // A pitcher's spot gets a fresh reliever when one is left; otherwise the pinch player
            // goes to the mound.
            if (position == pos::Pitcher) {
                if (const int reliever = freshPlayer(home, pos::Pitcher); reliever >= 0)
                    index = reliever;
            } else if (m_rng.chance(40)) {
                // Other positions get a fresh bench player 40% of the time, if one is left.
                if (const int replacement = freshPlayer(home, pos::Bench); replacement >= 0)
                    index = replacement;
            }
            substitute(home, index, position, spot);
        }
        // From inning index 4, 3% of the time, but only when both outfielders hold batting spots,
        // so each moves at his own spot.
        if (game.currentInning >= 4 && m_rng.chance(3)) {
            const PLAYER* left = activeAt(game.currentHalf().fieldingLineup, pos::LeftField, 0);
            const PLAYER* right = activeAt(game.currentHalf().fieldingLineup, pos::RightField, 0);
            if (left && right && left->battingOrder > 0 && right->battingOrder > 0) {
                const int leftIndex = rosterIndex(home, *left), leftSpot = left->battingOrder;
                const int rightIndex = rosterIndex(home, *right), rightSpot = right->battingOrder;
                // After the first move, two active players stand at right field until the second
                // restores one per position, so the lineup check waits until after both.
                substitute(home, leftIndex, pos::RightField, leftSpot);
                substitute(home, rightIndex, pos::LeftField, rightSpot);
            }
        }
        checkLineupsBetweenBatters();
    }

    // Before the first pitch to a batter: a note, a reliever, a pinch hitter.
    void beforeFirstPitch()
    {
        // A note 1.5% of the time when notes are enabled.
        const Game& game = m_session->game();
        if (m_options.notes && m_rng.chance(1.5))
            command(SimCommand::Note, m_rng.below(static_cast<int>(std::size(kNoteTexts))));
        // Lineup changes come only before the batter's first action.
        if (!m_options.substitutions || m_session->atBat().lastAction >= 0)
            return;
        const int inning = game.currentInning;
        // A pitching change with odds of 0.5% before inning index 4, 4% in indices 4 and 5, and 8%
        // after that.
        if (m_rng.chance(inning < 4 ? 0.5 : inning < 6 ? 4 : 8))
            pitchingChange();
        const bool pitcherBats = m_session->atBat().batter.position == pos::Pitcher;
        // From inning index 5, a pinch hitter 35% of the time for a batting pitcher and 4% for
        // anyone else.
        if (inning >= 5 && m_rng.chance(pitcherBats ? 35 : 4))
            pinchPlayer(pos::PinchHitter);
        checkLineupsBetweenBatters();
    }

    // During the at-bat, with the count under way: a reliever comes in (at most three pitchers an at-bat).
    void duringAtBat()
    {
        // Needs an action already in the at-bat and an empty third pitcher slot, from inning index
        // 4, with 0.6% odds per pitch.
        const AT_BAT& ab = m_session->atBat();
        if (m_session->game().currentInning >= 4 && ab.lastAction >= 0 && textIsEmpty(ab.pitchers[2].pitcher.name) &&
            m_rng.chance(0.6))
            pitchingChange();
    }

    // The batter just reached base: a pinch runner, or a courtesy runner who changes no lineup.
    void afterReaching()
    {
        // A pinch runner takes precedence; it is tried only when substitutions are enabled and
        // from inning index 5.
        const Game& game = m_session->game();
        if (m_options.substitutions && game.currentInning >= 5 && m_rng.chance(5)) {
            pinchPlayer(pos::PinchRunner);
            return;
        }
        if (m_options.courtesyRunners && m_rng.chance(3)) {
            // The courtesy runner is not marked used, since no lineup changes, so he can still
            // come in later by substitution.
            const int index = freshPlayer(game.topHalf == 0, pos::Bench);
            if (index >= 0)
                command(SimCommand::CourtesyRunner, index);
        }
    }

    bool walkOff() const
    {
        const Game& game = m_session->game();
        // Only in a bottom half from the last regulation inning on, when the home club leads.
        if (game.topHalf || game.currentInning < m_settings.inningsPerGame - 1)
            return false;
        const auto runs = runsSoFar(*m_session);
        return runs[1] > runs[0];
    }

    struct Bases
    {
        bool first = false, second = false, third = false;
        int count = 0;
        int outs = 0;
    };
    // Built from currentView, so it includes the working at-bat.
    Bases bases() const
    {
        const HalfView view = currentView(*m_session);
        Bases b;
        b.outs = view.outs;
        for (const AT_BAT& ab : view.atBats) {
            if (!isOnBase(ab))
                continue;
            ++b.count;
            b.first |= ab.base == 1;
            b.second |= ab.base == 2;
            b.third |= ab.base == 3;
        }
        return b;
    }

    // The batter's turn, from the first pitch to his result (or the end of the half while he bats).
    void plateAppearance()
    {
        // A plate appearance ends on the batter's result or after 40 passes, or early when the
        // half moves, completes or is walked off.
        if (m_stats)
            ++m_stats->plateAppearances;
        const std::size_t changesBefore = m_changes;
        beforeFirstPitch();
        // A change just made waits for a pitch: a runner put out for the last out before it would leave the
        // newcomer stamped at a turn that never came.
        const bool changedBeforeFirstPitch = m_changes != changesBefore;
        // The inning, half and batter index are kept so a runner event can return to the batter
        // and moved() can spot a change of half.
        const Game& game = m_session->game();
        const int inning = game.currentInning;
        const bool top = game.topHalf != 0;
        const int batterIndex = game.currentAtBat;
        auto moved = [&] { return game.currentInning != inning || (game.topHalf != 0) != top; };
        for (int pitch = 0; pitch < 40; ++pitch) {
            const AT_BAT& ab = m_session->atBat();
            // A runner event 5% of the time when runners are on. It is never on the first pass
            // right after a lineup change.
            if (bases().count > 0 && m_rng.chance(5) && !(pitch == 0 && changedBeforeFirstPitch)) {
                runnerEvent(batterIndex);
                if (moved() || halfComplete() || walkOff())
                    return;
            }
            if (m_options.substitutions)
                duringAtBat();
            // 2% of the time, when neither a walk nor a strikeout is one pitch away.
            if (m_rng.chance(2) && ab.strikes < m_settings.strikesPerOut - 1 &&
                ab.balls < m_settings.ballsPerWalk - 1) {
                // A pitch entered by mistake and taken back, or an RBI or earned mark clicked twice.
                const int slip = m_rng.below(3);
                if (slip == 0) {
                    command(m_rng.chance(50) ? PanelCommand::Ball : PanelCommand::Strike);
                    command(PanelCommand::ClearLast);
                } else if (slip == 1 && ab.lastAction < kMaxActions - 2) {
                    // Only when the action list has room for both the award and the entry that
                    // clears it.
                    command(PanelCommand::AwardRbi);
                    command(PanelCommand::ClearLast);
                } else {
                    command(PanelCommand::EarnedRun);
                    command(PanelCommand::EarnedRun);
                }
            }
            // The roll splits 1000 ways: 0 to 7 hit by pitch, 8 to 10 intentional walk on a 0-0
            // count (otherwise a ball), to 379 ball, to 639 strike, to 819 foul, and 820 or more a
            // ball in play.
            const int roll = m_rng.below(1000);
            const bool twoStrikes = ab.strikes >= m_settings.strikesPerOut - 1;
            if (roll < 8) {
                m_scorer.planChoice(OnBaseKind::HitByPitch);
                command(PanelCommand::OnBase);
            } else if (roll < 11 && ab.strikes == 0 && ab.balls == 0) {
                m_scorer.planChoice(OnBaseKind::IntentionalWalk);
                command(PanelCommand::OnBase);
            } else if (roll < 380) {
                command(PanelCommand::Ball);
            } else if (roll < 640) {
                // With two strikes, 4% of strikes become a dropped third strike.
                if (twoStrikes && m_rng.chance(4)) {
                    droppedThirdStrike();
                } else {
                    command(PanelCommand::Strike);
                }
            } else if (roll < 820) {
                command(PanelCommand::Foul);
            } else {
                ballInPlay();
            }
            // A command may have moved the half or ended the game, and then the batter is left as
            // is.
            if (moved() || walkOff())
                return;
            const AT_BAT& after = m_session->atBat();
            // An out or reached base is the batter's result and ends the pitch loop.
            if (after.isOut || after.reachedBase)
                break;
        }
        // A completed half or walk-off leaves the batter unstored here; run() handles the half and
        // the end of the game.
        if (moved() || halfComplete() || walkOff())
            return;
        if (isOnBase(m_session->atBat()))
            afterReaching();
        // Even after 40 passes without a result, the session moves on to the next batter.
        command(PanelCommand::NextAtBat);
    }

    void droppedThirdStrike()
    {
        // The batter may run when first base is open or with two out; otherwise the pitch is
        // recorded as a plain strike.
        const Bases b = bases();
        // With first base open (or two out) the batter may run.
        if (!b.first || b.outs == m_settings.outsPerInning - 1) {
            // Reaches 60% of the time, on a wild pitch or passed ball with equal odds.
            if (m_rng.chance(60)) {
                m_scorer.planChoice(m_rng.chance(50) ? OnBaseKind::DroppedThirdStrikeWP
                                                     : OnBaseKind::DroppedThirdStrikePB);
                command(PanelCommand::OnBase);
                return;
            }
            // Otherwise he is out with planned fielders 2 and 3.
            m_scorer.planChoice(OutKind::DroppedThirdStrike);
            m_scorer.planFielders({2, 3});
            command(PanelCommand::Out);
            return;
        }
        command(PanelCommand::Strike);
    }

    void ballInPlay()
    {
        // outsLeft counts outs still available this half; double and triple plays need enough of
        // them.
        const Bases b = bases();
        const int outsLeft = m_settings.outsPerInning - b.outs;
        const int roll = m_rng.below(1000);
        // 36% hits, 4% reached without a hit, and the rest outs.
        if (roll < 360) {
            static constexpr std::pair<int, OnBaseKind> hits[] = {
                {640, OnBaseKind::Single},           {820, OnBaseKind::Double}, {850, OnBaseKind::Triple},
                {950, OnBaseKind::HomeRun},          {975, OnBaseKind::Bunt},   {985, OnBaseKind::InsideParkHR},
                {1000, OnBaseKind::GroundRuleDouble}};
            // Limits are cumulative: a pick of 830 gives a Triple, since 820 ≤ 830 < 850.
            const int pick = m_rng.below(1000);
            OnBaseKind kind = OnBaseKind::Single;
            for (const auto& [limit, k] : hits)
                if (pick < limit) {
                    kind = k;
                    break;
                }
            m_scorer.planChoice(kind);
            command(PanelCommand::OnBase);
            return;
        }
        if (roll < 400) {
            OnBaseKind kind = OnBaseKind::ReachedOnError;
            const int pick = m_rng.below(100);
            // Picks 0 to 34 give a fielder's choice and 35 to 41 a sacrifice fielder's choice,
            // both only with runners on. Otherwise picks up to 51 give assist with error, up to 57
            // sacrifice with error, and anything else reached on error.
            if (b.count > 0 && pick < 35)
                kind = OnBaseKind::FieldersChoice;
            else if (b.count > 0 && pick < 42)
                kind = OnBaseKind::SacrificeFC;
            else if (pick < 52)
                kind = OnBaseKind::AssistWithError;
            else if (pick < 58)
                kind = OnBaseKind::SacrificeWithError;
            m_scorer.planChoice(kind);
            command(PanelCommand::OnBase);
            return;
        }
        OutKind kind = OutKind::GroundOut;
        std::vector<int> by;
        const int pick = m_rng.below(1000);
        // These are tried in order: a triple play only with first and second occupied and none out
        // (0.4%), then double plays, a sacrifice fly with a runner on third, and a sacrifice bunt,
        // each needing at least two outs left.
        if (b.first && b.second && b.outs == 0 && pick < 4) {
            kind = OutKind::TriplePlay;
            by = {5, 4, 3};
        } else if (b.first && outsLeft >= 2 && pick < 130) {
            kind = m_rng.chance(50) ? OutKind::DoublePlay : OutKind::GroundedIntoDP;
            by = {6, 4, 3};
        } else if (b.third && outsLeft >= 2 && pick < 230) {
            kind = OutKind::SacrificeFly;
            by = {8};
        } else if (b.count > 0 && outsLeft >= 2 && pick < 270) {
            kind = OutKind::SacrificeBunt;
            by = {1, 3};
        } else {
            // Same cumulative scheme: a draw of 800 gives FouledOut.
            static constexpr std::pair<int, OutKind> outs[] = {
                {450, OutKind::GroundOut}, {780, OutKind::FliedOut},     {870, OutKind::FouledOut},
                {950, OutKind::LineDrive}, {965, OutKind::InfieldFly},   {985, OutKind::BuntOut},
                {990, OutKind::CalledOut}, {995, OutKind::Interference}, {1000, OutKind::ThrownBat}};
            const int p = m_rng.below(1000);
            for (const auto& [limit, k] : outs)
                if (p < limit) {
                    kind = k;
                    break;
                }
            // GroundOut draws a fielder from 3 to 6 throwing to 3, FliedOut an outfielder from 7
            // to 9, and LineDrive a fielder from 4 to 6; kinds without a case use 6.
            switch (kind) {
            case OutKind::GroundOut:
                by = {3 + m_rng.below(4), 3};
                break;
            case OutKind::FliedOut:
                by = {7 + m_rng.below(3)};
                break;
            case OutKind::FouledOut:
                by = {m_rng.chance(50) ? 2 : 5};
                break;
            case OutKind::LineDrive:
                by = {4 + m_rng.below(3)};
                break;
            case OutKind::BuntOut:
                by = {1, 3};
                break;
            default:
                by = {6};
                break;
            }
        }
        m_scorer.planChoice(kind);
        m_scorer.planFielders(by);
        // The flag is only on during this command, so only this out's runner prompts send the
        // runner from third home.
        m_scorer.setSacrificeFly(kind == OutKind::SacrificeFly);
        command(PanelCommand::Out);
        m_scorer.setSacrificeFly(false);
    }

    // A runner steals, moves up on a wild pitch, passed ball, balk or error, or is put out, while the batter bats.
    void runnerEvent(int batterIndex)
    {
        // A runner qualifies when the next base is home or open. One is picked at random, the
        // session goes to his at-bat, and after his out or advance it returns to the batter.
        const Game& game = m_session->game();
        const HalfView view = currentView(*m_session);
        std::vector<int> candidates;
        for (std::size_t i = 0; i < view.atBats.size(); ++i) {
            if (static_cast<int>(i) == batterIndex || !isOnBase(view.atBats[i]))
                continue;
            // A runner on third has next base 4, which is home and always free.
            const int next = view.atBats[i].base + 1;
            const bool free = next == 4 || std::none_of(view.atBats.begin(), view.atBats.end(),
                                                        [&](const AT_BAT& o) { return isOnBase(o) && o.base == next; });
            if (free)
                candidates.push_back(static_cast<int>(i));
        }
        if (candidates.empty())
            return;
        const int runner = candidates[static_cast<std::size_t>(m_rng.below(static_cast<int>(candidates.size())))];
        const int inning = game.currentInning;
        const bool top = game.topHalf != 0;
        // Selecting the runner's at-bat is itself a recorded command, so a replay selects the same
        // runner.
        command(SimCommand::GoToAtBat, runner);
        const int roll = m_rng.below(100);
        // Rolls 0 to 13 give caught stealing (fielders 2 and 6) and 14 to 21 picked off (1 and 3);
        // the rest are advances.
        if (roll < 22) {
            m_scorer.planChoice(roll < 14 ? OutKind::CaughtStealing : OutKind::PickedOff);
            m_scorer.planFielders(roll < 14 ? std::vector<int>{2, 6} : std::vector<int>{1, 3});
            command(PanelCommand::Out);
        } else {
            // Cumulative limits over 100: a pick of 50 gives a wild pitch, since 45 ≤ 50 < 62.
            static constexpr std::pair<int, AdvanceKind> moves[] = {
                {45, AdvanceKind::StolenBase},     {62, AdvanceKind::WildPitch},     {70, AdvanceKind::PassedBall},
                {74, AdvanceKind::Balk},           {78, AdvanceKind::Error},         {80, AdvanceKind::AssistWithError},
                {83, AdvanceKind::AwardedBase},    {86, AdvanceKind::PrevWildPitch}, {88, AdvanceKind::PrevPassedBall},
                {90, AdvanceKind::PrevBalk},       {92, AdvanceKind::PrevError},     {95, AdvanceKind::AdditionalBase},
                {100, AdvanceKind::FieldersChoice}};
            const int pick = m_rng.below(100);
            AdvanceKind kind = AdvanceKind::StolenBase;
            for (const auto& [limit, k] : moves)
                if (pick < limit) {
                    kind = k;
                    break;
                }
            m_scorer.planChoice(kind);
            command(PanelCommand::Advance);
        }
        // Returns to the batter only if the out did not end or leave the half.
        if (game.currentInning == inning && (game.topHalf != 0) == top && !halfComplete())
            command(SimCommand::GoToAtBat, batterIndex);
    }

    uint64_t m_seed;
    SimRandom m_rng;
    Settings m_settings;
    SimulationOptions m_options;
    RandomScorer m_scorer;
    std::string m_path;
    SimulationStats* m_stats;
    SimulationScript* m_script;
    ScoringSession* m_session = nullptr;
    std::string m_command = "start";
    std::array<Club, 2> m_clubs; // visitors, home
    // Half key startOfHalf last prepared; -1 before any.
    int m_preparedHalf = -1;
    // Compared before and after beforeFirstPitch to tell whether a change was just made.
    std::size_t m_changes = 0; // lineup changes made so far
    // What check() saw of the current half: outs and pitch counts by at-bat, to tell what a command added.
    int m_seenHalf = -1;
    std::vector<char> m_seenOut;
    std::vector<int> m_seenPitches;
};

} // namespace

// Builds the game from the seed alone, so SimulateGame and ReplayGame get the same clubs for the
// same seed and options.
Game simulatedGameSetup(uint64_t seed, const SimulationOptions& options)
{
    // The seed is altered so the setup's draws differ from the sequence Simulation draws from the
    // same seed.
    SimRandom rng(seed ^ 0x5EEDull);
    std::vector<int> names;
    for (int i = 0; i < static_cast<int>(std::size(kSurnames)); ++i)
        names.push_back(i);
    // The home club is drawn from one fewer and shifted past the visitors' index, so the two
    // always differ. For example, visitors 3 and a draw of 3 give home 4.
    const int visitorsClub = rng.below(static_cast<int>(std::size(kClubs)));
    int homeClub = rng.below(static_cast<int>(std::size(kClubs)) - 1);
    if (homeClub >= visitorsClub)
        ++homeClub;
    Game game;
    game.visitors = simulatedTeam(rng, names, kClubs[visitorsClub]);
    game.home = simulatedTeam(rng, names, kClubs[homeClub]);
    // Drawn after both plain rosters, so a plain game's clubs stay what they were.
    if (options.substitutions) {
        // Five reserve pitchers and three bench players for each club, drawn from the same name
        // pool.
        for (Team* team : {&game.visitors, &game.home}) {
            for (int k = 0; k < 5; ++k)
                addReserve(*team, rng, names, pos::Pitcher);
            for (int k = 0; k < 3; ++k)
                addReserve(*team, rng, names, pos::Bench);
        }
    }
    // Only the home club uses a designated hitter.
    if (options.designatedHitter)
        useDesignatedHitter(game.home, rng, names);
    game.visitors.inGame = true;
    game.home.inGame = true;
    setText(game.header.visitingTeamName, textOf(game.visitors.name));
    setText(game.header.homeTeamName, textOf(game.home.name));
    // The half-inning lineups are set up from the rosters here.
    CopyInningLineups(game, 1);
    return game;
}

std::string CheckGameRecords(const Game& game)
{
    // Checks every half from the first through the last inning in use, and returns the first fault
    // as text, or an empty string.
    const int last = LastInningInUse(game);
    for (int inning = 0; inning <= last; ++inning) {
        for (const bool top : {true, false}) {
            const HALF_INNING& half = game.half(inning, top);
            const std::string where = "inning " + std::to_string(inning + 1) + (top ? " top" : " bottom") + ", ";
            // Halves with no batting lineup have nothing to check.
            if (half.battingLineup.empty())
                continue;
            const Team& batting = top ? game.visitors : game.home;
            const Team& fielding = top ? game.home : game.visitors;
            const int spots = batting.battersInLineup;
            // Entries must be sorted by spot, and within one spot by entry stamp, so the holders
            // of a spot read in the order they came in.
            for (std::size_t k = 0; k < half.battingLineup.size(); ++k) {
                const PLAYER& p = half.battingLineup[k];
                if (p.battingOrder < 1 || p.battingOrder > spots)
                    return where + "batting lineup: " + std::string(textOf(p.name)) + " at spot " +
                           std::to_string(p.battingOrder);
                if (k > 0) {
                    const PLAYER& before = half.battingLineup[k - 1];
                    const bool ordered = before.battingOrder < p.battingOrder ||
                                         (before.battingOrder == p.battingOrder && stampOf(before) <= stampOf(p));
                    if (!ordered)
                        return where + "batting lineup: " + std::string(textOf(p.name)) + " listed out of order";
                }
            }
            // Counts active entries per spot; none or two at a spot is a fault.
            auto oneActivePerSpot = [&](const std::vector<PLAYER>& lineup, int count,
                                        const char* which) -> std::string {
                for (int spot = 1; spot <= count; ++spot) {
                    const auto active = std::count_if(lineup.begin(), lineup.end(), [&](const PLAYER& p) {
                        return p.active && p.battingOrder == spot;
                    });
                    if (active != 1)
                        return where + which + ": " + std::to_string(active) + " active at spot " +
                               std::to_string(spot);
                }
                return {};
            };
            if (auto fault = oneActivePerSpot(half.battingLineup, spots, "batting lineup"); !fault.empty())
                return fault;
            // The fielding lineup's spots are counted against the fielding club's lineup size.
            if (auto fault = oneActivePerSpot(half.fieldingLineup, fielding.battersInLineup, "fielding lineup");
                !fault.empty())
                return fault;
            // Only field positions are checked here, and an empty position is allowed;
            // checkLineupsBetweenBatters asks for exactly one.
            for (int position = pos::Pitcher; position <= pos::Last; ++position) {
                if (!isFieldPosition(position))
                    continue;
                const auto active = std::count_if(half.fieldingLineup.begin(), half.fieldingLineup.end(),
                                                  [&](const PLAYER& p) { return p.active && p.position == position; });
                if (active > 1)
                    return where + "fielding lineup: " + std::to_string(active) + " active at " +
                           PositionName(position);
            }

            // The spot due to lead off: 1 in a club's first half, else after the last batter of its previous half
            // who completed his turn (one who did not leads off again).
            int due = 1;
            // A previous half with no at-bats leaves the leadoff unknown, and 0 turns the first
            // check off.
            if (inning > 0) {
                const auto& previous = game.half(inning - 1, top).atBats;
                if (previous.empty())
                    due = 0; // not known
                else {
                    const AT_BAT& lastOne = previous.back();
                    // With 9 spots, a last batter at spot 9 who was out gives 10, which wraps to
                    // 1. One who neither reached nor was out, because the half ended while he
                    // batted, gives his own spot.
                    due = lastOne.batter.battingOrder + ((lastOne.reachedBase || lastOne.isOut) ? 1 : 0);
                    if (due > spots)
                        due = 1;
                }
            }
            for (std::size_t j = 0; j < half.atBats.size(); ++j) {
                const AT_BAT& ab = half.atBats[j];
                const std::string who =
                    where + "at-bat " + std::to_string(j + 1) + " (" + std::string(textOf(ab.batter.name)) + "): ";
                const int spot = ab.batter.battingOrder;
                if (due != 0 && spot != due)
                    return who + "spot " + std::to_string(spot) + " batted when spot " + std::to_string(due) +
                           " was due";
                // From here the check runs on: spot 9 of 9 is followed by spot 1.
                due = spot % spots + 1;
                // The moment uses a 1-based inning and the at-bat index, the same scale as the
                // entry stamps.
                const std::array<int, 3> moment{inning + 1, top ? 0 : 1, static_cast<int>(j)};
                // The batter must be a lineup entry at his spot with the same name who had entered
                // by this at-bat.
                const bool heldTheSpot =
                    std::any_of(half.battingLineup.begin(), half.battingLineup.end(), [&](const PLAYER& p) {
                        return p.battingOrder == spot && textOf(p.name) == textOf(ab.batter.name) &&
                               stampOf(p) <= moment;
                    });
                if (!heldTheSpot)
                    return who + "did not hold spot " + std::to_string(spot) + " then";
                if (const std::string fault = pitchersFault(ab); !fault.empty())
                    return who + fault;
                // The pitcher the at-bat ended with must be the one holding the mound at that
                // moment of play.
                const PLAYER mound = PlayerAtPositionAt(half, pos::Pitcher, inning + 1, static_cast<int>(j));
                if (textOf(lastPitcherOf(ab).name) != textOf(mound.name))
                    return who + "faced by " + std::string(textOf(lastPitcherOf(ab).name)) + " while " +
                           std::string(textOf(mound.name)) + " held the mound";
            }
        }
    }
    return {};
}

std::string CheckFinishedGameRecords(const Game& game)
{
    // Adds the checks that apply only to a finished game, then ends with CheckGameRecords.
    const int last = LastInningInUse(game);
    for (int inning = 0; inning <= last; ++inning) {
        for (const bool top : {true, false}) {
            const HALF_INNING& half = game.half(inning, top);
            const std::string where = "inning " + std::to_string(inning + 1) + (top ? " top" : " bottom") + ", ";
            // Every lineup change made in this half was made at a moment of play that came: before a batter of
            // the half who is in its book (a pinch hitter stamped after the third out batted in no turn).
            for (const std::vector<PLAYER>* lineup : {&half.battingLineup, &half.fieldingLineup})
                for (const PLAYER& p : *lineup)
                    if (p.enteredInning == inning + 1 && (p.enteredTop != 0) == top &&
                        p.enteredAtBat >= static_cast<int32_t>(half.atBats.size()))
                        return where + std::string(textOf(p.name)) + " came in at at-bat " +
                               std::to_string(p.enteredAtBat + 1) + ", a turn that never came";
        }
    }
    // Every pitcher who took the mound pitched to a batter.
    for (const bool homeFielding : {true, false}) {
        // For each club, the halves it fielded are the top halves for the home club. A pitcher is
        // cleared if he threw in any at-bat of those halves, whichever inning he took the mound
        // in.
        for (int inning = 0; inning <= last; ++inning) {
            for (const PLAYER& p : game.half(inning, homeFielding).fieldingLineup) {
                if (p.position != pos::Pitcher)
                    continue;
                bool pitched = false;
                for (int k = 0; k <= last && !pitched; ++k)
                    for (const AT_BAT& ab : game.half(k, homeFielding).atBats)
                        if (threwIn(ab, textOf(p.name))) {
                            pitched = true;
                            break;
                        }
                if (!pitched)
                    return std::string(textOf(p.name)) + " of the " + (homeFielding ? "home" : "visiting") +
                           " club took the mound in inning " + std::to_string(inning + 1) +
                           " and never pitched to a batter";
            }
        }
    }
    // The finished-game faults are reported before any general record fault.
    return CheckGameRecords(game);
}

void CheckFinishedGame(Game& game, uint64_t seed)
{
    // Every fault is thrown at once, naming the seed.
    auto fail = [&](const std::string& what) {
        throw SimulationError("seed " + std::to_string(seed) + ", finished game: " + what);
    };
    // Totals and score are rebuilt from the at-bats before comparing, so what is checked is the
    // recomputation.
    RecomputeAllTotals(game);
    RecomputeScore(game);
    int visitors = 0, home = 0;
    for (int inning = 0; inning < kMaxInnings; ++inning) {
        for (bool top : {true, false}) {
            const HALF_INNING& half = game.half(inning, top);
            int scored = 0;
            for (const AT_BAT& ab : half.atBats)
                scored += ab.scored ? 1 : 0;
            // A half's runs must equal the number of its at-bats that scored.
            if (half.runs != scored)
                fail("inning " + std::to_string(inning + 1) + (top ? " top" : " bottom") + ": runs " +
                     std::to_string(half.runs) + " but " + std::to_string(scored) + " scored at-bats");
            (top ? visitors : home) += scored;
        }
    }
    // The game score must equal the runs summed over all halves.
    if (game.visitorRuns != visitors || game.homeRuns != home)
        fail("score " + std::to_string(game.visitorRuns) + "-" + std::to_string(game.homeRuns) + " but " +
             std::to_string(visitors) + "-" + std::to_string(home) + " runs scored");
    if (const std::string fault = CheckFinishedGameRecords(game); !fault.empty())
        fail(fault);
}

Game SimulateGame(uint64_t seed, const Settings& settings, const std::string& filePath, SimulationStats* stats,
                  SimulationScript* script)
{
    // The overload without options uses default SimulationOptions.
    return SimulateGame(seed, settings, SimulationOptions{}, filePath, stats, script);
}

Game SimulateGame(uint64_t seed, const Settings& settings, const SimulationOptions& options,
                  const std::string& filePath, SimulationStats* stats, SimulationScript* script)
{
    // Each call builds a fresh Simulation, so games do not share state beyond what the caller
    // passes in.
    Simulation simulation(seed, settings, options, filePath, stats, script);
    return simulation.run();
}

// Replays the recorded commands on a session built from the script's seed, options and settings,
// with ReplayScorer giving back the answers in order.
Game ReplayGame(const SimulationScript& script)
{
    ReplayScorer scorer(script.answers);
    ScoringSession session(simulatedGameSetup(script.seed, script.options), script.settings, scorer);
    const auto& c = script.commands;
    // Commands are read three values at a time; a trailing incomplete group is ignored.
    for (std::size_t i = 0; i + 2 < c.size(); i += 3) {
        if (c[i] == code(PanelCommand::StopGame))
            session.storeAtBat(); // the simulator stores before stopping without a save
        applySimCommand(session, c[i], c[i + 1], c[i + 2]);
    }
    return std::move(session.game());
}

void applySimCommand(ScoringSession& session, int32_t code, int a, int b)
{
    // Codes that map to a panel command run through the session; the rest are simulator commands.
    if (const auto panel = panelCommandOf(code))
        return session.run(*panel);
    switch (SimCommand{code}) {
    case SimCommand::GoToAtBat:
        return session.goToAtBat(a);
    case SimCommand::Click:
        return session.click(a, b);
    case SimCommand::Substitute: {
        Game& game = session.game();
        // Unpacks what Simulation::substitute packed: 10000 and over is the home club, then
        // hundreds give the position and the last two digits the roster index.
        const bool home = a >= 10000;
        const int position = (a % 10000) / 100;
        // at() throws on an index outside the roster. The player is copied, and only the copy's
        // position is changed.
        PLAYER player = (home ? game.home : game.visitors).players.at(static_cast<std::size_t>(a % 100));
        player.position = position;
        // A positive b is a batting spot; otherwise the player replaces whoever fields the
        // position.
        const Substitution sub =
            b > 0 ? SubstituteAtSpot(game, home, b, player) : SubstituteFielder(game, home, position, player);
        // The change is also written into the working at-bat the session holds.
        UpdateWorkingAtBat(game, home, sub, session.atBat());
        return;
    }
    case SimCommand::CourtesyRunner: {
        const Game& game = session.game();
        // The roster is the batting club's: visitors in a top half, home in a bottom half.
        const PLAYER& player = (game.topHalf ? game.visitors : game.home).players.at(static_cast<std::size_t>(a));
        PLAYER& runner = session.atBat().runner;
        // The whole name array is copied, and the runner takes the uniform and the Pinch Runner
        // position; the lineup stays as it was.
        std::copy(std::begin(player.name), std::end(player.name), runner.name);
        runner.uniform = player.uniform;
        runner.position = pos::PinchRunner;
        return;
    }
    case SimCommand::Note: {
        // The found or added note gets its text from the index and is stored back into the game.
        NOTE note = FindOrAddNote(session.game());
        setText(note.text, kNoteTexts[static_cast<std::size_t>(a) % std::size(kNoteTexts)]);
        StoreNote(session.game(), note);
        return;
    }
    }
}

} // namespace tallyvane
