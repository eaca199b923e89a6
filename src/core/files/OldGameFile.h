#pragma once

// Version 1.7 game files: untagged, read only, converted into a current Game whose substitutions are replayed
// through the substitution rules. The converted game is saved in the current format.

#include "model/Prompter.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace tallyvane {

class Game;

inline constexpr std::size_t kOldGameHeaderSize = 195;
inline constexpr std::size_t kOldAtBatSize = 525;
// Bounds that keep a converted game within what a version 2.0 file may hold (a half's errors, up to four per
// at-bat, stay within a half's totals) and the replay of substitutions short; no real game comes near them.
inline constexpr std::size_t kMaxOldAtBatsInHalf = 2000;
inline constexpr std::size_t kMaxOldLineupEntries = 255;
inline constexpr std::size_t kMaxOldRosterPlayers = 255;

// What the scorer is told, after sound 501, when an old game is opened; the conversion always goes ahead.
Message oldGameConversionMessage();

// Converts a version 1.7 game image over game, a scratch game the caller prepared (team paths taken from the file
// only where the game's own are shorter than two characters). Throws FormatError naming the file, the item and the
// offset when the bytes are not a version 1.7 game or are cut short or damaged; game is then half converted.
void convertOldGame(std::span<const uint8_t> bytes, Game& game, const std::string& nameForMessages);

} // namespace tallyvane
