/*
 * Builds small games and at-bats for report tests and compares report text. player() and
 * makeGame() fill records from readable arguments. AtBatBuilder starts from emptyAtBat() and
 * changes one AT_BAT through chained calls; most calls also append an action code through act(),
 * and the at-bat is read out with build() or the conversion. lineDifference() and readTestFile()
 * help compare generated text with expected files line by line.
 */
#include "ReportFixtures.h"

#include "model/Team.h"
#include "model/Vocabulary.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace tallyvane::testing {

// Starts from defaultPlayer() so every field a test does not name keeps its default; the player is
// marked active.
PLAYER player(const char* name, int position, int battingOrder)
{
    PLAYER p = defaultPlayer();
    setText(p.name, name);
    p.position = position;
    p.battingOrder = battingOrder;
    p.active = 1;
    return p;
}

// innings must not exceed the number of entries in game.innings, since the loop below indexes them
// directly.
Game makeGame(const Club& visitors, const Club& home, int innings)
{
    Game game;
    setText(game.visitors.name, visitors.name);
    setText(game.home.name, home.name);
    // The names go both into the club records and into the header.
    setText(game.header.visitingTeamName, visitors.name);
    setText(game.header.homeTeamName, home.name);
    for (const PLAYER& p : visitors.lineup)
        AddRosterPlayer(game.visitors, p, PERSONAL_INFO{});
    for (const PLAYER& p : home.lineup)
        AddRosterPlayer(game.home, p, PERSONAL_INFO{});
    game.visitors.battersInLineup = static_cast<int32_t>(visitors.lineup.size());
    game.home.battersInLineup = static_cast<int32_t>(home.lineup.size());
    // In each half the batting and fielding lineups swap: visitors bat in the top and field in the
    // bottom.
    for (int i = 0; i < innings; ++i) {
        game.innings[i].top.battingLineup = visitors.lineup;
        game.innings[i].top.fieldingLineup = home.lineup;
        game.innings[i].bottom.battingLineup = home.lineup;
        game.innings[i].bottom.fieldingLineup = visitors.lineup;
    }
    // All three decision pitchers are named "None" until a test sets them.
    setText(game.winningPitcher.name, "None");
    setText(game.savingPitcher.name, "None");
    setText(game.losingPitcher.name, "None");
    return game;
}

// The runner starts as the batter, and the first pitcher slot and the out pitcher both start as
// the given pitcher.
AtBatBuilder::AtBatBuilder(const PLAYER& batter, const PLAYER& pitcher) : m_atBat(emptyAtBat())
{
    m_atBat.batter = batter;
    m_atBat.runner = batter;
    m_atBat.pitchers[0].pitcher = pitcher;
    m_atBat.outPitcher = pitcher;
}

// lastAction indexes the last filled action. Once the next index would reach kMaxActions, the
// action is dropped.
void AtBatBuilder::act(int kind)
{
    if (m_atBat.lastAction + 1 >= kMaxActions)
        return;
    ++m_atBat.lastAction;
    m_atBat.actions[m_atBat.lastAction] = kind;
}

// Each character counts as one pitch, but only 'S', 'B' and 'F' add an action. For example, "BBS"
// gives 2 balls, 1 strike and a pitch count of 3.
AtBatBuilder& AtBatBuilder::pitches(std::string_view sequence)
{
    for (const char c : sequence) {
        if (c == 'S') {
            act(action::Strike);
            ++m_atBat.strikes;
        } else if (c == 'B') {
            act(action::Ball);
            ++m_atBat.balls;
        } else if (c == 'F') {
            act(action::Foul);
        }
        ++m_atBat.pitchCount;
    }
    return *this;
}

// Every base path before the one reached is marked BattedForward. A kind reaching third (base 3)
// marks paths 0 and 1; a base of 4 or more also sets scored and earned.
AtBatBuilder& AtBatBuilder::onBase(KindCode<OnBaseKind> kind)
{
    act(action::OnBase);
    m_atBat.reachedBase = 1;
    m_atBat.onBaseKind = kind;
    m_atBat.base = OnBaseBaseReached(kind);
    for (int path = 0; path < m_atBat.base - 1; ++path)
        m_atBat.advanceKinds[path] = AdvanceKind::BattedForward;
    if (m_atBat.base >= 4) {
        m_atBat.scored = 1;
        m_atBat.earned = 1;
    }
    return *this;
}

// This only works from first to third base. From second (base 2) the kind is stored on path 1 and
// the runner moves to 3. A move from third reaches 4 and scores the run.
AtBatBuilder& AtBatBuilder::advance(KindCode<AdvanceKind> kind)
{
    const int32_t base = m_atBat.base;
    if (base < 1 || base > 3)
        return *this;
    act(action::Advance);
    m_atBat.advanceKinds[base - 1] = kind;
    m_atBat.base = base + 1;
    if (base + 1 >= 4) {
        m_atBat.scored = 1;
        m_atBat.earned = 1;
    }
    return *this;
}

