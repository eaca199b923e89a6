// Every file kind with names in several scripts, including Windows-1252 fields of older files and leftovers after
// the terminator: json shows the real letters, build gives the same bytes back.

#include "CliProcess.h"
#include "files/GameFile.h"
#include "files/ScheduleFile.h"
#include "files/TeamFile.h"
#include "model/TextCodec.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <memory>

namespace tallyvane::cli::test {
namespace {

Team internationalTeam(bool inGame)
{
    Team team;
    setFieldUtf8(team.name, "Club Atlético");
    // The Windows-1252 text is split into two literals because a hex escape takes every hex digit
    // that follows it, so "\xE9" written directly before "a" would be read as one longer escape.
    setText(team.coach, "Jos\xE9 Mar\xED"
                        "a"); // Windows-1252, as an older file holds it
    // Filling the field first with 24 bytes means the later 8-byte Cyrillic name plus its
    // terminator leaves 15 of these letters behind, so json must show the manager as a 24-byte
    // string: the name, a U+0000, then the leftovers.
    setText(team.manager, "zzzzzzzzzzzzzzzzzzzzzzzz");
    setFieldUtf8(team.manager, "Иван"); // leftovers of the earlier text after the terminator
    team.inGame = inGame;
    // The roster mixes Western letters with diacritics, Cyrillic and CJK names, so player fields
    // hold one-byte, two-byte and three-byte characters side by side.
    for (const char* name : {"Núñez", "Ødegaard", "Иван Петров", "大谷翔平"}) {
        PLAYER p;
        setFieldUtf8(p.name, name);
        PERSONAL_INFO info;
        setFieldUtf8(info.city, "Zürich");
        setFieldUtf8(info.note, "大谷");
        AddRosterPlayer(team, p, info);
    }
    return team;
}

class InternationalRoundTrip : public ::testing::Test
{
protected:
    // json then build gives the same file; returns what json printed.
    nlohmann::json roundTrip(const std::string& name, const std::string& bytes)
    {
        writeBytes(m_dir / name, bytes);
        const CliResult shown = runCli({"json", name}, m_dir.path());
        EXPECT_EQ(shown.status, 0) << shown.err;
        writeBytes(m_dir / (name + ".json"), shown.out);
        const CliResult built = runCli({"build", name + ".json", "rebuilt-" + name}, m_dir.path());
        EXPECT_EQ(built.status, 0) << built.err;
        EXPECT_TRUE(readBytes(m_dir / ("rebuilt-" + name)) == bytes) << name;
        return nlohmann::json::parse(shown.out);
    }

