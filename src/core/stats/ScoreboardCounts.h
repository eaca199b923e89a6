#pragma once

// What the scoreboard and inning statistics windows show, computed from the game and the working at-bat without
// changing either: the line score, the situation and batter lines, the half inning's and the game's runs, hits,
// errors and runners left, and the current pitcher's counts.

#include "files/Settings.h"
#include "model/Game.h"

#include <optional>
#include <string>
#include <vector>

namespace tallyvane {

struct LineScore
{
    int firstInning = 1;                      // one-based number of the first column shown
    std::vector<std::optional<int>> visitors; // runs per inning shown; nullopt where the team has not batted
    std::vector<std::optional<int>> home;
    int visitorTotal = 0;
    int homeTotal = 0;
};
// At least nine innings, at most the last nine of those played; the working at-bat counts in its slot, so the
// line score never lags the play being scored.
LineScore lineScoreOf(const Game& game, const AT_BAT& working);

// "Top of the 5th, 1 Out" (the outs of the current half, the working at-bat's own out included).
std::string situationLine(const Game& game, const AT_BAT& working);
// "Up to Bat: #7 Smith", "#12 running for #7, on 2nd", ...
std::string batterLine(const AT_BAT& working);

struct HalfCounts
{
    int runs = 0;
    int hits = 0;
    int errors = 0;
    int leftOnBase = 0;
};
// The current half (the working at-bat in its slot) and the batting team's game so far.
HalfCounts currentHalfCounts(const Game& game, const AT_BAT& working);
HalfCounts battingTeamGameCounts(const Game& game, const AT_BAT& working);

struct PitcherCounts
{
    std::string pitcher;
    int pitches = 0;
    int strikes = 0;
    int balls = 0;
    int strikeOuts = 0;
    int walks = 0;
};
// The pitcher of the working at-bat's last filled slot, over every at-bat the batting side has had against him.
PitcherCounts currentPitcherCounts(const Game& game, const AT_BAT& working, const Settings& settings);

} // namespace tallyvane
