#pragma once

// Half-inning lists and totals, the score, moves between half-innings, and the scorer's notes.

#include "model/Game.h"
#include "model/Prompter.h"

namespace tallyvane {

void AppendAtBat(HALF_INNING& half, const AT_BAT& atBat);
void InsertFirstAtBat(HALF_INNING& half, const AT_BAT& atBat);
void DeleteAtBat(HALF_INNING& half, std::size_t index);
// Drops trailing at-bats without actions; when all are empty the list is emptied only if freeIfAllEmpty.
void TrimEmptyAtBats(HALF_INNING& half, bool freeIfAllEmpty);

void HalfTotals(HALF_INNING& half);
// The totals of a half as HalfTotals would store them, leaving the half as it is.
struct HalfTotalCounts
{
    int32_t runs = 0;
    int32_t hits = 0;
    int32_t errors = 0;
    int32_t leftOnBase = 0;

    bool operator==(const HalfTotalCounts&) const = default;
};
HalfTotalCounts CountHalfTotals(const HALF_INNING& half);

// A runner's advance on a passed ball with no passed-ball error on its path yet: the catcher is charged with one.
bool HasUnchargedPassedBall(const AT_BAT& atBat);
void ChargePassedBalls(AT_BAT& atBat, std::string_view catcherName);
void RecomputeAllTotals(Game& game);
void RecomputeScore(Game& game);

inline constexpr const char* kInningLimitMessage = "Internal limit.  Cannot exceed 40 innings in a game";

// Whether play may leave the current half (it may not leave the bottom of the 40th inning).
bool CanMoveToNextHalfInning(const Game& game);
// Moves to the next half-inning. Refused at the limit: sound 503 and the limit message (when prompter is given),
// nothing changes, false.
bool NextHalfInning(Game& game, Prompter* prompter = nullptr);
void PreviousHalfInning(Game& game);

// The note of the current inning, at-bat and half, appended empty when there is none.
NOTE& FindOrAddNote(Game& game);
// Overwrites the stored note of the current position; false (nothing stored) when there is none.
bool StoreNote(Game& game, const NOTE& note);

} // namespace tallyvane
