#pragma once

// tallyvane-cli spray GAME... [--batter NAME] [--pitcher NAME] (--json | --out FILE.png|.svg|.pdf) and
// tallyvane-cli pitchplot GAME... [--pitcher NAME] [--batter NAME] [--type NAME] [--hide strikes,balls,hits]
// (--json | --out FILE): the spray chart's points and the pitching plots' marks and figures, as JSON or drawn by
// the windows' painters, without a display.

#include <CLI/CLI.hpp>

#include <functional>
#include <iosfwd>
#include <utility>

namespace tallyvane::cli {

// With printing, the subcommand writes the printed page as a PDF (--out, --paper) instead of a picture or JSON.
std::pair<CLI::App*, std::function<void()>> addSprayCommand(CLI::App& app, std::ostream& out, bool printing = false);
std::pair<CLI::App*, std::function<void()>> addPitchPlotCommand(CLI::App& app, std::ostream& out,
                                                                bool printing = false);

} // namespace tallyvane::cli
