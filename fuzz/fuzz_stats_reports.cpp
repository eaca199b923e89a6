// Any bytes as a game file for the statistics and the reports. The light statistics reader must accept exactly
// what the full game reader accepts; every accepted game then goes through the box score in all three forms, the
// play-by-play and the statistics (in memory and through the light reader from a file, which must agree).
#include "files/GameFile.h"
#include "files/GameFileSource.h"
#include "files/GameScan.h"
#include "reports/BoxScoreReport.h"
#include "reports/HtmlStyle.h"
#include "reports/PlayByPlay.h"
#include "stats/Stat.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <unistd.h>

using namespace tallyvane;

namespace {

const std::string& scratchPath()
{
    // The process id in the name keeps parallel fuzzing processes from sharing one file; it is
    // built once and then reused.
    static const std::string path = "/tmp/fuzz_stats_reports-" + std::to_string(::getpid()) + ".gam";
    return path;
}

void check(bool condition, const char* what)
{
    // The reason goes to stderr before the abort, so the crash report says which check failed.
    if (!condition) {
        std::fprintf(stderr, "fuzz_stats_reports: %s\n", what);
        std::abort();
    }
}

// Reads the statistics for one query twice, from a copy in memory and from the same bytes written
// to a file and read by the light reader, and checks that both give the same records and totals.
void computeBoth(const Game& game, std::span<const uint8_t> bytes, const Settings& settings, PitchingSplit pitching,
                 BattingSplit batting, StatSide side)
{
    StatsQuery query = statsQuery(settings);
    // allTeams includes both clubs, so every record in the game is compared.
    query.allTeams = true;
    query.pitchingSplit = pitching;
    query.battingSplit = batting;
    query.side = side;
    // A separate copy, so nothing ComputeStats does to its argument reaches the game that later
    // calls use.
    auto copy = std::make_unique<Game>(game);
    const Stat inMemory = ComputeStats(*copy, query);

    {
        std::ofstream out(scratchPath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    GameFileSource files({scratchPath()});
    const Stat fromFile = ComputeStats(files, query);
    check(fromFile.fileErrors.empty(), "the light reader refused a file the full reader read");
    check(fromFile.batters.size() == inMemory.batters.size() && fromFile.pitchers.size() == inMemory.pitchers.size(),
          "the statistics from the file and from memory have different records");
    // The last batter and the last pitcher records are the ones compared as the team totals.
    const BATTER_STATS& a = fromFile.batters.back();
    const BATTER_STATS& b = inMemory.batters.back();
    check(a.hits == b.hits && a.runs == b.runs && a.rbi == b.rbi && a.putouts == b.putouts && a.assists == b.assists &&
              a.errors == b.errors && a.plateAppearances == b.plateAppearances,
          "the team totals from the file and from memory differ");
    check(fromFile.pitchers.back().outs == inMemory.pitchers.back().outs, "the pitchers' outs differ");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    auto game = std::make_unique<Game>();
    // The full reader's verdict decides whether the reports and statistics below run at all.
    const bool full = static_cast<bool>(readGameBytes(bytes, *game, "fuzz.gam"));
    // The light reader reads version 2.0 files only; statistics hand older ones to the full reader's conversion.
    GameScan scan;
    // Both readers are compared only on version 2.0 bytes; other files are checked with the full
    // reader alone.
    if (scan.isVersion2(bytes)) {
        const bool light = static_cast<bool>(scan.scan(bytes, "fuzz.gam"));
        check(full == light, "the light and the full reader disagree about a file");
    }
    if (!full)
        return 0;

    const Settings settings;
    // Each of the three forms is built from its own copy of the game.
    for (BoxScoreForm form : {BoxScoreForm::Text, BoxScoreForm::Html, BoxScoreForm::Csv}) {
        auto copy = std::make_unique<Game>(*game);
        BoxScoreReport report;
        report.build(*copy, settings);
        std::string page;
        WriteBoxScorePage(page, report, form, settings, PageMode{form == BoxScoreForm::Html, 30}, PageTime{});
    }
    // Every at-bat of both halves of every inning is described. The text is discarded, so only a
    // crash or a sanitizer report counts.
    for (const INNING& inning : game->innings)
        for (const HALF_INNING* half : {&inning.top, &inning.bottom})
            for (const AT_BAT& atBat : half->atBats)
                DescribeAtBat(atBat);
    {
        auto copy = std::make_unique<Game>(*game);
        std::vector<std::string> lines;
        WritePlayByPlay(*copy, kMaxInnings, lines);
    }
    // Two query combinations: the own side with no splits, and the opponents' side with the
    // left-handed pitching and right-handed batting splits.
    computeBoth(*game, bytes, settings, PitchingSplit::VsAll, BattingSplit::VsAll, StatSide::Own);
    computeBoth(*game, bytes, settings, PitchingSplit::VsLeftHanded, BattingSplit::VsRightHanded, StatSide::Opponents);
    return 0;
}
