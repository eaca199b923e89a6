// Painting at-bat diagrams: one scorecard cell (the pane repaints the current cell after every entry and every
// cell on a scroll), and the whole Current Batter panel picture.

#include "render/AtBatDiagram.h"
#include "render/CurrentBatterPicture.h"
#include "render/DiagramFonts.h"

#include "files/Settings.h"
#include "model/Vocabulary.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <vector>

using namespace tallyvane;

namespace {

// A busy mix: a ground out with three fielders and a hit line, a home run with RBIs, a runner out after a steal.
std::vector<AT_BAT> atBats()
{
    // Two strikes and three balls, made the second out. The three fielders fill exactly the first
    // outFielderCount entries, shortstop to second to first, and hitX and hitY place the hit line.
    AT_BAT groundOut = emptyAtBat();
    groundOut.strikes = 2;
    groundOut.balls = 3;
    groundOut.isOut = 1;
    groundOut.outKind = OutKind::GroundOut;
    groundOut.outNumber = 2;
    groundOut.outFielderCount = 3;
    groundOut.outFielders[0].position = pos::ShortStop;
    groundOut.outFielders[1].position = pos::Second;
    groundOut.outFielders[2].position = pos::First;
    groundOut.hitX = 58;
    groundOut.hitY = 66;

    // Reached base 4 on a home run with two RBIs and an earned run scored, and a hit line toward a
    // different spot than the ground out.
    AT_BAT homeRun = emptyAtBat();
    homeRun.reachedBase = 1;
    homeRun.onBaseKind = OnBaseKind::HomeRun;
    homeRun.base = 4;
    homeRun.rbi = 2;
    homeRun.scored = 1;
    homeRun.earned = 1;
    homeRun.hitX = 140;
    homeRun.hitY = 25;

    // On at base 2 after a walk, with a stolen base as the first advance, then the third out
    // caught stealing, catcher to third.
    AT_BAT caught = emptyAtBat();
    caught.reachedBase = 1;
    caught.onBaseKind = OnBaseKind::BaseOnBalls;
    caught.base = 2;
    caught.advanceKinds[0] = AdvanceKind::StolenBase;
    caught.isOut = 1;
    caught.outKind = OutKind::CaughtStealing;
    caught.outNumber = 3;
    caught.outFielderCount = 2;
    caught.outFielders[0].position = pos::Catcher;
    caught.outFielders[1].position = pos::Third;
    // The order fixes the cycle the benchmarks paint: ground out, home run, caught stealing, then
    // again.
    return {groundOut, homeRun, caught};
}

// One painter over one image is kept for every iteration, so only the fill and the diagram are
// timed; BM_CellDiagramFreshPainter times the painter's start as well.
void paintCells(benchmark::State& state, bool drawField)
{
    const std::vector<AT_BAT> list = atBats();
    // The Cell variant of the default settings' style, with only drawField overridden, so the two
    // benchmarks below differ in that one flag.
    AtBatDiagramStyle style = atBatDiagramStyle(Settings(), DiagramVariant::Cell);
    style.drawField = drawField;
    // The image and the cell rectangle have the same 50 x 48 size, so the diagram fills the whole
    // picture.
    QImage image(50, 48, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    const QRectF cell(0, 0, 50, 48);
    std::size_t i = 0;
    for (auto _ : state) {
        // Clearing to white first means each diagram is drawn on a blank cell, as a repaint would,
        // not over the last one.
        painter.fillRect(cell, Qt::white);
        // i++ % 3 gives 0, 1, 2, 0, ..., so the fourth iteration paints the ground out again.
        paintAtBatDiagram(painter, cell, list[i++ % list.size()], style);
    }
    // The painter is ended before the pixels are handed to DoNotOptimize, so the painting cannot
    // be treated as unused.
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
}

void BM_CellDiagram(benchmark::State& state)
{
    paintCells(state, false);
}
BENCHMARK(BM_CellDiagram)->Unit(benchmark::kMicrosecond);

void BM_CellDiagramWithField(benchmark::State& state)
{
    paintCells(state, true);
}
BENCHMARK(BM_CellDiagramWithField)->Unit(benchmark::kMicrosecond);

// A fresh image and painter for each cell, as a one-cell repaint does.
void BM_CellDiagramFreshPainter(benchmark::State& state)
{
    const std::vector<AT_BAT> list = atBats();
    const AtBatDiagramStyle style = atBatDiagramStyle(Settings(), DiagramVariant::Cell);
    QImage image(50, 48, QImage::Format_ARGB32_Premultiplied);
    std::size_t i = 0;
    for (auto _ : state) {
        // Made inside the loop, it is destroyed at the end of each iteration, which ends painting
        // on the image before the next one begins.
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        paintAtBatDiagram(painter, QRectF(0, 0, 50, 48), list[i++ % list.size()], style);
    }
    benchmark::DoNotOptimize(image.constBits());
}
BENCHMARK(BM_CellDiagramFreshPainter)->Unit(benchmark::kMicrosecond);

void BM_PanelPicture(benchmark::State& state)
{
    const std::vector<AT_BAT> list = atBats();
    const AtBatDiagramStyle style = atBatDiagramStyle(Settings(), DiagramVariant::Panel);
    CurrentBatterPictureInput input;
    input.showFielders = true;
    // Names go in keys 1 to 10 as "Player 1" to "Player 10"; key 0 is left unset.
    for (int p = 1; p <= 10; ++p)
        input.fielderNames[p] = QStringLiteral("Player %1").arg(p);
    QImage image(231, 152, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    std::size_t i = 0;
    for (auto _ : state) {
        // Only the at-bat changes between iterations; the fielder names and the style stay the
        // same.
        input.atBat = list[i++ % list.size()];
        painter.fillRect(image.rect(), Qt::white);
        paintCurrentBatterPicture(painter, QRectF(0, 0, 231, 152), input, style);
    }
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
}
BENCHMARK(BM_PanelPicture)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Without a display the offscreen platform is used, but a platform already set in the
    // environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object exists before the fonts are loaded and anything is painted.
    QGuiApplication app(argc, argv);
    loadDiagramFonts();
    benchmark::Initialize(&argc, argv);
    // Flags left over after Initialize has taken its own end the run with status 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
