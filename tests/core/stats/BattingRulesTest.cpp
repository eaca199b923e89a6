/*
 * Checks how batting statistics are counted from single at-bats and how batter and pitcher records
 * are found or added. Each table case builds one at-bat for the visitors' first batter with atBat
 * and lets a lambda set its result. The at-bat is then added to a fresh TestGame, and twenty
 * counters of the V2 record and of the last record, the team totals, are compared with a BatCounts
 * built by with(). Further tests cover a courtesy runner, an empty batter name, the positions kept
 * per batter, and record lookup through StatAccumulator.
 */
#include "StatsTestGames.h"

#include "stats/StatAccumulator.h"

#include <cstring>

#include <functional>
#include <sstream>

namespace tallyvane::statstest {
namespace {

// Mirrors the counted fields of BATTER_STATS in the order countsOf reads them. The defaulted ==
// compares every counter, and operator<< prints them all when a case fails.
struct BatCounts
{
    // Per countsOf: s is otherSacrifices, sac the sacrifices total, bs sacrifice bunts, sf
    // sacrifice flies, re reached on error and fc fielder's choice.
    int pa = 0, oab = 0, h = 0, b1 = 0, b2 = 0, b3 = 0, hr = 0, bb = 0, hbp = 0, re = 0, s = 0, sac = 0, bs = 0, sf = 0,
        so = 0, fc = 0, r = 0, rbi = 0, sb = 0, sba = 0;
    bool operator==(const BatCounts&) const = default;
};

// Lets gtest print both sides of a failed comparison with a label on each counter.
std::ostream& operator<<(std::ostream& out, const BatCounts& c)
{
    return out << "PA=" << c.pa << " OAB=" << c.oab << " H=" << c.h << " 1B=" << c.b1 << " 2B=" << c.b2
               << " 3B=" << c.b3 << " HR=" << c.hr << " BB=" << c.bb << " HBP=" << c.hbp << " RE=" << c.re
               << " S=" << c.s << " SAC=" << c.sac << " BS=" << c.bs << " SF=" << c.sf << " SO=" << c.so
               << " FC=" << c.fc << " R=" << c.r << " RBI=" << c.rbi << " SB=" << c.sb << " SBA=" << c.sba;
}

// The brace list fills BatCounts by position, so this order must match its members; a swapped pair
// would compare the wrong counters without any compile error.
BatCounts countsOf(const BATTER_STATS& b)
{
    return {b.plateAppearances,
            b.officialAtBats,
            b.hits,
            b.singles,
            b.doubles,
            b.triples,
            b.homeRuns,
            b.walks,
            b.hitByPitch,
            b.reachedOnError,
            b.otherSacrifices,
            b.sacrifices,
            b.sacrificeBunts,
            b.sacrificeFlies,
            b.strikeouts,
            b.fieldersChoice,
            b.runs,
            b.rbi,
            b.stolenBases,
            b.stealAttempts};
}

// actions is passed to atBat as given, then result sets the outcome on the built at-bat, with the
// home pitcher at hand for outs.
struct BattingCase
{
    const char* name;
    std::initializer_list<int> actions;
    std::function<void(AT_BAT&, const PLAYER& pitcher)> result;
    BatCounts expected;
};

// Starts from all-zero counts, so each case sets only the counters it expects to be nonzero.
BatCounts with(std::function<void(BatCounts&)> set)
{
    BatCounts c;
    set(c);
    return c;
}

TEST(BattingRules, EachResultCountsAsItShould)
{
    using enum OnBaseKind;
    const BattingCase cases[] = {
        {"single", {1, 2, 4}, [](AT_BAT& ab, const PLAYER&) { onBase(ab, Single, 1); }, with([](BatCounts& c) {
             // The chained assignment sets the four counters a single expects to 1; every other
             // counter stays 0.
             c.pa = c.oab = c.h = c.b1 = 1;
         })},
        {"bunt single", {4}, [](AT_BAT& ab, const PLAYER&) { onBase(ab, Bunt, 1); }, with([](BatCounts& c) {
             c.pa = c.oab = c.h = c.b1 = 1;
         })},
        {"double", {4}, [](AT_BAT& ab, const PLAYER&) { onBase(ab, Double, 2); }, with([](BatCounts& c) {
             c.pa = c.oab = c.h = c.b2 = 1;
         })},
        {"ground rule double",
         {4},
         [](AT_BAT& ab, const PLAYER&) { onBase(ab, GroundRuleDouble, 2); },
         with([](BatCounts& c) { c.pa = c.oab = c.h = c.b2 = 1; })},
        {"triple", {4}, [](AT_BAT& ab, const PLAYER&) { onBase(ab, Triple, 3); }, with([](BatCounts& c) {
             c.pa = c.oab = c.h = c.b3 = 1;
         })},
        {"home run",
         {1, 4, 7},
         [](AT_BAT& ab, const PLAYER&) {
             // Reaching base 4 gives the run in both home-run cases; rbi is set here by hand, and
             // the inside-the-park case leaves it 0.
             onBase(ab, HomeRun, 4);
             ab.rbi = 1;
         },
         with([](BatCounts& c) { c.pa = c.oab = c.h = c.hr = c.r = c.rbi = 1; })},
        {"inside the park home run",
         {4},
         [](AT_BAT& ab, const PLAYER&) { onBase(ab, InsideParkHR, 4); },
         with([](BatCounts& c) { c.pa = c.oab = c.h = c.hr = c.r = 1; })},
        {"walk",
         {2, 2, 1, 2, 2, 4},
         [](AT_BAT& ab, const PLAYER&) { onBase(ab, BaseOnBalls, 1); },
         with([](BatCounts& c) { c.pa = c.bb = 1; })},
        {"intentional walk",
         {4},
         [](AT_BAT& ab, const PLAYER&) { onBase(ab, IntentionalWalk, 1); },
         with([](BatCounts& c) { c.pa = c.bb = 1; })},
        {"hit by pitch", {4}, [](AT_BAT& ab, const PLAYER&) { onBase(ab, HitByPitch, 1); }, with([](BatCounts& c) {
             // Like the walks, hit by pitch counts a plate appearance but no official at-bat.
             c.pa = c.hbp = 1;
         })},
        {"interference", {4}, [](AT_BAT& ab, const PLAYER&) { onBase(ab, Interference, 1); }, with([](BatCounts& c) {
             // Only a plate appearance is expected, unlike awarded base, which also counts an
             // official at-bat.
             c.pa = 1;
         })},
        {"awarded base is an official at-bat",
         {4},
         [](AT_BAT& ab, const PLAYER&) { onBase(ab, AwardedBase, 1); },
         with([](BatCounts& c) { c.pa = c.oab = 1; })},
        {"fielder's choice",
         {4},
         [](AT_BAT& ab, const PLAYER&) { onBase(ab, FieldersChoice, 1); },
         with([](BatCounts& c) { c.pa = c.oab = c.fc = 1; })},
        {"reached on error",
         {4},
         [](AT_BAT& ab, const PLAYER&) { onBase(ab, ReachedOnError, 1); },
         with([](BatCounts& c) { c.pa = c.oab = c.re = 1; })},
        {"assist with error",
         {4},
         [](AT_BAT& ab, const PLAYER&) { onBase(ab, AssistWithError, 1); },
         with([](BatCounts& c) { c.pa = c.oab = c.re = 1; })},
        {"sacrifice with error",
         {4},
         [](AT_BAT& ab, const PLAYER&) { onBase(ab, SacrificeWithError, 1); },
         with([](BatCounts& c) { c.pa = c.s = c.sac = 1; })},
        {"sacrifice fielder's choice",
         {4},
         [](AT_BAT& ab, const PLAYER&) { onBase(ab, SacrificeFC, 1); },
         with([](BatCounts& c) { c.pa = c.s = c.sac = 1; })},
        {"dropped third strike, wild pitch",
         {1, 1, 1, 4},
         [](AT_BAT& ab, const PLAYER&) { onBase(ab, DroppedThirdStrikeWP, 1); },
         with([](BatCounts& c) { c.pa = c.oab = c.so = 1; })},
        {"dropped third strike, passed ball",
         {1, 1, 1, 4},
         [](AT_BAT& ab, const PLAYER&) { onBase(ab, DroppedThirdStrikePB, 1); },
         with([](BatCounts& c) { c.pa = c.oab = c.so = 1; })},
        {"tie-breaker placement", {4}, [](AT_BAT& ab, const PLAYER&) { onBase(ab, TieBreaker, 2); }, BatCounts{}},
        {"strikeout swinging",
         {1, 1, 1},
         [](AT_BAT& ab, const PLAYER& p) { putOut(ab, OutKind::StrikeOutSwinging, p); },
         with([](BatCounts& c) { c.pa = c.oab = c.so = 1; })},
        {"strikeout looking",
         {1, 3, 1},
         [](AT_BAT& ab, const PLAYER& p) { putOut(ab, OutKind::StrikeOutLooking, p); },
         with([](BatCounts& c) { c.pa = c.oab = c.so = 1; })},
        {"dropped third strike, thrown out",
         {1, 1, 5},
         [](AT_BAT& ab, const PLAYER& p) { putOut(ab, OutKind::DroppedThirdStrike, p); },
         with([](BatCounts& c) { c.pa = c.oab = c.so = 1; })},
        {"ground out",
         {2, 5},
         [](AT_BAT& ab, const PLAYER& p) { putOut(ab, OutKind::GroundOut, p); },
         with([](BatCounts& c) { c.pa = c.oab = 1; })},
        {"sacrifice fly with a run batted in",
         {5, 7},
         [](AT_BAT& ab, const PLAYER& p) {
             // A sacrifice fly counts in both sf and the sac total but not as an official at-bat;
             // the rbi comes only from the field set by hand.
             putOut(ab, OutKind::SacrificeFly, p);
             ab.rbi = 1;
         },
         with([](BatCounts& c) { c.pa = c.sf = c.sac = c.rbi = 1; })},
        {"sacrifice bunt",
         {5},
         [](AT_BAT& ab, const PLAYER& p) { putOut(ab, OutKind::SacrificeBunt, p); },
         with([](BatCounts& c) { c.pa = c.bs = c.sac = 1; })},
        {"sacrifice",
         {5},
         [](AT_BAT& ab, const PLAYER& p) { putOut(ab, OutKind::Sacrifice, p); },
         with([](BatCounts& c) { c.pa = c.s = c.sac = 1; })},
        {"turn without any action", {}, [](AT_BAT&, const PLAYER&) {}, BatCounts{}},
        {"single, stole second and third, scored",
         {4, 6, 6, 6},
         [](AT_BAT& ab, const PLAYER&) {
             // The batter reaches 4 with the first three advance slots set: the two steals count
             // in both sb and sba, the batted advance counts in neither, and reaching 4 counts the
             // run.
             onBase(ab, Single, 4);
             ab.advanceKinds[0] = AdvanceKind::StolenBase;
             ab.advanceKinds[1] = AdvanceKind::StolenBase;
             ab.advanceKinds[2] = AdvanceKind::BattedForward;
         },
         with([](BatCounts& c) {
             c.pa = c.oab = c.h = c.b1 = c.r = 1;
             c.sb = c.sba = 2;
         })},
        {"stolen base into the base he stands on counts",
         {4, 6},
         [](AT_BAT& ab, const PLAYER&) {
             // Only advanceKinds[0] is a steal and the runner ends on 2; that steal is expected to
             // count once.
             onBase(ab, Single, 2);
             ab.advanceKinds[0] = AdvanceKind::StolenBase;
         },
         with([](BatCounts& c) { c.pa = c.oab = c.h = c.b1 = c.sb = c.sba = 1; })},
        {"single, then caught stealing",
         {4, 5},
         [](AT_BAT& ab, const PLAYER& p) {
             // Caught stealing adds a steal attempt but no stolen base, and the single still
             // counts as a hit.
             onBase(ab, Single, 1);
             putOut(ab, OutKind::CaughtStealing, p);
         },
         with([](BatCounts& c) { c.pa = c.oab = c.h = c.b1 = c.sba = 1; })},
        {"base out of range reads no path past the third",
         {4},
         [](AT_BAT& ab, const PLAYER&) {
             // With base set to 77, the expected counts still read only the three advance slots:
             // the steal at index 2 counts once and no run is expected.
             onBase(ab, Single, 1);
             ab.base = 77;
             ab.advanceKinds[2] = AdvanceKind::StolenBase;
         },
         with([](BatCounts& c) { c.pa = c.oab = c.h = c.b1 = c.sb = c.sba = 1; })},
    };
    // Each case gets a fresh TestGame, so counts never carry over from one case to the next.
    for (const BattingCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame t;
        AT_BAT ab = atBat(t.visitors[0], t.hp(), c.actions);
        c.result(ab, t.hp());
        t.add(0, true, ab);
        const Stat stat = statsOf(t.game, "Visitors");
        EXPECT_EQ(countsOf(batterOf(stat, "V2")), c.expected);
        // The last batter record holds the team totals; with one at-bat it must equal the batter's
        // own counts.
        EXPECT_EQ(countsOf(stat.batters.back()), c.expected) << "TEAM TOTALS";
    }
}

TEST(BattingRules, CourtesyRunnerGetsTheStolenBaseAndTheRunTheBatterKeepsHitAndRbi)
{
    TestGame t;
    AT_BAT ab = atBat(t.visitors[0], t.hp(), {1, 4, 6, 6, 6, 7});
    onBase(ab, OnBaseKind::Single, 4);
    ab.rbi = 1;
    ab.advanceKinds[0] = AdvanceKind::StolenBase;
    ab.advanceKinds[1] = AdvanceKind::BattedForward;
    ab.advanceKinds[2] = AdvanceKind::BattedForward;
    // A runner other than the batter splits the credit: the stolen base and the run are expected
    // on Courtesy, while the hit and the rbi stay with V2.
    ab.runner = player("Courtesy", pos::Catcher);
    t.add(0, true, ab);

    const Stat stat = statsOf(t.game, "Visitors");
    const BATTER_STATS batter = batterOf(stat, "V2");
    const BATTER_STATS runner = batterOf(stat, "Courtesy");
    EXPECT_EQ(batter.hits, 1);
    EXPECT_EQ(batter.rbi, 1);
    EXPECT_EQ(batter.runs, 0);
    EXPECT_EQ(batter.stolenBases, 0);
    EXPECT_EQ(runner.runs, 1);
    EXPECT_EQ(runner.stolenBases, 1);
    EXPECT_EQ(runner.stealAttempts, 1);
    EXPECT_EQ(runner.officialAtBats, 0);
    // The runner was built as a catcher, yet his only listed position is expected to be pinch
    // runner.
    EXPECT_EQ(runner.positions[0], pos::PinchRunner);
    EXPECT_EQ(runner.positionCount, 1);
}

TEST(BattingRules, EmptyBatterNameCountsNothingButItsRunnerStillCounts)
{
    TestGame t;
    // An empty batter name is expected to add no hit even to the totals, while the named runner is
    // still credited with the run.
    AT_BAT ab = atBat(player("", pos::First), t.hp(), {4, 6, 6, 6});
    onBase(ab, OnBaseKind::Single, 4);
    ab.runner = player("Runner", pos::PinchRunner);
    t.add(0, true, ab);
    const Stat stat = statsOf(t.game, "Visitors");
    EXPECT_EQ(stat.batters.back().hits, 0);
    EXPECT_EQ(batterOf(stat, "Runner").runs, 1);
    // No record in the table may carry an empty name.
    for (const BATTER_STATS& b : stat.batters)
        EXPECT_FALSE(textOf(b.name).empty());
}

TEST(BattingRules, PositionsAreTheDistinctOnesInOrderOfFirstSightAtMostFour)
{
    Stat stat;
    // An empty name returns -1 and adds nothing.
    EXPECT_EQ(FindOrAddBatter(stat, "", pos::First), -1);
    EXPECT_TRUE(stat.batters.empty());
    // Bench is not kept as a position, so the new record starts with positionCount 0.
    EXPECT_EQ(FindOrAddBatter(stat, "A", pos::Bench), 0);
    EXPECT_EQ(stat.batters[0].positionCount, 0);
    // Repeats and positions after the fourth distinct one are dropped: the second shortstop and
    // right field are ignored, which leaves shortstop, pitcher, left and center.
    for (int position :
         {pos::ShortStop, pos::Pitcher, pos::ShortStop, pos::LeftField, pos::CenterField, pos::RightField})
        EXPECT_EQ(FindOrAddBatter(stat, "A", position), 0);
    const BATTER_STATS& a = stat.batters[0];
    ASSERT_EQ(a.positionCount, 4);
    EXPECT_EQ((std::vector<int>{a.positions[0], a.positions[1], a.positions[2], a.positions[3]}),
              (std::vector<int>{pos::ShortStop, pos::Pitcher, pos::LeftField, pos::CenterField}));
    // The lowercase "a" does not match "A", so it gets a new record at index 1.
    EXPECT_EQ(FindOrAddBatter(stat, "a", pos::First), 1) << "names are case-sensitive";
    // Pitchers are kept in their own list, so P starts at index 0 and the second call finds it
    // again.
    EXPECT_EQ(FindOrAddPitcher(stat, "P"), 0);
    EXPECT_EQ(FindOrAddPitcher(stat, "P"), 0);
    EXPECT_EQ(FindOrAddPitcher(stat, ""), -1);
    EXPECT_EQ(cp(stat.batters[1].lastGame), -1);
}

} // namespace
} // namespace tallyvane::statstest

