// A pitch while the box score, the spray chart and the pitching plots are open on the game being scored, a game of
// 40 innings: the document's change, each window's rebuild, and each one's picture painted into an image.

#include "ScoredDocument.h"

#include "boxscore/BoxScoreWindow.h"
#include "common/GameDocument.h"
#include "plots/PitchingPlotsWindow.h"
#include "plots/SprayChartWindow.h"

#include <QImage>
#include <QListWidget>

#include <benchmark/benchmark.h>

using namespace tallyvane;
using namespace tallyvane::bench;

namespace {

void BM_PitchToThreeWindowsRepainted(benchmark::State& state)
{
    ScoredDocument scored;
    Settings& settings = scored.settings;
    GameDocument& document = scored.document;
    BoxScoreWindowSetup boxSetup;
    boxSetup.settings = &settings;
    boxSetup.document = &document;
    BoxScoreWindow box(boxSetup);
    PlotWindowSetup plotSetup;
    plotSetup.settings = &settings;
    plotSetup.document = &document;
    SprayChartWindow spray(plotSetup);
    PitchingPlotsWindow plots(plotSetup);
    box.resize(box.width(), 600);
    spray.resize(900, 420);
    plots.resize(620, 480);
    QWidget* pictures[] = {box.lines(), spray.chart(), plots.plot()};
    QImage images[3];
    for (int i = 0; i < 3; ++i)
        images[i] = QImage(pictures[i]->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        document.run(PanelCommand::Strike);
        for (int i = 0; i < 3; ++i)
            pictures[i]->render(&images[i]);
        state.PauseTiming();
        document.run(PanelCommand::ClearLast);
        state.ResumeTiming();
        benchmark::DoNotOptimize(images[0].constBits());
    }
    state.counters["box_score_lines"] = box.lines()->count();
    state.counters["innings_in_book"] = 40;
}
BENCHMARK(BM_PitchToThreeWindowsRepainted)->Unit(benchmark::kMicrosecond);

} // namespace
