/*
 * Exercises the queries that read and write at-bats in a game's half-innings. StoreAtBat and
 * FetchAtBat address an at-bat by inning index, half and slot. When the slot is empty, FetchAtBat
 * builds a fresh at-bat from the lineups. OutsInHalf and RunnersOnBase read the stored at-bats of
 * the half selected by game.topHalf. RenumberOuts reorders the out numbers within one half.
 */
#include "model/PlayState.h"

#include "ModelBuilders.h"
#include "ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace tallyvane {
namespace {

using testing::cp;
using testing::makePlayer;
using testing::nameOf;
using testing::onBaseAt;
using testing::outAt;
using testing::sameBytes;
using testing::scoredAt;
using testing::stamped;

class PlayState : public ::testing::Test
{
protected:
    Game game = testing::startedGame();
    testing::ScriptedPrompter prompter;

    // Returns the holder of a batting spot in the top of the first, from the lineup that
    // startedGame copied in.
    PLAYER visitor(int spot) const { return game.innings[0].top.battingLineup[spot - 1]; }
    std::vector<AT_BAT>& topAtBats() { return game.innings[0].top.atBats; }
};

TEST_F(PlayState, StoreOverwritesInPlaceOrAppends)
{
    // Slots 0 to 2 are each one past the end when stored, so every call appends.
    for (int spot = 1; spot <= 3; ++spot)
        StoreAtBat(game, outAt(visitor(spot)), 0, true, spot - 1);
    ASSERT_EQ(topAtBats().size(), 3u);

    AT_BAT working = onBaseAt(visitor(4), 1);
    // Slot 7 lies past the end, so the at-bat is appended at index 3 rather than placed at 7.
    StoreAtBat(game, working, 0, true, 7);
    ASSERT_EQ(topAtBats().size(), 4u);
    EXPECT_TRUE(sameBytes(topAtBats()[3], working));

    working.base = 2;
    // Slot 3 now exists, so both calls overwrite it and the list stays at four.
    StoreAtBat(game, working, 0, true, 3);
    StoreAtBat(game, working, 0, true, 3);
    ASSERT_EQ(topAtBats().size(), 4u);
    EXPECT_EQ(cp(topAtBats()[3].base), 2);

    StoreAtBat(game, working, 0, false, 0);
    EXPECT_EQ(game.innings[0].bottom.atBats.size(), 1u);
    StoreAtBat(game, working, kMaxInnings, true, 0); // no such inning: nothing is written
    StoreAtBat(game, working, -1, true, 0);
    EXPECT_EQ(topAtBats().size(), 4u);
}

TEST_F(PlayState, FetchCopiesAStoredAtBat)
{
    AT_BAT stored = onBaseAt(visitor(1), 2, OnBaseKind::Double);
    stored.hitX = 12;
    StoreAtBat(game, stored, 0, true, 0);
    // A stored slot is copied as it is; the batting spot argument, 5 here, plays no part.
    EXPECT_TRUE(sameBytes(FetchAtBat(game, 0, true, 0, 5), stored));
}

TEST_F(PlayState, FreshAtBatForTheSpotAgainstTheFieldingPitcher)
{
    // The top's slot 0 is empty, so the at-bat is built: spot 3's holder bats and runs, and the
    // pitcher comes from the half's fielding lineup, H9 here.
    const AT_BAT fresh = FetchAtBat(game, 0, true, 0, 3);
    EXPECT_EQ(nameOf(fresh.batter), "V3");
    EXPECT_EQ(nameOf(fresh.runner), "V3");
    EXPECT_EQ(nameOf(fresh.pitchers[0].pitcher), "H9");
    EXPECT_EQ(cp(fresh.pitchers[0].lastAction), -1);
    EXPECT_EQ(nameOf(fresh.pitchers[1].pitcher), "");
    EXPECT_EQ(cp(fresh.lastAction), -1);
    EXPECT_EQ(cp(fresh.hitX), 83);
    EXPECT_EQ(cp(fresh.hitY), 117);
    EXPECT_EQ(cp(fresh.isOut), 0);

    // In the bottom half the roles swap: H9 bats against the visitors' pitcher V9.
    const AT_BAT home = FetchAtBat(game, 0, false, 4, 9);
    EXPECT_EQ(nameOf(home.batter), "H9");
    EXPECT_EQ(nameOf(home.pitchers[0].pitcher), "V9");
}

TEST_F(PlayState, FreshAtBatWithoutAPitcherOrHolder)
{
    // With the top's fielding lineup emptied, there is no pitcher to take.
    game.innings[0].top.fieldingLineup.clear();
    // Spot 15 has no holder, so the batter stays empty with batting order 0.
    const AT_BAT fresh = FetchAtBat(game, 0, true, 0, 15);
    EXPECT_EQ(nameOf(fresh.pitchers[0].pitcher), "");
    EXPECT_EQ(nameOf(fresh.batter), "");
    EXPECT_EQ(cp(fresh.batter.battingOrder), 0);
    // An inning index past the end gives exactly emptyAtBat.
    EXPECT_TRUE(sameBytes(FetchAtBat(game, kMaxInnings, true, 0, 1), emptyAtBat()));
}

TEST_F(PlayState, FreshAtBatFallsBackToTheLastListedHolder)
{
    auto& lineup = game.innings[0].top.battingLineup;
    // V3 is made inactive and an inactive Gone is listed after him at spot 3. With no active
    // holder, the last listed one bats.
    lineup[2].active = 0;
    lineup.push_back(stamped(makePlayer("Gone", 3), 1, 0, true, false));
    EXPECT_EQ(nameOf(FetchAtBat(game, 0, true, 0, 3).batter), "Gone");
}

TEST_F(PlayState, PlayerWhoCameInWhileFieldingDoesNotBatInTheTopHalfOfThatInning)
{
    // A visitor put in at spot 4 while the bottom of the 5th was scored holds spot 4 in the top of the 5th too.
    for (int n = 2; n <= 5; ++n)
        CopyInningLineups(game, n);
    // In the 5th, V4 is deactivated and Sub, stamped as entering in the 5th with enteredTop 0,
    // becomes the active holder of spot 4.
    auto& lineup = game.innings[4].top.battingLineup;
    lineup[3].active = 0;
    lineup.push_back(stamped(makePlayer("Sub", 4), 5, 2, false, true));

    // Sub entered in the bottom of this same inning, so the top still sends up V4, and only the
    // returned copy marks V4 active.
    const AT_BAT top = FetchAtBat(game, 4, true, 3, 4);
    EXPECT_EQ(nameOf(top.batter), "V4");
    EXPECT_EQ(nameOf(top.runner), "V4");
    EXPECT_EQ(cp(top.batter.active), 1);
    EXPECT_EQ(cp(lineup[3].active), 0) << "only the copy is marked active";

    // In the 6th he bats normally.
    CopyInningLineups(game, 6);
    // In the 6th Sub holds spot 4 from the start, so he bats.
    EXPECT_EQ(nameOf(FetchAtBat(game, 5, true, 0, 4).batter), "Sub");
}

TEST_F(PlayState, OutsAndRunnersFollowTheStoredAtBats)
{
    AT_BAT strikeOut = outAt(visitor(1), OutKind::StrikeOutSwinging);
    AT_BAT caught = onBaseAt(visitor(2), 2);
    caught.isOut = 1;
    // At-bat 0 strikes out, 1 stands on first, 2 scores, 3 reached second but is out, 4 stands on
    // second, and 5 and 6 stand on third.
    std::vector<AT_BAT> list = {strikeOut,
                                onBaseAt(visitor(3), 1),
                                scoredAt(visitor(4)),
                                caught,
                                onBaseAt(visitor(5), 2),
                                onBaseAt(visitor(6), 3),
                                onBaseAt(visitor(7), 3)};
    topAtBats() = list;
    // Every isOut record counts, whether the batter reached base or not: at-bats 0 and 3.
    EXPECT_EQ(OutsInHalf(game), 2);
    // Only the first runner on third, at-bat 5, is listed; at-bat 6 on third is left out.
    EXPECT_EQ(RunnersOnBase(game), (std::vector<int>{1, 4, 5}));

    // With the bottom half selected, the queries read the empty bottom list.
    game.topHalf = 0;
    EXPECT_EQ(OutsInHalf(game), 0);
    EXPECT_TRUE(RunnersOnBase(game).empty());
}

TEST_F(PlayState, HandEditedRecordsFollowEachQuerysOwnRule)
{
    // The details editor can leave flags that disagree: scored set short of home, or base 4 without scored.
    AT_BAT scoredOnThird = onBaseAt(visitor(1), 3);
    scoredOnThird.scored = 1;
    AT_BAT homeNotScored = onBaseAt(visitor(2), 4);
    topAtBats() = {scoredOnThird, homeNotScored, onBaseAt(visitor(3), 1)};

    // On base means reached, not out and short of home, whatever the scored flag says.
    EXPECT_EQ(RunnersOnBase(game), (std::vector<int>{0, 2}));
    // The runners the dialogs move must be neither scored nor home: a move writes the path it starts from.
    EXPECT_EQ(CollectRunners(game, 3, &prompter, true), (std::vector<int>{2}));
}

// At-bats 0 to 3 stand on third, second, first and first, and at-bat 4 stands on first again.
TEST_F(PlayState, CollectingAFourthRunnerWarnsAndKeepsThree)
{
    for (int spot = 1; spot <= 4; ++spot)
        topAtBats().push_back(onBaseAt(visitor(spot), spot == 4 ? 1 : 4 - spot));
    topAtBats().push_back(onBaseAt(visitor(5), 1));

    // A limit of 3 looks only at at-bats 0 to 2, so it finds three runners and prompts nothing.
    EXPECT_EQ(CollectRunners(game, 3, &prompter, true), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(prompter.events().empty());

    // A limit of 4 brings in at-bat 3 as a fourth runner: the first three are kept and the
    // prompter warns.
    EXPECT_EQ(CollectRunners(game, 4, &prompter, true), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(prompter.sounds(), std::vector<int>{sound::Warning});
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0], (Message{"Detected More than 3 Players On Base!",
                                               "Can't Auto Advance Previous Players", Icon::Warning, Buttons::Ok}));

    prompter.clear();
    // With the flag false the message still comes, but no sound is played.
    EXPECT_EQ(CollectRunners(game, 99, &prompter, false), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(prompter.sounds().empty());
    EXPECT_EQ(prompter.messages().size(), 1u) << "one warning, however many more runners";
    // A negative limit looks at no at-bats and returns no runners.
    EXPECT_TRUE(CollectRunners(game, -1, &prompter, false).empty());
}

// Each at-bat of a half in short: "B2" a batter's own out numbered 2, "R3" a runner put out as out 3, "B0" an out
// not numbered yet, "." not out; a "*" marks an at-bat whose out was just recorded or taken back.
TEST(RenumberOuts, OutsAreNumberedInTheOrderTheyWereMade)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> before;
        std::vector<int> after; // out numbers, 0 for not out
    };
    // In the caught-stealing case, R2, B1 and the new B3 come out as 2, 1, 3: the runner's number
    // is kept rather than reset by slot order.
    const Case cases[] = {
        {"forward scoring is left as it is", {"B1", "B2", "*B3"}, {1, 2, 3}},
        {"an earlier batter's out entered again", {"*B3", "B1", "B2"}, {1, 2, 3}},
        {"a cleared out in the middle closes the gap", {"B1", "*.", "B3"}, {1, 0, 2}},
        {"a runner caught stealing keeps his place", {"R2", "B1", "*B3"}, {2, 1, 3}},
        {"a re-entered batter's out goes before the batters after him", {"R2", "*B3", "B3"}, {1, 2, 3}},
        {"duplicates resolve by slot", {"B1", "B1", "B2"}, {1, 2, 3}},
        {"a fourth out stops at the last number", {"B1", "B2", "B3", "*B3"}, {1, 2, 3, 3}},
        {"an unnumbered out goes last", {"B0", "B1", "."}, {2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each short form becomes an at-bat. A leading * records the index as changed, R sets
        // reachedBase, and the digit becomes outNumber.
        std::vector<AT_BAT> atBats(c.before.size(), emptyAtBat());
        std::vector<int> changed;
        for (std::size_t i = 0; i < c.before.size(); ++i) {
            std::string text = c.before[i];
            if (text[0] == '*') {
                changed.push_back(static_cast<int>(i));
                text.erase(0, 1);
            }
            if (text == ".")
                continue;
            atBats[i].isOut = 1;
            atBats[i].reachedBase = text[0] == 'R' ? 1 : 0;
            atBats[i].outNumber = text[1] - '0';
        }
        std::vector<AT_BAT*> pointers;
        for (AT_BAT& ab : atBats)
            pointers.push_back(&ab);
        // 3 is passed as the highest out number; the fourth-out case shows that no number goes
        // above it.
        RenumberOuts(pointers, changed, 3);
        std::vector<int> numbers;
        for (const AT_BAT& ab : atBats)
            numbers.push_back(ab.isOut ? int{ab.outNumber} : 0);
        EXPECT_EQ(numbers, c.after);
    }
}

} // namespace
} // namespace tallyvane
