// The tool against version 1.7 game files written by tests/cli/old_game_writer.py from the old byte layout, which
// also writes what the converted game must hold: json shows the conversion, build writes it as version 2.0.

#include "CliProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>

namespace tallyvane::cli::test {
namespace {

using nlohmann::json;

// Every value the expectation names must be shown as it says; what it leaves out may be anything.
void expectContains(const json& expected, const json& actual, const std::string& where, int& faults)
{
    // faults is shared by reference across the whole recursion, and once more than 20 are reported
    // the rest of the comparison is skipped so a badly wrong conversion does not flood the output.
    if (faults > 20)
        return;
    // Only keys the expectation names are checked, so extra keys in the shown JSON pass; a missing
    // key counts as one fault and its subtree is not visited.
    if (expected.is_object()) {
        for (const auto& [key, value] : expected.items()) {
            if (!actual.is_object() || !actual.contains(key)) {
                ADD_FAILURE() << where << "/" << key << " is missing";
                ++faults;
                continue;
            }
            expectContains(value, actual[key], where + "/" + key, faults);
        }
    } else if (expected.is_array()) {
        // A length mismatch counts as one fault and stops the descent, because entries at the same
        // index would no longer correspond.
        if (!actual.is_array() || actual.size() != expected.size()) {
            ADD_FAILURE() << where << ": expected " << expected.size() << " entries, shown " << actual.dump();
            ++faults;
            return;
        }
        for (std::size_t i = 0; i < expected.size(); ++i)
            expectContains(expected[i], actual[i], where + "/" + std::to_string(i), faults);
    } else if (expected != actual) {
        ADD_FAILURE() << where << ": expected " << expected.dump() << ", shown " << actual.dump();
        ++faults;
    }
}

class OldGameFiles : public ::testing::TestWithParam<int>
{
protected:
    // The writer is run with "random", the scratch directory and the seed, so each parameter
    // yields a different old.gam together with old.gam.expected.json.
    void SetUp() override
    {
        const fs::path script = fs::path(TV_SOURCE_DIR) / "tests" / "cli" / "old_game_writer.py";
        const CliResult written = runProgram(
            {"python3", script.string(), "random", m_dir.path().string(), std::to_string(GetParam())}, m_dir.path());
        ASSERT_EQ(written.status, 0) << written.err;
    }

    ScratchDir m_dir;
};

TEST_P(OldGameFiles, JsonShowsTheConvertedGameFieldByField)
{
    const CliResult shown = runCli({"json", "old.gam"}, m_dir.path());
    ASSERT_EQ(shown.status, 0) << shown.err;
    const json expected = json::parse(readBytes(m_dir / "old.gam.expected.json"));
    int faults = 0;
    expectContains(expected, json::parse(shown.out), "", faults);
}

TEST_P(OldGameFiles, BuildWritesTheConvertedGameAsVersion2)
{
    const CliResult shown = runCli({"json", "old.gam"}, m_dir.path());
    ASSERT_EQ(shown.status, 0) << shown.err;
    writeBytes(m_dir / "game.json", shown.out);
    const CliResult built = runCli({"build", "game.json", "new.gam"}, m_dir.path());
    ASSERT_EQ(built.status, 0) << built.err;
    const std::string data = readBytes(m_dir / "new.gam");
    ASSERT_GE(data.size(), 4u);
    // The first four bytes are copied into an int32 rather than read through a cast, and must hold
    // 512, the version 2.0 mark named in the tool's error text.
    int32_t tag = 0;
    std::memcpy(&tag, data.data(), 4);
    EXPECT_EQ(tag, 512);
    // Showing the built file again must give the same JSON as the old one, so nothing is lost
    // converting from 1.7.
    const CliResult again = runCli({"json", "new.gam"}, m_dir.path());
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_TRUE(json::parse(again.out) == json::parse(shown.out));
}

INSTANTIATE_TEST_SUITE_P(Seeds, OldGameFiles, ::testing::Values(2026, 7, 1999, 42));

TEST(OldGameFile, JsonRefusesWhatIsNoOldGameInOneLine)
{
    ScratchDir dir;
    // A file of 300 identical bytes carries neither mark; the refusal must be one line on the
    // error stream with nothing printed to standard output.
    writeBytes(dir / "noise.gam", std::string(300, '\x7f'));
    const CliResult result = runCli({"json", "noise.gam"}, dir.path());
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("not a game file: no version 2.0 mark 512, and no version 1.7 field name"),
              std::string::npos)
        << result.err;
    EXPECT_EQ(result.out, "");
}

} // namespace
} // namespace tallyvane::cli::test
