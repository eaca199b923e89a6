/*
 * Tests the lineup checks and how lineups reach the innings. CheckLineup reports the first fault
 * in one team's batting order as a warning with text and caption, and CheckLineups checks the
 * visitors before the home team. CopyInningLineups seeds the 1st inning from the rosters and later
 * innings from the inning before. The spot-history lookups and FielderAtPosition read those
 * lineups back per half.
 */
#include "model/Lineup.h"

#include "ModelBuilders.h"

#include <gtest/gtest.h>

#include <vector>

namespace tallyvane {
namespace {

using testing::cp;
using testing::makePlayer;
using testing::makeTeam;
using testing::nameOf;
using testing::stamped;

// Players with order 0 are made inactive and so stand for the bench. Every player but the one at
// pitcherAt plays left field.
Team teamWithOrders(const std::vector<int>& orders, int pitcherAt)
{
    Team team;
    setText(team.name, "Owls");
    for (std::size_t i = 0; i < orders.size(); ++i) {
        const int position = static_cast<int>(i) == pitcherAt ? pos::Pitcher : pos::LeftField;
        team.players.push_back(makePlayer("P" + std::to_string(i), orders[i], position, orders[i] != 0));
    }
    return team;
}

struct CheckCase
{
    const char* what;
    std::vector<int> orders;
    int pitcherAt; // roster index of the pitcher, -1 for none
    const char* text;
    const char* caption;
};

TEST(LineupCheck, FirstFaultOfTheBattingOrder)
{
    const CheckCase cases[] = {
        {"duplicate last", {1, 2, 3, 3}, 0, "Duplicates in batting order at 3!", "Batting Order Error"},
        {"duplicate below the highest", {3, 1, 2, 1}, 0, "Duplicates in batting order at 1!", "Batting Order Error"},
        // The walk names the first repeat of the highest so far, even after an earlier repeat below it.
        {"repeat of the highest after a lower repeat",
         {1, 2, 1, 2},
         0,
         "Duplicates in batting order at 2!",
         "Batting Order Error"},
        {"duplicate before a hole", {1, 2, 1, 4}, 0, "Duplicates in batting order at 1!", "Batting Order Error"},
        {"hole", {1, 2, 4}, 0, "There are holes in the Owls batting order!", "Batting Order Error"},
        {"empty", {0, 0, 0}, 0, "There's no one in the Owls batting order!", "Batting Order Empty"},
        {"no pitcher",
         {1, 2, 3, 4, 5, 6, 7, 8, 9},
         -1,
         "There's no pitcher in the Owls batting order!",
         "Add Pitcher To Lineup"},
        {"pitcher on the bench",
         {1, 2, 0},
         2,
         "There's no pitcher in the Owls batting order!",
         "Add Pitcher To Lineup"},
    };
    // The "duplicate before a hole" row shows a repeat is reported before a gap. An all-zero order
    // is reported as empty, and a pitcher with order 0 doesn't count as being in the order.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto fault = CheckLineup(teamWithOrders(c.orders, c.pitcherAt));
        ASSERT_TRUE(fault.has_value());
        EXPECT_EQ(fault->text, c.text);
        EXPECT_EQ(fault->caption, c.caption);
        EXPECT_EQ(fault->icon, Icon::Warning);
    }
}

TEST(LineupCheck, ValidLineupsPass)
{
    // Bench players may sit anywhere in the roster, and batters need not be listed in order: {2,
    // 0, 1, 3} bats 1, 2 and 3 with one player on the bench.
    EXPECT_FALSE(CheckLineup(teamWithOrders({1, 2, 3, 0, 0}, 2)).has_value());
    EXPECT_FALSE(CheckLineup(teamWithOrders({2, 0, 1, 3}, 3)).has_value());

    Team dh = teamWithOrders({1, 2, 3, 4, 5, 6, 7, 8, 9}, -1);
    // With a designated hitter no pitcher need bat, provided the player the DH bats for plays
    // pitcher. Making him a catcher brings the fault back.
    dh.usesDH = 1;
    dh.dhBatsFor = makePlayer("Ace", 0, pos::Pitcher);
    EXPECT_FALSE(CheckLineup(dh).has_value());
    dh.dhBatsFor.position = pos::Catcher;
    EXPECT_TRUE(CheckLineup(dh).has_value());
}

TEST(LineupCheck, VisitorsAreCheckedFirst)
{
    Game game;
    // The home team's repeated order 1 is only reported once the visitors' empty order is fixed.
    game.home = teamWithOrders({1, 1}, 0);
    game.visitors = teamWithOrders({0}, 0);
    setText(game.visitors.name, "Away");
    ASSERT_TRUE(CheckLineups(game).has_value());
    EXPECT_EQ(CheckLineups(game)->text, "There's no one in the Away batting order!");
    game.visitors = teamWithOrders({1}, 0);
    EXPECT_EQ(CheckLineups(game)->text, "Duplicates in batting order at 1!");
}

std::vector<std::string> namesIn(const std::vector<PLAYER>& lineup)
{
    std::vector<std::string> out;
    for (const auto& p : lineup)
        out.push_back(nameOf(p));
    return out;
}

TEST(CopyInningLineups, FirstInningSeedsEachTeamIntoItsBattingAndFieldingHalves)
{
    Game game;
    game.visitors = makeTeam("V", "V", 3);
    game.home = makeTeam("H", "H", 3);
    // Inning numbers here are 1-based, so 1 seeds index 0. The visitors bat in the top and field
    // in the bottom, and the home team does the reverse.
    CopyInningLineups(game, 1);
    const INNING& first = game.innings[0];
    const std::vector<std::string> visitors{"V1", "V2", "V3"}, home{"H1", "H2", "H3"};
    EXPECT_EQ(namesIn(first.top.battingLineup), visitors);
    EXPECT_EQ(namesIn(first.bottom.fieldingLineup), visitors);
    EXPECT_EQ(namesIn(first.bottom.battingLineup), home);
    EXPECT_EQ(namesIn(first.top.fieldingLineup), home);

    // Seeding again (a game started a second time) replaces, never doubles.
    CopyInningLineups(game, 1);
    EXPECT_EQ(namesIn(game.innings[0].top.battingLineup), visitors);
    EXPECT_EQ(namesIn(game.innings[0].top.fieldingLineup), home);
}

TEST(CopyInningLineups, DesignatedHittersPitcherFieldsWithoutBatting)
{
    Game game;
    game.visitors = makeTeam("V", "V", 3);
    game.home = makeTeam("H", "H", 3);
    game.visitors.usesDH = 1;
    // The DH holds a batting spot, and the pitcher he bats for is appended only to the visitors'
    // fielding lineup. That pitcher is made active there, though the player passed in is not.
    game.visitors.players[2].position = pos::DesignatedHitter;
    game.visitors.dhBatsFor = makePlayer("VAce", 0, pos::Pitcher, false);
    CopyInningLineups(game, 1);
    const INNING& first = game.innings[0];
    EXPECT_EQ(namesIn(first.bottom.fieldingLineup), (std::vector<std::string>{"V1", "V2", "V3", "VAce"}));
    EXPECT_EQ(namesIn(first.top.battingLineup), (std::vector<std::string>{"V1", "V2", "V3"}));
    EXPECT_EQ(cp(first.bottom.fieldingLineup.back().active), 1);
    EXPECT_EQ(namesIn(first.top.fieldingLineup), (std::vector<std::string>{"H1", "H2", "H3"}));
    EXPECT_EQ(nameOf(FielderAtPosition(first.bottom, pos::Pitcher)), "VAce");
}

TEST(CopyInningLineups, LaterInningsCopyTheInningBeforeAndMarkItInUse)
{
    Game game = testing::startedGame(3);
    // LastInningInUse returns an index: 0 both for an empty game and for one using only the 1st
    // inning.
    EXPECT_EQ(LastInningInUse(Game{}), 0);
    EXPECT_EQ(LastInningInUse(game), 0);
    // Deactivating a batter before copying shows that each player's active flag carries into the
    // next inning.
    game.innings[0].top.battingLineup[0].active = 0;
    CopyInningLineups(game, 2);
    EXPECT_EQ(LastInningInUse(game), 1);
    EXPECT_EQ(namesIn(game.innings[1].bottom.fieldingLineup), namesIn(game.innings[0].bottom.fieldingLineup));
    EXPECT_EQ(cp(game.innings[1].top.battingLineup[0].active), 0);
    CopyInningLineups(game, 40);
    EXPECT_TRUE(game.innings[39].top.battingLineup.empty()); // inning 39 had nothing to copy
    CopyInningLineups(game, 41);                             // past the last inning: ignored
    // 41 and 0 are outside 1-40, and 40 found nothing to copy, so the last inning in use is still
    // index 1.
    CopyInningLineups(game, 0);
    EXPECT_EQ(LastInningInUse(game), 1);
}

// The history of spot 5 of the visitors in the top of the 3rd (index 2): starter, a pinch hitter of the 2nd,
// and a player who came in while the visitors fielded in the bottom of the 3rd.
class SpotHistory : public ::testing::Test
{
protected:
    Game game = testing::startedGame();

