#pragma once

// The box score in the form newspapers print it: each club's batters in batting order with every substitute
// under the player he replaced, the line score, a paragraph of extra facts (sacrifice bunts as "SH"), and each
// club's pitchers in the order they pitched with innings in thirds and their W, L and S marks. A choice beside the
// program's own form, which stays the default.

#include "files/Settings.h"
#include "model/Game.h"

#include <string>

namespace tallyvane {

// The whole box score as text, every line ended. The game is only read; for a game being scored pass
// WithWorkingAtBat(game, workingAtBat).
std::string ConventionalBoxScoreText(const Game& game, const Settings& settings);

} // namespace tallyvane
