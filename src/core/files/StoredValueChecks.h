#pragma once

// Range checks shared by every reader and writer of game and team files. A stored value that other code uses as
// an index, a count or a loop bound is refused when it lies outside what a game can hold, so nothing past the
// reader has to trust the file. Codes with a fixed fallback text (positions, kinds of result, out, advance, error,
// action and pitch) are not checked here: a code outside its table is never an error, and their users fall back.

#include "model/Records.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace tallyvane {

class ByteReader;
struct HALF_INNING;

inline constexpr int32_t kMaxBase = 4;       // home
inline constexpr int32_t kMaxRbiInAtBat = 4; // the batter and three runners
// Strikes, balls and pitches thrown to one batter, and an out number: no game reaches these.
inline constexpr int32_t kMaxPlayCount = 999;
// Runs, hits, errors and runners left on base of one half-inning, and the position of play's at-bat index.
inline constexpr int32_t kMaxHalfTotal = 9999;
// Batting orders come from 16-bit fields in version 1.7 files, and the conversion keeps their value (the lineup
// size lands in the low half of its field), so the bounds are those of 16 bits: enough to keep every loop over
// the spots short and every step from one spot to the next from overflowing.
inline constexpr int32_t kMinStoredBattingOrder = -0x8000;
inline constexpr int32_t kMaxStoredBattingOrder = 0x7FFF;
inline constexpr int32_t kMaxStoredLineupSize = 0xFFFF; // batters in lineup and the current batting spot

// Each throws FormatError through in.fail(), naming the item, its offset (at: where the record starts in the
// image) and the allowed range. The hot path only compares; the message is built on failure.
void checkAtBat(const ByteReader& in, const AT_BAT& atBat, std::size_t at);
void checkPlayer(const ByteReader& in, const PLAYER& player, const char* what, std::size_t at);
void checkPlayers(const ByteReader& in, const PLAYER* players, std::size_t count, const char* what, std::size_t at);
// The four totals of a half-inning, stored at offset at.
void checkHalfTotals(const ByteReader& in, const int32_t (&totals)[4], std::size_t at);
// The position of play of a game (current inning, at-bat, half and batting spot), stored at offset at.
void checkPlayPosition(const ByteReader& in, int32_t inning, int32_t atBat, int32_t battingSpot, std::size_t at);
void checkBattersInLineup(const ByteReader& in, int32_t batters, std::size_t at);

// A reader's message without the file name and the "damaged: " in front, for a writer that refuses to save.
std::string readerFault(const std::string& message, const std::string& path);

} // namespace tallyvane
