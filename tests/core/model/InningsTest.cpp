/*
 * Tests the half-inning at-bat list helpers, the totals and score, the moves between half innings
 * and the notes kept per at-bat. The list helpers and HalfTotals work on a bare HALF_INNING.
 * NextHalfInning and PreviousHalfInning work on a started game whose teams bat 1 to 9; they update
 * the current inning, half, at-bat index and batting spot, and report limits through a prompter
 * the test can read back.
 */
#include "model/Innings.h"

#include "ModelBuilders.h"
#include "ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace tallyvane {
namespace {

using testing::addAction;
using testing::atBatFor;
using testing::cp;
using testing::makePlayer;
using testing::onBaseAt;
using testing::outAt;
using testing::sameBytes;
using testing::scoredAt;

// Batters are active left fielders named "B" plus their spot, so a list of at-bats can be read
// back as batting spots.
PLAYER batter(int spot)
{
    return makePlayer("B" + std::to_string(spot), spot, pos::LeftField, true);
}

// An at-bat with no actions added, which trimming treats as empty.
AT_BAT placeholder(int spot = 1)
{
    return atBatFor(batter(spot));
}

std::vector<int> spotsOf(const HALF_INNING& half)
{
    std::vector<int> out;
    for (const auto& ab : half.atBats)
        out.push_back(cp(ab.batter.battingOrder));
    return out;
}

TEST(HalfInningList, AppendInsertDelete)
{
    HALF_INNING half;
    AppendAtBat(half, outAt(batter(2)));
    AppendAtBat(half, outAt(batter(3)));
    InsertFirstAtBat(half, outAt(batter(1)));
    EXPECT_EQ(spotsOf(half), (std::vector<int>{1, 2, 3}));
    DeleteAtBat(half, 1);
    EXPECT_EQ(spotsOf(half), (std::vector<int>{1, 3}));
    // Index 2 is past the end of the two-item list, so this delete changes nothing.
    DeleteAtBat(half, 2);
    EXPECT_EQ(spotsOf(half), (std::vector<int>{1, 3}));
    DeleteAtBat(half, 0);
    DeleteAtBat(half, 0);
    EXPECT_TRUE(half.atBats.empty());
}

TEST(HalfInningList, TrimDropsOnlyTrailingEmptyAtBats)
{
    struct Case
    {
        const char* what;
        std::vector<bool> used; // per at-bat: has actions
        bool freeIfAllEmpty;
        std::size_t left;
    };
    const Case cases[] = {
        {"nothing", {}, true, 0},
        {"single empty kept", {false}, false, 1},
        {"single empty freed on request", {false}, true, 0},
        {"all empty kept", {false, false}, false, 2},
        {"trailing dropped", {true, false, false}, false, 1},
        {"middle stays", {false, true, false}, true, 2},
    };
    // Only trailing empty at-bats go, so the leading empty one in "middle stays" is kept. A list
    // of nothing but empty at-bats is freed only when freeIfAllEmpty asks for it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HALF_INNING half;
        for (std::size_t i = 0; i < c.used.size(); ++i)
            AppendAtBat(half, c.used[i] ? outAt(batter(static_cast<int>(i) + 1)) : placeholder());
        TrimEmptyAtBats(half, c.freeIfAllEmpty);
        EXPECT_EQ(half.atBats.size(), c.left);
    }
}

TEST(HalfTotals, RunsHitsErrorsAndLeftOnBase)
{
    HALF_INNING half;
    AppendAtBat(half, scoredAt(batter(1)));
    AppendAtBat(half, onBaseAt(batter(2), 1, OnBaseKind::BaseOnBalls));
    AT_BAT passedBall = outAt(batter(3));
    // A passed ball charged to the catcher is not an error, so errors stays at 0. The walk is not
    // a hit, but its runner is left on base.
    setText(passedBall.errorFielders[1].name, "Catcher");
    passedBall.errorKinds[1] = ErrorKind::PassedBall;
    AppendAtBat(half, passedBall);
    HalfTotals(half);
    EXPECT_EQ(cp(half.runs), 1);
    EXPECT_EQ(cp(half.hits), 1);
    EXPECT_EQ(cp(half.errors), 0);
    EXPECT_EQ(cp(half.leftOnBase), 1);
}

