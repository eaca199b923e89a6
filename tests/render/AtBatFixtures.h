/*
 * Fixture at-bats for the render tests. Each one starts from emptyAtBat and sets the count, the
 * action list, the kind of on-base or out, the base reached, any advances and fielders, and the
 * hit location directly. setActions and setOutFielders fill the leading array slots and update the
 * matching count fields. goldenAtBats names seven fixtures, and those names become parts of the
 * golden file names and the gtest names.
 */
#pragma once

// At-bats as a scorer leaves them, built field by field so that the pictures do not depend on the scoring rules.

#include "model/Records.h"
#include "model/Vocabulary.h"

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace tallyvane::testing {

struct NamedAtBat
{
    std::string name;
    AT_BAT atBat;
};

inline void PrintTo(const NamedAtBat& atBat, std::ostream* out)
{
    *out << atBat.name;
}

// Writes the kinds into actions[0] onward. lastAction receives the index of the last one, so four
// kinds give 3 and an empty list gives -1.
inline void setActions(AT_BAT& ab, std::initializer_list<int> kinds)
{
    int i = 0;
    for (int kind : kinds)
        ab.actions[i++] = kind;
    ab.lastAction = i - 1;
}

// Unlike lastAction, outFielderCount holds a count, so three positions give 3.
inline void setOutFielders(AT_BAT& ab, std::initializer_list<int> positions)
{
    int i = 0;
    for (int position : positions)
        ab.outFielders[i++].position = position;
    ab.outFielderCount = i;
}

// One strike and two balls, matching the probes that expect a filled first strike box and a filled
// second ball box. Hit location (124, 52) is in diamond picture coordinates.
inline AT_BAT single()
{
    AT_BAT ab = emptyAtBat();
    ab.strikes = 1;
    ab.balls = 2;
    setActions(ab, {action::Strike, action::Ball, action::Ball, action::OnBase});
    ab.reachedBase = 1;
    ab.onBaseKind = OnBaseKind::Single;
    ab.base = 1;
    ab.hitX = 124;
    ab.hitY = 52;
    return ab;
}

// A double to left, then on to third on the left fielder's error.
inline AT_BAT doubleWithError()
{
    AT_BAT ab = emptyAtBat();
    ab.balls = 1;
    setActions(ab, {action::Ball, action::OnBase, action::Advance});
    ab.reachedBase = 1;
    ab.onBaseKind = OnBaseKind::Double;
    // Base 3 ends the drawn path at third, so the probe expects no third-to-home stroke.
    ab.base = 3;
    ab.advanceKinds[0] = AdvanceKind::BattedForward;
    ab.advanceKinds[1] = AdvanceKind::Error;
    ab.errorFielders[2].position = pos::LeftField;
    ab.errorKinds[2] = ErrorKind::Throwing;
    ab.hitX = 30;
    ab.hitY = 40;
    return ab;
}

// The catcher is credited with the put-out, but a strike-out shows no fielder numbers.
inline AT_BAT strikeOutSwinging()
{
    AT_BAT ab = emptyAtBat();
    // Three strikes, although the probes expect only two strike boxes to be filled.
    ab.strikes = 3;
    ab.balls = 1;
    setActions(ab, {action::Strike, action::Ball, action::Foul, action::Strike, action::Out});
    ab.isOut = 1;
    ab.outKind = OutKind::StrikeOutSwinging;
    ab.outNumber = 1;
    setOutFielders(ab, {pos::Catcher});
    return ab;
}

inline AT_BAT calledThirdStrike()
{
    AT_BAT ab = emptyAtBat();
    ab.strikes = 3;
    ab.balls = 3;
    setActions(ab,
               {action::Ball, action::Ball, action::Strike, action::Ball, action::Strike, action::Strike, action::Out});
    ab.isOut = 1;
    ab.outKind = OutKind::StrikeOutLooking;
    // A looking strike-out; the probes expect the reversed K's upright stroke at diamond point
    // (100, 100).
    ab.outNumber = 2;
    setOutFielders(ab, {pos::Catcher});
    return ab;
}

inline AT_BAT homeRunWithRbis()
{
    AT_BAT ab = emptyAtBat();
    ab.strikes = 2;
    setActions(ab, {action::Strike, action::Foul, action::OnBase, action::Rbi, action::Rbi, action::Rbi});
    ab.reachedBase = 1;
    ab.onBaseKind = OnBaseKind::HomeRun;
    // Base 4 with scored set, so the diamond is filled with the scored grey. The rbi of 3 matches
    // the three Rbi actions.
    ab.base = 4;
    ab.advanceKinds[0] = ab.advanceKinds[1] = ab.advanceKinds[2] = AdvanceKind::AdditionalBase;
    ab.rbi = 3;
    ab.scored = 1;
    ab.earned = 1;
    ab.hitX = 146;
    ab.hitY = 22;
    return ab;
}

// Walked, stole second, caught stealing third (catcher to third baseman).
inline AT_BAT runnerOutAtThird()
{
    AT_BAT ab = emptyAtBat();
    ab.balls = 3;
    setActions(ab,
               {action::Ball, action::Ball, action::Ball, action::Ball, action::OnBase, action::Advance, action::Out});
    ab.reachedBase = 1;
    ab.onBaseKind = OnBaseKind::BaseOnBalls;
    // Out while on base 2. Also used for the named panel golden.
    ab.base = 2;
    ab.advanceKinds[0] = AdvanceKind::StolenBase;
    ab.isOut = 1;
    ab.outKind = OutKind::CaughtStealing;
    ab.outNumber = 3;
    setOutFielders(ab, {pos::Catcher, pos::Third});
    return ab;
}

// A 6-4-3 double play grounder to the shortstop: the hit line of a batted-ball out.
inline AT_BAT hitLineGroundOut()
{
    AT_BAT ab = emptyAtBat();
    ab.strikes = 1;
    ab.balls = 1;
    setActions(ab, {action::Strike, action::Ball, action::Out});
    ab.isOut = 1;
    ab.outKind = OutKind::GroundOut;
    ab.outNumber = 2;
    setOutFielders(ab, {pos::ShortStop, pos::Second, pos::First});
    // The hit location (58, 66) is the end of the batted-ball out's hit line that the probe checks
    // halfway along.
    ab.hitX = 58;
    ab.hitY = 66;
    return ab;
}

inline std::vector<NamedAtBat> goldenAtBats()
{
    return {{"single", single()},
            {"double-with-error", doubleWithError()},
            {"strike-out-swinging", strikeOutSwinging()},
            {"called-third-strike", calledThirdStrike()},
            {"home-run-rbis", homeRunWithRbis()},
            {"runner-out-at-third", runnerOutAtThird()},
            {"hit-line-ground-out", hitLineGroundOut()}};
}

} // namespace tallyvane::testing
