// Printing: tallyvane-cli print game of a nine-inning and a forty-inning game, both sides, to a PDF, start-up
// included; and the scorecard pages alone (pagination and painting) into a PDF writer in memory.

#include "ScorecardFixtures.h"

#include "files/GameFile.h"
#include "print/ScorecardPrintJob.h"
#include "render/DiagramFonts.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace tallyvane {
namespace {

std::unique_ptr<Game> gameOf(int innings)
{
    // Nine innings takes the shared scorecard fixture; any other count builds a synthetic game
    // with that many innings.
    return innings == 9 ? testing::scorecardGame()
                        : std::make_unique<Game>(testing::SyntheticGame(11, "Owls", "Herons").build(innings));
}

void BM_CliPrintGameBothSides(benchmark::State& state)
{
    QTemporaryDir dir;
    const auto game = gameOf(static_cast<int>(state.range(0)));
    const QString path = dir.filePath(QStringLiteral("game.gam"));
    // The game file is written once into the temporary directory, and every iteration prints that
    // same file to the same PDF path.
    SaveGame(*game, path.toStdString());
    const QString out = dir.filePath(QStringLiteral("card.pdf"));
    for (auto _ : state) {
        QProcess process;
        process.start(QStringLiteral(TV_CLI_PATH),
                      {QStringLiteral("print"), QStringLiteral("game"), path, QStringLiteral("--side"),
                       QStringLiteral("both"), QStringLiteral("--out"), out});
        // Each run may take up to 30000 ms; a timeout or a non-zero exit stops the benchmark
        // rather than timing further runs.
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            state.SkipWithError("tallyvane-cli print game failed");
            break;
        }
    }
}
// Real time, because the work happens in a child process, whose CPU time is not counted as this
// process's.
BENCHMARK(BM_CliPrintGameBothSides)->Arg(9)->Arg(40)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ScorecardPagesToPdf(benchmark::State& state)
{
    const auto game = gameOf(static_cast<int>(state.range(0)));
    ScorecardPrintInput input{*game, {}, {}, {}, Qt::blue, QDate(2026, 6, 1)};
    input.options.side = PrintSide::Both;
    // The job is built once, so each iteration times only pagination and painting into a fresh
    // in-memory buffer, at 300 dpi on Letter pages.
    const ScorecardPrintJob job(std::move(input));
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(300);
        pdf.setPageSize(QPageSize(QPageSize::Letter));
        QString error;
        printJob(job, pdf, error);
        benchmark::DoNotOptimize(bytes.size());
    }
}
BENCHMARK(BM_ScorecardPagesToPdf)->Arg(9)->Arg(40)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tallyvane

int main(int argc, char** argv)
{
    // Uses offscreen unless the caller already chose a platform, so the run needs no display; the
    // application must exist before the fonts are loaded and pages painted.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    tallyvane::loadDiagramFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