TEST(HalfTotals, ErrorsCountPerNamedPathAndTotalsAreRecomputedNotAdded)
{
    HALF_INNING half;
    AT_BAT errors = onBaseAt(batter(1), 2, OnBaseKind::ReachedOnError);
    setText(errors.errorFielders[0].name, "Short");
    errors.errorKinds[0] = ErrorKind::Fielding;
    setText(errors.errorFielders[1].name, "Left");
    errors.errorKinds[1] = ErrorKind::Throwing;
    // Of the four error paths only "Short" and "Left" count. The name starting with a space and
    // the path with no fielder at all are not counted.
    setText(errors.errorFielders[2].name, " blank");
    errors.errorKinds[2] = ErrorKind::Fielding;
    errors.errorKinds[3] = ErrorKind::Bobble; // no fielder named
    AppendAtBat(half, errors);
    AT_BAT tieBreaker = onBaseAt(batter(2), 2, OnBaseKind::TieBreaker);
    // Of the other two at-bats, only the ground rule double is a hit. The out tie breaker is not
    // left on base, so the two left on base are the runners of the error and the double.
    tieBreaker.isOut = 1;
    AppendAtBat(half, tieBreaker);
    AppendAtBat(half, onBaseAt(batter(3), 2, OnBaseKind::GroundRuleDouble));
    // Presetting runs and summing twice shows the totals are rebuilt from the at-bats each time:
    // runs ends at 0, not 9.
    half.runs = 9;
    HalfTotals(half);
    HalfTotals(half);
    EXPECT_EQ(cp(half.errors), 2);
    EXPECT_EQ(cp(half.hits), 1);
    EXPECT_EQ(cp(half.runs), 0);
    EXPECT_EQ(cp(half.leftOnBase), 2);
}

TEST(PassedBalls, WithNoCatcherToChargeThePathStillGetsItsPassedBall)
{
    // A half whose fielding lineup has no catcher: his name is an empty view, which holds no storage at all.
    AT_BAT ab = emptyAtBat();
    ab.reachedBase = 1;
    ab.base = 2;
    ab.advanceKinds[0] = AdvanceKind::PassedBall;
    setText(ab.errorFielders[1].name, "stale");
    ASSERT_TRUE(HasUnchargedPassedBall(ab));
    // With an empty view as the catcher's name, the passed ball in the first advance is charged on
    // error path 1. The stale name there is cleared, and the at-bat no longer reports an uncharged
    // passed ball.
    ChargePassedBalls(ab, std::string_view());
    EXPECT_EQ(ErrorKind{ab.errorKinds[1]}, ErrorKind::PassedBall);
    EXPECT_TRUE(textIsEmpty(ab.errorFielders[1].name));
    EXPECT_FALSE(HasUnchargedPassedBall(ab));
}

TEST(Score, SumsHalvesOfTheInningsInUse)
{
    Game game = testing::startedGame();
    CopyInningLineups(game, 2);
    AppendAtBat(game.innings[0].top, scoredAt(batter(1)));
    AppendAtBat(game.innings[1].top, scoredAt(batter(2)));
    AppendAtBat(game.innings[1].bottom, scoredAt(batter(1)));
    AppendAtBat(game.innings[1].bottom, scoredAt(batter(2)));
    AppendAtBat(game.innings[1].bottom, onBaseAt(batter(3), 3));
    // Each half's totals are rebuilt before the score sums them. The visitors score 1 in each of
    // the two tops, and the home team's 2 both come from the 2nd inning's bottom.
    RecomputeAllTotals(game);
    RecomputeScore(game);
    EXPECT_EQ(cp(game.visitorRuns), 2);
    EXPECT_EQ(cp(game.homeRuns), 2);
    EXPECT_EQ(cp(game.innings[1].bottom.leftOnBase), 1);
}

// Visitors and home bat 1 to 9; the game is in the top of the first.
class HalfInningMoves : public ::testing::Test
{
protected:
    Game game = testing::startedGame();
    testing::ScriptedPrompter prompter;

    PLAYER visitor(int spot) const { return game.innings[0].top.battingLineup[spot - 1]; }
    PLAYER homePlayer(int spot) const { return game.innings[0].bottom.battingLineup[spot - 1]; }
};

