// From a Strike command to the Current Batter panel repainted: the document's command, its one change signal, the
// panel's refresh and a full paint of the panel's picture into an image, in a game whose book holds 40 innings.

#include "common/CommandTable.h"
#include "common/GameDocument.h"
#include "files/Settings.h"
#include "scoring/CurrentBatterPanel.h"
#include "scoring/GameSimulator.h"
#include "scoring/ScorerDialogs.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace tallyvane;

namespace {

class QuietScorer : public ScorerDialogs
{
public:
    std::function<void(bool)> onRefresh;
    Answer show(const Message&) override { return Answer::No; }
    void playSound(int) override {}
    OnBaseKind chooseOnBase(const AT_BAT&) override { return OnBaseKind::None; }
    OutKind chooseBatterOut(const AT_BAT&) override { return OutKind::None; }
    OutKind chooseRunnerOut(const AT_BAT&) override { return OutKind::None; }
    AdvanceKind chooseRunnerAdvance(const AT_BAT&) override { return AdvanceKind::None; }
    int runnerDestination(const RunnerPrompt&) override { return 0; }
    std::vector<int> enterFielders(FieldersMode, const std::vector<int>&) override { return {}; }
    ErrorKind chooseErrorType() override { return ErrorKind::None; }
    std::optional<std::vector<int>> chooseOutRunners(const std::string&, const std::vector<std::string>&) override
    {
        return std::nullopt;
    }
    bool pitchData(AT_BAT&, const Game&, bool, bool) override { return true; }
    void refresh(bool moved) override { onRefresh(moved); }
};

// A game of 40 simulated innings (tied games go on), played on at its last half.
Game fortyInningGame()
{
    Settings settings;
    settings.inningsPerGame = 40;
    Game game = SimulateGame(11, settings);
    game.currentInning = 39;
    game.topHalf = 0;
    game.currentAtBat = static_cast<int>(game.currentHalf().atBats.size());
    game.currentBattingSpot = 1;
    return game;
}

void BM_StrikeToPanelRepainted(benchmark::State& state)
{
    Settings settings;
    settings.recordPitchData = false;
    settings.recordHitToData = false;
    settings.soundIsOn = false;
    QuietScorer scorer;
    GameDocument document(settings);
    scorer.onRefresh = [&document](bool moved) { document.sessionRefreshed(moved); };
    document.open(fortyInningGame(), scorer);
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

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
