// Every on-base kind and every batter-out kind, each with the bases empty, a runner on first and the bases loaded:
// where the runners end up, the batter's pitch count and RBIs, and the sounds played. The replies scripted per
// state are the only questions allowed: a runner asked who should have been moved by the rules (or the other way
// round) fails the row.

#include "KindCode.h"
#include "ScoringFixture.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace tallyvane::testing {
namespace {

enum State
{
    Empty,
    RunnerOnFirst,
    BasesLoaded
};

const std::array<std::vector<std::string>, 3> kStates = {std::vector<std::string>{}, std::vector<std::string>{"1"},
                                                         std::vector<std::string>{"3", "2", "1"}};
const char* const kStateNames[] = {"bases empty", "runner on first", "bases loaded"};

// What became of one base state's runners, lead runner first: '1' to '3' the base he stands on, 'H' scored
// earned, 'U' scored unearned, 'X' out.
struct Outcome
{
    std::vector<Reply> replies;
    std::string runners;
    int rbi = 0;
};

// An on-base or a batter-out kind, as its stored number.
struct AnyKind
{
    int32_t value;
    AnyKind(OnBaseKind kind) : value(code(kind)) {}
    AnyKind(OutKind kind) : value(code(kind)) {}
};

struct Row
{
    AnyKind kind;
    std::vector<Reply> own; // the batter's own follow-up questions (fielders, error type)
    int pitches;
    int batterBase;
    std::vector<int> sounds;
    // Advance kind given to a runner moved up from first (path first to second).
    testing::KindCode<AdvanceKind> runnerKind;
    std::array<Outcome, 3> states;
};

Lines soundsOf(const Lines& transcript)
{
    Lines out;
    for (const auto& line : transcript)
        if (line.rfind("sound ", 0) == 0)
            out.push_back(line);
    return out;
}

Lines soundLines(const std::vector<int>& ids)
{
    Lines out;
    for (int id : ids)
        out.push_back("sound " + std::to_string(id));
    return out;
}

class ResultKindTable : public ScoringTest
{
protected:
    std::string runnerStates(int count)
    {
        std::string text;
        for (int i = 0; i < count; ++i) {
            const AT_BAT& r = stored(i);
            text += r.isOut ? 'X' : r.scored ? (r.earned ? 'H' : 'U') : static_cast<char>('0' + r.base);
        }
        return text;
    }

