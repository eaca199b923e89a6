#pragma once

// The play-by-play account of a game told inning by inning, and the word-wrapping that every section of the box
// score text uses.

#include "model/Game.h"

#include <string>
#include <string_view>
#include <vector>

namespace tallyvane {

// One English sentence for the at-bat's stored result, such as "Jones singled, stole 2nd."; empty when the batter
// neither reached base nor was put out.
std::string DescribeAtBat(const AT_BAT& atBat);

// Appends the play-by-play of innings 1 to inningCount: per half a heading, a sentence and the first note of each
// at-bat, and a summary line. Recomputes the half-inning totals of those innings. Nothing when the top of the
// first inning has no at-bats.
void WritePlayByPlay(const Game& game, int inningCount, std::vector<std::string>& lines);

// Appends the text as lines of at most width characters, cut at blanks; a carriage-return/line-feed pair met
// while cutting ends a line. A text that fits, or a width above 200, is appended whole.
void AddWrappedLines(std::vector<std::string>& lines, std::string_view text, int width);

} // namespace tallyvane
