#pragma once

// tallyvane-cli publish GAME --server URL --user NAME [--dir DIR] [--every SECONDS [--count N]] [--require-tls]
// [--ca FILE]: the box score page and the phone page of a game sent to the web server through the same layer as the
// windows, once or every few seconds (the game file read again each time). The password comes from the
// environment variable TALLYVANE_FTP_PASSWORD, never from the command line.

#include <CLI/CLI.hpp>

#include <functional>
#include <iosfwd>
#include <utility>

namespace tallyvane::cli {

std::pair<CLI::App*, std::function<void()>> addPublishCommand(CLI::App& app, std::ostream& out, std::ostream& err);

} // namespace tallyvane::cli
