/*
 * Runs the simulate subcommand by scoring one seeded random game after another through
 * SimulateGame. The counts of every game are collected in one SimulationStats. When an output
 * directory is given, each game is saved as a file named after its seed. A summary line with the
 * rate is printed at the end.
 */
#include "SimulateCommand.h"

#include "files/GameFile.h"
#include "scoring/GameSimulator.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

namespace tallyvane::cli {

namespace {

namespace fs = std::filesystem;

struct SimulateOptions
{
    int games = 1;
    uint64_t seed = 1;
    std::string outDir;
    int innings = 9;
    bool plain = false;
};

void runSimulate(const SimulateOptions& options, std::ostream& out)
{
    // The directory is made before any game is scored, so an unusable path fails before any work
    // is done.
    if (!options.outDir.empty()) {
        std::error_code error;
        fs::create_directories(options.outDir, error);
        if (error)
            throw std::runtime_error(options.outDir + ": " + error.message());
    }
    Settings settings;
    settings.inningsPerGame = options.innings;
    SimulationStats stats;
    const auto started = std::chrono::steady_clock::now();
    for (int k = 1; k <= options.games; ++k) {
        // Seeds run on from --seed: with --seed 10, game 3 uses seed 12 and is saved as
        // sim-12.gam.
        const uint64_t seed = options.seed + static_cast<uint64_t>(k - 1);
        const std::string path = options.outDir.empty()
                                     ? std::string()
                                     : (fs::path(options.outDir) / ("sim-" + std::to_string(seed) + ".gam")).string();
        // Scored without a file, then saved here as Stop Game saves it, so that a failed save is reported as
        // what it is rather than as a warning the scorer did not expect.
        Game game;
        try {
            // --plain uses default SimulationOptions, otherwise the realGames() options; the same
            // stats object accumulates over every game.
            game = SimulateGame(seed, settings, options.plain ? SimulationOptions{} : SimulationOptions::realGames(),
                                {}, &stats);
        } catch (const SimulationError& error) {
            // The prefix, as in "game 3 of 5, ", tells which pass of the loop failed.
            throw std::runtime_error("game " + std::to_string(k) + " of " + std::to_string(options.games) + ", " +
                                     error.what());
        }
        // Without --out each game is only checked, not saved.
        if (path.empty())
            continue;
        if (const FileResult result = SaveGame(game, path); !result)
            throw std::runtime_error("game " + std::to_string(k) + " of " + std::to_string(options.games) +
                                     " not saved: " + result.error);
    }
    // The time is measured over the whole loop; the rate falls back to 0 when no time was
    // measured.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Reaching this line means that no game threw, which is what the summary states; the last seed
    // printed is seed + games - 1.
    out << options.games << " games (seeds " << options.seed << " to " << options.seed + options.games - 1
        << "): no invariant broken; " << stats.commands << " commands, " << stats.plateAppearances
        << " plate appearances, " << stats.substitutions << " lineup changes (" << stats.pitchingChanges
        << " pitching changes), " << (seconds > 0 ? options.games / seconds : 0.0) << " games per second\n";
}

} // namespace

std::pair<CLI::App*, std::function<void()>> addSimulateCommand(CLI::App& app, std::ostream& out)
{
    auto options = std::make_shared<SimulateOptions>();
    auto* sub = app.add_subcommand("simulate", "Score random but legal games through the scoring model, checking "
                                               "its invariants after every command, and write them as game files");
    // The check bounds the number of passes of the loop; --seed has no range check.
    sub->add_option("--games", options->games, "Number of games")->check(CLI::Range(1, 1000000));
    sub->add_option("--seed", options->seed, "Seed of the first game; game k uses seed + k - 1");
    sub->add_option("--out", options->outDir, "Directory for the game files (none: check only)");
    sub->add_option("--innings", options->innings, "Regulation innings (Innings Per Game)")->check(CLI::Range(1, 40));
    sub->add_flag("--plain", options->plain,
                  "Pitches and plays only: no substitutions, relief pitchers, designated hitter, courtesy runners or "
                  "notes");
    return {sub, [options, &out] { runSimulate(*options, out); }};
}

} // namespace tallyvane::cli
