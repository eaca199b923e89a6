#pragma once

// Games for the scorecard tests: a nine-inning game of plausible at-bats with a pitching change, and a pinch
// hitter who took the visitors' fourth spot in the top of the 6th.

#include "SyntheticGame.h"

#include "model/Game.h"
#include "model/Vocabulary.h"

#include <memory>

namespace tallyvane::testing {

inline void addPinchHitter(Game& game, int spot, int inning, const char* name = "Quill Pinch", int uniform = 31,
                           int position = pos::PinchHitter)
{
    PLAYER hitter{};
    setText(hitter.name, name);
    hitter.uniform = uniform;
    hitter.position = position;
    hitter.battingOrder = spot;
    hitter.enteredInning = inning; // one-based
    hitter.enteredTop = 1;
    hitter.active = 1;
    for (int i = inning - 1; i < kMaxInnings; ++i) {
        HALF_INNING& half = game.innings[i].top;
        if (half.battingLineup.empty())
            break;
        for (PLAYER& p : half.battingLineup)
            if (p.battingOrder == spot && p.active)
                p.active = 0;
        half.battingLineup.push_back(hitter);
        for (AT_BAT& ab : half.atBats)
            if (ab.batter.battingOrder == spot) {
                ab.batter = hitter;
                ab.runner = hitter;
            }
    }
}

// The game seen at the start of the visitors' 7th, their fourth spot up.
inline std::unique_ptr<Game> scorecardGame(uint32_t seed = 3)
{
    auto game = std::make_unique<Game>(SyntheticGame(seed, "Owls", "Herons").build(9));
    game->home.battersInLineup = 9;
    game->visitors.battersInLineup = 9;
    // Uniform numbers by batting spot, so that the lineup reads like a real one.
    for (INNING& inning : game->innings)
        for (HALF_INNING* half : {&inning.top, &inning.bottom}) {
            for (PLAYER& p : half->battingLineup)
                p.uniform = p.battingOrder * 3 + (half == &inning.top ? 1 : 2);
            for (AT_BAT& ab : half->atBats)
                ab.batter.uniform = ab.runner.uniform = ab.batter.battingOrder * 3 + (half == &inning.top ? 1 : 2);
        }
    addPinchHitter(*game, 4, 6);
    game->currentInning = 6;
    game->topHalf = 1;
    game->currentAtBat = 1;
    game->currentBattingSpot = game->innings[6].top.atBats[1].batter.battingOrder;
    return game;
}

} // namespace tallyvane::testing
