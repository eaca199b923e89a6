#pragma once

// tallyvane-cli export-events GAME... --out DIR [--season YEAR]: the games as event files (one per home club),
// the team file TEAMyyyy and a roster file per club. What the notation cannot say is reported on the error
// stream; a game whose plays admit no order is not written and the command fails after writing the others.
//
// tallyvane-cli import-events FILE... [--game ID] --out DIR: the games of event files (with the roster and team
// files beside it) scored through the scoring session and written as game files, with a team file per club. A
// malformed line is refused with the file, the line and the reason, and nothing is written.

#include <CLI/CLI.hpp>

#include <functional>
#include <iosfwd>
#include <utility>

namespace tallyvane::cli {

std::pair<CLI::App*, std::function<void()>> addExportEventsCommand(CLI::App& app, std::ostream& out, std::ostream& err);
std::pair<CLI::App*, std::function<void()>> addImportEventsCommand(CLI::App& app, std::ostream& out, std::ostream& err);

} // namespace tallyvane::cli
