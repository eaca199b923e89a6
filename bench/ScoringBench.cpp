// The scoring model command by command: a simulated nine-inning game replayed through a fresh session, single
// pitch commands on a working at-bat, and the simulator's games per second.

#include "QuietScorer.h"

#include "scoring/GameSimulator.h"
#include "scoring/ScoringSession.h"

#include <benchmark/benchmark.h>

#include <cstdint>

using namespace tallyvane;
using namespace tallyvane::bench;

namespace {

const SimulationScript& recordedGame()
{
    static const SimulationScript script = [] {
        SimulationScript s;
        SimulateGame(1, Settings{}, {}, nullptr, &s);
        return s;
    }();
    return script;
}

// Replays a whole game; the per-command counter is the mean cost of one panel command with its dialogs.
void BM_ReplayGameCommandByCommand(benchmark::State& state)
{
    const SimulationScript& script = recordedGame();
    const auto commands = static_cast<double>(script.commandCount());
    for (auto _ : state) {
        Game game = ReplayGame(script);
        benchmark::DoNotOptimize(game.homeRuns);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(script.commandCount()));
    state.counters["commands"] = commands;
    state.counters["per_command"] =
        benchmark::Counter(commands, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReplayGameCommandByCommand)->Unit(benchmark::kMillisecond);

// Ball, strike, foul and their undo on the working at-bat: the cost of one pitch entry.
void BM_PitchCommand(benchmark::State& state)
{
    QuietScorer scorer;
    Settings settings;
    settings.recordHitToData = false;
    ScoringSession session(simulatedGameSetup(1), settings, scorer);
    for (auto _ : state) {
        session.ball();
        session.strike();
        session.foul();
        session.clearLast();
        session.clearLast();
        session.clearLast();
        benchmark::DoNotOptimize(session.atBat().pitchCount);
    }
    state.SetItemsProcessed(state.iterations() * 6);
    state.counters["per_command"] =
        benchmark::Counter(6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PitchCommand);

// Whole simulated games with the random scorer and the invariant checks after every command.
void BM_SimulateGame(benchmark::State& state)
{
    uint64_t seed = 1;
    for (auto _ : state) {
        Game game = SimulateGame(seed++, Settings{});
        benchmark::DoNotOptimize(game.visitorRuns);
    }
    state.counters["games_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulateGame)->Unit(benchmark::kMillisecond);

// The same with pinch hitters and runners, relievers, a designated hitter, courtesy runners and notes, whose
// record checks walk every lineup of the game.
void BM_SimulateRealGame(benchmark::State& state)
{
    uint64_t seed = 1;
    for (auto _ : state) {
        Game game = SimulateGame(seed++, Settings{}, SimulationOptions::realGames());
        benchmark::DoNotOptimize(game.visitorRuns);
    }
    state.counters["games_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulateRealGame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
