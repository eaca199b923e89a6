#pragma once

#include <iosfwd>

namespace tallyvane::cli {

// Runs tallyvane-cli with its command line; returns the process exit status.
int run(int argc, char** argv);
// Same, with the output and error streams given (tests).
int run(int argc, char** argv, std::ostream& out, std::ostream& err);

} // namespace tallyvane::cli
