#pragma once

// tallyvane-cli render GAME --inning N --half top|bottom --at-bat K --variant panel|cell|print --out FILE.png|.svg
// [--scale S]: draws one stored at-bat of a game file without a display. Builds without Qt (core only) keep the
// command and say in one line that they have no drawing.

#include <CLI/CLI.hpp>

#include <functional>
#include <iosfwd>
#include <utility>

namespace tallyvane::cli {

// Registers the subcommand on app. The action throws std::runtime_error with one line on any failure; err gets
// the warning when the pinned font is missing.
std::pair<CLI::App*, std::function<void()>> addRenderCommand(CLI::App& app, std::ostream& err);

} // namespace tallyvane::cli
