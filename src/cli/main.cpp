/*
 * Entry point; hands the command line to tallyvane::cli::run.
 */
#include "Commands.h"

int main(int argc, char** argv)
{
    return tallyvane::cli::run(argc, argv);
}
