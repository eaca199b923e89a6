// Damaged files from outside: each refused with one line by every command that reads it, and never written by
// build over a good file.
#include "CliProcess.h"
#include "RecordJson.h"

#include "files/GameFile.h"
#include "scoring/GameSimulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <sys/stat.h>

namespace tallyvane::cli::test {
namespace {

const Game& simulatedGame()
{
    static const auto game = std::make_unique<Game>(SimulateGame(11, Settings{}));
    return *game;
}

int lines(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// One field of a simulated game set to a value no game can hold, and the words the refusal must use for it.
struct Damage
{
    const char* defect;
    const char* pointer; // JSON pointer into json's form of the game
    int64_t value;
    const char* item;
};

const Damage kDamages[] = {
    {"base far below first", "/innings/0/top/atBats/0/base", INT32_MIN, "base reached of the at-bat"},
    {"base past home", "/innings/0/top/atBats/1/base", 5, "base reached of the at-bat"},
    {"RBI count that would overflow the sums", "/innings/0/top/atBats/0/rbi", INT32_MAX, "RBI count of the at-bat"},
    {"runs that would overflow the score", "/innings/0/top/runs", INT32_MAX, "runs of a half-inning"},
    {"negative hits", "/innings/0/bottom/hits", -1, "hits of a half-inning"},
    {"current inning 55", "/currentInning", 55, "current inning"},
    {"current batting spot past the lineup", "/currentBattingSpot", 70000, "current batting spot"},
    {"last action 999", "/innings/0/top/atBats/0/lastAction", 999, "last action of the at-bat"},
    {"five out fielders", "/innings/0/top/atBats/0/outFielderCount", 5, "out fielder count of the at-bat"},
    {"negative play fielders", "/innings/0/top/atBats/0/playFielderCount", -1, "play fielder count of the at-bat"},
    {"negative strike count", "/innings/0/top/atBats/0/strikes", -3, "strike count of the at-bat"},
    {"endless pitch count", "/innings/0/top/atBats/0/pitchCount", INT32_MAX, "pitch count of the at-bat"},
    {"negative out number", "/innings/0/top/atBats/0/outNumber", -1, "out number of the at-bat"},
    {"batter's batting order", "/innings/0/top/atBats/0/batter/battingOrder", INT32_MAX, "batter's batting order"},
    {"pitcher's last action", "/innings/0/top/atBats/0/pitchers/1/lastAction", 25, "pitcher's last action"},
    {"batters in lineup", "/home/battersInLineup", INT32_MAX, "batters in lineup"},
    {"lineup batting order", "/innings/0/top/battingLineup/0/battingOrder", -40000, "player of a batting lineup"},
    {"winning pitcher's batting order", "/winningPitcher/battingOrder", 99999, "winning pitcher"},
};

class DamagedGame : public ::testing::TestWithParam<Damage>
{
};

TEST_P(DamagedGame, IsRefusedByEveryReaderAndNeverWrittenByBuild)
{
    const Damage& d = GetParam();
    ScratchDir dir;
    const Game& good = simulatedGame();
    ASSERT_TRUE(good.innings[0].top.atBats.size() >= 2);
    Json json = gameToJson(good);
    json[Json::json_pointer(d.pointer)] = d.value;
    writeBytes(dir / "damaged.json", json.dump());
    const std::string goodBytes = gameBytes(good);
    writeBytes(dir / "target.gam", goodBytes);

    // build refuses before it touches the target.
    const CliResult built = runCli({"build", "damaged.json", "target.gam"}, dir.path());
    EXPECT_EQ(built.status, 1) << built.err;
    EXPECT_EQ(lines(built.err), 1) << built.err;
    EXPECT_NE(built.err.find("damaged.json"), std::string::npos) << built.err;
    EXPECT_NE(built.err.find(d.item), std::string::npos) << built.err;
    EXPECT_TRUE(readBytes(dir / "target.gam") == goodBytes) << "the target must stay byte for byte";

    // The same damage in a file: the reader, json, the box score and the statistics all refuse it in one line.
    const auto damaged = std::make_unique<Game>(gameFromJson(json));
    const std::string bytes = gameBytes(*damaged);
    writeBytes(dir / "damaged.gam", bytes);
    Game loaded;
    const FileResult read = LoadGame(loaded, (dir / "damaged.gam").string());
    ASSERT_FALSE(read);
    EXPECT_NE(read.error.find("damaged.gam"), std::string::npos) << read.error;
    EXPECT_NE(read.error.find(d.item), std::string::npos) << read.error;
    EXPECT_NE(read.error.find("offset"), std::string::npos) << read.error;
    const std::string team(textOf(good.visitors.name));
    for (const std::vector<std::string>& args : {std::vector<std::string>{"json", "damaged.gam"},
                                                 {"boxscore", "damaged.gam"},
                                                 {"boxscore", "damaged.gam", "--format", "html"},
                                                 {"stats", "--team", team, "damaged.gam"}}) {
        const CliResult result = runCli(args, dir.path());
        SCOPED_TRACE(args[0]);
        EXPECT_EQ(result.status, 1) << result.err; // neither a crash nor a success
        EXPECT_EQ(lines(result.err), 1) << result.err;
        EXPECT_NE(result.err.find("damaged.gam"), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, DamagedGame, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& info) {
                             std::string name = info.param.defect;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

TEST(DamagedFiles, TheSimulatedGameItselfGoesThroughEveryCommand)
{
    // The good side of the table above: without the damage every command succeeds.
    ScratchDir dir;
    writeBytes(dir / "good.json", gameToJson(simulatedGame()).dump());
    ASSERT_EQ(runCli({"build", "good.json", "good.gam"}, dir.path()).status, 0);
    const std::string team(textOf(simulatedGame().visitors.name));
    for (const std::vector<std::string>& args : {std::vector<std::string>{"json", "good.gam"},
                                                 {"boxscore", "good.gam"},
                                                 {"stats", "--team", team, "good.gam"}}) {
        const CliResult result = runCli(args, dir.path());
        EXPECT_EQ(result.status, 0) << args[0] << ": " << result.err;
        EXPECT_NE(result.out, "");
    }
}

// What is not a regular file is refused at once, not read for ever nor waited on. The command runs under a
// timeout, so a hang fails the test instead of stalling the suite.
TEST(DamagedFiles, DevicesPipesAndOversizedFilesAreRefusedWithoutReading)
{
    ScratchDir dir;
    ASSERT_EQ(::mkfifo((dir / "pipe.gam").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "zero.gam"); // the endless device under a game's name
    writeBytes(dir / "huge.qvl", std::string((1 << 20) + 1, '1'));
    const struct
    {
        std::vector<std::string> args;
        const char* expected;
    } cases[] = {
        {{"json", "zero.gam"}, "is a device"},
        {{"boxscore", "zero.gam"}, "is a device"},
        {{"json", "pipe.gam"}, "not a regular file"},
        {{"boxscore", "pipe.gam"}, "not a regular file"},
        {{"stats", "--team", "Owls", "pipe.gam"}, "not a regular file"},
        {{"build", "/dev/zero", "out.gam"}, "is a device"},
        {{"build", "pipe.gam", "out.tem"}, "not a regular file"},
        {{"json", "huge.qvl"}, "too large"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> command = {"timeout", "10", TV_CLI_PATH};
        command.insert(command.end(), c.args.begin(), c.args.end());
        const CliResult result = runProgram(command, dir.path());
        SCOPED_TRACE(c.args[0] + " " + c.args.back());
        EXPECT_EQ(result.status, 1) << "124 means it hung: " << result.err;
        EXPECT_EQ(lines(result.err), 1) << result.err;
        EXPECT_NE(result.err.find(c.expected), std::string::npos) << result.err;
    }
    EXPECT_FALSE(fs::exists(dir / "out.gam"));
    EXPECT_FALSE(fs::exists(dir / "out.tem"));
}

} // namespace
} // namespace tallyvane::cli::test
