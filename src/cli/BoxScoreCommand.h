#pragma once

// tallyvane-cli boxscore GAME... [--format text|html|csv] [--out DIR]: the box score of each game, printed or
// written one file per game.

#include <CLI/CLI.hpp>

#include <functional>
#include <iosfwd>
#include <utility>

namespace tallyvane::cli {

// Registers the subcommand on app. The action runs it once the command line is parsed; it throws
// std::runtime_error with one line naming the file at fault, having written nothing when a game cannot be read.
std::pair<CLI::App*, std::function<void()>> addBoxScoreCommand(CLI::App& app, std::ostream& out);

} // namespace tallyvane::cli
