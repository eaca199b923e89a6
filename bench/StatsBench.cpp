// Statistics over many game files against reading the same files, and the refresh of one game in memory.
//
// The games come from TV_STATS_GAMES_DIR (every .gam file in it, for example the simulator's output; the club is
// TV_STATS_CLUB or the home club of the first game) or, when it is not set, from 1000 synthetic nine-inning games
// of the club "Home" written to a scratch directory. With "--write-games DIR
// [COUNT]" the program only writes the synthetic games (for stats_vs_cat.sh) and exits.

#include "model/PlayState.h"
#include "../tests/support/SyntheticGame.h"

#include "files/GameFile.h"
#include "files/GameFileSource.h"
#include "stats/Stat.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

using namespace tallyvane;
namespace fs = std::filesystem;

namespace {

const char* const kClub = "Home"; // the synthetic games' club

// Game i: the club at home in even games, away in odd ones, against one of three opponents.
Game syntheticGame(uint32_t i)
{
    const std::string opponent = "Opponent " + std::to_string(i % 3);
    return i % 2 == 0 ? testing::SyntheticGame(i + 1, kClub, opponent).build()
                      : testing::SyntheticGame(i + 1, opponent, kClub).build();
}

bool writeGames(const fs::path& dir, int count)
{
    fs::create_directories(dir);
    for (int i = 0; i < count; ++i) {
        Game game = syntheticGame(static_cast<uint32_t>(i));
        char name[32];
        std::snprintf(name, sizeof name, "game%04d.gam", i);
        if (!SaveGame(game, (dir / name).string())) {
            std::cerr << "cannot write " << (dir / name) << "\n";
            return false;
        }
    }
    return true;
}

struct GameFiles
{
    std::vector<std::string> paths;
    std::size_t bytes = 0;
    fs::path scratch;
    std::string club = kClub;

    GameFiles()
    {
        if (const char* dir = std::getenv("TV_STATS_GAMES_DIR")) {
            for (const auto& entry : fs::directory_iterator(dir))
                if (entry.path().extension() == ".gam")
                    paths.push_back(entry.path().string());
            std::sort(paths.begin(), paths.end());
            if (paths.size() > kMaxStatGames)
                paths.resize(kMaxStatGames);
            // The club of the one-club runs: TV_STATS_CLUB, else the home club of the first game.
            Game first;
            if (const char* name = std::getenv("TV_STATS_CLUB"))
                club = name;
            else if (!paths.empty() && LoadGame(first, paths.front()))
                club = std::string(textOf(first.home.name));
        } else {
            scratch = fs::temp_directory_path() / ("tv-stats-bench-" + std::to_string(::getpid()));
            writeGames(scratch, 1000);
            for (const auto& entry : fs::directory_iterator(scratch))
                paths.push_back(entry.path().string());
            std::sort(paths.begin(), paths.end());
        }
        for (const std::string& p : paths)
            bytes += fs::file_size(p);
    }
    ~GameFiles()
    {
        if (!scratch.empty()) {
            std::error_code ec;
            fs::remove_all(scratch, ec);
        }
    }
};

GameFiles& files()
{
    static GameFiles instance;
    return instance;
}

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
