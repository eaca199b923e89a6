// Names in several scripts go through the team file, the exports and the box score without a damaged letter.

#include "ReportFixtures.h"
#include "TempDir.h"
#include "files/ScheduleFile.h"
#include "files/TeamFile.h"
#include "model/TextCodec.h"
#include "model/Vocabulary.h"
#include "reports/BoxScoreReport.h"
#include "reports/ScheduleExport.h"
#include "reports/TeamExport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <fstream>
#include <string>

namespace tallyvane {
namespace {

using testing::atBat;

// Two Latin names with accented letters, one Cyrillic and one CJK. Each export is searched for
// each name as an exact byte sequence, and the order matters: after sorting by name the roster is
// expected to keep this same order.
const std::array<const char*, 4> kNames = {"Núñez", "Ødegaard", "Иван Петров", "大谷翔平"};
// Paired with kNames by index. The box score test relies on this, using p[3] as the pitcher and
// p[1] in the strike-out.
const std::array<int, 4> kPositions = {pos::ShortStop, pos::Catcher, pos::First, pos::Pitcher};

// Builds four active players with batting order 1 to 4 and uniforms 10 to 13. The city alternates
// by index, so player 0 lives in Москва, which is checked after the reload, and player 1 in
// Zürich.
Team internationalTeam()
{
    Team team;
    setFieldUtf8(team.name, "Club Atlético Søn");
    setFieldUtf8(team.coach, "Jürgen Ærø");
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        PLAYER p;
        // setFieldUtf8 reports whether the name went into the field. EXPECT is used because
        // ASSERT_* can only be used in a function returning void.
        EXPECT_TRUE(setFieldUtf8(p.name, kNames[i]));
        p.position = kPositions[i];
        p.battingOrder = static_cast<int32_t>(i + 1);
        p.active = 1;
        p.uniform = static_cast<int32_t>(10 + i);
        PERSONAL_INFO info = newPersonalInfo(1990, 1, 2);
        setFieldUtf8(info.city, i % 2 ? "Zürich" : "Москва");
        setFieldUtf8(info.email, "a@example.org");
        AddRosterPlayer(team, p, info);
    }
    return team;
}

// A failed UTF-8 check returns from this helper only, so the name search is skipped for that text.
// `where` labels the failure.
void expectEveryName(const std::string& text, const char* where)
{
    ASSERT_TRUE(isValidUtf8(text)) << where;
    for (const char* name : kNames)
        EXPECT_NE(text.find(name), std::string::npos) << where << " lacks " << name;
}

TEST(InternationalNames, TeamSavesReopensAndExportsEveryName)
{
    testing::TempDir dir;
    Team team = internationalTeam();
    const std::string path = dir.file("intl.tem");
    ASSERT_TRUE(SaveTeam(team, path));

    Team loaded;
    ASSERT_TRUE(LoadTeam(loaded, path));
    // Four players must come back, so no name was dropped while reading the file.
    ASSERT_EQ(loaded.players.size(), kNames.size());
    for (std::size_t i = 0; i < kNames.size(); ++i)
        EXPECT_EQ(fieldUtf8(loaded.players[i].name), kNames[i]);
    EXPECT_EQ(fieldUtf8(loaded.name), "Club Atlético Søn");
    // Western names stay readable by the older program: one Windows-1252 byte per letter.
    EXPECT_EQ(std::string(textOf(loaded.players[0].name)), "N\xFA\xF1"
                                                           "ez");
    EXPECT_EQ(std::string(textOf(loaded.players[1].name)), "\xD8"
                                                           "degaard");
    EXPECT_EQ(fieldUtf8(loaded.personalInfo[0].city), "Москва");

    const std::string csv = TeamCsvText(loaded);
    // rfind with position 0 can only match at the start, so a result of 0 means the text begins
    // with the byte order mark.
    EXPECT_EQ(csv.rfind(kUtf8ByteOrderMark, 0), 0u);
    expectEveryName(csv, "team CSV");
    // The team name must be followed directly by a newline, so it ends a line of the CSV.
    EXPECT_NE(csv.find("Club Atlético Søn\n"), std::string::npos);
    const std::string html = TeamHtmlText(loaded, Settings{}, false, PageTime{});
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    expectEveryName(html, "team page");
    EXPECT_NE(html.find("<TITLE>Quarnel Tallyvane Club Atlético Søn</TITLE>"), std::string::npos);

    const std::string addresses = AddressListCsvText(loaded);
    expectEveryName(addresses, "address list CSV");
    EXPECT_NE(addresses.find("Zürich"), std::string::npos);
    expectEveryName(AddressListHtmlText(loaded, Settings{}, false, PageTime{}), "address list page");

    // And sorted by name they stand with their letters: N, O, then the other scripts.
    SortRoster(loaded, 0, false);
    for (std::size_t i = 0; i < kNames.size(); ++i)
        EXPECT_EQ(fieldUtf8(loaded.players[i].name), kNames[i]);
}

TEST(InternationalNames, BoxScoreShowsEveryName)
{
    testing::TempDir dir;
    Team saved = internationalTeam();
    // The team is saved and reloaded so the box score uses the names as they come back from the
    // file.
    ASSERT_TRUE(SaveTeam(saved, dir.file("intl.tem")));
    Team team;
    ASSERT_TRUE(LoadTeam(team, dir.file("intl.tem")));
    const std::vector<PLAYER>& p = team.players;
    const PLAYER other = testing::player("Avery", pos::Pitcher, 1);

    Game game = testing::makeGame({"Owls", {other}}, {"Club", p}, 1);
    // Copies the whole fixed-size name field so the home side shows the loaded team name instead
    // of "Club".
    std::memcpy(game.home.name, team.name, sizeof team.name);
    // One Owls at-bat against p[3], so the international pitcher and p[1] appear on the fielding
    // side.
    game.innings[0].top.atBats = {atBat(other, p[3]).pitches("SSS").strikeOut(false, p[1])};
    // Each of the four international players bats once in the bottom half, so every name gets a
    // batting line.
    game.innings[0].bottom.atBats = {
        atBat(p[0], other).pitches("B").onBase(OnBaseKind::Single),
        atBat(p[1], other).out(OutKind::GroundOut, {{6, "x"}, {3, "y"}}),
        atBat(p[2], other).onBase(OnBaseKind::Double).rbi(1),
        atBat(p[3], other).pitches("BBBB").onBase(OnBaseKind::BaseOnBalls),
    };
    BoxScoreReport report;
    report.build(game, Settings{});
    std::string text;
    for (const std::string& line : report.lines())
        text += line + "\n";
    expectEveryName(text, "box score text");
    EXPECT_NE(text.find("Owls at Club Atlético Søn"), std::string::npos);
    // The columns stand where they stand for plain names: a name is padded by its characters, not its bytes.
    for (const std::string& line : report.lines()) {
        const std::size_t bar = line.find(" | ");
        // Only lines holding both a " | " separator and a " 0 " are taken as player rows; headings
        // and totals are skipped.
        if (bar == std::string::npos || line.find(" 0 ") == std::string::npos)
            continue;
        std::size_t characters = 0;
        for (std::size_t i = 0; i < bar; ++i)
            characters += (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80 ? 1 : 0;
        // Every player row has exactly 41 characters before the bar, whatever script the name
        // uses.
        EXPECT_EQ(characters, 41u) << line;
    }

    std::string page;
    // The same built report is rendered again as an HTML page and as CSV.
    WriteBoxScorePage(page, report, BoxScoreForm::Html, Settings{}, PageMode{}, PageTime{});
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
    expectEveryName(page, "box score page");
    std::string csv;
    WriteBoxScorePage(csv, report, BoxScoreForm::Csv, Settings{}, PageMode{}, PageTime{});
    EXPECT_EQ(csv.rfind(kUtf8ByteOrderMark, 0), 0u);
    expectEveryName(csv, "box score CSV");
}

TEST(InternationalNames, ScheduleExportsKeepEveryName)
{
    Schedule schedule;
    for (const char* name : kNames) {
        SCHEDULE_EVENT e = NewScheduleEvent({2026, 6, 1});
        e.eventType = static_cast<int32_t>(EventType::Game);
        setFieldUtf8(e.homeName, name);
        setFieldUtf8(e.visitorName, "Club Atlético");
        // A comma and quotes in the note force CSV quoting. The expected text wraps the field in
        // quotes and doubles each inner quote.
        setFieldUtf8(e.note, "a, \"quoted\" note");
        schedule.addEvent(e);
    }
    const std::string csv = ScheduleCsvText(schedule);
    EXPECT_EQ(
        csv.rfind(std::string(kUtf8ByteOrderMark) + "Date,Time,Event,Home,Visitor,Field,Note\n6/1/2026,12:00,Game,", 0),
        0u);
    expectEveryName(csv, "schedule CSV");
    // The two commas after the visitor leave the Field column empty before the quoted note.
    EXPECT_NE(csv.find(",Club Atlético,,\"a, \"\"quoted\"\" note\""), std::string::npos);
    // The last row is not followed by a newline.
    EXPECT_NE(csv.back(), '\n');
    // With the second argument true, the text begins directly with the header and has no byte
    // order mark.
    EXPECT_EQ(ScheduleCsvText(schedule, true).rfind("Date,", 0), 0u);
    const std::string html = ScheduleHtmlText(schedule, Settings{}, false, PageTime{});
    expectEveryName(html, "schedule page");
    EXPECT_NE(html.find("<TITLE>Quarnel Tallyvane Schedule</TITLE>"), std::string::npos);
}

} // namespace
} // namespace tallyvane
