/*
 * Tests moving the mark between two innings' at-bat lists in the half being scored, and deleting
 * the last inning in use. Moving forward pulls the next inning's first at-bat onto the end of the
 * current inning. Moving backward pushes the current inning's last at-bat onto the front of the
 * next. Both moves can take the scoring panel's working at-bat, which is stored or reloaded so
 * that the current at-bat index, the batting spot and the panel stay in step.
 */
#include "model/InningMarks.h"

#include "ModelBuilders.h"
#include "model/PlayState.h"

#include <gtest/gtest.h>

namespace tallyvane {
namespace {

using testing::addAction;
using testing::cp;
using testing::nameOf;
using testing::outAt;
using testing::sameBytes;

// Innings 1 to 3 in use; the visitors' at-bats: V1 V2 V3 | V4 V5 V6 | V7. Play is in the top of the 1st.
class InningMarks : public ::testing::Test
{
protected:
    Game game = testing::startedGame();

    // Lineups are copied into the 2nd and 3rd innings so all three count as in use. An at-bat
    // index of 2 with spot 3 points the scorer at V3, the last stored at-bat of the 1st.
    void SetUp() override
    {
        CopyInningLineups(game, 2);
        CopyInningLineups(game, 3);
        const std::vector<std::vector<int>> spots = {{1, 2, 3}, {4, 5, 6}, {7}};
        for (std::size_t inning = 0; inning < spots.size(); ++inning)
            for (int spot : spots[inning])
                game.innings[inning].top.atBats.push_back(outAt(visitor(spot)));
        game.currentAtBat = 2;
        game.currentBattingSpot = 3;
    }

    PLAYER visitor(int spot) const { return game.innings[0].top.battingLineup[spot - 1]; }