TEST_F(HalfInningMoves, TopToBottomStartsTheHomeTeamAtSpotOne)
{
    AppendAtBat(game.innings[0].top, outAt(visitor(1)));
    AppendAtBat(game.innings[0].top, placeholder());
    game.currentAtBat = 1;
    game.currentBattingSpot = 2;
    // The top half holds V1's out and a trailing placeholder that the move must drop.
    ASSERT_TRUE(NextHalfInning(game, &prompter));
    EXPECT_EQ(cp(game.currentInning), 0);
    EXPECT_EQ(cp(game.topHalf), 0);
    EXPECT_EQ(cp(game.currentAtBat), 0);
    EXPECT_EQ(cp(game.currentBattingSpot), 1);
    EXPECT_EQ(game.innings[0].top.atBats.size(), 1u) << "the trailing placeholder is dropped";
    EXPECT_TRUE(prompter.events().empty());
}

TEST_F(HalfInningMoves, BottomToNextTopLeadsOffAfterTheLastCompletedTurn)
{
    // Visitors 1-3 reach base and spot 4 makes the out, so the next visitors' half leads off with
    // spot 5. Entering the 2nd inning also copies both teams' lineups into it.
    for (int spot = 1; spot <= 4; ++spot)
        AppendAtBat(game.innings[0].top, spot == 4 ? outAt(visitor(spot)) : onBaseAt(visitor(spot), 1));
    game.topHalf = 0;
    for (int spot = 1; spot <= 3; ++spot)
        AppendAtBat(game.innings[0].bottom, outAt(homePlayer(spot)));
    ASSERT_TRUE(NextHalfInning(game));
    EXPECT_EQ(cp(game.currentInning), 1);
    EXPECT_EQ(cp(game.topHalf), 1);
    EXPECT_EQ(cp(game.currentBattingSpot), 5);
    EXPECT_EQ(game.innings[1].top.battingLineup.size(), game.innings[0].top.battingLineup.size());
    EXPECT_EQ(game.innings[1].bottom.fieldingLineup.size(), game.innings[0].bottom.fieldingLineup.size());

    ASSERT_TRUE(NextHalfInning(game));
    EXPECT_EQ(cp(game.topHalf), 0);
    EXPECT_EQ(cp(game.currentBattingSpot), 4) << "the home team's 3rd batter made the last out of the 1st";
}

TEST_F(HalfInningMoves, UnfinishedTurnLeadsOffAgainAndTheOrderWraps)
{
    AppendAtBat(game.innings[0].top, atBatFor(visitor(6))); // inning ended on a runner caught stealing
    addAction(game.innings[0].top.atBats.back(), action::Ball);
    game.topHalf = 0;
    AppendAtBat(game.innings[0].bottom, outAt(homePlayer(9)));
    ASSERT_TRUE(NextHalfInning(game));
    // Spot 6's turn holds only a ball and no result, so spot 6 leads off again. The home team's
    // spot 9 made an out, so its next half starts at 1.
    EXPECT_EQ(cp(game.currentBattingSpot), 6);
    ASSERT_TRUE(NextHalfInning(game));
    EXPECT_EQ(cp(game.currentBattingSpot), 1) << "after the 9th batter the order starts again";
}

TEST_F(HalfInningMoves, TheFortiethBottomHalfCannotBeLeft)
{
    game.currentInning = kMaxInnings - 1;
    game.topHalf = 1;
    game.currentAtBat = 3;
    // Leaving the top of the last allowed inning is fine; only leaving its bottom would need one
    // inning more.
    ASSERT_TRUE(NextHalfInning(game, &prompter));
    EXPECT_EQ(cp(game.topHalf), 0);
    EXPECT_TRUE(prompter.events().empty());

    game.currentAtBat = 3;
    game.currentBattingSpot = 7;
    // The refusal warns once, with a sound and a message, and leaves the inning, half, at-bat
    // index and spot as they were. Without a prompter it still refuses.
    EXPECT_FALSE(NextHalfInning(game, &prompter));
    EXPECT_EQ(cp(game.currentInning), kMaxInnings - 1);
    EXPECT_EQ(cp(game.topHalf), 0);
    EXPECT_EQ(cp(game.currentAtBat), 3);
    EXPECT_EQ(cp(game.currentBattingSpot), 7);
    ASSERT_EQ(prompter.sounds(), std::vector<int>{sound::Warning});
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].text, "Internal limit.  Cannot exceed 40 innings in a game");
    EXPECT_FALSE(NextHalfInning(game));
}

