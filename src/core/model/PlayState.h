#pragma once

// Reading and writing the at-bats of a half-inning, and the state of play derived from them.

#include "model/Game.h"
#include "model/Prompter.h"

#include <span>
#include <vector>

namespace tallyvane {

// Overwrites the at-bat at index, or appends it when index is at or past the end.
void StoreAtBat(Game& game, const AT_BAT& atBat, int inning, bool topHalf, int index);
// The game being scored as the reports see it: a copy with the panel's working at-bat stored at the current
// position of play. Reports and statistics only read games, so this step is their caller's.
Game WithWorkingAtBat(const Game& game, const AT_BAT& workingAtBat);
// A copy of the at-bat at index, or a fresh one for the player holding battingSpot when past the end.
AT_BAT FetchAtBat(const Game& game, int inning, bool topHalf, int index, int battingSpot);
int OutsInHalf(const Game& game);
// Indices of the current half's at-bats whose batter-runner is on base, in list order, at most three.
std::vector<int> RunnersOnBase(const Game& game);

// The out numbers of a half, 1, 2, 3 ... in the order the outs were made, after outs were recorded or taken back
// (atBats: the half's at-bats in slot order; changed: the slots whose out was just recorded or taken back). The
// other outs keep their order; a changed out goes where its own number puts it, except that a batter's own out
// (he never reached base) always follows the outs of the batters before him and precedes those after him. Numbers
// stop at outsPerInning. At-bats not out are left alone.
void RenumberOuts(std::span<AT_BAT* const> atBats, const std::vector<int>& changed, int outsPerInning);

inline constexpr const char* kMoreThanThreeOnBase = "Detected More than 3 Players On Base!";
// The out numbers of a half, 1, 2, 3 ... in the order the outs were made, after outs were recorded or taken back
// (atBats: the half's at-bats in slot order; changed: the slots whose out was just recorded or taken back). The
// other outs keep their order; a changed out goes where its own number puts it, except that a batter's own out
// (he never reached base) always follows the outs of the batters before him and precedes those after him. Numbers
// stop at outsPerInning. At-bats not out are left alone.
void RenumberOuts(std::span<AT_BAT* const> atBats, const std::vector<int>& changed, int outsPerInning);

inline constexpr const char* kMoreThanThreeOnBaseCaption = "Can't Auto Advance Previous Players";

// The runners the result dialogs move: indices of the at-bats of the current half before beforeIndex whose
// batter-runner reached base and is neither out nor scored, in list order. On a fourth one the scorer is warned
// (after sound 503 when warnWithSound) and the first three are kept.
std::vector<int> CollectRunners(const Game& game, int beforeIndex, Prompter* prompter, bool warnWithSound);

} // namespace tallyvane
