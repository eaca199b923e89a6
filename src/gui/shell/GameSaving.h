#pragma once

// Games written from the shell's dialogs (Game > New and Edit, the schedule's games) rather than by the game being
// scored: a game another program scores is never written over, and every refusal is told.

#include "model/Game.h"

#include <string>

class QWidget;

namespace tallyvane {

// Writes the game to path; false, after telling why, when it cannot be written or another program scores the game
// of that name. lockedHere: the caller already holds that game's lock.
bool saveGameReporting(QWidget* parent, Game& game, const std::string& path, bool lockedHere = false);

// The message of a game another program scores: who, since when.
void tellGameInUse(QWidget* parent, const std::string& path, const std::string& holder);

} // namespace tallyvane
