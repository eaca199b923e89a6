#include "Commands.h"

#include <CLI/CLI.hpp>

namespace tallyvane::cli {

int run(int argc, char** argv)
{
    CLI::App app{"tallyvane-cli: batch work on Quarnel Tallyvane team, game, settings and layout files"};
    app.require_subcommand(1);
    CLI11_PARSE(app, argc, argv);
    return 0;
}

} // namespace tallyvane::cli
