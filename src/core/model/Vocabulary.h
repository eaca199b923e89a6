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

namespace onbase {
inline constexpr int Single = 1, Double = 2, Triple = 3, HomeRun = 4, BaseOnBalls = 5, IntentionalWalk = 6,
                     HitByPitch = 7, AwardedBase = 8, Interference = 9, FieldersChoice = 10, ReachedOnError = 11,
                     AssistWithError = 12, SacrificeWithError = 13, DroppedThirdStrikeWP = 14,
                     DroppedThirdStrikePB = 15, Bunt = 16, InsideParkHR = 17, GroundRuleDouble = 18, TieBreaker = 19,
                     SacrificeFC = 20;
}

namespace out {
inline constexpr int StrikeOutSwinging = 1, StrikeOutLooking = 2, GroundOut = 3, FliedOut = 4, FouledOut = 5,
                     DoublePlay = 6, TriplePlay = 7, SacrificeFly = 8, SacrificeBunt = 9, Interference = 10,
                     DroppedThirdStrike = 11, BuntedFoul = 12, ForceOut = 13, TagOut = 14, CaughtStealing = 15,
                     LeftBaseEarly = 16, DidNotTagUp = 17, PickedOff = 18, LeftBasePath = 19, MissedBase = 20,
                     IllegallyBattedBall = 21, BattedOutOfTurn = 22, HitByFairBall = 23, HitByOwnBattedBall = 24,
                     LineDrive = 25, CalledOut = 26, CircleViolation = 27, LeadingOffViolation = 28,
                     HeadFirstSlide = 29, Sacrifice = 30, GroundedIntoDP = 31, InfieldFly = 32, ThrownBat = 33,
                     BuntOut = 34, OverRanBase = 35;
}

namespace advance {
inline constexpr int None = 0, StolenBase = 1, BattedForward = 2, AwardedBase = 3, WildPitch = 4, PassedBall = 5,
                     Balk = 6, Error = 7, PrevError = 8, PrevWildPitch = 9, PrevPassedBall = 10, PrevBalk = 11,
                     ForcedByWalk = 12, AdditionalBase = 13, FieldersChoice = 14, AssistWithError = 15;
}

namespace errorkind {
inline constexpr int None = 0, Fielding = 1, Throwing = 2, Bobble = 3, PassedBall = 4;
}

inline constexpr int kPitchKindCount = 12;
inline constexpr int kPitchKindOther = 11;

std::string PositionName(int position);
std::string PositionAbbrev(int position);
std::string PositionAbbrevLower(int position);
// Full name or upper-case abbreviation, case-sensitive, codes 0 to 31 in order; no match gives 1 (Pitcher).
int PositionFromName(const std::string& text);

std::string ErrorKindName(int kind);
std::string OnBaseName(int kind);
std::string OnBaseEntryLabel(int kind);
// Base the on-base kind puts the batter on (1 to 4).
int OnBaseBaseReached(int kind);
// Single, double, triple, home run, bunt single, inside-the-park home run, ground-rule double.
bool OnBaseIsHit(int kind);
std::string OutName(int kind);
std::string AdvanceName(int kind);
std::string PitchKindName(int kind);
std::string PitchKindLabel(int kind);

// Display name of entry index of the at-bat's action list.
std::string ActionName(const AT_BAT& atBat, int index);

std::string OutAbbrev(int kind);
// fielder: position number of the fielder charged with the error, 0 or less when none.
std::string OnBaseAbbrev(int kind, int fielder);
std::string AdvanceAbbrev(int kind, int fielder);

std::string OrdinalSuffix(int number);
std::string PluralSuffix(int count);

} // namespace tallyvane
