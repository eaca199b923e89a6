#pragma once

namespace tallyvane::cli {

// Runs tallyvane-cli with its command line; returns the process exit status.
int run(int argc, char** argv);

} // namespace tallyvane::cli