TEST_F(HalfInningMoves, PreviousHalfReturnsToTheLastAtBat)
{
    // From the top of the 1st there is no earlier half, so the position stays put.
    PreviousHalfInning(game);
    EXPECT_EQ(cp(game.currentInning), 0);
    EXPECT_EQ(cp(game.topHalf), 1);

    for (int spot = 1; spot <= 3; ++spot)
        AppendAtBat(game.innings[0].bottom, outAt(homePlayer(spot + 4)));
    CopyInningLineups(game, 2);
    game.currentInning = 1;
    AppendAtBat(game.innings[1].top, placeholder());
    // Going back from the 2nd inning's top lands on the last of the three home at-bats of the 1st:
    // index 2, spot 7 (homePlayer(3 + 4)).
    PreviousHalfInning(game);
    EXPECT_EQ(cp(game.currentInning), 0);
    EXPECT_EQ(cp(game.topHalf), 0);
    EXPECT_EQ(cp(game.currentAtBat), 2);
    EXPECT_EQ(cp(game.currentBattingSpot), 7);
    EXPECT_TRUE(game.innings[1].top.atBats.empty()) << "the empty half was freed: its bottom half is unused";

    AppendAtBat(game.innings[0].top, outAt(visitor(1)));
    AppendAtBat(game.innings[0].top, outAt(visitor(2)));
    // Back from the bottom of the 1st to its top, the index lands on V2's at-bat, the last of two.
    PreviousHalfInning(game);
    EXPECT_EQ(cp(game.topHalf), 1);
    EXPECT_EQ(cp(game.currentAtBat), 1);
    EXPECT_EQ(cp(game.currentBattingSpot), 2);
}

TEST_F(HalfInningMoves, PreviousHalfKeepsAnEmptyHalfWhenTheNextHalfIsUsed)
{
    AppendAtBat(game.innings[0].top, outAt(visitor(1)));
    game.topHalf = 0;
    AppendAtBat(game.innings[0].bottom, placeholder());
    AppendAtBat(game.innings[1].top, outAt(visitor(2)));
    // Unlike the freed half in the test above, this empty bottom half is followed by a used half,
    // so it stays.
    PreviousHalfInning(game);
    EXPECT_EQ(game.innings[0].bottom.atBats.size(), 1u);
    EXPECT_EQ(cp(game.topHalf), 1);
}

TEST_F(HalfInningMoves, PreviousHalfOfAnEmptyHalfStartsAtSpotOne)
{
    game.topHalf = 0;
    game.currentBattingSpot = 4;
    // The top of the 1st has no at-bats, so the stale spot 4 gives way to spot 1 and index 0.
    PreviousHalfInning(game);
    EXPECT_EQ(cp(game.currentAtBat), 0);
    EXPECT_EQ(cp(game.currentBattingSpot), 1);
}

TEST(Notes, OneNotePerAtBatAndStoreOnlyOverwrites)
{
    Game game;
    game.currentInning = 2;
    game.currentAtBat = 4;
    // A note is found by inning, at-bat and half. The same position returns the same note, while a
    // change of topHalf alone adds a second one.
    NOTE& first = FindOrAddNote(game);
    setText(first.text, "dropped fly");
    EXPECT_EQ(textOf(FindOrAddNote(game).text), "dropped fly");
    EXPECT_EQ(game.notes.size(), 1u);
    EXPECT_EQ(cp(game.notes[0].inning), 2);
    EXPECT_EQ(cp(game.notes[0].atBat), 4);

    game.topHalf = 0;
    // other is a copy, so its new text reaches the game only through StoreNote. StoreNote finds
    // the note by the current position and fails without adding when none is there.
    NOTE other = FindOrAddNote(game);
    EXPECT_EQ(textOf(other.text), "");
    EXPECT_EQ(game.notes.size(), 2u);
    setText(other.text, "rain delay");
    EXPECT_TRUE(StoreNote(game, other));
    EXPECT_EQ(textOf(game.notes[1].text), "rain delay");
    EXPECT_EQ(textOf(game.notes[0].text), "dropped fly");

    game.currentAtBat = 5;
    EXPECT_FALSE(StoreNote(game, other));
    EXPECT_EQ(game.notes.size(), 2u);
}

} // namespace
} // namespace tallyvane
