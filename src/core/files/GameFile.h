#pragma once

// Game files (.gam): version 2.0 read and written; every untagged file goes to the version 1.7 conversion
// (OldGameFile), which refuses what is no old game with a clear message.

#include "files/FileResult.h"
#include "model/Game.h"

#include <cstdint>
#include <span>
#include <string>

namespace tallyvane {

class Prompter;

inline constexpr std::size_t kEmptyHalfInningSize = 28;

// Loads a game file; on success the game's path is the given path and isNew is cleared. On failure the game is
// left exactly as it was. prompter (may be null) is told, after sound 501, that a version 1.7 game is converted.
FileResult LoadGame(Game& game, const std::string& path, Prompter* prompter = nullptr);
// Sets the game's path and writes it safely: a failed save leaves the previous file as it was. A game that its
// reader would refuse (a value out of range, more than a game file may hold) is not written at all.
FileResult SaveGame(Game& game, const std::string& path);
// ClearGame followed by LoadGame of the game's own path.
FileResult ReloadGame(Game& game, Prompter* prompter = nullptr);

// An empty new game whose teams are loaded from two team files; play at inning 0, top half, at-bat 0, spot 1.
// On failure the game is left as it was.
FileResult NewGameFromTeams(Game& game, const std::string& homePath, const std::string& visitorsPath,
                            Prompter* prompter = nullptr);

// Setting the home or visiting team from a team file (see SetTeam); the game's second copy of that team's
// designated-hitter flag follows the loaded team. On failure the game is left as it was.
FileResult SetGameTeam(Game& game, bool homeTeam, const std::string& path, Prompter* prompter = nullptr);

// The main window's caption after a save: the text is cut before the first "--" found from its third character
// on (the character before the dashes goes too), then " -- Last saved at H:MM:SS" is added, the hour padded to two.
std::string CaptionAfterSave(const std::string& caption, int hour, int minute, int second);

// Reads a game file image over game. The teams' paths are taken from the file only where the game's team paths
// are shorter than two characters; the score is recomputed from the stored half-inning totals.
FileResult readGameBytes(std::span<const uint8_t> bytes, Game& game, const std::string& nameForMessages,
                         Prompter* prompter = nullptr);
std::string gameBytes(const Game& game);

} // namespace tallyvane
