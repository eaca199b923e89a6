/*
 * Checks how the statistics credit pitchers. Each case builds one at-bat from an action list with
 * the StatsTestGames helpers and finishes it with putOut or onBase. TestGame::add then stores it
 * in the first inning, and the home side's pitcher line, reduced to PitchCounts, is compared with
 * the expected counts. Later tests split an at-bat between starter and reliever at the first
 * pitcher's lastAction. Others check passed balls against the catcher of that moment, batter-hand
 * splits, the strikes-per-out setting, complete games and decisions, and the ERA and rate formulas
 * with zero divisors.
 */
#include "StatsTestGames.h"

#include <cmath>
#include <functional>
#include <ostream>

namespace tallyvane::statstest {
namespace {

// The counting fields of PITCHER_STATS as one comparable value, so one EXPECT_EQ asserts all
// sixteen counts and a failure prints every one of them through operator<<.
struct PitchCounts
{
    int bf = 0, oab = 0, h = 0, r = 0, er = 0, bb = 0, hb = 0, bk = 0, wp = 0, so = 0, outs = 0, pc = 0, ts = 0, tb = 0,
        fps = 0, fpb = 0;
    // The defaulted comparison is memberwise, so a count missing from an expectation must be zero
    // in the computed line for the case to pass.
    bool operator==(const PitchCounts&) const = default;
};

// Gives gtest a readable form for both sides of a failed comparison instead of a byte dump.
std::ostream& operator<<(std::ostream& out, const PitchCounts& c)
{
    return out << "BF=" << c.bf << " OAB=" << c.oab << " H=" << c.h << " R=" << c.r << " ER=" << c.er << " BB=" << c.bb
               << " HB=" << c.hb << " BK=" << c.bk << " WP=" << c.wp << " SO=" << c.so << " outs=" << c.outs
               << " PC=" << c.pc << " TS=" << c.ts << " TB=" << c.tb << " FPS=" << c.fps << " FPB=" << c.fpb;
}

// Aggregate initialisation is positional: this list must follow the field order of PitchCounts, so
// tb takes totalBalls and fps firstPitchStrikes. Swapping two entries would only show up when
// their counts differ.
PitchCounts pitchCountsOf(const PITCHER_STATS& p)
{
    return {p.battersFaced,   p.opponentAtBats, p.hits,         p.runs,        p.earnedRuns,
            p.walks,          p.hitBatters,     p.balks,        p.wildPitches, p.strikeouts,
            p.outs,           p.pitchCount,     p.totalStrikes, p.totalBalls,  p.firstPitchStrikes,
            p.firstPitchBalls};
}

// Starts from all zeros and applies only the assignments a case names, so every count it leaves
// alone is expected to be zero.
PitchCounts with(std::function<void(PitchCounts&)> set)
{
    PitchCounts c;
    set(c);
    return c;
}

// One scenario: actions go to atBat as the at-bat's entry list, result finishes the at-bat with
// the pitcher to be credited, and expected is the whole pitcher line.
struct PitchingCase
{
    // Label passed to SCOPED_TRACE, so a failure names the case.
    const char* name;
    std::initializer_list<int> actions;
    std::function<void(AT_BAT&, const PLAYER& pitcher)> result;
    PitchCounts expected;
};

TEST(PitchingRules, OnePitcherEachResult)
{
    using enum OnBaseKind;
    // The action values are used here only as lists; each case's expected counts show which
    // entries are pitches.
    const PitchingCase cases[] = {
        {"strikeout by the strike command (no out entry)",
         {1, 2, 1, 3, 1},
         [](AT_BAT& ab, const PLAYER& p) { putOut(ab, OutKind::StrikeOutSwinging, p, {fielder(2, "H2")}); },
         with([](PitchCounts& c) {
             // Five entries, all pitches: four strikes and one ball, the first a strike. There is
             // no out entry, yet the strikeout still gives an out and an opponent at-bat.
             c.bf = c.oab = c.so = c.outs = c.tb = c.fps = 1;
             // Each of the five entries counts as a pitch.
             c.pc = 5;
             // Four of the five pitches are strikes, so tb is the one ball.
             c.ts = 4;
         })},
        {"strikeout by the out command: the out is not counted twice",
         {1, 1, 1, 5},
         [](AT_BAT& ab, const PLAYER& p) { putOut(ab, OutKind::StrikeOutLooking, p, {fielder(2, "H2")}); },
         with([](PitchCounts& c) {
             // Four entries but only three pitches: the out entry adds neither a pitch nor a
             // second out on top of the strikeout.
             c.bf = c.oab = c.so = c.outs = c.fps = 1;
             // All three pitches are strikes.
             c.pc = c.ts = 3;
         })},
        {"fouls after two strikes never complete a strikeout",
         {1, 1, 3, 3, 3, 2, 4},
         [](AT_BAT& ab, const PLAYER&) { onBase(ab, Single, 1); },
         with([](PitchCounts& c) {
             // Seven entries and seven pitches, one of them a ball. Fouls after two strikes still
             // add to the strike total but give no strikeout, and the reached-base entry of the
             // single is the seventh pitch and a strike.
             c.bf = c.oab = c.h = c.tb = c.fps = 1;
             // Every pitch but the one ball is a strike.
             c.ts = 6;
             // The reached-base entry of the single counts among the pitches.
             c.pc = 7;
         })},
        {"ground out: the ball in play is a strike and a pitch",
         {2, 5},
         [](AT_BAT& ab, const PLAYER& p) { putOut(ab, OutKind::GroundOut, p); },
         with([](PitchCounts& c) { c.bf = c.oab = c.outs = c.ts = c.tb = c.fpb = 1, c.pc = 2; })},
        {"walk by the ball count",
         {2, 1, 2, 2, 2, 4},
         [](AT_BAT& ab, const PLAYER&) { onBase(ab, BaseOnBalls, 1); },
         with([](PitchCounts& c) {
             // Six entries give five pitches: four balls and one strike, the first a ball. A
             // walk's reached-base entry is no pitch, and a walk is no opponent at-bat.
             c.bf = c.bb = c.ts = c.fpb = 1;
             // The four balls that make the walk.
             c.tb = 4;
             // The walk's reached-base entry is left out of the pitch count.
             c.pc = 5;
         })},
        {"intentional walk without balls: no walk, a first-pitch ball",
         {4},
         [](AT_BAT& ab, const PLAYER&) { onBase(ab, IntentionalWalk, 1); },
         with([](PitchCounts& c) { c.bf = c.fpb = 1; })},
        {"hit batter as the first entry",
         {4},
         [](AT_BAT& ab, const PLAYER&) { onBase(ab, HitByPitch, 1); },
         with([](PitchCounts& c) { c.bf = c.hb = c.pc = c.tb = c.fpb = 1; })},
        {"hit batter after a strike",
         {1, 4},
         [](AT_BAT& ab, const PLAYER&) { onBase(ab, HitByPitch, 1); },
         with([](PitchCounts& c) {
             // Unlike a walk's, the hit batter's reached-base entry is a pitch and a ball. With
             // the strike before it that makes two pitches, and a hit batter is still no opponent
             // at-bat.
             c.bf = c.hb = c.tb = c.ts = c.fps = 1;
             // The strike and the pitch that hit the batter.
             c.pc = 2;
         })},
        {"home run, earned",
         {4, 7},
         [](AT_BAT& ab, const PLAYER&) {
             // Reaching base 4 is the run. Of the two entries only one is counted as a pitch.
             onBase(ab, HomeRun, 4);
             // Marking the at-bat earned charges the run as an earned run too. The next case
             // leaves it unset and gets a run without an earned run.
             ab.earned = 1;
         },
         with([](PitchCounts& c) { c.bf = c.oab = c.h = c.r = c.er = c.pc = c.ts = c.fps = 1; })},
        {"double, scored unearned",
         {4, 6, 6},
         [](AT_BAT& ab, const PLAYER&) {
             // The two advance entries after the reached-base entry add no pitches, so pc stays 1.
             // Without earned set the run is not an earned run.
             onBase(ab, Double, 4);
             // Batted-forward advances carry no balk or wild-pitch charge.
             ab.advanceKinds[0] = AdvanceKind::BattedForward;
             ab.advanceKinds[1] = AdvanceKind::BattedForward;
             ab.advanceKinds[2] = AdvanceKind::BattedForward;
         },
         with([](PitchCounts& c) { c.bf = c.oab = c.h = c.r = c.pc = c.ts = c.fps = 1; })},
        {"dropped third strike on a wild pitch",
         {1, 1, 1, 4},
         [](AT_BAT& ab, const PLAYER&) { onBase(ab, DroppedThirdStrikeWP, 1); },
         with([](PitchCounts& c) {
             // The batter reached, so the strikeout is counted without an out, and the wild pitch
             // is charged. All four entries are pitches and strikes.
             c.bf = c.oab = c.so = c.wp = c.fps = 1;
             // Four pitches, all strikes.
             c.ts = c.pc = 4;
         })},
        {"reached on a dropped third strike, forced out later: his out still counts",
         {1, 1, 1, 4, 5},
         [](AT_BAT& ab, const PLAYER& p) {
             // The batter first reaches on the dropped third strike charged as a wild pitch.
             onBase(ab, DroppedThirdStrikeWP, 1);
             // The later force out is recorded on the same at-bat with this pitcher responsible,
             // so it adds the out. It adds no pitch and no second strikeout.
             putOut(ab, OutKind::ForceOut, p);
         },
         with([](PitchCounts& c) {
             // One strikeout and one wild pitch from the drop, plus the later out.
             c.bf = c.oab = c.so = c.wp = c.fps = c.outs = 1;
             // The later out entry adds no pitch to the four.
             c.ts = c.pc = 4;
         })},
        {"balk and wild pitch advances count, previously assigned ones do not",
         {4, 6, 6, 6, 6},
         [](AT_BAT& ab, const PLAYER&) {
             // The four advance entries add no pitches, so pc stays 1 while the runner scores.
             onBase(ab, Single, 4);
             // A balk advance is charged to the pitcher as a balk.
             ab.advanceKinds[0] = AdvanceKind::Balk;
             // A wild-pitch advance adds a wild pitch.
             ab.advanceKinds[1] = AdvanceKind::WildPitch;
             // A previously assigned wild pitch is not counted again, so wp stays 1 rather than 2.
             ab.advanceKinds[2] = AdvanceKind::PrevWildPitch;
         },
         with([](PitchCounts& c) { c.bf = c.oab = c.h = c.r = c.bk = c.wp = c.pc = c.ts = c.fps = 1; })},
        {"runner thrown out after a single: his out is no pitch",
         {1, 4, 5},
         [](AT_BAT& ab, const PLAYER& p) {
             // Three entries, two pitches: the hit and the strike before it.
             onBase(ab, Single, 1);
             // The tag out adds an out for the pitcher, but its entry is no pitch.
             putOut(ab, OutKind::TagOut, p);
         },
         with([](PitchCounts& c) {
             // The hit and the later out both count.
             c.bf = c.oab = c.h = c.outs = c.fps = 1;
             // The tag-out entry is left out of the pitch count.
             c.ts = c.pc = 2;
         })},
        {"no out credited when the pitcher responsible is empty",
         {5},
         [](AT_BAT& ab, const PLAYER&) { putOut(ab, OutKind::FliedOut, player("", pos::Pitcher)); },
         with([](PitchCounts& c) { c.bf = c.oab = c.pc = c.ts = c.fps = 1; })},
    };
    // In the last case the responsible pitcher has an empty name, so the fly out gives no out,
    // although the pitch and opponent at-bat still count.
    for (const PitchingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh game per case, so counts never carry over between cases.
        TestGame t;
        // The visitors' leadoff man bats against the home pitcher.
        AT_BAT ab = atBat(t.visitors[0], t.hp(), c.actions);
        // The case's finishing step sees the same home pitcher.
        c.result(ab, t.hp());
        // The at-bat goes into the first inning's top half, where the home side fields, so the
        // home statistics hold the pitcher line.
        t.add(0, true, ab);
        // Statistics for the home side.
        const Stat stat = statsOf(t.game, "Home");
        // Checks the pitcher's own line.
        EXPECT_EQ(pitchCountsOf(pitcherOf(stat, "HP")), c.expected);
        // The last pitcher row is the team totals. With one pitcher it must equal his own line.
        EXPECT_EQ(pitchCountsOf(stat.pitchers.back()), c.expected) << "TEAM TOTALS";
    }
}

TEST(PitchingRules, RelieverEnteringWithTwoOneCountGetsTheStrikeoutTheStarterKeepsHisPitches)
{
    TestGame t;
    const PLAYER reliever = player("Reliever", pos::Pitcher);
    // Four entries, split between the two pitchers by lastAction below.
    AT_BAT ab = atBat(t.visitors[0], t.hp(), {1, 1, 2, 1});
    // The starter owns entries 0 to 2 and the reliever everything after, here only the final
    // strike.
    ab.pitchers[0].lastAction = 2;
    // The second pitcher slot takes the reliever from entry 3 on.
    ab.pitchers[1].pitcher = reliever;
    // The reliever is named as responsible, so the out and the strikeout go to him.
    putOut(ab, OutKind::StrikeOutSwinging, reliever, {fielder(2, "H2")});
    t.add(0, true, ab);

    const Stat stat = statsOf(t.game, "Home");
    PitchCounts starter;
    // The starter keeps three pitches, two strikes and a ball with a first-pitch strike. He gets
    // an opponent at-bat but no batter faced.
    starter.oab = starter.fps = starter.tb = 1;
    starter.ts = 2;
    starter.pc = 3;
    PitchCounts relief;
    // The reliever's one pitch is also his first pitch, so it counts as a first-pitch strike. The
    // batter faced, strikeout and out are his.
    relief.bf = relief.oab = relief.so = relief.outs = relief.ts = relief.pc = relief.fps = 1;
    EXPECT_EQ(pitchCountsOf(pitcherOf(stat, "HP")), starter);
    EXPECT_EQ(pitchCountsOf(pitcherOf(stat, "Reliever")), relief);
    // The game start belongs to the first pitcher only.
    EXPECT_EQ(pitcherOf(stat, "HP").gamesStarted, 1);
    EXPECT_EQ(pitcherOf(stat, "Reliever").gamesStarted, 0);
}

TEST(PitchingRules, RunOfABatterWhoWalkedUnderTheStarterIsHis)
{
    TestGame t;
    const PLAYER reliever = player("Reliever", pos::Pitcher);
    // Walked on four balls (with the reached-base entry), then moved round under the reliever.
    AT_BAT ab = atBat(t.visitors[0], t.hp(), {2, 2, 2, 2, 4, 6, 6, 6});
    // The starter owns entries 0 to 4, the four balls and the reached-base entry. The walk and the
    // run it leads to stay his although the three advances come under the reliever.
    ab.pitchers[0].lastAction = 4;
    ab.pitchers[1].pitcher = reliever;
    // Base 4 makes the walked batter score.
    onBase(ab, OnBaseKind::BaseOnBalls, 4);
    // Marks the run earned, so it is charged as an earned run.
    ab.earned = 1;
    t.add(0, true, ab);

    const Stat stat = statsOf(t.game, "Home");
    EXPECT_EQ(pitcherOf(stat, "HP").runs, 1);
    EXPECT_EQ(pitcherOf(stat, "HP").earnedRuns, 1);
    EXPECT_EQ(pitcherOf(stat, "HP").walks, 1);
    EXPECT_EQ(pitcherOf(stat, "Reliever").runs, 0);
    EXPECT_EQ(pitcherOf(stat, "Reliever").earnedRuns, 0);
    EXPECT_EQ(pitcherOf(stat, "Reliever").walks, 0);
    // The team totals count the run once, not once per pitcher.
    EXPECT_EQ(stat.pitchers.back().runs, 1);
}

TEST(PitchingRules, RunOfABatterWhoReachedOnTheRelieversFirstPitchIsTheRelievers)
{
    TestGame t;
    const PLAYER reliever = player("Reliever", pos::Pitcher);
    // Two balls from the starter; the reliever's first pitch is a single; he comes round to score.
    AT_BAT ab = atBat(t.visitors[0], t.hp(), {2, 2, 4, 6, 6, 6});
    // The starter owns only the two balls. The single is the reliever's first pitch, so the
    // batter, the hit and the run are his.
    ab.pitchers[0].lastAction = 1;
    // The second pitcher slot takes the reliever.
    ab.pitchers[1].pitcher = reliever;
    // The single is followed by scoring from base 4.
    onBase(ab, OnBaseKind::Single, 4);
    // Marks the run earned, so it is charged as an earned run.
    ab.earned = 1;
    t.add(0, true, ab);

    const Stat stat = statsOf(t.game, "Home");
    EXPECT_EQ(pitcherOf(stat, "HP").runs, 0);
    EXPECT_EQ(pitcherOf(stat, "HP").earnedRuns, 0);
    EXPECT_EQ(pitcherOf(stat, "Reliever").runs, 1);
    EXPECT_EQ(pitcherOf(stat, "Reliever").earnedRuns, 1);
    EXPECT_EQ(pitcherOf(stat, "Reliever").hits, 1);
    EXPECT_EQ(pitcherOf(stat, "Reliever").battersFaced, 1);
}

TEST(PitchingRules, PassedBallAdvanceIsChargedToTheCatcherOfThatMomentWithoutChangingTheGame)
{
    TestGame t;
    // A new catcher came in at the third at-bat of the top of the first: the passed ball at the first at-bat is
    // the starter's.
    HALF_INNING& top = t.game.innings[0].top;
    // The original catcher's lineup entry, index 1, is made inactive. The stamped replacement
    // decides who caught at which at-bat.
    top.fieldingLineup[1].active = 0;
    // The new catcher joins the fielding lineup with the arguments stamped takes.
    top.fieldingLineup.push_back(stamped(player("NewCatcher", pos::Catcher, 2), 1, 2, true, true));
    // The first at-bat of the half, so it comes before the new catcher's entry.
    AT_BAT ab = atBat(t.visitors[0], t.hp(), {4, 6});
    onBase(ab, OnBaseKind::Single, 2);
    // The first advance is a passed ball: it must reach the catcher's line without being turned
    // into an error.
    ab.advanceKinds[0] = AdvanceKind::PassedBall;
    t.add(0, true, ab);

    // A second computation must give the same result, which fails if the first one had written a
    // passed-ball error into the stored game.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first computation" : "second computation");
        const Stat stat = statsOf(t.game, "Home");
        const AT_BAT& stored = t.game.innings[0].top.atBats[0];
        // The stored at-bat's error slot stays empty, so the passed ball is not recorded there.
        EXPECT_EQ(cp(stored.errorKinds[1]), ErrorKind::None) << "statistics only read the game";
        // No error fielder is named on the stored at-bat.
        EXPECT_EQ(textOf(stored.errorFielders[1].name), "");
        // The passed ball is charged to H2, the catcher at that at-bat, and not as an error.
        EXPECT_EQ(batterOf(stat, "H2").passedBalls, 1);
        // The catcher gets no error for it.
        EXPECT_EQ(batterOf(stat, "H2").errors, 0);
        // The last batter row is the team totals, which also carry the passed ball.
        EXPECT_EQ(stat.batters.back().passedBalls, 1);
    }
}

TEST(PitchingRules, DroppedThirdStrikeOnAPassedBallCountsForTheCatcher)
{
    TestGame t;
    AT_BAT ab = atBat(t.visitors[0], t.hp(), {1, 1, 1, 4});
    // The batter reaches on a dropped third strike after a passed ball.
    onBase(ab, OnBaseKind::DroppedThirdStrikePB, 1);
    t.add(0, true, ab);
    const Stat stat = statsOf(t.game, "Home");
    // The drop gives the catcher a passed ball.
    EXPECT_EQ(batterOf(stat, "H2").passedBalls, 1);
    // The pitcher keeps the strikeout.
    EXPECT_EQ(pitcherOf(stat, "HP").strikeouts, 1);
    // The pitcher gets no out, because the batter reached.
    EXPECT_EQ(pitcherOf(stat, "HP").outs, 0);
}

TEST(PitchingRules, PitchingSplitFiltersByTheBatterHand)
{
    TestGame t;
    PLAYER lefty = t.visitors[0];
    // Makes the leadoff man a left-handed batter, so each split sees exactly one of the two
    // at-bats.
    lefty.batsRight = 0;
    AT_BAT first = atBat(lefty, t.hp(), {1, 4});
    onBase(first, OnBaseKind::Single, 1);
    t.add(0, true, first);
    AT_BAT second = atBat(t.visitors[1], t.hp(), {1, 1, 1});
    putOut(second, OutKind::StrikeOutSwinging, t.hp(), {fielder(2, "H2")});
    t.add(0, true, second);

    const Stat all = statsOf(t.game, "Home");
    // The pitching split filters the pitchers' lines by the batter's hand. The batting split stays
    // at all.
    const Stat right = statsOf(t.game, "Home", StatSide::Own, BattingSplit::VsAll, PitchingSplit::VsRightHanded);
    const Stat left = statsOf(t.game, "Home", StatSide::Own, BattingSplit::VsAll, PitchingSplit::VsLeftHanded);
    // Unsplit, both batters count.
    EXPECT_EQ(pitcherOf(all, "HP").battersFaced, 2);
    // Only the right-handed batter, who struck out, is in this split.
    EXPECT_EQ(pitcherOf(right, "HP").battersFaced, 1);
    EXPECT_EQ(pitcherOf(right, "HP").strikeouts, 1);
    EXPECT_EQ(pitcherOf(right, "HP").hits, 0);
    // Only the left-handed batter, who singled, is in this split.
    EXPECT_EQ(pitcherOf(left, "HP").battersFaced, 1);
    EXPECT_EQ(pitcherOf(left, "HP").hits, 1);
    EXPECT_EQ(pitcherOf(left, "HP").strikeouts, 0);
    // The catcher's putout is a fielding credit: no split filters it.
    EXPECT_EQ(batterOf(left, "H2").putouts, 1);
}

TEST(PitchingRules, StrikesPerOutSettingDecidesTheStrikeout)
{
    TestGame t;
    // Two strikes, a foul, then a single.
    AT_BAT ab = atBat(t.visitors[0], t.hp(), {1, 1, 3, 4});
    onBase(ab, OnBaseKind::Single, 1);
    t.add(0, true, ab);
    StatsQuery query = queryOf("Home");
    // With two strikes per out the strikeout is reached before the foul, though the batter later
    // singles.
    query.strikesPerOut = 2; // two strikes make the strikeout
    // ComputeStats takes the query directly, so the changed setting applies.
    const Stat stat = ComputeStats(t.game, query);
    EXPECT_EQ(pitcherOf(stat, "HP").strikeouts, 1);
    // Without the setting the foul with two strikes is no third strike, so no strikeout.
    Stat three = statsOf(t.game, "Home");
    EXPECT_EQ(pitcherOf(three, "HP").strikeouts, 0);
}

// Game of two at-bats per half for one inning, with a reliever for the last batter when asked.
TestGame decisionsGame(bool relieverLast)
{
    // Every batter flies out to centre, so only the pitcher identities differ between the two
    // variants.
    TestGame t;
    const PLAYER reliever = player("Reliever", pos::Pitcher);
    for (int i = 0; i < 2; ++i) {
        // With relieverLast the second visitor bats against the reliever, who is also named as
        // responsible for the out.
        const PLAYER& pitcher = (relieverLast && i == 1) ? reliever : t.hp();
        AT_BAT ab = atBat(t.visitors[i], pitcher, {5});
        putOut(ab, OutKind::FliedOut, pitcher, {fielder(8, "H8")});
        t.add(0, true, ab);
        // Each home batter faces VP in the bottom half, so the visitors' side also has a pitcher
        // line.
        AT_BAT other = atBat(t.home[i], t.vp(), {5});
        putOut(other, OutKind::FliedOut, t.vp(), {fielder(8, "V8")});
        t.add(0, false, other);
    }
    return t;
}

TEST(PitchingRules, StarterWholeGameHasACompleteGameNotWhenRelieved)
{
    TestGame whole = decisionsGame(false);
    const Stat stat = statsOf(whole.game, "Home");
    // The starter gets the game start either way.
    EXPECT_EQ(pitcherOf(stat, "HP").gamesStarted, 1);
    // Pitching every at-bat gives him the complete game.
    EXPECT_EQ(pitcherOf(stat, "HP").completeGames, 1);

    TestGame relieved = decisionsGame(true);
    const Stat other = statsOf(relieved.game, "Home");
    EXPECT_EQ(pitcherOf(other, "HP").gamesStarted, 1);
    // Once relieved the starter has no complete game, and the reliever gets none either.
    EXPECT_EQ(pitcherOf(other, "HP").completeGames, 0);
    EXPECT_EQ(pitcherOf(other, "Reliever").completeGames, 0);
}

TEST(PitchingRules, WinsLossesAndSavesGoToPitchersWithARecord)
{
    TestGame t = decisionsGame(true);
    // Decisions are matched to pitchers by name.
    setText(t.game.winningPitcher.name, "HP");
    setText(t.game.savingPitcher.name, "Reliever");
    setText(t.game.losingPitcher.name, "VP");
    const Stat home = statsOf(t.game, "Home");
    EXPECT_EQ(pitcherOf(home, "HP").wins, 1);
    EXPECT_EQ(pitcherOf(home, "Reliever").saves, 1);
    // VP pitched for the visitors, so the home statistics have no row for him and his loss does
    // not appear on this side.
    EXPECT_EQ(pitcherNamed(home, "VP"), nullptr) << "the losing pitcher has no record on this side";
    // The team totals sum the decisions of the side's own pitchers.
    EXPECT_EQ(home.pitchers.back().wins, 1);
    EXPECT_EQ(home.pitchers.back().losses, 0);
    const Stat visitors = statsOf(t.game, "Visitors");
    EXPECT_EQ(pitcherOf(visitors, "VP").losses, 1);
    // VP is 0-1, so zero percent.
    EXPECT_FLOAT_EQ(pitcherOf(visitors, "VP").winPercent, 0.0f);
    // HP is 1-0, so one hundred percent.
    EXPECT_FLOAT_EQ(pitcherOf(home, "HP").winPercent, 100.0f);

    // A winning pitcher named None credits nobody.
    setText(t.game.winningPitcher.name, "None");
    const Stat none = statsOf(t.game, "Home");
    EXPECT_EQ(none.pitchers.back().wins, 0);
}

TEST(PitchingRules, EraUsesInningsPerGameAndOutsPerInning)
{
    PITCHER_STATS p;
    p.outs = 9;
    p.earnedRuns = 2;
    // Innings are outs over outs per inning, and ERA is earned runs times innings per game over
    // innings. Here 9 outs / 3 = 3 innings and 2 × 9 / 3 = 6.
    computePitcherRates(p, 9, 3);
    EXPECT_NEAR(p.era, 6.0, 1e-5);
    // A seven-inning game gives 2 × 7 / 3 ≈ 4.667.
    computePitcherRates(p, 7, 3);
    EXPECT_NEAR(p.era, 2 * 7 / 3.0, 1e-5);
    // Four outs per inning: 9 / 4 = 2.25 innings, so 2 × 9 / 2.25 = 8.
    computePitcherRates(p, 9, 4);
    EXPECT_NEAR(p.era, 2 * 9 / (9 / 4.0), 1e-5);
    p.outs = 0;
    // With no outs the innings divisor is zero.
    computePitcherRates(p, 9, 3);
    EXPECT_EQ(p.era, 0.0f) << "no outs: ERA 0 whatever the earned runs";
    p.outs = 8;
    // 8 outs / 3 = 2.6667 innings, kept as a fraction, not in the tenths notation.
    EXPECT_NEAR(inningsPitched(p, 3), 2.6667, 1e-4);
    // Zero outs per inning gives zero innings rather than dividing by zero.
    EXPECT_EQ(inningsPitched(p, 0), 0.0);

    Stat stat;
    stat.pitchers.push_back(PITCHER_STATS{});
    stat.pitchers[0].outs = 27;
    stat.pitchers[0].earnedRuns = 3;
    stat.inningsPerGame = 7;
    // RecomputeEra takes innings per game from the Stat. The expected value is worked with three
    // outs per inning: 27 outs = 9 innings, 3 × 7 / 9 ≈ 2.333.
    RecomputeEra(stat);
    EXPECT_NEAR(stat.pitchers[0].era, 7 * 3 / 9.0, 1e-5);
}

TEST(PitchingRules, PitcherRatesWithAndWithoutDivisors)
{
    PITCHER_STATS p;
    // All counts zero: every rate falls back to zero instead of dividing by zero.
    computePitcherRates(p, 9, 3);
    EXPECT_EQ(p.onBaseAverage, 0.0f);
    EXPECT_EQ(p.winPercent, 0.0f);
    EXPECT_EQ(p.firstStrikePercent, 0.0f);
    p.firstPitchBalls = 4; // no first-pitch strike: 0, not a division
    computePitcherRates(p, 9, 3);
    EXPECT_EQ(p.firstStrikePercent, 0.0f);
    // First-pitch strikes over all first pitches: 12 / (12 + 4) = 75 percent.
    p.firstPitchStrikes = 12;
    p.hits = 3;
    // Here onBaseAverage is hits over opponent at-bats: 3 / 12 = 0.25.
    p.opponentAtBats = 12;
    p.wins = 3;
    // Wins over decisions: 3 / (3 + 1) = 75 percent.
    p.losses = 1;
    computePitcherRates(p, 9, 3);
    EXPECT_NEAR(p.firstStrikePercent, 75.0, 1e-4);
    EXPECT_NEAR(p.onBaseAverage, 0.25, 1e-6);
    EXPECT_NEAR(p.winPercent, 75.0, 1e-4);
}

} // namespace
} // namespace tallyvane::statstest
