// Statistics over many game files against reading the same files, and the refresh of one game in memory.
//
// The games come from TV_STATS_GAMES_DIR (every .gam file in it, for example the simulator's output; the club is
// TV_STATS_CLUB or the home club of the first game) or, when it is not set, from 1000 synthetic nine-inning games
// of the club "Home" written to a scratch directory. With "--write-games DIR
// [COUNT]" the program only writes the synthetic games (for stats_vs_cat.sh) and exits.

#include "SyntheticSeason.h"

#include "files/GameFileSource.h"
#include "model/PlayState.h"
#include "stats/Stat.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace tallyvane;
using namespace tallyvane::bench;

namespace {

// Reading every file whole into one reused buffer: what "cat" does, without the process.
void BM_ReadFiles(benchmark::State& state)
{
    std::vector<char> buffer(1 << 22);
    for (auto _ : state) {
        std::size_t total = 0;
        for (const std::string& path : files().paths) {
            std::FILE* f = std::fopen(path.c_str(), "rb");
            if (!f)
                continue;
            std::size_t got;
            while ((got = std::fread(buffer.data(), 1, buffer.size(), f)) > 0)
                total += got;
            std::fclose(f);
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * files().bytes));
    state.counters["games"] = static_cast<double>(files().paths.size());
}
BENCHMARK(BM_ReadFiles)->Unit(benchmark::kMillisecond);

void statsOverFiles(benchmark::State& state, bool allTeams, StatSide side)
{
    StatsQuery query;
    query.club = files().club;
    query.allTeams = allTeams;
    query.side = side;
    GameFileSource games(files().paths);
    Stat stat;
    for (auto _ : state) {
        stat = ComputeStats(games, query);
        benchmark::DoNotOptimize(stat.batters.data());
    }
    if (!stat.fileErrors.empty())
        state.SkipWithError(stat.fileErrors.front().c_str());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * files().bytes));
    state.counters["games"] = static_cast<double>(files().paths.size());
}

void BM_StatsOverFiles(benchmark::State& state)
{
    statsOverFiles(state, false, StatSide::Own);
}
BENCHMARK(BM_StatsOverFiles)->Unit(benchmark::kMillisecond);

void BM_StatsOverFilesAllTeams(benchmark::State& state)
{
    statsOverFiles(state, true, StatSide::Own);
}
BENCHMARK(BM_StatsOverFilesAllTeams)->Unit(benchmark::kMillisecond);

// The Statistics window's refresh while a game is scored: the working at-bat stored, the club's records, its
// opponents' records and the combined table, on a nine-inning game in memory.
void BM_RefreshGameInMemory(benchmark::State& state)
{
    Game game = syntheticGame(0);
    const AT_BAT working = game.innings[8].bottom.atBats.back();
    game.currentInning = 8;
    game.topHalf = 0;
    game.currentAtBat = static_cast<int32_t>(game.innings[8].bottom.atBats.size() - 1);
    StatsQuery query;
    query.club = kClub;
    for (auto _ : state) {
        const Game withWorking = WithWorkingAtBat(game, working);
        GamesInMemory games(withWorking);
        const StatsTabs tabs = ComputeStatsTabs(games, query);
        benchmark::DoNotOptimize(tabs.combined.batters.data());
    }
}
BENCHMARK(BM_RefreshGameInMemory)->Unit(benchmark::kMicrosecond);

// The box score's part: each club's own side over the game in memory.
void BM_BoxScoreStatsOfOneGame(benchmark::State& state)
{
    Game game = syntheticGame(1);
    const Settings settings;
    for (auto _ : state) {
        const Stat visitors = ComputeClubStats(game, textOf(game.visitors.name), settings);
        const Stat home = ComputeClubStats(game, textOf(game.home.name), settings);
        benchmark::DoNotOptimize(home.batters.data());
        benchmark::DoNotOptimize(visitors.batters.data());
    }
}
BENCHMARK(BM_BoxScoreStatsOfOneGame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::string(argv[1]) == "--write-games")
        return writeGames(argv[2], argc >= 4 ? std::atoi(argv[3]) : 1000) ? 0 : 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
