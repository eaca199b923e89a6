#pragma once

// A game between two nine-man lineups, a half-inning set up in a given state, a scoring session on it and a
// scripted scorer. Pitch and hit-location prompts are off unless a test turns them on.

#include "ScriptedScorer.h"

#include "files/GameFile.h"
#include "model/Lineup.h"
#include "model/PlayState.h"
#include "model/Vocabulary.h"
#include "scoring/ScoringRules.h"
#include "scoring/ScoringSession.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace tallyvane::testing {

using Lines = std::vector<std::string>;

template <typename T>
T cp(T value)
{
    return value;
}

// Batting spot -> fielding position: the pitcher bats ninth, the catcher eighth.
inline constexpr int kPositionOfSpot[10] = {0, 8, 6, 3, 7, 5, 9, 4, 2, 1};

inline Team scoringTeam(const std::string& name, const std::vector<std::string>& players)
{
    Team team;
    setText(team.name, name);
    for (int spot = 1; spot <= static_cast<int>(players.size()); ++spot) {
        PLAYER p;
        setText(p.name, players[static_cast<std::size_t>(spot - 1)]);
        p.uniform = 10 + spot;
        p.battingOrder = spot;
        p.position = kPositionOfSpot[spot];
        p.active = 1;
        team.players.push_back(p);
    }
    team.personalInfo.resize(team.players.size());
    team.battersInLineup = static_cast<int>(players.size());
    return team;
}

inline const std::vector<std::string> kVisitors = {"Avery", "Baker", "Cruz",  "Diaz", "Ellis",
                                                   "Flynn", "Grant", "Hayes", "Irwin"};
inline const std::vector<std::string> kHome = {"Jones", "King",  "Lopez", "Moore", "Nash",
                                               "Ortiz", "Price", "Quinn", "Reyes"};

// Visitors at bat in the top of the first; home fields: Reyes pitches, Quinn catches, Lopez plays first,
// Price second, Nash third, King short stop, Moore left, Jones centre, Ortiz right.
inline Game scoringGame()
{
    Game game;
    game.visitors = scoringTeam("Visitors", kVisitors);
    game.home = scoringTeam("Home", kHome);
    CopyInningLineups(game, 1);
    return game;
}

// One earlier at-bat of the half in a given state: "out", "1", "2", "3" (on that base after a hit), "E1" to "E3"
// (on that base after reaching on an error by the short stop), "scored".
inline AT_BAT earlierAtBat(const Game& game, int index, const std::string& state)
{
    AT_BAT ab = FetchAtBat(game, game.currentInning, game.topHalf != 0, 1000, index % 9 + 1);
    if (state == "out") {
        ab.isOut = 1;
        ab.outKind = OutKind::GroundOut;
        appendAction(ab, action::Out);
        return ab;
    }
    ab.reachedBase = 1;
    if (state[0] == 'E') {
        ab.onBaseKind = OnBaseKind::ReachedOnError;
        ab.base = 1;
        ab.errorFielders[0].position = pos::ShortStop;
        setText(ab.errorFielders[0].name, "King");
        ab.errorKinds[0] = ErrorKind::Fielding;
        appendAction(ab, action::OnBase);
        moveRunnerTo(ab, state[1] - '0', AdvanceKind::BattedForward);
        return ab;
    }
    const int base = state == "scored" ? 4 : std::stoi(state);
    ab.onBaseKind = OnBaseKind::Single;
    ab.base = 1;
    appendAction(ab, action::OnBase);
    if (base > 1)
        moveRunnerTo(ab, base, AdvanceKind::BattedForward);
    if (base == 4)
        scoreRun(ab);
    return ab;
}

inline bool sameAtBat(const AT_BAT& a, const AT_BAT& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class ScoringTest : public ::testing::Test
{
protected:
    ScoringTest()
    {
        settings.recordPitchData = false;
        settings.recordHitToData = false;
    }

    void TearDown() override
    {
        EXPECT_TRUE(ui.scriptUsedUp()) << ui.repliesLeft() << " scripted answers were never asked for";
    }

    // The current half holds at-bats in these states (lead runner first); the next batter is at the plate.
    void start(const std::vector<std::string>& states = {}, Game game = scoringGame())
    {
        for (std::size_t i = 0; i < states.size(); ++i)
            StoreAtBat(game, earlierAtBat(game, static_cast<int>(i), states[i]), game.currentInning, game.topHalf != 0,
                       static_cast<int>(i));
        int outs = 0;
        for (auto& ab : game.currentHalf().atBats)
            if (ab.isOut)
                ab.outNumber = ++outs;
        game.currentAtBat = static_cast<int>(states.size());
        game.currentBattingSpot = static_cast<int>(states.size()) % 9 + 1;
        session = std::make_unique<ScoringSession>(std::move(game), settings, ui);
    }

    ScoringSession& s() { return *session; }
    AT_BAT& w() { return session->atBat(); }
    AT_BAT& stored(int index) { return session->game().currentHalf().atBats.at(static_cast<std::size_t>(index)); }

    struct Snapshot
    {
        std::string game;
        AT_BAT atBat;
        bool awaiting;
    };
    Snapshot snapshot() { return {gameBytes(session->game()), session->atBat(), session->awaitingHitLocation()}; }
    // The game file image and the working at-bat are byte for byte what they were.
    void expectUnchanged(const Snapshot& before)
    {
        EXPECT_TRUE(gameBytes(session->game()) == before.game) << "the game changed";
        EXPECT_TRUE(sameAtBat(session->atBat(), before.atBat)) << "the working at-bat changed";
        EXPECT_EQ(session->awaitingHitLocation(), before.awaiting);
    }

    std::vector<int> actions(const AT_BAT& ab)
    {
        std::vector<int> list;
        for (int i = 0; i <= ab.lastAction; ++i)
            list.push_back(int{ab.actions[i]});
        return list;
    }

    Settings settings;
    ScriptedScorer ui;
    std::unique_ptr<ScoringSession> session;
};

} // namespace tallyvane::testing