namespace tallyvane::statstest {
namespace {

// Three rounds over 700 names: the first round adds each name at index i, and later rounds must
// find the same index rather than add a duplicate.
TEST(StatRecords, ManyNamesEachFindTheirOwnRecordInOrderOfFirstSight)
{
    Stat stat;
    StatAccumulator acc(stat, PitchingSplit::VsAll, BattingSplit::VsAll, StatSide::Own);
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 700; ++i) {
            // 7919 and 1000 share no factor, so i from 0 to 699 yields distinct numbers; i = 1
            // gives 7919 % 1000 = 919, which the check on batters[1] relies on.
            const std::string name = "Player " + std::to_string(i * 7919 % 1000);
            EXPECT_EQ(acc.batter(name, pos::First), i) << name;
            // Batters and pitchers are indexed separately, but both get index i because the names
            // arrive in the same order.
            EXPECT_EQ(acc.pitcher(name), i) << name;
        }
    ASSERT_EQ(stat.batters.size(), 700u);
    EXPECT_EQ(textOf(stat.batters[1].name), "Player 919");
    // A full 25-byte name without terminator is kept as its first 24 characters and found again by them.
    char full[25];
    std::memset(full, 'x', sizeof full);
    // The length of 25 is passed explicitly because full has no terminator.
    const int index = acc.batter(std::string_view(full, 25), pos::First);
    EXPECT_EQ(acc.batter(std::string_view(full, 24), pos::First), index);
    EXPECT_EQ(textOf(stat.batters[static_cast<std::size_t>(index)].name).size(), 24u);
    // An empty name gives -1 through the accumulator too.
    EXPECT_EQ(acc.batter("", pos::First), -1);
}

// Records made by FindOrAddBatter and FindOrAddPitcher before the accumulator exists must be found
// at their existing index.
TEST(StatRecords, RecordsAlreadyInTheStatAreFoundNotDuplicated)
{
    Stat stat;
    FindOrAddBatter(stat, "Kept", pos::Catcher);
    FindOrAddPitcher(stat, "Kept");
    StatAccumulator acc(stat, PitchingSplit::VsAll, BattingSplit::VsAll, StatSide::Own);
    EXPECT_EQ(acc.batter("Kept", pos::Catcher), 0);
    EXPECT_EQ(acc.pitcher("Kept"), 0);
    // Only one batter record may exist, so the accumulator added no second "Kept".
    EXPECT_EQ(stat.batters.size(), 1u);
}

} // namespace
} // namespace tallyvane::statstest
