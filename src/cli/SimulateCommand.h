#pragma once

// tallyvane-cli simulate --games N --seed S [--out DIR] [--innings 9]: scores N random but legal games through
// the scoring model (game k uses seed S + k - 1), checks every invariant after every command and writes the games
// to DIR as game files.

#include <CLI/CLI.hpp>

#include <functional>
#include <iosfwd>
#include <utility>

namespace tallyvane::cli {

// Registers the subcommand on app. The action throws std::runtime_error with one line naming the game, seed,
// inning and command when an invariant breaks.
std::pair<CLI::App*, std::function<void()>> addSimulateCommand(CLI::App& app, std::ostream& out);

} // namespace tallyvane::cli
