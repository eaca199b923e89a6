#pragma once

// Small rules on one at-bat record shared by the scoring commands, the simulator and its invariant checks.

#include "model/Records.h"

namespace tallyvane {

// Appends an ActionKind entry; a 26th entry is silently not recorded.
void appendAction(AT_BAT& atBat, int kind);
// Entries of one kind in the action list.
int countActions(const AT_BAT& atBat, int kind);

// The batter-runner is on first, second or third and neither out nor scored.
bool isOnBase(const AT_BAT& atBat);
// An error is charged on a path when its fielder has a name that does not start with a blank.
bool errorCharged(const FIELDER_ENTRY& fielder);

// A runner reaches home: scored, and earned unless he reached on interference, an error or a dropped third
// strike on a passed ball, carries an error on a later path, or advanced on a passed ball or on a previously
// assigned error, passed ball or balk.
void scoreRun(AT_BAT& atBat);
bool runIsEarned(const AT_BAT& atBat);

// Moves a runner up to base (above his own): one advance entry per base gained, the default kind on each path
// gained that has none. Reaching home sets scored only; the caller decides about the earned flag.
void moveRunnerTo(AT_BAT& atBat, int base, AdvanceKind defaultKind);

// Empty the fielders list and the assist list (entries and count).
void clearOutFielders(AT_BAT& atBat);
void clearAssists(AT_BAT& atBat);

// The state of the batter-runner is one of: at the plate, on a base, scored, out at the plate, out on the bases.
bool batterRunnerStateIsValid(const AT_BAT& atBat);

} // namespace tallyvane