    // Spot 5 of the 3rd's top becomes three entries at indexes 4-6: Starter, Pinch and Late, each
    // stamped differently. The 2nd's top gets Old2 at spot 5, so searches that go back a half find
    // it.
    void SetUp() override
    {
        CopyInningLineups(game, 2);
        CopyInningLineups(game, 3);
        auto& lineup = game.innings[2].top.battingLineup;
        lineup.erase(lineup.begin() + 4);
        lineup.insert(lineup.begin() + 4, stamped(makePlayer("Starter", 5), 0, 0, true, false));
        lineup.insert(lineup.begin() + 5, stamped(makePlayer("Pinch", 5), 2, 3, true, false));
        lineup.insert(lineup.begin() + 6, stamped(makePlayer("Late", 5), 3, 1, false, true));
        game.innings[1].top.battingLineup[4] = stamped(makePlayer("Old2", 5), 0, 0, true, false);
        game.currentInning = 2;
        game.topHalf = 1;
    }
};

TEST_F(SpotHistory, CurrentHolderIsTheFirstActiveEntry)
{
    ASSERT_NE(CurrentHolderOfSpot(game, 5), nullptr);
    // Starter and Pinch are listed first, yet only Late holds the spot. Spot 12 is beyond the
    // order and has no holder.
    EXPECT_EQ(nameOf(*CurrentHolderOfSpot(game, 5)), "Late");
    EXPECT_EQ(nameOf(*CurrentHolderOfSpot(game, 1)), "V1");
    EXPECT_EQ(CurrentHolderOfSpot(game, 12), nullptr);
}

TEST_F(SpotHistory, EarlierHoldersSkipThoseWhoCameInThisBottomHalf)
{
    const EarlierHolders holders = EarlierHoldersOfSpot(game, 5);
    ASSERT_NE(holders.first, nullptr);
    ASSERT_NE(holders.second, nullptr);
    // Earlier holders come newest first, Pinch before Starter, with Late skipped. A spot that only
    // ever had its starter gives no earlier holder.
    EXPECT_EQ(nameOf(*holders.first), "Pinch");
    EXPECT_EQ(nameOf(*holders.second), "Starter");
    EXPECT_TRUE(holders.moreThanOneHolder);

    const EarlierHolders single = EarlierHoldersOfSpot(game, 2);
    EXPECT_EQ(single.first, nullptr);
    EXPECT_FALSE(single.moreThanOneHolder);
}

TEST_F(SpotHistory, LastReplacedSearchesBackThroughHalvesOfTheSameKind)
{
    ASSERT_NE(LastReplacedAtSpot(game, 5), nullptr);
    EXPECT_EQ(nameOf(*LastReplacedAtSpot(game, 5)), "Pinch");

    game.innings[2].top.battingLineup.erase(game.innings[2].top.battingLineup.begin() + 4,
                                            game.innings[2].top.battingLineup.begin() + 6);
    // With Starter and Pinch erased from the 3rd, the search goes back to the 2nd inning's top and
    // finds Old2.
    ASSERT_NE(LastReplacedAtSpot(game, 5), nullptr);
    EXPECT_EQ(nameOf(*LastReplacedAtSpot(game, 5)), "Old2");

    // Bottom halves hold only the home team's history.
    game.topHalf = 0;
    EXPECT_EQ(LastReplacedAtSpot(game, 5), nullptr);
}

TEST(FielderAtPosition, ActiveFirstThenLastListedThenDefault)
{
    HALF_INNING half;
    half.fieldingLineup = {makePlayer("OldAce", 0, pos::Pitcher, false), makePlayer("Catch", 2, pos::Catcher, true),
                           makePlayer("Ace", 0, pos::Pitcher, true), makePlayer("Later", 0, pos::Pitcher, false)};
    // Ace is active, so he beats both OldAce, listed before him, and Later, listed after. Once Ace
    // is inactive, the last pitcher listed is taken.
    EXPECT_EQ(nameOf(FielderAtPosition(half, pos::Pitcher)), "Ace");
    half.fieldingLineup[2].active = 0;
    EXPECT_EQ(nameOf(FielderAtPosition(half, pos::Pitcher)), "Later");
    // No shortstop is listed, so a default player comes back with an empty name and a position
    // equal to pos::Pitcher.
    const PLAYER none = FielderAtPosition(half, pos::ShortStop);
    EXPECT_EQ(nameOf(none), "");
    EXPECT_EQ(cp(none.position), pos::Pitcher);
}

} // namespace
} // namespace tallyvane
