// The newspaper form of the box score: batting order with substitutes under the man they replaced, the line score
// with the home club's unneeded half as "x", sacrifice bunts as "SH", pitchers in the order they pitched with
// innings in thirds and their decisions.

#include "ReportFixtures.h"

#include "model/Vocabulary.h"
#include "reports/ConventionalBoxScore.h"

#include <gtest/gtest.h>

namespace tallyvane {
namespace {

using testing::atBat;
using testing::player;

TEST(ConventionalBoxScore, BattingOrderSubstitutesLineScoreFactsAndPitchers)
{
    std::vector<PLAYER> visitors, home;
    for (int spot = 1; spot <= 3; ++spot) {
        visitors.push_back(player(("Vee" + std::to_string(spot)).c_str(), spot + 6, spot));
        home.push_back(player(("Aitch" + std::to_string(spot)).c_str(), spot + 6, spot));
    }
    const PLAYER ace = player("Ace", pos::Pitcher, 0), bull = player("Bull", pos::Pitcher, 0);
    const PLAYER vick = player("Vick", pos::Pitcher, 0);
    home.push_back(ace);
    visitors.push_back(vick);
    Game game = testing::makeGame({"Larks", visitors}, {"Owls", home}, 2);
    // A pinch hitter for the visitors' second spot in the 2nd.
    PLAYER pinch = player("Pinchley", pos::PinchHitter, 2);
    pinch.enteredInning = 2;
    pinch.enteredTop = 1;
    pinch.enteredAtBat = 1;
    for (PLAYER& p : game.innings[1].top.battingLineup)
        if (p.battingOrder == 2)
            p.active = 0;
    game.innings[1].top.battingLineup.insert(game.innings[1].top.battingLineup.begin() + 2, pinch);

    game.innings[0].top.atBats = {atBat(visitors[0], ace).pitches("B").onBase(OnBaseKind::Single),
                                  atBat(visitors[1], ace).out(OutKind::SacrificeBunt, {{1, "Ace"}, {3, "Aitch3"}}),
                                  atBat(visitors[2], ace).pitches("SSS").strikeOut(true, home[1]),
                                  atBat(visitors[0], ace).out(OutKind::FliedOut, {{8, "Aitch2"}})};
    game.innings[0].bottom.atBats = {atBat(home[0], vick).onBase(OnBaseKind::HomeRun).rbi(1),
                                     atBat(home[1], vick).out(OutKind::GroundOut, {{6, "Vee3"}}),
                                     atBat(home[2], vick).out(OutKind::GroundOut, {{6, "Vee3"}}),
                                     atBat(home[0], vick).out(OutKind::GroundOut, {{6, "Vee3"}})};
    game.innings[1].top.atBats = {atBat(visitors[1], bull).out(OutKind::GroundOut, {{6, "Aitch3"}}),
                                  atBat(pinch, bull).out(OutKind::FliedOut, {{8, "Aitch2"}}),
                                  atBat(visitors[2], bull).out(OutKind::FliedOut, {{8, "Aitch2"}})};
    setText(game.winningPitcher.name, "Ace");
    setText(game.losingPitcher.name, "Vick");
    setText(game.savingPitcher.name, "Bull");

    const std::string text = ConventionalBoxScoreText(game, Settings{});
    auto at = [&](const std::string& what) { return text.find(what); };
    EXPECT_EQ(text.rfind("Owls 1, Larks 0\n", 0), 0u) << text;
    // The pinch hitter is under the man whose spot he took, indented.
    EXPECT_NE(at("\nVee2 cf"), std::string::npos) << text;
    EXPECT_NE(at("\n  Pinchley ph "), std::string::npos) << text;
    EXPECT_LT(at("\nVee2 cf"), at("\n  Pinchley ph "));
    EXPECT_LT(at("\n  Pinchley ph "), at("\nVee3 "));
    // The home club did not bat in the 2nd.
    EXPECT_NE(at("\nLarks               0 0 -  0  1  0"), std::string::npos) << text;
    EXPECT_NE(at("\nOwls                1 x -  1  1  0"), std::string::npos) << text;
    EXPECT_NE(at("SH: Vee2."), std::string::npos) << text;
    EXPECT_EQ(at("SB: Vee2"), std::string::npos);
    EXPECT_NE(at("HR: Aitch1."), std::string::npos) << text;
    // Pitchers in the order they pitched, innings in thirds, the decisions marked.
    EXPECT_NE(at("\nAce (W)                          1.0   1   0"), std::string::npos) << text;
    EXPECT_NE(at("\nBull (S)                         1.0   0   0"), std::string::npos) << text;
    EXPECT_LT(at("\nAce (W)"), at("\nBull (S)"));
    EXPECT_NE(at("\nVick (L)                         1.0   1   1   1"), std::string::npos) << text;
}

} // namespace
} // namespace tallyvane
