// What the card shows beside the at-bats: where a new pitcher faced his first batter, each inning's totals, and
// the pitchers' lines in the order they pitched.

#include "ReportFixtures.h"

#include "model/Vocabulary.h"
#include "reports/ScorecardFacts.h"

#include <gtest/gtest.h>

namespace tallyvane {
namespace {

using testing::atBat;
using testing::player;

struct TwoInnings
{
    TwoInnings()
    {
        for (int spot = 1; spot <= 3; ++spot) {
            visitors.push_back(player(("V" + std::to_string(spot)).c_str(), spot + 6, spot));
            home.push_back(player(("H" + std::to_string(spot)).c_str(), spot + 6, spot));
        }
        home.push_back(player("Ace", pos::Pitcher, 0));
        game = testing::makeGame({"Visitors", visitors}, {"Home", home}, 2);
        // The 1st: Ace retires the side, one walk among them. The 2nd: Bull starts it, Cole takes over during
        // the second batter and gives up a home run to the third.
        game.innings[0].top.atBats = {atBat(visitors[0], ace).pitches("SSS").strikeOut(false, home[1]),
                                      atBat(visitors[1], ace).pitches("BBBB").onBase(OnBaseKind::BaseOnBalls),
                                      atBat(visitors[2], ace).pitches("S").out(OutKind::GroundOut, {{6, "H3"}}),
                                      atBat(visitors[0], ace).pitches("B").out(OutKind::FliedOut, {{8, "H2"}})};
        game.innings[1].top.atBats = {
            atBat(visitors[1], bull).pitches("S").out(OutKind::GroundOut, {{6, "H3"}}),
            atBat(visitors[2], bull).pitches("B").reliever(cole).pitches("S").out(OutKind::FliedOut, {{8, "H2"}}),
            atBat(visitors[0], cole).onBase(OnBaseKind::HomeRun).rbi(1)};
        setText(game.winningPitcher.name, "Ace");
        setText(game.losingPitcher.name, "Cole");
    }
    std::vector<PLAYER> visitors;
    std::vector<PLAYER> home;
    PLAYER ace = player("Ace", pos::Pitcher);
    PLAYER bull = player("Bull", pos::Pitcher);
    PLAYER cole = player("Cole", pos::Pitcher);
    Game game;
};

TEST(ScorecardFacts, ANewPitchersFirstBatterIsMarkedTheStartersIsNot)
{
    const TwoInnings t;
    EXPECT_EQ(PitchingChangeCells(t.game, true), (std::vector<CellRef>{{1, 0}, {1, 1}}));
    EXPECT_TRUE(PitchingChangeCells(t.game, false).empty());

    // While the 2nd is scored the working at-bat counts in its slot: Bull came in for its first batter.
    Game scoring = t.game;
    scoring.innings[1].top.atBats.clear();
    scoring.currentInning = 1;
    scoring.currentAtBat = 0;
    const AT_BAT working = atBat(t.visitors[1], t.bull).pitches("B");
    EXPECT_EQ(PitchingChangeCells(scoring, true, &working), (std::vector<CellRef>{{1, 0}}));
}

TEST(ScorecardFacts, EachInningsTotalsAreCountedFromItsAtBats)
{
    const TwoInnings t;
    const std::vector<HalfTotalCounts> totals = InningTotals(t.game, true);
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_EQ(totals[0].runs, 0);
    EXPECT_EQ(totals[0].hits, 0);
    EXPECT_EQ(totals[0].leftOnBase, 1); // the walk stranded
    EXPECT_EQ(totals[1].runs, 1);
    EXPECT_EQ(totals[1].hits, 1);
    EXPECT_EQ(totals[1].leftOnBase, 0);
}

TEST(ScorecardFacts, PitchersInTheOrderTheyPitchedWithInningsInThirdsAndDecisions)
{
    const TwoInnings t;
    const std::vector<PitcherLine> lines = PitchersTable(t.game, true, Settings{});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].name, "Ace");
    EXPECT_EQ(lines[0].inningsPitched, "1.0");
    EXPECT_EQ(lines[0].walks, 1);
    EXPECT_EQ(lines[0].strikeOuts, 1);
    EXPECT_EQ(lines[0].decision, "W");
    EXPECT_EQ(lines[1].name, "Bull");
    EXPECT_EQ(lines[1].inningsPitched, "0.1");
    EXPECT_EQ(lines[1].decision, "");
    EXPECT_EQ(lines[2].name, "Cole");
    EXPECT_EQ(lines[2].inningsPitched, "0.1");
    EXPECT_EQ(lines[2].runs, 1);
    EXPECT_EQ(lines[2].hits, 1);
    EXPECT_EQ(lines[2].decision, "L");
    EXPECT_EQ(inningsInThirds(17, 3), "5.2");
    EXPECT_EQ(inningsInThirds(8, 4), "2.0");
}

} // namespace
} // namespace tallyvane