    std::vector<std::string> batters(int inning) const
    {
        std::vector<std::string> out;
        for (const auto& ab : game.innings[inning].top.atBats)
            out.push_back(nameOf(ab.batter));
        return out;
    }
    using Names = std::vector<std::string>;
};

TEST_F(InningMarks, Availability)
{
    EXPECT_TRUE(CanMoveInningMark(game));
    EXPECT_TRUE(CanDeleteLastInning(game));
    game.topHalf = 0; // the bottom of the 3rd holds no at-bats
    EXPECT_FALSE(CanMoveInningMark(game));
    game.topHalf = 1;
    game.currentInning = 2;
    EXPECT_FALSE(CanMoveInningMark(game));
    EXPECT_FALSE(CanDeleteLastInning(game));
}

TEST_F(InningMarks, ForwardThenBackwardRestoresBothHalves)
{
    // A hit position and out number on the at-bat that will move let the byte comparisons show
    // that the whole record travels, not just its batter.
    game.innings[1].top.atBats[0].hitX = 140;
    game.innings[1].top.atBats[0].outNumber = 1;
    const auto first = game.innings[0].top.atBats;
    const auto second = game.innings[1].top.atBats;

    ASSERT_TRUE(MoveInningMarkForward(game));
    EXPECT_EQ(batters(0), (Names{"V1", "V2", "V3", "V4"}));
    EXPECT_EQ(batters(1), (Names{"V5", "V6"}));
    EXPECT_TRUE(sameBytes(game.innings[0].top.atBats[3], second[0]));

    ASSERT_TRUE(MoveInningMarkBackward(game));
    ASSERT_EQ(game.innings[0].top.atBats.size(), first.size());
    ASSERT_EQ(game.innings[1].top.atBats.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_TRUE(sameBytes(game.innings[0].top.atBats[i], first[i]));
    for (std::size_t i = 0; i < second.size(); ++i)
        EXPECT_TRUE(sameBytes(game.innings[1].top.atBats[i], second[i]));
}

TEST_F(InningMarks, ALoneAtBatLeavesOnlyTheLastInningInUse)
{
    game.innings[1].top.atBats.resize(1);
    EXPECT_FALSE(MoveInningMarkForward(game)) << "the 2nd inning would be left empty with the 3rd in use";
    EXPECT_EQ(batters(0), (Names{"V1", "V2", "V3"}));
    EXPECT_EQ(batters(1), (Names{"V4"}));

    // Seen from the 2nd inning, the 3rd is the last inning in use, so it may be left empty once V7
    // moves up.
    game.currentInning = 1;
    EXPECT_TRUE(MoveInningMarkForward(game));
    EXPECT_EQ(batters(1), (Names{"V4", "V7"}));
    EXPECT_TRUE(batters(2).empty());
}

TEST_F(InningMarks, NothingToMove)
{
    game.topHalf = 0;
    EXPECT_FALSE(MoveInningMarkForward(game));
    EXPECT_FALSE(MoveInningMarkBackward(game));
    game.topHalf = 1;
    game.currentInning = 2;
    EXPECT_FALSE(MoveInningMarkBackward(game)) << "the 3rd inning holds a single at-bat";
    // At the last inning slot there is no next inning to trade at-bats with, so both directions
    // are refused.
    game.currentInning = kMaxInnings - 1;
    EXPECT_FALSE(MoveInningMarkForward(game));
    EXPECT_FALSE(MoveInningMarkBackward(game));
}

TEST_F(InningMarks, BackwardWhileScoringTheLastAtBatStepsBackOneBatter)
{
    AT_BAT working = game.innings[0].top.atBats[2];
    working.hitX = 10; // unsaved work on the working copy
    // The working copy holds V3, the last at-bat of the 1st. It is stored first and then moved to
    // the front of the 2nd. The at-bat index then steps from 2 to 1 and the spot from 3 to 2,
    // leaving the panel on V2.
    ASSERT_TRUE(MoveInningMarkBackward(game, &working));
    EXPECT_EQ(batters(0), (Names{"V1", "V2"}));
    EXPECT_EQ(batters(1), (Names{"V3", "V4", "V5", "V6"}));
    EXPECT_EQ(cp(game.innings[1].top.atBats[0].hitX), 10) << "the working copy was stored before it moved";
    EXPECT_EQ(cp(game.currentAtBat), 1);
    EXPECT_EQ(cp(game.currentBattingSpot), 2);
    EXPECT_EQ(nameOf(working.batter), "V2");
}

TEST_F(InningMarks, BackwardWrapsTheBattingSpotToTheLastBatter)
{
    game.currentInning = 1;
    game.innings[1].top.atBats = {outAt(visitor(8)), outAt(visitor(9)), outAt(visitor(1))};
    game.currentAtBat = 2;
    game.currentBattingSpot = 1;
    AT_BAT working = game.innings[1].top.atBats[2];
    ASSERT_TRUE(MoveInningMarkBackward(game, &working));
    // Stepping back from spot 1 wraps to spot 9, the batter before V1 in the order. The moved V1
    // lands ahead of V7 in the 3rd.
    EXPECT_EQ(cp(game.currentBattingSpot), 9);
    EXPECT_EQ(cp(game.currentAtBat), 1);
    EXPECT_EQ(nameOf(working.batter), "V9");
    EXPECT_EQ(batters(2), (Names{"V1", "V7"}));
}

TEST_F(InningMarks, BackwardPastAFreshWorkingAtBatLeavesNoDuplicate)
{
    // An at-bat index of 3 is one past the three stored at-bats, so the panel holds a fresh,
    // unstored at-bat for spot 4, and only V3 may move.
    game.currentAtBat = 3;
    game.currentBattingSpot = 4;
    AT_BAT working = FetchAtBat(game, 0, true, 3, 4);
    ASSERT_TRUE(MoveInningMarkBackward(game, &working));
    EXPECT_EQ(batters(0), (Names{"V1", "V2"}));
    EXPECT_EQ(cp(game.currentAtBat), 2);
    EXPECT_EQ(cp(game.currentBattingSpot), 3);
    EXPECT_EQ(nameOf(working.batter), "V3");
    // The panel now holds a new at-bat for spot 3 at the end of the 1st. Storing it adds V3 there,
    // while the moved V3 still leads the 2nd.
    addAction(working, action::Ball);
    StoreAtBat(game, working, 0, true, game.currentAtBat);
    EXPECT_EQ(batters(0), (Names{"V1", "V2", "V3"}));
    EXPECT_EQ(batters(1), (Names{"V3", "V4", "V5", "V6"}));
}

TEST_F(InningMarks, ForwardIntoTheFreshWorkingAtBatsPlaceShowsTheMovedOne)
{
    game.currentAtBat = 3;
    game.currentBattingSpot = 4;
    AT_BAT working = FetchAtBat(game, 0, true, 3, 4);
    const AT_BAT moved = game.innings[1].top.atBats[0];
    // The moved V4 fills the slot the fresh at-bat was aimed at, so the panel is reloaded with
    // that at-bat.
    ASSERT_TRUE(MoveInningMarkForward(game, &working));
    EXPECT_TRUE(sameBytes(working, moved)) << "storing the panel's copy now cannot overwrite the moved at-bat";
    EXPECT_EQ(cp(game.currentAtBat), 3);
    StoreAtBat(game, working, 0, true, game.currentAtBat);
    EXPECT_EQ(batters(0), (Names{"V1", "V2", "V3", "V4"}));
}

TEST_F(InningMarks, ForwardKeepsUnsavedWorkOnAFreshAtBat)
{
    game.currentAtBat = 3;
    game.currentBattingSpot = 5;
    AT_BAT working = FetchAtBat(game, 0, true, 3, 5);
    addAction(working, action::Strike);
    // The strike makes the fresh at-bat unsaved work. It is stored at index 3 before V4 is pulled
    // in behind it, and the index stays on V5.
    ASSERT_TRUE(MoveInningMarkForward(game, &working));
    EXPECT_EQ(batters(0), (Names{"V1", "V2", "V3", "V5", "V4"}));
    EXPECT_EQ(cp(game.currentAtBat), 3);
    EXPECT_EQ(cp(working.lastAction), 0);
    EXPECT_EQ(nameOf(working.batter), "V5");
}

TEST_F(InningMarks, DeleteLastInningEmptiesBothHalves)
{
    // An at-bat in the 3rd's bottom checks that deleting clears both halves, lineups included.
    game.innings[2].bottom.atBats.push_back(outAt(visitor(1)));
    ASSERT_TRUE(DeleteLastInning(game));
    for (const HALF_INNING* half : {&game.innings[2].top, &game.innings[2].bottom}) {
        EXPECT_TRUE(half->atBats.empty());
        EXPECT_TRUE(half->battingLineup.empty());
        EXPECT_TRUE(half->fieldingLineup.empty());
    }
    EXPECT_EQ(LastInningInUse(game), 1);
    EXPECT_EQ(batters(1).size(), 3u);

    game.currentInning = 1;
    EXPECT_FALSE(DeleteLastInning(game)) << "the inning being scored is never deleted";
    EXPECT_EQ(LastInningInUse(game), 1);
}

} // namespace
} // namespace tallyvane
