// Box scores in batch (1000 simulated nine-inning games, all three forms) and the refresh of the box score of a
// game being scored (statistics of the game in memory plus the text, narrative and live page).

#include "files/GameFile.h"
#include "files/Settings.h"
#include "model/PlayState.h"
#include "reports/BoxScoreReport.h"
#include "scoring/GameSimulator.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace tallyvane;

namespace {

constexpr int kGames = 1000;
const PageTime kWritten{2026, 7, 3, 9, 5, 7};

const std::vector<std::unique_ptr<Game>>& simulatedGames()
{
    static const std::vector<std::unique_ptr<Game>> games = [] {
        std::vector<std::unique_ptr<Game>> list;
        const Settings settings;
        for (int seed = 1; seed <= kGames; ++seed)
            list.push_back(std::make_unique<Game>(SimulateGame(static_cast<uint64_t>(seed), settings)));
        return list;
    }();
    return games;
}

// A scratch directory removed when the benchmark ends.
struct ScratchDir
{
    std::filesystem::path path = std::filesystem::temp_directory_path() / "tv-bench-boxscore";
    ScratchDir() { std::filesystem::create_directories(path); }
    ~ScratchDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// The same games as files, as the command line reads them.
const std::vector<std::string>& simulatedGameFiles()
{
    static const ScratchDir scratch;
    static const std::vector<std::string> paths = [] {
        const std::filesystem::path& dir = scratch.path;
        std::vector<std::string> list;
        int n = 0;
        for (const auto& game : simulatedGames()) {
            const std::string path = (dir / ("game" + std::to_string(++n) + ".gam")).string();
            Game copy = *game;
            if (!SaveGame(copy, path))
                throw std::runtime_error("cannot write " + path);
            list.push_back(path);
        }
        return list;
    }();
    return paths;
}

std::size_t allForms(const BoxScoreReport& report, const Settings& settings, std::string& page)
{
    std::size_t bytes = 0;
    for (const BoxScoreForm form : {BoxScoreForm::Text, BoxScoreForm::Html, BoxScoreForm::Csv}) {
        page.clear();
        WriteBoxScorePage(page, report, form, settings, PageMode{}, kWritten);
        bytes += page.size();
    }
    return bytes;
}

// Games in memory: statistics of both clubs, the text and the three forms, per game.
void BM_BoxScoresOfGamesInMemory(benchmark::State& state)
{
    const auto& games = simulatedGames();
    const Settings settings;
    BoxScoreReport report;
    std::string page;
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const auto& game : games) {
            report.build(*game, settings);
            bytes += allForms(report, settings, page);
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * kGames);
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_BoxScoresOfGamesInMemory)->Unit(benchmark::kMillisecond);

// What `tallyvane-cli boxscore` does per game, less the writing: load the file, build, all three forms.
void BM_BoxScoresOfGameFiles(benchmark::State& state)
{
    const auto& paths = simulatedGameFiles();
    const Settings settings;
    BoxScoreReport report;
    std::string page;
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const std::string& path : paths) {
            auto game = std::make_unique<Game>();
            if (!LoadGame(*game, path)) {
                state.SkipWithError(("cannot read " + path).c_str());
                return;
            }
            report.build(*game, settings);
            bytes += allForms(report, settings, page);
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * kGames);
}
BENCHMARK(BM_BoxScoresOfGameFiles)->Unit(benchmark::kMillisecond);

// The reading alone, to tell the file reader's share from the box score's.
void BM_LoadGameFilesOnly(benchmark::State& state)
{
    const auto& paths = simulatedGameFiles();
    for (auto _ : state) {
        for (const std::string& path : paths) {
            auto game = std::make_unique<Game>();
            benchmark::DoNotOptimize(LoadGame(*game, path).ok);
        }
    }
    state.SetItemsProcessed(state.iterations() * kGames);
}
BENCHMARK(BM_LoadGameFilesOnly)->Unit(benchmark::kMillisecond);

// One refresh while scoring: the working at-bat stored, both clubs' statistics, the text and the live page.
void BM_RefreshWhileScoring(benchmark::State& state)
{
    Game game = *simulatedGames().front();
    // Scoring stands at the last at-bat of the game; the panel's copy of it is the working at-bat.
    int inning = kMaxInnings - 1;
    while (inning > 0 && game.innings[inning].top.atBats.empty())
        --inning;
    const bool top = game.innings[inning].bottom.atBats.empty();
    const HALF_INNING& half = game.half(inning, top);
    game.currentInning = inning;
    game.topHalf = top ? 1 : 0;
    game.currentAtBat = static_cast<int32_t>(half.atBats.size()) - 1;
    const AT_BAT working = half.atBats.back();
    Settings settings;
    const PageMode live{true, liveRefreshPeriod(settings, 2)};
    BoxScoreReport report;
    std::string page;
    for (auto _ : state) {
        report.build(WithWorkingAtBat(game, working), settings);
        page.clear();
        WriteBoxScorePage(page, report, BoxScoreForm::Html, settings, live, kWritten);
        benchmark::DoNotOptimize(page.data());
    }
    state.counters["innings"] = report.inningCount();
    state.counters["lines"] = static_cast<double>(report.lines().size());
}
BENCHMARK(BM_RefreshWhileScoring)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
