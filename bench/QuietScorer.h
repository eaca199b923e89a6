#pragma once

// What the scoring benchmarks share: a scorer that answers nothing (pitch commands below the strike-out and walk
// ask no question) and forwards the refreshes to a window's document, and a long game to score on.

#include "files/Settings.h"
#include "model/Game.h"
#include "scoring/GameSimulator.h"
#include "scoring/ScorerDialogs.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tallyvane::bench {

class QuietScorer : public ScorerDialogs
{
public:
    std::function<void(bool)> onRefresh;
    Answer show(const Message&) override { return Answer::No; }
    void playSound(int) override {}
    OnBaseKind chooseOnBase(const AT_BAT&) override { return OnBaseKind::None; }
    OutKind chooseBatterOut(const AT_BAT&) override { return OutKind::None; }
    OutKind chooseRunnerOut(const AT_BAT&) override { return OutKind::None; }
    AdvanceKind chooseRunnerAdvance(const AT_BAT&) override { return AdvanceKind::None; }
    int runnerDestination(const RunnerPrompt&) override { return 0; }
    std::vector<int> enterFielders(FieldersMode, const std::vector<int>&) override { return {}; }
    ErrorKind chooseErrorType() override { return ErrorKind::None; }
    std::optional<std::vector<int>> chooseOutRunners(const std::string&, const std::vector<std::string>&) override
    {
        return std::nullopt;
    }
    bool pitchData(AT_BAT&, const Game&, bool, bool) override { return true; }
    void refresh(bool moved) override
    {
        if (onRefresh)
            onRefresh(moved);
    }
};

// A game of 40 simulated innings (tied games go on), played on at its last half.
inline Game fortyInningGame()
{
    Settings settings;
    settings.inningsPerGame = 40;
    Game game = SimulateGame(11, settings);
    game.currentInning = 39;
    game.topHalf = 0;
    game.currentAtBat = static_cast<int>(game.currentHalf().atBats.size());
    game.currentBattingSpot = 1;
    return game;
}

} // namespace tallyvane::bench
