#pragma once

// Courtesy runner and courtesy batter: another roster player of the batting team runs or bats for the current
// batter without a substitution. Only the working at-bat's runner or batter changes, never a lineup.

#include "model/Game.h"
#include "model/Records.h"

#include <string>
#include <vector>

namespace tallyvane {

enum class CourtesyKind
{
    Runner,
    Batter
};

// "Select Courtesy Runner For %s" / "Select Courtesy Batter For %s" with the batter's name.
std::string courtesyCaption(CourtesyKind kind, const AT_BAT& atBat);
// The batting team's roster in roster order, "%2d - %s" (uniform, name), "00 - %s" for a negative uniform.
std::vector<std::string> courtesyLines(const Game& game);

// OK with roster entry index chosen (the batting team's): a runner takes the player's name and uniform and runs
// as Pinch Runner; a batter takes them and bats as Pinch Hitter, and the runner becomes a copy of him. An index
// outside the roster (nothing selected) changes nothing; false then.
bool ApplyCourtesyPlayer(CourtesyKind kind, const Game& game, AT_BAT& atBat, int index);

} // namespace tallyvane
