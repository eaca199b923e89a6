// From a Strike command to the Current Batter panel repainted: the document's command, its one change signal, the
// panel's refresh and a full paint of the panel's picture into an image, in a game whose book holds 40 innings.

#include "ScoredDocument.h"

#include "common/CommandTable.h"
#include "common/GameDocument.h"
#include "scoring/CurrentBatterPanel.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace tallyvane;
using namespace tallyvane::bench;

namespace {

void BM_StrikeToPanelRepainted(benchmark::State& state)
{
    ScoredDocument scored;
    GameDocument& document = scored.document;
    CommandTable commands;
    CurrentBatterPanel panel(document, commands, nullptr);
    panel.resize(static_cast<int>(state.range(0)), static_cast<int>(state.range(0) * 1.4));
    QWidget* picture = panel.picture();
    QImage image(picture->size() * picture->devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        document.run(PanelCommand::Strike);
        picture->render(&image);
        state.PauseTiming();
        document.run(PanelCommand::ClearLast);
        state.ResumeTiming();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["innings_in_book"] = 40;
}
BENCHMARK(BM_StrikeToPanelRepainted)->Arg(360)->Arg(720)->Unit(benchmark::kMicrosecond);

} // namespace