    ScratchDir m_dir;
};

TEST_F(InternationalRoundTrip, TeamShowsRealLettersAndRebuildsExactly)
{
    Team team = internationalTeam(false);
    // Build writes the path it is given into this field, so setting it beforehand to the name
    // roundTrip builds to is what lets the rebuilt file equal the original byte for byte.
    setText(team.filePath, "rebuilt-intl.tem"); // build stores the path it writes
    const nlohmann::json shown = roundTrip("intl.tem", teamBytes(team));
    EXPECT_EQ(shown["name"], "Club Atlético");
    EXPECT_EQ(shown["coach"], "José María");
    // The length 24 must be given because the embedded U+0000 would otherwise end the string
    // literal.
    EXPECT_EQ(shown["manager"], std::string("Иван\0zzzzzzzzzzzzzzz", 24));
    EXPECT_EQ(shown["players"][2]["name"], "Иван Петров");
    EXPECT_EQ(shown["players"][3]["name"], "大谷翔平");
    EXPECT_EQ(shown["personalInfo"][0]["city"], "Zürich");
}

TEST_F(InternationalRoundTrip, GameShowsRealLettersAndRebuildsExactly)
{
    auto game = std::make_unique<Game>();
    game->home = internationalTeam(true);
    game->visitors = internationalTeam(true);
    setFieldUtf8(game->header.field, "Estadio Núñez");
    setFieldUtf8(game->header.homeTeamName, "Club Atlético");
    // Copying the visitors' roster into the first top half puts the international names into
    // inning records too, which the test reads back from the batting lineup at index 3.
    game->innings[0].top.battingLineup = game->visitors.players;
    const nlohmann::json shown = roundTrip("intl.gam", gameBytes(*game));
    EXPECT_EQ(shown["header"]["field"], "Estadio Núñez");
    EXPECT_EQ(shown["home"]["players"][0]["name"], "Núñez");
    EXPECT_EQ(shown["innings"][0]["top"]["battingLineup"][3]["name"], "大谷翔平");
}

TEST_F(InternationalRoundTrip, BoxScoreOfAGameWithoutPlaysShowsTheTeamsAndZeros)
{
    auto game = std::make_unique<Game>();
    game->home = internationalTeam(true);
    game->visitors = internationalTeam(true);
    // The visitors get their own name so the heading and score line can tell the two teams apart.
    setFieldUtf8(game->visitors.name, "Ødegaard FC");
    game->innings[0].top.battingLineup = game->visitors.players;
    game->innings[0].bottom.battingLineup = game->home.players;
    writeBytes(m_dir / "unplayed.gam", gameBytes(*game));
    const CliResult shown = runCli({"boxscore", "unplayed.gam"}, m_dir.path());
    EXPECT_EQ(shown.status, 0) << shown.err;
    // rfind with position 0 returns 0 only when the output starts with the heading line.
    EXPECT_EQ(shown.out.rfind("Ødegaard FC at Club Atlético\n", 0), 0u) << shown.out;
    EXPECT_NE(shown.out.find("Ødegaard FC 0, Club Atlético 0"), std::string::npos) << shown.out;
}

TEST_F(InternationalRoundTrip, ScheduleShowsRealLettersAndRebuildsExactly)
{
    Schedule schedule;
    SCHEDULE_EVENT e = NewScheduleEvent({2026, 7, 4});
    e.eventType = 2;
    setFieldUtf8(e.homeName, "Ødegaard FC");
    setFieldUtf8(e.visitorName, "Иван Петров");
    setFieldUtf8(e.note, "大谷翔平 pitches");
    schedule.addEvent(e);
    const nlohmann::json shown = roundTrip("intl.sch", scheduleBytes(schedule));
    EXPECT_EQ(shown["events"][0]["homeName"], "Ødegaard FC");
    EXPECT_EQ(shown["events"][0]["visitorName"], "Иван Петров");
    EXPECT_EQ(shown["events"][0]["note"], "大谷翔平 pitches");
    EXPECT_EQ(shown["events"][0]["year"], 2026);
}

TEST_F(InternationalRoundTrip, HandWrittenNamesAreStoredThroughTheCodec)
{
    writeBytes(
        m_dir / "s.json",
        R"({"header": [0,0,0,0,0,0,0,0], "events": [{"eventType": 1, "homeName": "Núñez", "field": "Стадион"}]})");
    ASSERT_EQ(runCli({"build", "s.json", "s.sch"}, m_dir.path()).status, 0);
    const std::string bytes = readBytes(m_dir / "s.sch");
    // Only one event is given, so the whole file must be 12 + 1024 bytes, and the field checks
    // below count their offsets from byte 12.
    ASSERT_EQ(bytes.size(), 12u + 1024);
    // The Western letters fit Windows-1252, so each takes one byte: five letters and a terminator
    // make the six bytes compared.
    EXPECT_EQ(bytes.substr(12 + 29, 6), std::string("N\xFA\xF1"
                                                    "ez\0",
                                                    6));               // Windows-1252
    // Cyrillic has no Windows-1252 form, so it is stored as UTF-8: seven letters of two bytes each
    // plus a terminator make 15.
    EXPECT_EQ(bytes.substr(12 + 4, 15), std::string("Стадион\0", 15)); // UTF-8
    // Nine CJK characters take 27 bytes as UTF-8, two more than the 25-byte field, so build must
    // fail with status 1 and name the JSON path.
    writeBytes(m_dir / "long.json", R"({"events": [{"homeName": "大谷翔平大谷翔平大"}]})");
    const CliResult refused = runCli({"build", "long.json", "long.sch"}, m_dir.path());
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("events[0].homeName: text of 27 bytes does not fit in a field of 25 bytes"),
              std::string::npos)
        << refused.err;
}

} // namespace
} // namespace tallyvane::cli::test
