#pragma once

// Codes of the scoring vocabulary with their names and scorecard abbreviations. The numeric values are part of
// the team and game file formats. Every lookup has a fixed fallback, so no code ever fails a lookup.

#include "model/Records.h"

#include <cstdint>
#include <string>

namespace tallyvane {

namespace pos {
inline constexpr int Bench = 0, Pitcher = 1, Catcher = 2, First = 3, Second = 4, Third = 5, ShortStop = 6,
                     LeftField = 7, CenterField = 8, RightField = 9, ShortField = 10, DesignatedHitter = 11,
                     PinchHitter = 12, PinchRunner = 13, ExtraFielder1 = 14, ExtraHitter1 = 23, Last = 31;
}

namespace action {
inline constexpr int None = 0, Strike = 1, Ball = 2, Foul = 3, OnBase = 4, Out = 5, Advance = 6, Rbi = 7,
                     OutNumberUp = 8, OutNumberDown = 9;
}

inline constexpr int kPitchKindCount = 12;
inline constexpr int kPitchKindOther = 11;

std::string PositionName(int position);
std::string PositionAbbrev(int position);
std::string PositionAbbrevLower(int position);
// Full name or upper-case abbreviation, case-sensitive, codes 0 to 31 in order; no match gives 1 (Pitcher).
int PositionFromName(const std::string& text);

std::string ErrorKindName(ErrorKind kind);
std::string OnBaseName(OnBaseKind kind);
std::string OnBaseEntryLabel(OnBaseKind kind);
// Base the on-base kind puts the batter on (1 to 4).
int OnBaseBaseReached(OnBaseKind kind);
// Single, double, triple, home run, bunt single, inside-the-park home run, ground-rule double.
bool OnBaseIsHit(OnBaseKind kind);
std::string OutName(OutKind kind);
std::string AdvanceName(AdvanceKind kind);
std::string PitchKindName(int kind);
std::string PitchKindLabel(int kind);

// Display name of entry index of the at-bat's action list.
std::string ActionName(const AT_BAT& atBat, int index);

std::string OutAbbrev(OutKind kind);
// fielder: position number of the fielder charged with the error, 0 or less when none.
std::string OnBaseAbbrev(OnBaseKind kind, int fielder);
std::string AdvanceAbbrev(AdvanceKind kind, int fielder);

std::string OrdinalSuffix(int number);
std::string PluralSuffix(int count);

} // namespace tallyvane
