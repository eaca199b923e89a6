#pragma once

// tallyvane-cli scorecard GAME --team home|visitors --out FILE.png|.svg|.pdf [--scale N]: one team's whole
// scorecard (lineup column and every at-bat cell, innings across) drawn by the scorecard painters without a
// display, to send to a coach or to print.

#include <CLI/CLI.hpp>

#include <functional>
#include <iosfwd>
#include <string>
#include <utility>

namespace tallyvane::cli {

// Registers the subcommand on app. The action throws std::runtime_error with one line naming the file at fault;
// nothing is written when the game cannot be read or drawn.
std::pair<CLI::App*, std::function<void()>> addScorecardCommand(CLI::App& app, std::ostream& out);

// Draws the card of one team (home or visitors) of the game file to out, the format chosen by its extension.
void writeScorecard(const std::string& gamePath, bool homeTeam, const std::string& outPath, double scale);

} // namespace tallyvane::cli
