#include "stats/Stat.h"

#include "model/PlayState.h"

namespace tallyvane {

// Kept apart from the file computation so that tools reading game files do not need the scoring model.
void ComputeStats(Stat& stat, Game& game, const AT_BAT* workingAtBat, PitchingSplit pitchingSplit,
                  BattingSplit battingSplit, StatSide side)
{
    if (workingAtBat)
        StoreAtBat(game, *workingAtBat, game.currentInning, game.topHalf != 0, game.currentAtBat);
    ComputeStats(stat, game, pitchingSplit, battingSplit, side);
}

} // namespace tallyvane
