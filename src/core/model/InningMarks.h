#pragma once

// Moving one at-bat across the boundary between the current half-inning and the same half of the next inning,
// and deleting the last inning in use. None of them ever creates an inning.

#include "model/Game.h"

namespace tallyvane {

// The inning-mark commands need a later inning in use whose half of the current kind holds at-bats.
bool CanMoveInningMark(const Game& game);
// Delete Last Inning needs the last inning in use to lie after the current one.
bool CanDeleteLastInning(const Game& game);

// The first at-bat of the next inning's half of the current kind becomes the last of the current half; a lone
// at-bat moves only out of the last inning in use. working, when given, is the panel's working at-bat: it is
// stored first (unless it is a fresh one without actions) and fetched again, so it never covers the moved one.
bool MoveInningMarkForward(Game& game, AT_BAT* working = nullptr);
// The last at-bat of the current half (which keeps at least one) becomes the first of the next inning's half.
// When working is the last at-bat (or a fresh one after it), it is stored, play steps back one batter and
// working becomes the at-bat now current.
bool MoveInningMarkBackward(Game& game, AT_BAT* working = nullptr);
// Empties both halves of the last inning in use; refused (false) unless it lies after the current inning.
bool DeleteLastInning(Game& game);

} // namespace tallyvane