// Fielders are (position, name) pairs stored in the order given; at most kMaxFielders are copied.
AtBatBuilder& AtBatBuilder::out(KindCode<OutKind> kind, std::vector<std::pair<int, const char*>> fielders)
{
    act(action::Out);
    m_atBat.isOut = 1;
    m_atBat.outKind = kind;
    m_atBat.outFielderCount = static_cast<int32_t>(fielders.size());
    for (std::size_t i = 0; i < fielders.size() && i < kMaxFielders; ++i) {
        m_atBat.outFielders[i].position = fielders[i].first;
        setText(m_atBat.outFielders[i].name, fielders[i].second);
    }
    return *this;
}

AtBatBuilder& AtBatBuilder::strikeOut(bool looking, const PLAYER& catcher)
{
    m_atBat.isOut = 1;
    m_atBat.outKind = looking ? OutKind::StrikeOutLooking : OutKind::StrikeOutSwinging;
    m_atBat.outFielderCount = 1;
    m_atBat.outFielders[0].position = pos::Catcher;
    setText(m_atBat.outFielders[0].name, textOf(catcher.name));
    return *this;
}

// Each run batted in adds its own Rbi action, so rbi(2) appends two actions and raises rbi by 2.
AtBatBuilder& AtBatBuilder::rbi(int count)
{
    for (int i = 0; i < count; ++i) {
        act(action::Rbi);
        m_atBat.rbi = m_atBat.rbi + 1;
    }
    return *this;
}

// This appends no action; path selects the entry in errorKinds and errorFielders.
AtBatBuilder& AtBatBuilder::error(int path, KindCode<ErrorKind> kind, const PLAYER& fielder)
{
    m_atBat.errorKinds[path] = kind;
    m_atBat.errorFielders[path].position = fielder.position;
    setText(m_atBat.errorFielders[path].name, textOf(fielder.name));
    return *this;
}

AtBatBuilder& AtBatBuilder::runner(const PLAYER& runner)
{
    m_atBat.runner = runner;
    return *this;
}

AtBatBuilder& AtBatBuilder::unearned()
{
    m_atBat.earned = 0;
    return *this;
}

// The current slot is closed at the last action entered so far, then the next slot takes the new
// pitcher. The call is ignored once every slot is in use.
AtBatBuilder& AtBatBuilder::reliever(const PLAYER& pitcher)
{
    if (m_slot + 1 < kMaxPitchers) {
        m_atBat.pitchers[m_slot].lastAction = m_atBat.lastAction;
        ++m_slot;
        m_atBat.pitchers[m_slot].pitcher = pitcher;
        m_atBat.outPitcher = pitcher;
    }
    return *this;
}

// Lets a test change any AT_BAT field that the other methods do not cover.
AtBatBuilder& AtBatBuilder::set(void (*change)(AT_BAT&))
{
    change(m_atBat);
    return *this;
}

// Notes are appended in call order.
void addNote(Game& game, int inning, int atBat, bool top, std::string_view text)
{
    NOTE note{};
    note.inning = inning;
    note.atBat = atBat;
    note.topHalf = top ? 1 : 0;
    setText(note.text, text);
    game.notes.push_back(note);
}

namespace {

// std::getline splits on '\n', so a final newline adds no empty line and a '\r' stays at the end
// of its line.
std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

} // namespace

std::string lineDifference(const std::string& expected, const std::string& actual)
{
    if (expected == actual)
        return {};
    const std::vector<std::string> want = splitLines(expected);
    const std::vector<std::string> got = splitLines(actual);
    std::ostringstream out;
    int shown = 0;
    for (std::size_t i = 0; i < std::max(want.size(), got.size()) && shown < 8; ++i) {
        const std::string* w = i < want.size() ? &want[i] : nullptr;
        const std::string* g = i < got.size() ? &got[i] : nullptr;
        if (w && g && *w == *g)
            continue;
        out << "line " << i + 1 << ":\n  expected: " << (w ? "[" + *w + "]" : "(none)")
            << "\n  actual:   " << (g ? "[" + *g + "]" : "(none)") << "\n";
        ++shown;
    }
    // When no line differs but the texts do, for example "a\n" against "a" or only '\r'
    // differences, the byte sizes are reported instead.
    if (shown == 0)
        out << "texts differ only in their line ends (expected " << expected.size() << " bytes, actual "
            << actual.size() << ")\n";
    return out.str();
}

// Binary mode keeps the line ends exactly as stored; a file that can't be opened gives an empty
// string.
std::string readTestFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace tallyvane::testing
