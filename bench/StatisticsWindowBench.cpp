// The Statistics window's three paths a scorer waits on: opening on a season of 1000 game files (computing the
// three tabs, sorting and filling the table), a click on a column heading, and, while a game of 40 innings is
// scored, a pitch until the table is repainted.

#include "ScoredDocument.h"
#include "SyntheticSeason.h"

#include "common/GameDocument.h"
#include "stats/StatisticsWindow.h"
#include "stats/StatsTableModel.h"

#include <QImage>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace tallyvane;
using namespace tallyvane::bench;

namespace {

QTemporaryDir& programDir()
{
    static QTemporaryDir dir;
    return dir;
}

StatisticsWindowSetup seasonSetup(Settings& settings)
{
    StatisticsWindowSetup setup;
    setup.settings = &settings;
    setup.programDir = programDir().path();
    setup.games = files().paths;
    setup.club = files().club;
    return setup;
}

void BM_OpenOnThousandGames(benchmark::State& state)
{
    Settings settings;
    const StatisticsWindowSetup setup = seasonSetup(settings); // the season is written before the measure
    std::unique_ptr<StatisticsWindow> window;
    for (auto _ : state) {
        window = std::make_unique<StatisticsWindow>(setup);
        benchmark::DoNotOptimize(window->model()->rowCount());
        // The window is destroyed outside the measure.
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    state.counters["games"] = static_cast<double>(files().paths.size());
}
BENCHMARK(BM_OpenOnThousandGames)->Unit(benchmark::kMillisecond);

// Sorting by "HR" one way and back; each click sorts all three tabs and fills the table again.
void BM_HeadingClick(benchmark::State& state)
{
    Settings settings;
    StatisticsWindow window(seasonSetup(settings));
    const int hr = 9;
    for (auto _ : state) {
        window.clickHeading(hr);
        benchmark::DoNotOptimize(window.model()->rowCount());
    }
}
BENCHMARK(BM_HeadingClick)->Unit(benchmark::kMicrosecond);

// A Strike with the window open on the game being scored: the document's change, the recompute of the three tabs
// on the game in memory, the table filled and painted into an image.
void BM_PitchToTableRepainted(benchmark::State& state)
{
    ScoredDocument scored;
    Settings& settings = scored.settings;
    GameDocument& document = scored.document;
    const std::string club = std::string(textOf(document.game().home.name));
    StatisticsWindowSetup setup;
    setup.settings = &settings;
    setup.programDir = programDir().path();
    setup.document = &document;
    setup.club = club;
    StatisticsWindow window(setup);
    window.resize(1000, 460);
    QTableView* table = window.table();
    QImage image(table->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        document.run(PanelCommand::Strike);
        table->render(&image);
        state.PauseTiming();
        document.run(PanelCommand::ClearLast);
        state.ResumeTiming();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["innings_in_book"] = 40;
}
BENCHMARK(BM_PitchToTableRepainted)->Unit(benchmark::kMicrosecond);

} // namespace
