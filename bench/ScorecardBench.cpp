// Repainting the scorecard pane after one pitch (the current cell, and the whole visible pane) for a 40-inning
// game on a 1920 x 1080 pane at 100% and 300%, and tallyvane-cli scorecard of a nine-inning game, start-up
// included.

#include "ScorecardFixtures.h"

#include "files/GameFile.h"
#include "files/Settings.h"
#include "render/DiagramFonts.h"
#include "render/ScorecardPainter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tallyvane;

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

std::unique_ptr<Game> fortyInnings()
{
    // The synthetic game is built with 40 innings; index 39 below is the 40th.
    auto game = std::make_unique<Game>(testing::SyntheticGame(11, "Owls", "Herons").build(40));
    game->home.battersInLineup = 9;
    game->visitors.battersInLineup = 9;
    game->currentInning = 39;
    game->topHalf = 1;
    // The last at-bat of the top of the 40th becomes the current one. This needs that half inning
    // to have at least one at-bat.
    game->currentAtBat = static_cast<int>(game->innings[39].top.atBats.size()) - 1;
    game->currentBattingSpot = game->innings[39].top.atBats.back().batter.battingOrder;
    return game;
}

// What the pane does on a pitch: lay the side out again and paint the exposed part (the current cell, or all).
void repaint(benchmark::State& state, bool wholePane)
{
    // The argument is a percentage: Arg(100) gives zoom 1.0 and Arg(300) gives 3.0.
    const double zoom = static_cast<double>(state.range(0)) / 100.0;
    const auto game = fortyInnings();
    // A copy of the current at-bat stands for the at-bat being scored; it is changed each pitch
    // and passed through view.working, so the game itself stays the same.
    AT_BAT working = game->innings[39].top.atBats.back();
    const ScorecardStyle style = scorecardStyle(Settings{});
    QImage pane(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    pane.fill(Qt::white);
    // The layout area in unscaled units: at 300% the 1920 x 1080 pane holds 640 x 360.
    const QSizeF area(kWidth / zoom, kHeight / zoom);
    // Scrolled to the end, as while scoring the 40th.
    const ScorecardLayout first = layoutScorecard(*game, true, playPositionOf(*game));
    // Scrolls right to the last columns: with 45 columns and 12 visible, firstColumn is 33; when
    // every column fits it is 0.
    const int firstColumn = std::max(0, first.columns - visibleColumns(area.width()));
    for (auto _ : state) {
        // Strikes go 0, 1, 2, 0, so each iteration paints a different count.
        working.strikes = (working.strikes + 1) % 3;
        const ScorecardLayout layout = layoutScorecard(*game, true, playPositionOf(*game));
        QPainter painter(&pane);
        // The current cell, widened by 2 on the left and right and 2 below, and by 4 above.
        const QRectF cell = cellRect(*layout.currentCell(), firstColumn, 0).adjusted(-2, -4, 2, 2);
        // The clip is set before the scale, so it is in device pixels and the cell is multiplied
        // by zoom. At 300% a 50-wide cell clips 150 pixels.
        if (!wholePane)
            painter.setClipRect(QRectF(cell.topLeft() * zoom, cell.size() * zoom));
        painter.scale(zoom, zoom);
        AtBatsView view;
        view.game = game.get();
        view.working = &working;
        view.firstColumn = firstColumn;
        paintAtBats(painter, area, layout, view, style);
        // Ending the painter inside the loop keeps all of the painting inside the measured time.
        painter.end();
        benchmark::DoNotOptimize(pane.constBits());
    }
}

void BM_PitchRepaintsCurrentCell(benchmark::State& state)
{
    repaint(state, false);
}
BENCHMARK(BM_PitchRepaintsCurrentCell)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_PitchRepaintsWholePane(benchmark::State& state)
{
    repaint(state, true);
}
BENCHMARK(BM_PitchRepaintsWholePane)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_CliScorecardNineInnings(benchmark::State& state)
{
    // The temporary directory and the saved game are set up once, before the measure.
    QTemporaryDir dir;
    auto game = testing::scorecardGame();
    const QString path = dir.filePath(QStringLiteral("game.gam"));
    SaveGame(*game, path.toStdString());
    const QString out = dir.filePath(QStringLiteral("card.png"));
    for (auto _ : state) {
        // A new process each iteration, so the program's start-up is measured with the scorecard;
        // UseRealTime times wall-clock time, which includes the child process.
        QProcess process;
        process.start(QStringLiteral(TV_CLI_PATH), {QStringLiteral("scorecard"), path, QStringLiteral("--team"),
                                                    QStringLiteral("visitors"), QStringLiteral("--out"), out});
        // A run that takes longer than 30 seconds or exits with a nonzero code marks the benchmark
        // as failed and stops it.
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            state.SkipWithError("tallyvane-cli scorecard failed");
            break;
        }
    }
}
BENCHMARK(BM_CliScorecardNineInnings)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Without a display the offscreen platform is used, but a platform already set in the
    // environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    loadDiagramFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
