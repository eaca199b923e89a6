#pragma once

// The names under which the publishing windows write their pages into the program folder and send them: the
// box score "<game>_BOXSCORE.HTM", the statistics "<game>_[<last game>_]<team|Opponents|Combined>_<B|P>.HTM". Names
// come from game files and team names, so each is made a bare, safe file name: no folder part, no blank, no line
// break or other control character, no character a file system or a server command would read as syntax.

#include "stats/StatisticsSession.h"

#include <string>
#include <vector>

namespace tallyvane {

// A text made safe as (part of) a bare file name: blanks removed; path separators, control characters and
// : * ? " < > | % replaced by '_'; a name that would be "." or ".." (or empty) gets a leading '_'.
std::string safeFileNamePart(const std::string& text);

// The file name without its folder and without its last extension, as a safe part.
std::string gameBaseName(const std::string& gamePath);

std::string boxScorePageName(const std::string& gamePath);

// games: the game being scored, or the chosen games (the first, and the last when there is more than one).
std::string statsPageName(const std::vector<std::string>& games, bool gameInProgress, StatsTab tab,
                          const std::string& teamName, bool pitchingPage);

} // namespace tallyvane
