/*
 * Tests who is offered as winning and losing pitcher once a game ends, using the shared started
 * game whose pitchers are H9 and V9. The winner's pitchers come from the fielding lineup of a half
 * its team fielded. A tie offers nobody and gives a captioned message instead, and the offered
 * list is cut at kMaxPitcherChoices.
 */
#include "model/GameOverRules.h"

#include "ModelBuilders.h"

#include <gtest/gtest.h>

namespace tallyvane {
namespace {

using testing::makePlayer;
using testing::startedGame;

std::vector<std::string> names(const std::vector<PLAYER>& players)
{
    std::vector<std::string> out;
    for (const auto& p : players)
        out.emplace_back(textOf(p.name));
    return out;
}

TEST(GameOverRules, HomeWinnerGetsItsPitchersReplacedOnesIncluded)
{
    Game game = startedGame();
    // Home fields in the top half; a relief pitcher came in, the starter stays listed.
    auto& homeField = game.innings[0].top.fieldingLineup;
    // Making the starter inactive shows that a replaced pitcher is still offered, listed before
    // the reliever who came after him.
    for (auto& p : homeField)
        if (std::string(textOf(p.name)) == "H9")
            p.active = 0;
    homeField.push_back(makePlayer("HRelief", 9, pos::Pitcher, true));
    game.homeRuns = 5;
    game.visitorRuns = 3;
    EXPECT_FALSE(TiedGameMessage(game).has_value());
    const PitcherChoices choices = GameOverPitchers(game);
    EXPECT_EQ(names(choices.winning), (std::vector<std::string>{"H9", "HRelief"}));
    EXPECT_EQ(names(choices.losing), (std::vector<std::string>{"V9"}));
}

TEST(GameOverRules, VisitorsWinAndEmptyLastHalfFallsBackToTheInningBefore)
{
    Game game = startedGame();
    // The second inning's top is in use but its bottom half (visitors fielding) was never reached.
    game.innings[1].top.battingLineup = game.innings[0].top.battingLineup;
    game.innings[1].top.fieldingLineup = game.innings[0].top.fieldingLineup;
    game.visitorRuns = 2;
    game.homeRuns = 1;
    const PitcherChoices choices = GameOverPitchers(game);
    EXPECT_EQ(names(choices.winning), (std::vector<std::string>{"V9"}));
    EXPECT_EQ(names(choices.losing), (std::vector<std::string>{"H9"}));
}

TEST(GameOverRules, TieCreditsNobody)
{
    Game game = startedGame();
    game.homeRuns = game.visitorRuns = 2;
    const auto message = TiedGameMessage(game);
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->text, "Can't select Winner and Losing Pitchers.");
    EXPECT_EQ(message->caption, "The Teams Tied!");
    EXPECT_TRUE(GameOverPitchers(game).winning.empty());
    // A credit set just before clearing shows that ClearPitcherCredits writes "None" into all
    // three slots, whatever they held.
    game.winningPitcher = makePlayer("H9");
    ClearPitcherCredits(game);
    for (const PLAYER* p : {&game.winningPitcher, &game.savingPitcher, &game.losingPitcher})
        EXPECT_EQ(textOf(p->name), "None");
}

TEST(GameOverRules, AtMostFiftyPitchersAreOffered)
{
    Game game = startedGame();
    for (int i = 0; i < 60; ++i)
        game.innings[0].top.fieldingLineup.push_back(makePlayer("R" + std::to_string(i), 9, pos::Pitcher));
    game.homeRuns = 1;
    EXPECT_EQ(GameOverPitchers(game).winning.size(), static_cast<std::size_t>(kMaxPitcherChoices));
}

} // namespace
} // namespace tallyvane
