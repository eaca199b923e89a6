#pragma once

// tallyvane-cli print game|blanks|roster|addresses|schedule|stats|boxscore|spray|pitchplot ... --out FILE.pdf:
// every printout of the program as a PDF, drawn by the same print jobs as the printer's pages, without a display.

#include <CLI/CLI.hpp>

#include <functional>
#include <iosfwd>
#include <utility>

namespace tallyvane::cli {

std::pair<CLI::App*, std::function<void()>> addPrintCommand(CLI::App& app, std::ostream& out);

} // namespace tallyvane::cli
