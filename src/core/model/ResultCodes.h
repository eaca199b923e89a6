#pragma once

// The codes of results, outs, advances and errors as stored in an at-bat. Each is an enum class over the record's
// int32, so a damaged file's out-of-table value still fits and every table lookup has its fallback.

#include <cstdint>
#include <initializer_list>
#include <iosfwd>

namespace tallyvane {

enum class OnBaseKind : int32_t
{
    None = 0,
    Single = 1,
    Double = 2,
    Triple = 3,
    HomeRun = 4,
    BaseOnBalls = 5,
    IntentionalWalk = 6,
    HitByPitch = 7,
    AwardedBase = 8,
    Interference = 9,
    FieldersChoice = 10,
    ReachedOnError = 11,
    AssistWithError = 12,
    SacrificeWithError = 13,
    DroppedThirdStrikeWP = 14,
    DroppedThirdStrikePB = 15,
    Bunt = 16,
    InsideParkHR = 17,
    GroundRuleDouble = 18,
    TieBreaker = 19,
    SacrificeFC = 20
};

enum class OutKind : int32_t
{
    None = 0,
    StrikeOutSwinging = 1,
    StrikeOutLooking = 2,
    GroundOut = 3,
    FliedOut = 4,
    FouledOut = 5,
    DoublePlay = 6,
    TriplePlay = 7,
    SacrificeFly = 8,
    SacrificeBunt = 9,
    Interference = 10,
    DroppedThirdStrike = 11,
    BuntedFoul = 12,
    ForceOut = 13,
    TagOut = 14,
    CaughtStealing = 15,
    LeftBaseEarly = 16,
    DidNotTagUp = 17,
    PickedOff = 18,
    LeftBasePath = 19,
    MissedBase = 20,
    IllegallyBattedBall = 21,
    BattedOutOfTurn = 22,
    HitByFairBall = 23,
    HitByOwnBattedBall = 24,
    LineDrive = 25,
    CalledOut = 26,
    CircleViolation = 27,
    LeadingOffViolation = 28,
    HeadFirstSlide = 29,
    Sacrifice = 30,
    GroundedIntoDP = 31,
    InfieldFly = 32,
    ThrownBat = 33,
    BuntOut = 34,
    OverRanBase = 35
};

enum class AdvanceKind : int32_t
{
    None = 0,
    StolenBase = 1,
    BattedForward = 2,
    AwardedBase = 3,
    WildPitch = 4,
    PassedBall = 5,
    Balk = 6,
    Error = 7,
    PrevError = 8,
    PrevWildPitch = 9,
    PrevPassedBall = 10,
    PrevBalk = 11,
    ForcedByWalk = 12,
    AdditionalBase = 13,
    FieldersChoice = 14,
    AssistWithError = 15
};

enum class ErrorKind : int32_t
{
    None = 0,
    Fielding = 1,
    Throwing = 2,
    Bobble = 3,
    PassedBall = 4
};

constexpr int32_t code(OnBaseKind kind)
{
    return static_cast<int32_t>(kind);
}
constexpr int32_t code(OutKind kind)
{
    return static_cast<int32_t>(kind);
}
constexpr int32_t code(AdvanceKind kind)
{
    return static_cast<int32_t>(kind);
}
constexpr int32_t code(ErrorKind kind)
{
    return static_cast<int32_t>(kind);
}

// Written as their stored numbers, for diagnostics and test messages.
std::ostream& operator<<(std::ostream& out, OnBaseKind kind);
std::ostream& operator<<(std::ostream& out, OutKind kind);
std::ostream& operator<<(std::ostream& out, AdvanceKind kind);
std::ostream& operator<<(std::ostream& out, ErrorKind kind);

template <typename Kind>
constexpr bool isOneOf(Kind kind, std::initializer_list<Kind> kinds)
{
    for (Kind k : kinds)
        if (k == kind)
            return true;
    return false;
}

// ---- on-base kinds ----

// Batter reaches without the ball in play and every runner forced is moved up one base.
constexpr bool forcesRunners(OnBaseKind kind)
{
    using enum OnBaseKind;
    return isOneOf(kind, {BaseOnBalls, IntentionalWalk, HitByPitch, AwardedBase, Interference, TieBreaker});
}
// Triples and home runs: every runner on base scores.
constexpr bool scoresEveryRunner(OnBaseKind kind)
{
    using enum OnBaseKind;
    return isOneOf(kind, {Triple, HomeRun, InsideParkHR});
}
// Every base the batter gains was batted forward.
constexpr bool isExtraBaseHit(OnBaseKind kind)
{
    using enum OnBaseKind;
    return isOneOf(kind, {Double, GroundRuleDouble, Triple, HomeRun, InsideParkHR});
}
// The batter put the ball in play: the scorer is asked where it went.
constexpr bool isPutInPlay(OnBaseKind kind)
{
    using enum OnBaseKind;
    return isOneOf(kind, {Single, Double, Triple, HomeRun, FieldersChoice, ReachedOnError, AssistWithError,
                          SacrificeWithError, Bunt, InsideParkHR, GroundRuleDouble, SacrificeFC});
}
// Runners who come home on the batter's result are runs batted in.
constexpr bool givesRbi(OnBaseKind kind)
{
    return isPutInPlay(kind) && !isOneOf(kind, {OnBaseKind::ReachedOnError, OnBaseKind::AssistWithError});
}
constexpr bool isReachedOnError(OnBaseKind kind)
{
    using enum OnBaseKind;
    return isOneOf(kind, {ReachedOnError, AssistWithError, SacrificeWithError});
}
constexpr bool isWalk(OnBaseKind kind)
{
    return kind == OnBaseKind::BaseOnBalls || kind == OnBaseKind::IntentionalWalk;
}
constexpr bool isDroppedThirdStrike(OnBaseKind kind)
{
    return kind == OnBaseKind::DroppedThirdStrikeWP || kind == OnBaseKind::DroppedThirdStrikePB;
}
// The result itself is one more pitch (not a walk, award, interference or dropped third strike, whose pitch was
// already counted).
constexpr bool resultCountsPitch(OnBaseKind kind)
{
    using enum OnBaseKind;
    return !isOneOf(
        kind, {BaseOnBalls, IntentionalWalk, AwardedBase, Interference, DroppedThirdStrikeWP, DroppedThirdStrikePB});
}

// ---- out kinds ----

// Strike-outs, dropped third strikes and bunted fouls: the strikes of the at-bat are filled up.
constexpr bool endsOnStrikes(OutKind kind)
{
    using enum OutKind;
    return isOneOf(kind, {StrikeOutSwinging, StrikeOutLooking, DroppedThirdStrike, BuntedFoul});
}
constexpr bool isStrikeOut(OutKind kind)
{
    return kind == OutKind::StrikeOutSwinging || kind == OutKind::StrikeOutLooking;
}
constexpr bool isMultipleOut(OutKind kind)
{
    using enum OutKind;
    return isOneOf(kind, {DoublePlay, TriplePlay, GroundedIntoDP});
}
// The batter put the ball in play: the scorer is asked where it went.
constexpr bool isPutInPlay(OutKind kind)
{
    using enum OutKind;
    return isOneOf(kind, {GroundOut, FliedOut, FouledOut, DoublePlay, TriplePlay, SacrificeFly, SacrificeBunt,
                          LineDrive, Sacrifice, GroundedIntoDP, InfieldFly, BuntOut});
}
// The out itself is one more pitch.
constexpr bool resultCountsPitch(OutKind kind)
{
    using enum OutKind;
    return !isOneOf(kind, {StrikeOutSwinging, StrikeOutLooking, Interference, DroppedThirdStrike, BuntedFoul,
                           BattedOutOfTurn, CalledOut});
}
// Runners may move up on the out.
constexpr bool runnersMayAdvance(OutKind kind)
{
    using enum OutKind;
    return isOneOf(kind, {GroundOut, FliedOut, FouledOut, SacrificeFly, SacrificeBunt, DroppedThirdStrike, LeftBasePath,
                          MissedBase, LineDrive, Sacrifice, InfieldFly, BuntOut});
}
// The at-bat's last pitch was put in play, or was a third strike that was missed or that he still hit.
constexpr bool lastPitchInPlay(OnBaseKind onBase, OutKind out)
{
    using enum OutKind;
    return isPutInPlay(onBase) || isDroppedThirdStrike(onBase) || isPutInPlay(out) ||
           isOneOf(out, {DroppedThirdStrike, IllegallyBattedBall, HitByOwnBattedBall, ThrownBat});
}
// Runners who come home on the batter's out are runs batted in.
constexpr bool givesRbi(OutKind kind)
{
    using enum OutKind;
    return isOneOf(kind, {GroundOut, FliedOut, FouledOut, SacrificeFly, SacrificeBunt, LineDrive, Sacrifice, BuntOut});
}

} // namespace tallyvane
