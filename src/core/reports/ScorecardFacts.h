#pragma once

// What a paper scorecard shows besides the at-bats, for one side of a game: the cells where a new pitcher faced
// his first batter, the runs, hits, errors and runners left of each inning, and the fielding side's pitchers'
// lines in the order they pitched. Read from the game only; for a game being scored the working at-bat is given
// and counts in its slot.

#include "files/Settings.h"
#include "model/Game.h"
#include "model/Innings.h"

#include <string>
#include <vector>

namespace tallyvane {

// An at-bat of the side shown: 0-based inning and its slot in the half.
struct CellRef
{
    int inning = 0;
    int slot = 0;

    bool operator==(const CellRef&) const = default;
};

// The at-bats of the side batting in the top halves (topHalf) or the bottom halves in which a pitcher faced his
// first batter of the game after another had pitched to this side: the new pitcher at the start of the at-bat, or
// one who came in during it. The starter's first batter is no change.
std::vector<CellRef> PitchingChangeCells(const Game& game, bool topHalf, const AT_BAT* working = nullptr);

// Runs, hits, errors (charged in the half) and runners left on base of each of the side's halves, from the first
// inning to the last in which either side batted.
std::vector<HalfTotalCounts> InningTotals(const Game& game, bool topHalf, const AT_BAT* working = nullptr);

// One pitcher's line of the game.
struct PitcherLine
{
    std::string name;           // UTF-8
    std::string inningsPitched; // in thirds: "5.1" is five innings and one out
    int hits = 0;
    int runs = 0;
    int earnedRuns = 0;
    int walks = 0;
    int strikeOuts = 0;
    int pitches = 0;
    std::string decision; // "W", "L", "S" or empty
};

// The pitchers of the club fielding while topHalf's side bats, in the order they first pitched.
std::vector<PitcherLine> PitchersTable(const Game& game, bool topHalf, const Settings& settings,
                                       const AT_BAT* working = nullptr);

// Innings pitched written in thirds ("5.1", "0.2") from a count of outs.
std::string inningsInThirds(int outs, int outsPerInning);

} // namespace tallyvane
