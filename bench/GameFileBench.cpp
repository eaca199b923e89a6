// Loading and saving game files against copying the same bytes in memory.

#include "files/GameFile.h"
#include "files/SaveFile.h"
#include "model/Records.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

using namespace tallyvane;

namespace {

// Builds an active player; the game below gives batting order 0 to the players outside the first
// nine.
PLAYER player(const std::string& name, int uniform, int position, int order)
{
    PLAYER p;
    setText(p.name, name);
    p.uniform = uniform;
    p.position = position;
    p.battingOrder = order;
    p.active = 1;
    return p;
}

// A game with full lineups in every inning and about five at-bats a half, each with pitches and actions.
Game fullGame(int innings)
{
    Game game;
    // Twelve players a side: positions cycle 1 to 9, so players 9 to 11 repeat positions 1 to 3;
    // the first nine bat 1 to 9, the last three get order 0; home uniforms start at 20.
    for (int i = 0; i < 12; ++i) {
        game.visitors.players.push_back(player("Visitor " + std::to_string(i), i, i % 9 + 1, i < 9 ? i + 1 : 0));
        game.home.players.push_back(player("Home " + std::to_string(i), i + 20, i % 9 + 1, i < 9 ? i + 1 : 0));
    }
    game.visitors.battersInLineup = game.home.battersInLineup = 9;
    // spot is not reset between halves or innings, so batters keep cycling through lineup indexes
    // 0 to 8: the first top half uses 0 to 4 and the first bottom half 5, 6, 7, 8, 0.
    int spot = 0;
    for (int inning = 0; inning < innings; ++inning) {
        for (bool top : {true, false}) {
            HALF_INNING& half = game.half(inning, top);
            half.battingLineup = game.battingTeam(top).players;
            half.fieldingLineup = game.fieldingTeam(top).players;
            for (int n = 0; n < 5; ++n) {
                AT_BAT ab = emptyAtBat();
                ab.batter = ab.runner = half.battingLineup[static_cast<std::size_t>(spot++ % 9)];
                ab.pitchers[0].pitcher = half.fieldingLineup[0];
                // Five pitches at 80.5 with kinds 0 to 4 and actions 1, 2, 3, 1, 2; the sixth
                // action, 5, is the one lastAction points at.
                for (int p = 0; p < 5; ++p) {
                    ab.pitches[p].inUse = 1;
                    ab.pitches[p].kind = p % 12;
                    ab.pitches[p].speed = 80.5f;
                    ab.actions[p] = 1 + p % 3;
                }
                ab.actions[5] = 5;
                ab.lastAction = 5;
                // Only the first three of the five at-bats are marked out, so a nine-inning game
                // holds 90 at-bats and a forty-inning one 400.
                ab.isOut = n < 3;
                ab.outKind = OutKind::GroundOut;
                half.atBats.push_back(ab);
            }
        }
    }
    return game;
}

void copyBytes(benchmark::State& state, int innings)
{
    // The bytes are produced once and the target is sized beforehand, so only the memcpy is timed;
    // ClobberMemory makes the copy count as written memory.
    const std::string bytes = gameBytes(fullGame(innings));
    std::vector<char> target(bytes.size());
    for (auto _ : state) {
        std::memcpy(target.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

// What any loader must do at least: copy the bytes into memory of its own.
void copyBytesFresh(benchmark::State& state, int innings)
{
    // Unlike copyBytes, every iteration allocates a new string, so the allocation is part of the
    // floor measured here.
    const std::string bytes = gameBytes(fullGame(innings));
    for (auto _ : state) {
        std::string copy(bytes);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

// Times building and dropping an empty Game alone, a cost that every load below also pays before
// it reads a byte.
void emptyGame(benchmark::State& state)
{
    for (auto _ : state) {
        Game game;
        benchmark::DoNotOptimize(game.innings.data());
    }
}

void loadFromMemory(benchmark::State& state, int innings)
{
    // The buffer is serialized once and only parsed in the loop, so the gap to loadFromFile is the
    // file reading.
    const std::string bytes = gameBytes(fullGame(innings));
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    for (auto _ : state) {
        Game game;
        FileResult r = readGameBytes({data, bytes.size()}, game, "bench.gam");
        if (!r)
            state.SkipWithError(r.error.c_str());
        benchmark::DoNotOptimize(game.innings.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void loadFromFile(benchmark::State& state, int innings)
{
    // The file is written once before the loop and every iteration loads that same path; the bytes
    // counted are its size on disk.
    const auto path = (std::filesystem::temp_directory_path() / "tallyvane-bench-load.gam").string();
    Game source = fullGame(innings);
    if (!SaveGame(source, path)) {
        state.SkipWithError("cannot write the game file");
        return;
    }
    const auto size = std::filesystem::file_size(path);
    for (auto _ : state) {
        Game game;
        FileResult r = LoadGame(game, path);
        if (!r)
            state.SkipWithError(r.error.c_str());
        benchmark::DoNotOptimize(game.innings.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
    std::filesystem::remove(path);
}

// Reading the same file's bytes without looking at them.
void readFileBytes(benchmark::State& state, int innings)
{
    // Same setup as loadFromFile, so its time minus this one's gives the parsing share of a load.
    const auto path = (std::filesystem::temp_directory_path() / "tallyvane-bench-read.gam").string();
    Game source = fullGame(innings);
    if (!SaveGame(source, path)) {
        state.SkipWithError("cannot write the game file");
        return;
    }
    const auto size = std::filesystem::file_size(path);
    for (auto _ : state) {
        std::string data;
        FileResult r = readWholeFile(path, data);
        if (!r)
            state.SkipWithError(r.error.c_str());
        benchmark::DoNotOptimize(data.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
    std::filesystem::remove(path);
}

void serialize(benchmark::State& state, int innings)
{
    // Serializes to memory only, without touching the disk; no byte count is reported for it.
    const Game game = fullGame(innings);
    for (auto _ : state) {
        std::string bytes = gameBytes(game);
        benchmark::DoNotOptimize(bytes.data());
    }
}

// A real save: temporary file, flush to disk, rename.
void saveToFile(benchmark::State& state, int innings)
{
    const auto path = (std::filesystem::temp_directory_path() / "tallyvane-bench-save.gam").string();
    Game game = fullGame(innings);
    // Every iteration saves over the same path, replacing the file the previous iteration left.
    for (auto _ : state) {
        FileResult r = SaveGame(game, path);
        if (!r)
            state.SkipWithError(r.error.c_str());
    }
    std::filesystem::remove(path);
}

} // namespace

// Each measure is registered at 9 and at 40 innings; only the saves report in milliseconds, since
// each one goes to disk.
BENCHMARK(emptyGame);
BENCHMARK_CAPTURE(copyBytes, nine_innings, 9);
BENCHMARK_CAPTURE(copyBytesFresh, nine_innings, 9);
BENCHMARK_CAPTURE(loadFromMemory, nine_innings, 9);
BENCHMARK_CAPTURE(readFileBytes, nine_innings, 9);
BENCHMARK_CAPTURE(loadFromFile, nine_innings, 9);
BENCHMARK_CAPTURE(serialize, nine_innings, 9);
BENCHMARK_CAPTURE(saveToFile, nine_innings, 9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(copyBytes, forty_innings, 40);
BENCHMARK_CAPTURE(copyBytesFresh, forty_innings, 40);
BENCHMARK_CAPTURE(loadFromMemory, forty_innings, 40);
BENCHMARK_CAPTURE(readFileBytes, forty_innings, 40);
BENCHMARK_CAPTURE(loadFromFile, forty_innings, 40);
BENCHMARK_CAPTURE(serialize, forty_innings, 40);
BENCHMARK_CAPTURE(saveToFile, forty_innings, 40)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
