/*
 * Builds a game with one finished at-bat and one in progress, renders the live page, and checks
 * that it carries the refresh interval, the escaped club names, the inning, outs, runners, count,
 * batter, pitcher, latest play and update time. It also checks the live page file name, and that
 * an interval of zero leaves out the refresh tag.
 */
#include "../reports/ReportFixtures.h"

#include "model/TextCodec.h"
#include "publishing/LivePage.h"

#include <gtest/gtest.h>

namespace tallyvane {
namespace {

using testing::atBat;
using testing::Club;
using testing::player;

TEST(LivePage, ShowsTheLineScoreTheSituationAndTheLatestPlays)
{
    Club visitors{"Foxes & Sons", {player("Ann Able", 8, 1), player("Bo Baker", 6, 2), player("Cy Cole", 2, 3)}};
    Club home{"<Herons>", {player("Hal Hurler", 1, 1), player("Ike Isles", 3, 2), player("Jo Jones", 4, 3)}};
    Game game = testing::makeGame(visitors, home, 2);
    const PLAYER& pitcher = home.lineup[0];
    // Ann's single puts a runner on first; Bo's at-bat has two balls and a strike and no result,
    // and currentAtBat 1 with batting spot 2 makes it the one shown as current.
    game.innings[0].top.atBats.push_back(atBat(visitors.lineup[0], pitcher).pitches("BS").onBase(OnBaseKind::Single));
    game.innings[0].top.atBats.push_back(atBat(visitors.lineup[1], pitcher).pitches("BBS"));
    game.currentAtBat = 1;
    game.currentBattingSpot = 2;
    // 64 is the refresh interval in seconds, echoed in the meta refresh tag.
    const std::string page = livePage(game, 64, PageTime{2026, 6, 1, 19, 5, 9});
    for (const char* expected :
         {"<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">",
          "<meta http-equiv=\"refresh\" content=\"64\">", "<title>Foxes &amp; Sons at &lt;Herons&gt;</title>",
          "Top of the 1st", "0 outs", "Runners: 1st", "Count: 2-1", "At bat: Bo Baker", "Pitching: Hal Hurler",
          "Top 1: Ann Able singled", "updated 6/1/2026 19:05:09"})
        EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;
    // The raw bracketed club name must appear nowhere, so every place it is written must escape
    // it.
    EXPECT_EQ(page.find("<Herons>"), std::string::npos);
    // The page name drops the folder, the extension and the spaces from the game path.
    EXPECT_EQ(livePageName("/games/Night Game.gam"), "NightGame_LIVE.HTM");
    // Not live: no refresh.
    EXPECT_EQ(livePage(game, 0, {}).find("http-equiv"), std::string::npos);
}

} // namespace
} // namespace tallyvane
