/*
 * Tests the plain-text lists printed for a club: the roster heading and its lines, address-list
 * entries, page titles and schedule lines. Each test builds records with the report fixtures or by
 * setting fields directly, then compares the exact text that comes back.
 */
#include "ReportFixtures.h"

#include "model/TextCodec.h"
#include "reports/PrintedLists.h"

#include <gtest/gtest.h>

namespace tallyvane {
namespace {

TEST(PrintedLists, RosterColumnsCountCharacters)
{
    // The heading's column widths set the layout that every roster line must match.
    EXPECT_EQ(rosterHeading(), "#  Name                      Position             BO BH TH");
    PLAYER player = testing::player("Núñez", 6, 3);
    // A uniform of -1 prints as "00".
    player.uniform = -1;
    // A batsRight of 0 shows as "LH" in the BH column.
    player.batsRight = 0;
    const std::string line = rosterLine(player);
    EXPECT_EQ(line, "00 Núñez                     Short Stop            3 LH RH");
    // Lengths are counted in characters, not bytes, so the accented letters in the name must not
    // shift the later columns.
    EXPECT_EQ(characterCount(line), characterCount(rosterHeading()));
}

TEST(PrintedLists, AddressEntriesKeepOnlyFilledLines)
{
    PLAYER player = testing::player("Ann Lee", 2);
    player.uniform = 7;
    // With an empty PERSONAL_INFO only the heading line of uniform, name and position is left;
    // blank address, city, date and email lines are dropped.
    EXPECT_EQ(addressEntry(player, PERSONAL_INFO{}), (std::vector<std::string>{"#7, Ann Lee, Catcher"}));
    PERSONAL_INFO info{};
    setText(info.address, "1 Main St");
    setText(info.city, "Dayton");
    setText(info.state, "OH");
    setText(info.zip, "45402");
    setText(info.email, "ann@example.org");
    info.birthYear = 2011;
    info.birthMonth = 4;
    info.birthDay = 9;
    player.uniform = -1;
    // City, state and zip share one line, and the birth date prints as month/day/year with no zero
    // padding.
    EXPECT_EQ(addressEntry(player, info),
              (std::vector<std::string>{"#00, Ann Lee, Catcher", "1 Main St", "Dayton, OH 45402", "4/9/2011",
                                        "ann@example.org"}));
}

TEST(PrintedLists, TitlesOfThePrintedPages)
{
    // The title keeps only the file name, without its directory or extension.
    EXPECT_EQ(scheduleTitle("/home/coach/Spring 2026.sch"), "Schedule: Spring 2026");
    // A name that is only a pattern, or an empty one, leaves the bare word "Schedule".
    EXPECT_EQ(scheduleTitle("*.sch"), "Schedule");
    EXPECT_EQ(scheduleTitle(""), "Schedule");
    // makeGame takes the visitors first, so Owls is the home club, and the title names the home
    // club first.
    Game game = testing::makeGame({"Foxes", {}}, {"Owls", {}}, 1);
    EXPECT_EQ(gamePrintTitle(game), "Owls vs Foxes");
    EXPECT_EQ(addressListTitle(game.home), "Owls Address List");
}

TEST(PrintedLists, ScheduleLinesNameWhatTheEventHas)
{
    struct Case
    {
        const char* home;
        const char* visitors;
        const char* field;
        const char* note;
        const char* line;
    };
    // Empty home, visitor or field names keep the spaces around them, so the line's pieces stay in
    // place; the note part appears only when a note is set.
    const Case cases[] = {
        {"Owls", "Herons", "Elm Park", "", "06/01/2026 19:05 Game - Owls vs Herons at Elm Park"},
        {"Owls", "", "", "", "06/01/2026 19:05 Game - Owls   "},
        {"", "", "Gym", "Bring bats", "06/01/2026 19:05 Game -    at Gym - Note:Bring bats"},
    };
    for (const Case& c : cases) {
        SCHEDULE_EVENT event = NewScheduleEvent({2026, 6, 1});
        event.eventType = static_cast<int32_t>(EventType::Game);
        event.hour = 19;
        event.minute = 5;
        setText(event.homeName, c.home);
        setText(event.visitorName, c.visitors);
        setText(event.field, c.field);
        setText(event.note, c.note);
        EXPECT_EQ(scheduleLine(event), c.line);
    }
}

} // namespace
} // namespace tallyvane
