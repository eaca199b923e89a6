#pragma once

// tallyvane-cli stats --team NAME [--side own|opponents|combined] [--batting-split ...] [--pitching-split ...]
// GAME...: the batting and pitching records of one club over the games, as JSON or as the full comma-separated
// column set of the statistics exports.

#include <CLI/CLI.hpp>

#include <functional>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace tallyvane::cli {

// Registers the subcommand on app. The action runs it once the command line is parsed; it throws
// std::runtime_error with one line naming the file at fault, having written nothing, when a game cannot be read.
std::pair<CLI::App*, std::function<void()>> addStatsCommand(CLI::App& app, std::ostream& out);

// The same options on another subcommand (print stats); the function returns the table's title and its lines.
using StatsPrintout = std::function<std::pair<std::string, std::vector<std::string>>()>;
StatsPrintout addPrintStatsOptions(CLI::App* sub);

} // namespace tallyvane::cli
