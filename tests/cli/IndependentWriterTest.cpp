// The tool against files written by a separate Python script straight from the byte layouts of the formats
// (tests/cli/independent_writer.py), which also writes the JSON the tool must print for them.

#include "CliProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tallyvane::cli::test {
namespace {

using nlohmann::json;

class IndependentFiles : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        const fs::path script = fs::path(TV_SOURCE_DIR) / "tests" / "cli" / "independent_writer.py";
        const CliResult written =
            runProgram({"python3", script.string(), m_dir.path().string(), std::to_string(GetParam())}, m_dir.path());
        ASSERT_EQ(written.status, 0) << written.err;
    }

    // json of the file must equal the script's expectation exactly; returns what the tool printed.
    std::string expectShownAsWritten(const std::string& name)
    {
        const CliResult shown = runCli({"json", name}, m_dir.path());
        EXPECT_EQ(shown.status, 0) << shown.err;
        const json expected = json::parse(readBytes(m_dir / (name + ".expected.json")));
        const json actual = json::parse(shown.out);
        EXPECT_TRUE(actual == expected) << "differences (JSON patch from expected to shown):\n"
                                        << json::diff(expected, actual).dump(1);
        return shown.out;
    }

    ScratchDir m_dir;
};

TEST_P(IndependentFiles, TeamIsShownAndRebuiltExactly)
{
    writeBytes(m_dir / "team.json", expectShownAsWritten("independent.tem"));
    ASSERT_EQ(runCli({"build", "team.json", "rebuilt.tem"}, m_dir.path()).status, 0);
    const std::string original = readBytes(m_dir / "independent.tem");
    const std::string rebuilt = readBytes(m_dir / "rebuilt.tem");
    ASSERT_EQ(rebuilt.size(), original.size());
    // The stored path (260 bytes after the tag) is the one the file is saved under.
    EXPECT_TRUE(rebuilt.substr(0, 4) == original.substr(0, 4));
    EXPECT_TRUE(rebuilt.substr(4 + 260) == original.substr(4 + 260));
    EXPECT_EQ(rebuilt.substr(4, 12), std::string("rebuilt.tem") + '\0');
}

TEST_P(IndependentFiles, GameIsShownAndRebuiltExactly)
{
    writeBytes(m_dir / "game.json", expectShownAsWritten("independent.gam"));
    ASSERT_EQ(runCli({"build", "game.json", "rebuilt.gam"}, m_dir.path()).status, 0);
    EXPECT_TRUE(readBytes(m_dir / "rebuilt.gam") == readBytes(m_dir / "independent.gam"));
}

TEST_P(IndependentFiles, ScheduleIsShownAndRebuiltExactly)
{
    writeBytes(m_dir / "schedule.json", expectShownAsWritten("independent.sch"));
    ASSERT_EQ(runCli({"build", "schedule.json", "rebuilt.sch"}, m_dir.path()).status, 0);
    EXPECT_TRUE(readBytes(m_dir / "rebuilt.sch") == readBytes(m_dir / "independent.sch"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, IndependentFiles, ::testing::Values(2026, 7, 1999));

} // namespace
} // namespace tallyvane::cli::test