    void check(const Row& row, bool onBase)
    {
        for (int state = Empty; state <= BasesLoaded; ++state) {
            SCOPED_TRACE(
                std::string(onBase ? OnBaseName(OnBaseKind{row.kind.value}) : OutName(OutKind{row.kind.value})) + ", " +
                kStateNames[state]);
            const Outcome& expected = row.states[static_cast<std::size_t>(state)];
            start(kStates[static_cast<std::size_t>(state)]);
            ui.script({onBase ? onBaseChoice(row.kind.value) : batterOutChoice(row.kind.value)});
            for (const Reply& r : row.own)
                ui.script({r});
            for (const Reply& r : expected.replies)
                ui.script({r});
            ASSERT_NO_THROW(onBase ? s().onBase() : s().out());
            EXPECT_TRUE(ui.scriptUsedUp()) << ui.repliesLeft() << " scripted answers were never asked for";
            const Lines transcript = ui.take();
            EXPECT_EQ(soundsOf(transcript), soundLines(row.sounds));

            const int runners = static_cast<int>(kStates[static_cast<std::size_t>(state)].size());
            EXPECT_EQ(runnerStates(runners), expected.runners);
            EXPECT_EQ(cp(w().pitchCount), row.pitches);
            EXPECT_EQ(cp(w().rbi), expected.rbi);
            // A home run's own run is counted without an RBI entry.
            const bool homeRun =
                onBase && isOneOf(OnBaseKind{row.kind.value}, {OnBaseKind::HomeRun, OnBaseKind::InsideParkHR});
            EXPECT_EQ(countActions(w(), action::Rbi), expected.rbi - (homeRun ? 1 : 0));
            if (onBase) {
                EXPECT_TRUE(w().reachedBase);
                EXPECT_EQ(code(w().onBaseKind), row.kind.value);
                EXPECT_EQ(cp(w().base), row.batterBase);
            } else {
                EXPECT_TRUE(w().isOut);
                EXPECT_EQ(code(w().outKind), row.kind.value);
                const int runnersOut =
                    static_cast<int>(std::count(expected.runners.begin(), expected.runners.end(), 'X'));
                EXPECT_EQ(cp(w().outNumber), 1 + runnersOut);
            }
            // The runner who stood on first, when the rules or the scorer moved him.
            if (runners > 0 && row.runnerKind != AdvanceKind::None) {
                const AT_BAT& fromFirst = stored(runners - 1);
                if (fromFirst.base > 1 && !fromFirst.isOut) {
                    EXPECT_EQ(cp(fromFirst.advanceKinds[0]), AdvanceKind{row.runnerKind});
                }
            }
        }
    }
};

// Bases loaded, prompted: the runner from third is sent home, the one from second to third, the one from first
// to second. With a runner on first, he is sent to third.
std::array<Outcome, 3> prompted(char scored, int rbiLoaded)
{
    return {Outcome{{}, "", 0}, Outcome{{goesTo(3)}, "3", 0},
            Outcome{{goesTo(4), goesTo(3), goesTo(2)}, std::string(1, scored) + "32", rbiLoaded}};
}
// The runners move up one base each by force.
std::array<Outcome, 3> forced()
{
    return {Outcome{{}, "", 0}, Outcome{{}, "2", 0}, Outcome{{}, "H32", 1}};
}
std::array<Outcome, 3> allScore()
{
    return {Outcome{{}, "", 0}, Outcome{{}, "H", 1}, Outcome{{}, "HHH", 3}};
}
std::array<Outcome, 3> nobodyMoves()
{
    return {Outcome{{}, "", 0}, Outcome{{}, "1", 0}, Outcome{{}, "321", 0}};
}

TEST_F(ResultKindTable, EveryOnBaseKind)
{
    using enum OnBaseKind;
    const AdvanceKind BF = AdvanceKind::BattedForward;
    const Row rows[] = {
        {Single, {}, 1, 1, {504}, BF, prompted('H', 1)},
        {Bunt, {}, 1, 1, {504}, BF, prompted('H', 1)},
        {Double, {}, 1, 2, {504}, BF, prompted('H', 1)},
        {GroundRuleDouble, {}, 1, 2, {504}, BF, prompted('H', 1)},
        {Triple, {}, 1, 3, {504}, BF, allScore()},
        {HomeRun, {}, 1, 4, {504, 506, 511}, BF, {Outcome{{}, "", 1}, Outcome{{}, "H", 2}, Outcome{{}, "HHH", 4}}},
        {InsideParkHR, {}, 1, 4, {504, 511}, BF, {Outcome{{}, "", 1}, Outcome{{}, "H", 2}, Outcome{{}, "HHH", 4}}},
        {BaseOnBalls, {}, 4, 1, {508}, BF, forced()},
        {IntentionalWalk, {}, 4, 1, {508}, BF, forced()},
        {HitByPitch, {}, 1, 1, {504, 508}, BF, forced()},
        {AwardedBase, {}, 0, 1, {501}, BF, forced()},
        {Interference, {}, 0, 1, {501}, BF, forced()},
        {TieBreaker, {}, 1, 2, {501}, BF, forced()},
        {FieldersChoice, {}, 1, 1, {501}, BF, prompted('H', 1)},
        {SacrificeFC, {}, 1, 1, {501}, BF, prompted('H', 1)},
        // The error choices: runners moved on the play carry "error, previously assigned" and score unearned;
        // the batter is credited only on a sacrifice with error.
        {ReachedOnError,
         {fielders({6}), errorType(ErrorKind::Fielding)},
         1,
         1,
         {501, 501},
         AdvanceKind::PrevError,
         prompted('U', 0)},
        {AssistWithError,
         {fielders({4}), fielders({6}), errorType(ErrorKind::Throwing)},
         1,
         1,
         {501, 501, 501, 501},
         AdvanceKind::PrevError,
         prompted('U', 0)},
        {SacrificeWithError,
         {fielders({6}), errorType(ErrorKind::Bobble)},
         1,
         1,
         {501, 501, 501},
         AdvanceKind::PrevError,
         prompted('U', 1)},
        {DroppedThirdStrikeWP, {}, 3, 1, {501}, AdvanceKind::PrevWildPitch, prompted('H', 0)},
        {DroppedThirdStrikePB, {}, 3, 1, {501}, BF, prompted('H', 0)},
    };
    std::vector<int> covered;
    for (const Row& row : rows) {
        check(row, true);
        covered.push_back(row.kind.value);
    }
    std::sort(covered.begin(), covered.end());
    std::vector<int> all(20);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(covered, all) << "every on-base kind has its row";
}

TEST_F(ResultKindTable, EveryBatterOutKind)
{
    settings.promptForInningAdvance = false;
    using enum OutKind;
    const AdvanceKind BF = AdvanceKind::BattedForward;
    // Fielders kinds: sound 501 before the fielders dialog and one per fielder clicked, then 501 for the out
    // number; the catcher is recorded silently.
    const std::vector<int> fieldersSounds = {501, 501, 501, 501};
    const std::vector<Reply> sixThree = {fielders({6, 3})};
    const std::array<Outcome, 3> doublePlay = {
        Outcome{{}, "", 0}, Outcome{{}, "X", 0},
        // The trailing runner is named out; the others are asked where they went; no RBI on a double play.
        Outcome{{outRunners({2}), goesTo(4), goesTo(3)}, "H3X", 0}};
    const Row rows[] = {
        {StrikeOutSwinging, {}, 3, 0, {501}, 0, nobodyMoves()},
        {StrikeOutLooking, {}, 3, 0, {501}, 0, nobodyMoves()},
        {GroundOut, sixThree, 1, 0, fieldersSounds, BF, prompted('H', 1)},
        {FliedOut, sixThree, 1, 0, fieldersSounds, BF, prompted('H', 1)},
        {FouledOut, sixThree, 1, 0, fieldersSounds, BF, prompted('H', 1)},
        {Sacrifice, sixThree, 1, 0, fieldersSounds, BF, prompted('H', 1)},
        {SacrificeFly, sixThree, 1, 0, fieldersSounds, BF, prompted('H', 1)},
        {SacrificeBunt, sixThree, 1, 0, fieldersSounds, BF, prompted('H', 1)},
        {InfieldFly, sixThree, 1, 0, fieldersSounds, BF, prompted('H', 0)},
        {Interference, {}, 0, 0, {501}, 0, nobodyMoves()},
        {DroppedThirdStrike, sixThree, 3, 0, fieldersSounds, BF, prompted('H', 0)},
        {GroundedIntoDP, sixThree, 1, 0, fieldersSounds, BF, doublePlay},
        {DoublePlay, sixThree, 1, 0, fieldersSounds, BF, doublePlay},
        {TriplePlay,
         sixThree,
         1,
         0,
         fieldersSounds,
         0,
         {Outcome{{}, "", 0}, Outcome{{outRunners({0})}, "X", 0}, Outcome{{outRunners({1, 2})}, "3XX", 0}}},
        {LeftBasePath, sixThree, 1, 0, fieldersSounds, BF, prompted('H', 0)},
        {MissedBase, sixThree, 1, 0, fieldersSounds, BF, prompted('H', 0)},
        {IllegallyBattedBall, {}, 1, 0, {501}, 0, nobodyMoves()},
        {BattedOutOfTurn, {}, 0, 0, {501}, 0, nobodyMoves()},
        {LineDrive, sixThree, 1, 0, fieldersSounds, BF, prompted('H', 1)},
        {HitByOwnBattedBall, {}, 1, 0, {501}, 0, nobodyMoves()},
        {ThrownBat, {}, 1, 0, {501}, 0, nobodyMoves()},
        {BuntOut, sixThree, 1, 0, fieldersSounds, BF, prompted('H', 1)},
        {CalledOut, {}, 0, 0, {501}, 0, nobodyMoves()},
    };
    for (const Row& row : rows)
        check(row, false);
}

} // namespace
} // namespace tallyvane::testing
