/*
 * End-to-end tests of the CLI's json and build commands, each run as a separate process. Team,
 * game, settings and layout fixtures are converted to JSON, checked against the fixture, and then
 * rebuilt from that JSON; the rebuilt bytes must match the originals. A parameterized fault table
 * makes each bad invocation fail with exactly one stderr line naming the file. In those cases
 * stdout must be empty, the guarded file must be unchanged or still absent, and no ".tmp" file may
 * be left. expectContains does a recursive subset comparison, and jsonOf turns a successful run
 * into parsed JSON.
 */
#include "CliProcess.h"

#include "files/Settings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>

namespace tallyvane::cli::test {
namespace {

using nlohmann::json;

// Every key of part is in whole with the same value. A list in part may be shorter: fixtures give only the first
// entries of a fixed array (the file sizes check the counts of the growable ones).
void expectContains(const json& whole, const json& part, const std::string& path = "")
{
    // Objects are compared by key and arrays by position. For example, part {"a":[1]} matches
    // whole {"a":[1,2],"b":0}. path builds messages such as ".players[0].name".
    if (part.is_object()) {
        // ASSERT inside this void function only returns from the current call, so sibling keys are
        // still checked.
        ASSERT_TRUE(whole.is_object()) << path;
        for (const auto& item : part.items()) {
            ASSERT_TRUE(whole.contains(item.key())) << path << "." << item.key() << " is missing";
            expectContains(whole[item.key()], item.value(), path + "." + item.key());
        }
    } else if (part.is_array()) {
        ASSERT_TRUE(whole.is_array()) << path;
        ASSERT_GE(whole.size(), part.size()) << path;
        for (std::size_t i = 0; i < part.size(); ++i)
            expectContains(whole[i], part[i], path + "[" + std::to_string(i) + "]");
    } else {
        EXPECT_EQ(whole, part) << path;
    }
}

json jsonOf(const CliResult& result)
{
    // These are EXPECT rather than ASSERT, so parsing still runs. Non-JSON output makes
    // json::parse throw, which fails the test.
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    return json::parse(result.out);
}

TEST(Commands, HelpListsTheCommands)
{
    ScratchDir dir;
    const CliResult result = runCli({"--help"}, dir.path());
    EXPECT_EQ(result.status, 0);
    // The only check is that the command names appear somewhere in the help text.
    EXPECT_NE(result.out.find("json"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("build"), std::string::npos) << result.out;
}

TEST(Fixtures, TeamBuildsAndReadsBack)
{
    ScratchDir dir;
    const json fixture = json::parse(readBytes(dataDir() / "team_owls.json"));
    ASSERT_EQ(runCli({"build", (dataDir() / "team_owls.json").string(), "owls.tem"}, dir.path()).status, 0);
    // Five players with their personal information.
    EXPECT_EQ(fs::file_size(dir / "owls.tem"), 714u + 5u * (49u + 331u));

    const CliResult shown = runCli({"json", "owls.tem"}, dir.path());
    // rfind at position 0 acts as a starts-with test: the text itself, not just the parsed value,
    // must begin with this prefix.
    EXPECT_EQ(shown.out.rfind("{\n  \"filePath\": ", 0), 0u) << "pretty, two blanks, record order";
    const json team = jsonOf(shown);
    expectContains(team, fixture);
    // The path the file was built as replaces whatever the fixture says.
    EXPECT_EQ(team["filePath"], "owls.tem");
    EXPECT_EQ(team["players"][4]["uniform"], -1);
    // A non-ASCII city name, given as UTF-8 bytes, must come back byte for byte.
    EXPECT_EQ(team["personalInfo"][2]["city"], "S\xc3\xa3o Br\xc3\xa1s");

    writeBytes(dir / "shown.json", shown.out);
    ASSERT_EQ(runCli({"build", "shown.json", "again.tem"}, dir.path()).status, 0);
    const std::string first = readBytes(dir / "owls.tem");
    const std::string again = readBytes(dir / "again.tem");
    ASSERT_EQ(first.size(), again.size());
    // The first 4 + 260 bytes are skipped because the stored file path differs between owls.tem
    // and again.tem. Every byte after that must match.
    EXPECT_TRUE(std::equal(first.begin() + 4 + 260, first.end(), again.begin() + 4 + 260));
}

TEST(Fixtures, TeamFileStoresThePathItIsBuiltAs)
{
    ScratchDir dir;
    // The JSON carries a different path. The next test shows that build replaces it.
    writeBytes(dir / "team.json", R"({"filePath": "C:\\OLD\\PLACE.TEM", "name": "Larks"})");
    const std::string out = (dir / "larks.tem").string();
    ASSERT_EQ(runCli({"build", "team.json", out}, dir.path()).status, 0);
    const json team = jsonOf(runCli({"json", "larks.tem"}, dir.path()));
    // out is an absolute path here, and it is stored exactly as it was passed.
    EXPECT_EQ(team["filePath"], out);
    EXPECT_EQ(team["name"], "Larks");
}

TEST(Fixtures, GameBuildsAndReadsBack)
{
    ScratchDir dir;
    const json fixture = json::parse(readBytes(dataDir() / "scored_game.json"));
    ASSERT_EQ(runCli({"build", (dataDir() / "scored_game.json").string(), "game.gam"}, dir.path()).status, 0);
    // The expected size is the sum of the fixed part (4365 bytes) and the scored part (8586
    // bytes), for 12951 bytes in all. The teams hold no 331-byte personal records, which matches
    // the check that follows.
    const std::size_t teams = 2 * 714 + (2 + 4) * 49;
    const std::size_t fixed = 4 + 233 + teams + 4 + 4 + 1 + 4 + 3 * 49 + 2 + 80 * 28 + 4;
    const std::size_t scored = 3 * 2563 + (4 + 2 + 2 + 4) * 49 + 309;
    EXPECT_EQ(fs::file_size(dir / "game.gam"), fixed + scored);

    const CliResult shown = runCli({"json", "game.gam"}, dir.path());
    const json game = jsonOf(shown);
    expectContains(game, fixture);
    EXPECT_FALSE(game["home"].contains("personalInfo"));
    EXPECT_EQ(game["innings"][0]["top"]["atBats"][0]["pitches"][1]["speed"], 84.2);
    EXPECT_EQ(game["innings"][0]["top"]["atBats"][0]["hitX"], 41);
    EXPECT_EQ(game["innings"][0]["bottom"]["atBats"].size(), 0u);

    writeBytes(dir / "shown.json", shown.out);
    ASSERT_EQ(runCli({"build", "shown.json", "again.gam"}, dir.path()).status, 0);
    // Games carry no built-as path, so the whole file must match. This differs from the team test,
    // which skips its first 264 bytes.
    EXPECT_TRUE(readBytes(dir / "game.gam") == readBytes(dir / "again.gam"));
}

TEST(TextFiles, SettingsComeBackWithThePasswordEmptied)
{
    ScratchDir dir;
    const std::string original = readBytes(dataDir() / "plavo.ini");
    const std::string scrambled = "uxyyz";
    // The fixture must hold the scrambled value after the padded key. Otherwise the checks that
    // follow would prove nothing.
    ASSERT_NE(original.find("Password:                         " + scrambled + "\n"), std::string::npos);
    fs::copy_file(dataDir() / "plavo.ini", dir / "plavo.ini");

    const CliResult shown = runCli({"json", "plavo.ini"}, dir.path());
    const json settings = jsonOf(shown);
    EXPECT_EQ(settings["Password"], "");
    EXPECT_EQ(shown.out.find(scrambled), std::string::npos);
    // Neither the stored form nor its swapPasswordPairs form may appear anywhere in the output.
    EXPECT_EQ(shown.out.find(swapPasswordPairs(scrambled)), std::string::npos) << "the secret is printed";
    EXPECT_EQ(settings["Sound Is On"], false);
    // The largest unsigned 32-bit value must survive as a number.
    EXPECT_EQ(settings["Lineup 1st Player Bkgd Color"], 4294967295u);
    EXPECT_EQ(settings["HTML Font Face Name"], "Courier New Bold");
    EXPECT_EQ(settings["HTML Header Font Size"], 6);
    EXPECT_EQ(settings["Time Delay"], 15);

    writeBytes(dir / "settings.json", shown.out);
    ASSERT_EQ(runCli({"build", "settings.json", "rebuilt.ini"}, dir.path()).status, 0);
    std::string expected = original;
    // Removing only the value keeps the padding and the newline. The result is the exact text a
    // build with an empty password must produce.
    const auto at = expected.find(scrambled + "\n");
    expected.erase(at, scrambled.size());
    EXPECT_EQ(readBytes(dir / "rebuilt.ini"), expected);
}

struct LayoutCase
{
    const char* name;
    // copyAs differs from source where a case tests how the file name picks the layout.
    const char* source; // in the test data
    const char* copyAs; // name the tool sees
    std::size_t columns;
};

class LayoutFiles : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P(LayoutFiles, ComeBackUnchanged)
{
    const LayoutCase& c = GetParam();
    ScratchDir dir;
    fs::copy_file(dataDir() / c.source, dir / c.copyAs);
    const CliResult shown = runCli({"json", c.copyAs}, dir.path());
    const json layout = jsonOf(shown);
    // The top-level JSON holds one entry per column.
    ASSERT_EQ(layout.size(), c.columns);
    writeBytes(dir / "layout.json", shown.out);
    // Same name in another directory: the name tells how many columns the file has.
    fs::create_directory(dir / "rebuilt");
    const std::string out = std::string("rebuilt/") + c.copyAs;
    ASSERT_EQ(runCli({"build", "layout.json", out}, dir.path()).status, 0);

    // The first columns lines of the source (all of it, unless a longer file is read as a shorter layout).
    const std::string original = readBytes(dataDir() / c.source);
    std::size_t end = 0;
    for (std::size_t line = 0; line < c.columns; ++line)
        end = original.find('\n', end) + 1;
    EXPECT_EQ(readBytes(dir / out), original.substr(0, end));
}

// PitchingCapitals shows that an upper-case name is still read as a pitching file.
// OtherNameIsBatting shows that an unrecognized .qvl name gets the batting layout's 37 columns.
INSTANTIATE_TEST_SUITE_P(Files, LayoutFiles,
                         ::testing::Values(LayoutCase{"Batting", "blayout.qvl", "blayout.qvl", 37},
                                           LayoutCase{"Pitching", "playout.qvl", "playout.qvl", 28},
                                           LayoutCase{"PitchingCapitals", "playout.qvl", "PLAYOUT.QVL", 28},
                                           LayoutCase{"OtherNameIsBatting", "blayout.qvl", "saved.qvl", 37},
                                           // The first 28 lines of a batting file, written as a pitching file.
                                           LayoutCase{"BattingReadAsPitching", "blayout.qvl", "playout.qvl", 28}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- faults: one line on stderr naming the file, a non-zero status, nothing written ------------------------------

struct FaultCase
{
    const char* name;
    std::function<void(const fs::path&)> setUp;
    std::vector<std::string> args;
    std::vector<std::string> named; // texts the line must hold
    // The fault test records before the run whether this file exists, and the run must not change
    // either its existence or its bytes.
    const char* untouched;          // a file that must be as before (absent stays absent)
};

class CommandFaults : public ::testing::TestWithParam<FaultCase>
{
};

std::function<void(const fs::path&)> files(std::vector<std::pair<std::string, std::string>> contents)
{
    // contents is captured by value, so the list outlives the files() call that made it.
    return [contents](const fs::path& dir) {
        for (const auto& [name, data] : contents)
            writeBytes(dir / name, data);
    };
}

void truncatedGame(const fs::path& dir)
{
    ASSERT_EQ(runCli({"build", (dataDir() / "scored_game.json").string(), "cut.gam"}, dir).status, 0);
    // This cuts the 12951-byte game down to its first 5000 bytes.
    fs::resize_file(dir / "cut.gam", 5000);
}

std::string teamClaimingPlayers(int32_t count)
{
    // The data is 714 zero bytes, with 512 in the first four bytes and the player count in the
    // last four, both in host byte order. A count of 1000 claims players for whom there are no
    // bytes.
    std::string data(714, '\0');
    const int32_t tag = 512;
    std::memcpy(data.data(), &tag, 4);
    std::memcpy(data.data() + 710, &count, 4);
    return data;
}

TEST_P(CommandFaults, ReportOneLineAndWriteNothing)
{
    const FaultCase& c = GetParam();
    ScratchDir dir;
    // setUp runs first so that the snapshot taken next sees the prepared files.
    c.setUp(dir.path());
    const bool existed = fs::exists(dir / c.untouched);
    const std::string before = existed ? readBytes(dir / c.untouched) : std::string();

    const CliResult result = runCli(c.args, dir.path());
    EXPECT_NE(result.status, 0);
    EXPECT_EQ(result.out, "");
    // Exactly one newline, and it must be the final character: a single line of error text.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_TRUE(result.err.ends_with("\n")) << result.err;
    for (const auto& text : c.named)
        EXPECT_NE(result.err.find(text), std::string::npos) << "no \"" << text << "\" in: " << result.err;
    EXPECT_EQ(fs::exists(dir / c.untouched), existed);
    if (existed) {
        EXPECT_EQ(readBytes(dir / c.untouched), before);
    }
    // Any leftover entry with ".tmp" in its name fails the test. The capture files .stdout and
    // .stderr do not match.
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << "left " << entry.path();
}

// BuildKeepsTheOldFile pre-creates out.gam, which must keep its old contents.
// BuildIntoMissingDirectory guards "nodir", which must stay absent. BuildWithoutOut expects the
// message to name the missing OUT argument.
INSTANTIATE_TEST_SUITE_P(
    Inputs, CommandFaults,
    ::testing::Values(
        FaultCase{"JsonOfMissingFile", files({}), {"json", "absent.gam"}, {"absent.gam"}, "absent.gam"},
        FaultCase{"JsonOfUnknownKind",
                  files({{"notes.txt", "hello"}}),
                  {"json", "notes.txt"},
                  {"notes.txt", "kind"},
                  "notes.txt"},
        FaultCase{"JsonOfTruncatedGame", truncatedGame, {"json", "cut.gam"}, {"cut.gam", "damaged"}, "cut.gam"},
        FaultCase{"JsonOfTeamWithCountPastItsEnd",
                  files({{"big.tem", teamClaimingPlayers(1000)}}),
                  {"json", "big.tem"},
                  {"big.tem"},
                  "big.tem"},
        FaultCase{"BuildFromBadJson",
                  files({{"in.json", R"({"name": })"}}),
                  {"build", "in.json", "out.tem"},
                  {"in.json", "not valid JSON", "line 1"},
                  "out.tem"},
        FaultCase{"BuildWithMisspeltKey",
                  files({{"in.json", R"({"players": [{"nmae": "Kim"}]})"}}),
                  {"build", "in.json", "out.tem"},
                  {"in.json", "players[0].nmae: unknown key"},
                  "out.tem"},
        FaultCase{"BuildKeepsTheOldFile",
                  files({{"in.json", R"({"innings": []})"}, {"out.gam", "old contents"}}),
                  {"build", "in.json", "out.gam"},
                  {"in.json", "innings: has 0 entries"},
                  "out.gam"},
        FaultCase{
            "BuildToUnknownKind", files({{"in.json", "{}"}}), {"build", "in.json", "out.bin"}, {"out.bin"}, "out.bin"},
        FaultCase{"BuildFromMissingJson", files({}), {"build", "absent.json", "out.tem"}, {"absent.json"}, "out.tem"},
        FaultCase{"BuildIntoMissingDirectory",
                  files({{"in.json", "{}"}}),
                  {"build", "in.json", "nodir/out.tem"},
                  {"nodir/out.tem"},
                  "nodir"},
        FaultCase{"UnknownCommand", files({}), {"frob", "x.tem"}, {"frob"}, "x.tem"},
        FaultCase{"BuildWithoutOut", files({{"in.json", "{}"}}), {"build", "in.json"}, {"OUT"}, "in.json"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tallyvane::cli::test
