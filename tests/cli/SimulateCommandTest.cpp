// tallyvane-cli simulate run as a separate process: the same seed gives the same games, --out writes game
// files the program can load, and bad arguments fail with one line on stderr.

#include "CliProcess.h"

#include "files/GameFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tallyvane::cli::test {
namespace {

// The summary line without its rate, which depends on the machine.
std::string withoutRate(const std::string& out)
{
    // Cuts the output right after "plate appearances", dropping the rate that follows; output
    // without those words is returned whole.
    const std::string end = "plate appearances";
    const auto at = out.find(end);
    return at == std::string::npos ? out : out.substr(0, at + end.size());
}

std::vector<std::string> filesIn(const fs::path& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

int lineCount(const std::string& text)
{
    // Counts newline characters, so one line ending in a newline gives 1, and a last line with no
    // newline is not counted.
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(SimulateCommand, TheSameSeedGivesTheSameOutputAndTheSameFiles)
{
    ScratchDir dir;
    // All three runs share one scratch folder, each writing into its own subfolder.
    const auto first = runCli({"simulate", "--games", "3", "--seed", "41", "--out", "a"}, dir.path());
    const auto again = runCli({"simulate", "--games", "3", "--seed", "41", "--out", "b"}, dir.path());
    const auto other = runCli({"simulate", "--games", "3", "--seed", "42", "--out", "c"}, dir.path());
    for (const auto* run : {&first, &again, &other}) {
        ASSERT_EQ(run->status, 0) << run->err;
        EXPECT_EQ(run->err, "");
        EXPECT_EQ(lineCount(run->out), 1) << run->out;
    }
    // rfind with position 0 only matches at the start, so this checks that the output begins with
    // the text. The three games get consecutive seeds starting at --seed.
    EXPECT_EQ(withoutRate(first.out).rfind("3 games (seeds 41 to 43): no invariant broken; ", 0), 0u) << first.out;
    EXPECT_EQ(withoutRate(first.out), withoutRate(again.out));

    // One file per game, named sim-<seed>.gam; filesIn sorts the names, so the order is fixed.
    const std::vector<std::string> expected = {"sim-41.gam", "sim-42.gam", "sim-43.gam"};
    ASSERT_EQ(filesIn(dir / "a"), expected);
    ASSERT_EQ(filesIn(dir / "b"), expected);
    for (const auto& name : expected)
        EXPECT_EQ(readBytes(dir / "a" / name), readBytes(dir / "b" / name)) << name;
    // Seed 42 is the second game of the first run and the first of the last.
    EXPECT_EQ(readBytes(dir / "a" / "sim-42.gam"), readBytes(dir / "c" / "sim-42.gam"));
    // Different seeds must give different games, so equal files above cannot come from every seed
    // giving the same game.
    EXPECT_NE(readBytes(dir / "a" / "sim-41.gam"), readBytes(dir / "a" / "sim-42.gam"));
}

TEST(SimulateCommand, OutWritesCompleteLoadableGamesWithBothRosters)
{
    struct Case
    {
        const char* innings;
        int regulation;
    };
    // Each case gets its own scratch folder; --out games/new is a nested path that the command
    // itself must create.
    for (const Case c : {Case{"9", 9}, Case{"5", 5}}) {
        SCOPED_TRACE(c.innings);
        ScratchDir dir;
        const auto run = runCli(
            {"simulate", "--games", "2", "--seed", "7", "--innings", c.innings, "--out", "games/new"}, dir.path());
        ASSERT_EQ(run.status, 0) << run.err;
        for (const char* name : {"sim-7.gam", "sim-8.gam"}) {
            SCOPED_TRACE(name);
            Game game;
            const FileResult loaded = LoadGame(game, (dir / "games" / "new" / name).string());
            ASSERT_TRUE(loaded.ok) << loaded.error;
            for (const Team* team : {&game.visitors, &game.home}) {
                EXPECT_FALSE(textIsEmpty(team->name));
                EXPECT_GE(team->players.size(), 9u);
                for (const PLAYER& p : team->players)
                    EXPECT_FALSE(textIsEmpty(p.name));
            }
            EXPECT_NE(textOf(game.visitors.name), textOf(game.home.name));
            // A finished game: the regulation innings were started and nobody is tied.
            EXPECT_FALSE(game.innings[static_cast<std::size_t>(c.regulation - 1)].top.atBats.empty());
            EXPECT_NE(int{game.homeRuns}, int{game.visitorRuns});
            // The runs of all half-innings, added up per side, must equal the game's stored
            // totals.
            int visitorRuns = 0, homeRuns = 0;
            for (const INNING& inning : game.innings) {
                visitorRuns += inning.top.runs;
                homeRuns += inning.bottom.runs;
            }
            EXPECT_EQ(visitorRuns, int{game.visitorRuns});
            EXPECT_EQ(homeRuns, int{game.homeRuns});
        }
    }
}

// Games come with lineup changes unless --plain asks for pitches and plays only.
TEST(SimulateCommand, GamesHaveRelieversAndPinchHittersUnlessPlain)
{
    struct Case
    {
        bool plain;
        const char* dir;
    };
    for (const Case c : {Case{false, "real"}, Case{true, "plain"}}) {
        SCOPED_TRACE(c.dir);
        ScratchDir dir;
        std::vector<std::string> args = {"simulate", "--games", "4", "--seed", "90", "--out", c.dir};
        if (c.plain)
            args.push_back("--plain");
        const auto run = runCli(args, dir.path());
        ASSERT_EQ(run.status, 0) << run.err;
        // The summary must count lineup changes, which must be zero with --plain.
        EXPECT_NE(run.out.find(c.plain ? " 0 lineup changes (0 pitching changes)" : " pitching changes)"),
                  std::string::npos)
            << run.out;
        int substitutes = 0, relievedAtBats = 0;
        for (const std::string& name : filesIn(dir / c.dir)) {
            Game game;
            ASSERT_TRUE(LoadGame(game, (dir / c.dir / name).string()).ok) << name;
            for (const INNING& inning : game.innings) {
                for (const HALF_INNING* half : {&inning.top, &inning.bottom}) {
                    for (const PLAYER& p : half->battingLineup)
                        substitutes += p.enteredInning > 0;
                    // Faced by another pitcher than the half's first batter.
                    for (const AT_BAT& ab : half->atBats)
                        relievedAtBats += textOf(ab.pitchers[0].pitcher.name) !=
                                          textOf(half->atBats.front().pitchers[0].pitcher.name);
                }
            }
        }
        if (c.plain) {
            EXPECT_EQ(substitutes, 0);
            EXPECT_EQ(relievedAtBats, 0);
        } else {
            // More than 4 of each across the four games, so lineup changes are not a rare
            // accident.
            EXPECT_GT(substitutes, 4);
            EXPECT_GT(relievedAtBats, 4);
        }
    }
}

TEST(SimulateCommand, BadArgumentsFailWithOneLineOnStderr)
{
    ScratchDir dir;
    // plain is a regular file, so plain/games can never be created as the --out folder.
    writeBytes(dir / "plain", "not a directory");
    const std::vector<std::vector<std::string>> cases = {
        {"simulate", "--games", "0"},    {"simulate", "--games", "many"},
        {"simulate", "--seed", "x1"},    {"simulate", "--innings", "0"},
        {"simulate", "--innings", "41"}, {"simulate", "--unknown"},
        {"simulate", "--games"},         {"simulate", "--games", "1", "--out", "plain/games"},
    };
    for (const auto& args : cases) {
        std::string line;
        for (const auto& a : args)
            line += a + " ";
        SCOPED_TRACE(line);
        const auto run = runCli(args, dir.path());
        EXPECT_NE(run.status, 0);
        EXPECT_EQ(lineCount(run.err), 1) << run.err;
        // rfind with position 0 checks that the single line begins with the program's prefix.
        EXPECT_EQ(run.err.rfind("tallyvane-cli: ", 0), 0u) << run.err;
        EXPECT_EQ(run.out, "");
    }
    // Only the file written above remains, so no failing run created a folder or a game.
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"plain"});
}

} // namespace
} // namespace tallyvane::cli::test
