// Opening a version 1.7 game (conversion and the replay of its substitutions) against opening the same game once
// it is saved as version 2.0. The aim: the old file within three times the new one.

#include "files/GameFile.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

using namespace tallyvane;

namespace {

// The old layout written out here, byte by byte.
class OldWriter
{
public:
    // Appends the low byte and then the high byte, so 0x1234 becomes 34 12; anything above the low
    // 16 bits of v is dropped.
    void i16(int v)
    {
        m_data += static_cast<char>(v & 0xFF);
        m_data += static_cast<char>((v >> 8) & 0xFF);
    }
    // Cuts s to width - 1 characters and pads with NUL to exactly width bytes, so every field ends
    // in at least one NUL: "Coach" at 25 gives 5 characters and 20 NULs.
    void text(const std::string& s, std::size_t width)
    {
        std::string field = s.substr(0, width - 1);
        field.resize(width, '\0');
        m_data += field;
    }
    void zeros(std::size_t n) { m_data.append(n, '\0'); }
    // A player record is a 25-byte name followed by five 16-bit values, 35 bytes in all.
    void player(const std::string& name, int uniform, int position, int order, int inning = 0, int top = 1)
    {
        text(name, 25);
        for (int v : {uniform, position, order, inning, top})
            i16(v);
    }
    const std::string& data() const { return m_data; }

private:
    std::string m_data;
};

std::string name(const char* team, int i)
{
    return std::string(team) + " " + std::to_string(i);
}

// A team block is an 80-byte path, three 25-byte names and four values with the player count last,
// then one record per player: the first nine with orders 1 to 9, the rest with 0.
void team(OldWriter& w, const char* teamName, int players)
{
    w.text(std::string("A:\\") + teamName + ".TEM", 80);
    w.text(teamName, 25);
    w.text("Coach", 25);
    w.text("Manager", 25);
    for (int v : {0, 9, 0, players})
        w.i16(v);
    for (int i = 0; i < players; ++i)
        w.player(name(teamName, i), i, i % 9 + 1, i < 9 ? i + 1 : 0);
}

void atBat(OldWriter& w, const std::string& batter, int spot, const std::string& pitcher, int inning, int n)
{
    // The batter, the pitcher and the batter again as full player records, then thirteen values
    // that differ between outs and at-bats not out.
    w.player(batter, spot, spot, spot);
    w.player(pitcher, 1, 1, 0);
    w.player(batter, spot, spot, spot);
    const bool out = n < 3;
    for (int v : {2, 1, 5, out ? 0 : 1, out ? 0 : 1, out ? 0 : 1, 0, out ? 1 : 0, out ? 3 : 0, 0, 0, out ? n + 1 : 0,
                  out ? 2 : 0})
        w.i16(v);
    // Three lists of four entries; only the first two entries of the first list carry a value and
    // a name (6, then 3), and only for outs; the first list alone is followed by one more value.
    for (int list = 0; list < 3; ++list) {
        for (int f = 0; f < 4; ++f) {
            w.i16(f < 2 && list == 0 && out ? 6 - f * 3 : 0);
            w.text(f < 2 && list == 0 && out ? "Fielder" : "", 25);
        }
        if (list == 0)
            w.i16(0); // play fielder count
    }
    w.zeros(6); // advance kinds
    w.i16(inning);
    w.zeros(4);
    for (int v : {100, 50, 4})
        w.i16(v);
    // Twenty-five action values: the first five are 1, 2, 3, 1, 2 and the rest are zero.
    for (int a = 0; a < 25; ++a)
        w.i16(a < 5 ? 1 + a % 3 : 0);
}

// Nine innings, five at-bats a half, twelve players a side of whom nine start, two substitutes per team.
std::string oldGame()
{
    OldWriter w;
    for (const char* text : {"Old Park", "Ump", "Ump", "Ump", "Ump", "Herons"})
        w.text(text, 25);
    w.text("Otters", 29);
    w.i16(1997);
    w.i16(14 | (6 << 8)); // day, then month
    for (int v : {30, 19, 0, 0})
        w.i16(v);
    w.zeros(4);
    team(w, "Herons", 12);
    team(w, "Otters", 12);
    w.i16(1);
    w.zeros(214 + 40 * 32 + 2);
    // The first two values, 45 each, equal the at-bat records each side's loop below writes: nine
    // innings of five.
    for (int v : {9 * 5, 9 * 5, 0, 0})
        w.i16(v);
    // All the top halves are written before all the bottom halves; the five extra player records
    // follow only the top halves.
    for (bool top : {true, false}) {
        for (int inning = 0; inning < 9; ++inning)
            for (int n = 0; n < 5; ++n) {
                // Over a side's 45 at-bats spot cycles 0 to 8; inning 1 with n 2 gives (5 + 2) % 9
                // = 7, written with number 8.
                const int spot = (inning * 5 + n) % 9;
                atBat(w, name(top ? "Otters" : "Herons", spot), spot + 1, name(top ? "Herons" : "Otters", 0), inning,
                      n);
            }
        if (top) {
            w.player("Work", 0, 1, 0);
            w.player("Work", 0, 1, 0);
            for (int p = 0; p < 3; ++p)
                w.player(name("Herons", 0), 0, 1, 0);
        }
    }
    // Each team closes with a count of 11 and eleven records: nine starters in orders 1 to 9 and
    // two more carrying inning values 4 and 7, whose last value is 1 for Otters and 0 for Herons.
    for (const char* teamName : {"Herons", "Otters"}) {
        w.i16(11);
        for (int i = 0; i < 9; ++i)
            w.player(name(teamName, i), i, i % 9 + 1, i + 1);
        w.player(name(teamName, 9), 9, 1, 1, 4, teamName[0] == 'O' ? 1 : 0);
        w.player(name(teamName, 10), 10, 7, 5, 7, teamName[0] == 'O' ? 1 : 0);
    }
    return w.data();
}

std::span<const uint8_t> bytesOf(const std::string& data)
{
    return {reinterpret_cast<const uint8_t*>(data.data()), data.size()};
}

void open(benchmark::State& state, const std::string& bytes)
{
    // Shared timed loop: a fresh Game each iteration, parsed from memory, so neither benchmark
    // pays for file reading.
    for (auto _ : state) {
        Game game;
        if (FileResult r = readGameBytes(bytesOf(bytes), game, "bench.gam"); !r)
            state.SkipWithError(r.error.c_str());
        benchmark::DoNotOptimize(game.innings.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void BM_OpenVersion17Game(benchmark::State& state)
{
    open(state, oldGame());
}

void BM_OpenSameGameAsVersion2(benchmark::State& state)
{
    Game converted;
    // Conversion is done once, outside the timing, and gameBytes writes the result in the new
    // layout, so both benchmarks open the same game; a failed conversion skips the benchmark.
    if (FileResult r = readGameBytes(bytesOf(oldGame()), converted, "bench.gam"); !r) {
        state.SkipWithError(r.error.c_str());
        return;
    }
    open(state, gameBytes(converted));
}

} // namespace

// Both report in microseconds, so the two timings can be compared directly against the three-times
// aim.
BENCHMARK(BM_OpenVersion17Game)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenSameGameAsVersion2)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
