// Event files: exporting a season of 1000 scored games and importing it back through the scoring session.

#include "exchange/EventExport.h"
#include "exchange/EventImport.h"
#include "scoring/GameSimulator.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace tallyvane;

// Number of simulated games in the season; the import benchmark also insists that exactly this
// many games come back each pass.
constexpr int kSeason = 1000;

const std::vector<Game>& season()
{
    // Simulated once, on the first call, from seeds 1 through kSeason, and kept for the whole run,
    // so every export reads the same games.
    static const std::vector<Game> games = [] {
        std::vector<Game> out;
        Settings settings;
        for (int seed = 1; seed <= kSeason; ++seed)
            out.push_back(SimulateGame(static_cast<uint64_t>(seed), settings, SimulationOptions::realGames()));
        return out;
    }();
    return games;
}

// Each game is added with a label numbered from 1; the first game the exporter refuses throws with
// the exporter's own reason.
std::vector<ExportedEventFile> exportSeason()
{
    EventExporter exporter(2026);
    std::string reason;
    for (std::size_t i = 0; i < season().size(); ++i)
        if (!exporter.addGame(season()[i], "game " + std::to_string(i + 1), reason))
            throw std::runtime_error(reason);
    return exporter.files();
}

void BM_ExportSeason(benchmark::State& state)
{
    // Called before the loop so the one-time simulation is not charged to the first timed
    // iteration.
    season();
    for (auto _ : state) {
        auto files = exportSeason();
        benchmark::DoNotOptimize(files);
    }
    state.counters["games"] = kSeason;
}
BENCHMARK(BM_ExportSeason)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportSeason(benchmark::State& state)
{
    // Export and the reading of roster and team files happen once, outside the timed loop, so the
    // timed passes read only the .EVA files against the filled library.
    const auto files = exportSeason();
    EventLibrary library;
    EventFault fault;
    for (const ExportedEventFile& f : files) {
        if (f.name.ends_with(".ROS"))
            readRosterFile(f.text, f.name, library, fault);
        else if (f.name.starts_with("TEAM"))
            readTeamFile(f.text, f.name, library, fault);
    }
    for (auto _ : state) {
        std::size_t games = 0;
        for (const ExportedEventFile& f : files) {
            if (!f.name.ends_with(".EVA"))
                continue;
            std::vector<ImportedGame> read;
            if (!importEventGames(f.text, f.name, library, "", read, fault))
                throw std::runtime_error(fault.text());
            games += read.size();
        }
        // Every pass must bring back all the exported games, so a pass that quietly dropped some
        // cannot look fast.
        if (games != kSeason)
            throw std::runtime_error("games lost on the way");
    }
    state.counters["games"] = kSeason;
}
BENCHMARK(BM_ImportSeason)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
