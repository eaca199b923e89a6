// How the commands save and what they say: interrupted saves leave nothing behind, reports are not forced to disk
// one by one, a batch of box scores keeps its memory flat, and failures are named for what they are.
#include "CliProcess.h"
#include "RecordJson.h"

#include "files/GameFile.h"
#include "scoring/GameSimulator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <random>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tallyvane::cli::test {
namespace {

// Built on the first call and kept in a function-local static for the whole test run, so every
// test starts from the same game; tests that need to change it take a copy first.
const Game& simulatedGame()
{
    static const auto game = std::make_unique<Game>(SimulateGame(5, Settings{}));
    return *game;
}

// Starts tallyvane-cli in dir with its output thrown away; the caller waits for it.
pid_t startCli(const std::vector<std::string>& args, const fs::path& dir)
{
    // The child changes into dir, sends stdout and stderr to /dev/null and execs the program. It
    // exits with 126 if chdir fails and with 127 if execv returns. The parent gets the child's pid
    // back unchanged.
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(dir.c_str()) != 0)
            ::_exit(126);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        // The program path goes first because execv takes its path from argv[0]. The strings live
        // in the child until exec replaces it.
        std::vector<std::string> all = {TV_CLI_PATH};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        // execv needs non-const char pointers, and data() gives them; they point into all, which
        // stays alive past the call.
        for (std::string& arg : all)
            argv.push_back(arg.data());
        // execv needs a null pointer to mark the end of argv.
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

// Keeps bare file names, not paths, in a set, so it compares equal to expected in any order, and
// an extra temporary file shows up as a larger size.
std::set<std::string> entriesOf(const fs::path& dir)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

// Each build must leave out.gam as either the old game or the new one, byte for byte, and must
// leave no other file in the folder after a later save. This holds whether the run finishes, is
// killed by one of four signals, or is stopped as soon as a temporary file appears.
TEST(SaveSafety, KilledBuildsLeaveNoTemporaryFilesAndNeverAHalfWrittenGame)
{
    ScratchDir dir;
    // A game large enough that writing it takes a moment.
    auto big = std::make_unique<Game>(simulatedGame());
    auto& atBats = big->innings[0].top.atBats;
    while (atBats.size() < 250)
        atBats.push_back(atBats[atBats.size() % 3]);
    writeBytes(dir / "big.json", gameToJson(*big).dump());
    // before and after are the only two contents out.gam may ever hold: the unchanged simulated
    // game and the grown one the build writes.
    const std::string before = gameBytes(simulatedGame());
    const std::string after = gameBytes(*big);
    // out.gam starts as the old game, so an interrupted build can be seen to have kept it.
    writeBytes(dir / "out.gam", before);
    const std::set<std::string> expected = {"big.json", "out.gam"};

    // Times one full, uninterrupted build so that kill moments can be spread over how long a build
    // actually takes.
    const auto started = std::chrono::steady_clock::now();
    int status = 0;
    ::waitpid(startCli({"build", "big.json", "out.gam"}, dir.path()), &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const auto whole = std::chrono::steady_clock::now() - started;
    // The timed build replaced out.gam with after, so the old content is put back before the kill
    // runs.
    writeBytes(dir / "out.gam", before);

    // Each run is killed the moment a file of its own shows up in the folder, or else at a random moment.
    std::mt19937 rng(7);
    const int signals[] = {SIGKILL, SIGTERM, SIGINT, SIGHUP};
    int caughtWriting = 0;
    for (int i = 0; i < 16; ++i) {
        // The deadline is a random fraction in [0, 1.2) of a whole build. For example, 0.6 of a
        // 200 ms build stops at 120 ms. Fractions above 1 let some runs finish before the loop
        // gives up.
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::nanoseconds>(
                                                   whole * (std::uniform_real_distribution<>(0.0, 1.2)(rng)));
        const pid_t pid = startCli({"build", "big.json", "out.gam"}, dir.path());
        bool sawTemporary = false;
        // Busy-polls the folder until a temporary file appears (more entries than expected), the
        // deadline passes, or waitpid reports that the child has already exited.
        while (!sawTemporary && std::chrono::steady_clock::now() < deadline && ::waitpid(pid, &status, WNOHANG) == 0)
            sawTemporary = entriesOf(dir.path()).size() > expected.size();
        ::kill(pid, signals[i % 4]);
        ::waitpid(pid, &status, 0);
        // Only used in the failure message below; the test does not require any run to be caught
        // while writing.
        caughtWriting += sawTemporary ? 1 : 0;
        const std::string now = readBytes(dir / "out.gam");
        // Any content other than before or after means a partly written game reached out.gam.
        EXPECT_TRUE(now == before || now == after) << "run " << i << " left a game of " << now.size() << " bytes";
    }
    // The next save into the folder sweeps what a kill between naming and renaming may have left.
    ::waitpid(startCli({"build", "big.json", "out.gam"}, dir.path()), &status, 0);
    // Only the two starting names may remain, so no temporary file outlives the sweep.
    EXPECT_EQ(entriesOf(dir.path()), expected) << caughtWriting << " runs were caught with a temporary file";
    // The last build ran to the end, so out.gam must now hold the new game.
    EXPECT_TRUE(readBytes(dir / "out.gam") == after);
}

// fsync and its kin called by a command, from a trace of its system calls; -1 when there is no tracer.
int flushesOf(const std::vector<std::string>& args, const fs::path& dir)
{
    // The shell's command -v returns nonzero when strace is not on the PATH; -1 then lets the
    // caller skip instead of fail.
    if (std::system("command -v strace >/dev/null 2>&1") != 0)
        return -1;
    // The leak checker of a sanitizer build cannot run under a tracer.
    std::vector<std::string> traced = {
        "env", "ASAN_OPTIONS=detect_leaks=0",  "strace",   "-f", "-qq", "-o", "trace.txt",
        "-e",  "trace=fsync,fdatasync,syncfs", TV_CLI_PATH};
    traced.insert(traced.end(), args.begin(), args.end());
    const CliResult result = runProgram(traced, dir);
    EXPECT_EQ(result.status, 0) << result.err;
    const std::string trace = readBytes(dir / "trace.txt");
    // Removed so the trace of one call does not remain in dir for the next call.
    fs::remove(dir / "trace.txt");
    int count = 0;
    // Counts each occurrence of "sync(" in the trace; starting the next search at at + 1 steps
    // past the current match, so no match is counted twice.
    for (std::size_t at = trace.find("sync("); at != std::string::npos; at = trace.find("sync(", at + 1))
        ++count;
    return count;
}

TEST(SaveSafety, ReportsAreNotForcedToDiskButDocumentsAre)
{
    ScratchDir dir;
    Game game = simulatedGame();
    ASSERT_TRUE(SaveGame(game, (dir / "a.gam").string()));
    ASSERT_TRUE(SaveGame(game, (dir / "b.gam").string()));
    writeBytes(dir / "game.json", gameToJson(game).dump());
    // Two HTML box scores into the folder pages; each page is named after its game, a.gam giving
    // a.htm.
    const int reports = flushesOf({"boxscore", "a.gam", "b.gam", "--format", "html", "--out", "pages"}, dir.path());
    // strace is checked before any count is used; the later build call would return -1 the same
    // way.
    if (reports < 0)
        GTEST_SKIP() << "strace is not installed";
    EXPECT_EQ(reports, 0);
    EXPECT_TRUE(fs::exists(dir / "pages" / "a.htm") && fs::exists(dir / "pages" / "b.htm"));
    // Saving a game document must flush at least once, unlike writing the reports.
    EXPECT_GE(flushesOf({"build", "game.json", "c.gam"}, dir.path()), 1);
}

TEST(SaveSafety, ABatchOfBoxScoresKeepsItsMemoryFlat)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer holds freed memory back, so peak memory says nothing here";
#endif
    ScratchDir dir;
    Game game = simulatedGame();
    ASSERT_TRUE(SaveGame(game, (dir / "game.gam").string()));
    // Peak memory of a batch of n copies of the game, printed to a file.
    auto peakKilobytes = [&](int n) {
        std::vector<std::string> args = {"boxscore"};
        for (int i = 0; i < n; ++i) {
            const std::string name = "g" + std::to_string(i) + ".gam";
            if (!fs::exists(dir / name))
                fs::create_symlink("game.gam", dir / name);
            args.push_back(name);
        }
        const pid_t pid = startCli(args, dir.path());
        int status = 0;
        // wait4 reaps the child and fills usage with its resource use; on Linux ru_maxrss is the
        // peak resident size in kilobytes.
        struct rusage usage
        {
        };
        ::wait4(pid, &status, 0, &usage);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        return usage.ru_maxrss;
    };
    const long few = peakKilobytes(20);
    // Subtracting the 20-game baseline cancels the program's fixed start-up memory, leaving only
    // what grows with the number of games.
    const long many = peakKilobytes(1000);
    // Holding every page would add several megabytes here (1000 pages of about 6 KB); one page at a time adds next to
    // nothing.
    EXPECT_LT(many - few, 2048) << few << " KB for 20 games, " << many << " KB for 1000";
}

TEST(SaveSafety, ATeamNameLongerThanItsFieldIsRefusedNotCut)
{
    ScratchDir dir;
    Game game = simulatedGame();
    // Adding "all Club" makes a 32-byte name, 8 bytes over the field. The command must refuse it
    // with status 1, an error giving the limit and nothing on stdout, rather than cut it to the 24
    // bytes stored.
    const std::string stored = "Riverside Ramblers Baseb"; // 24 bytes, the most a name holds
    setText(game.visitors.name, stored);
    ASSERT_TRUE(SaveGame(game, (dir / "game.gam").string()));
    const CliResult longer = runCli({"stats", "--team", stored + "all Club", "game.gam"}, dir.path());
    EXPECT_EQ(longer.status, 1);
    EXPECT_NE(longer.err.find("at most 24"), std::string::npos) << longer.err;
    EXPECT_EQ(longer.out, "");
    const CliResult exact = runCli({"stats", "--team", stored, "game.gam"}, dir.path());
    EXPECT_EQ(exact.status, 0) << exact.err;
    EXPECT_NE(exact.out.find(stored), std::string::npos);
}

TEST(SaveSafety, FailuresAreNamedForWhatTheyAre)
{
    ScratchDir dir;
    // 5000 zero bytes must be reported as holding only zero bytes, not as a file that cannot be
    // read yet.
    writeBytes(dir / "zeros.gam", std::string(5000, '\0'));
    writeBytes(dir / "noise.gam", "\x13\x37 this is no game at all, just text from somewhere else");
    // A team record handed to build, which must say the JSON describes a team instead of reporting
    // an unknown key.
    writeBytes(dir / "team.json", teamToJson(simulatedGame().home, PersonalInfoArea::Stored).dump());
    Json huge = gameToJson(simulatedGame());
    // Puts a 30-digit number in place of currentAtBat's value. The text is kept up to and
    // including the colon, the digits are appended, and copying resumes at the next comma or
    // closing brace, which drops the old value. The expected error shows the number as a double.
    writeBytes(dir / "huge.json", [&] {
        std::string text = huge.dump();
        const std::string key = "\"currentAtBat\":";
        const std::size_t at = text.find(key) + key.size();
        return text.substr(0, at) + "123456789012345678901234567890" + text.substr(text.find_first_of(",}", at));
    }());
    // huge itself is never changed, since the splice works on a copy of its text, so this writes
    // the unchanged game.
    writeBytes(dir / "good.json", huge.dump());
    // For each case, expected must appear in stderr and misleading must not, so a vaguer or wrong
    // reason fails the test.
    const struct
    {
        std::vector<std::string> args;
        const char* expected;
        const char* misleading;
    } cases[] = {
        {{"json", "zeros.gam"}, "holds only zero bytes", "cannot be read yet"},
        {{"json", "noise.gam"}, "not a game file: no version 2.0 mark 512", "fractional"},
        {{"build", "huge.json", "out.gam"}, "currentAtBat: 1.2345678901234568e+29 is out of range", "fractional"},
        {{"build", "team.json", "out.gam"}, "describes a team, written to a .tem file", "unknown key"},
        {{"build", "good.json", "missing/out.gam"}, "nothing was saved", "unchanged"},
    };
    for (const auto& c : cases) {
        const CliResult result = runCli(c.args, dir.path());
        // Labels every failure in this iteration with the file argument.
        SCOPED_TRACE(c.args[1]);
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find(c.expected), std::string::npos) << result.err;
        EXPECT_EQ(result.err.find(c.misleading), std::string::npos) << result.err;
    }
    // None of the build cases may leave an out.gam in dir.
    EXPECT_FALSE(fs::exists(dir / "out.gam"));
}

TEST(SaveSafety, SimulateIntoAFolderItMayNotWriteReportsTheFailedSave)
{
    // Root passes permission checks, so setpriv is used to run the command as another user and
    // group, for whom the read-only folder really cannot be written.
    if (::geteuid() != 0 || std::system("command -v setpriv >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs root and setpriv to run as another user";
    ScratchDir dir;
    fs::create_directories(dir / "locked");
    ::chmod((dir / "locked").c_str(), 0555);
    const CliResult result = runProgram({"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", TV_CLI_PATH,
                                         "simulate", "--games", "1", "--out", "locked"},
                                        dir.path());
    // The error must report the failed save together with the system's reason, not as an
    // unexpected error, and locked must still be empty.
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("not saved"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("Permission denied"), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("unexpected"), std::string::npos) << result.err;
    EXPECT_TRUE(fs::is_empty(dir / "locked"));
}

} // namespace
} // namespace tallyvane::cli::test
