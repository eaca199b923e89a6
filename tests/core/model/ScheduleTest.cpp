/*
 * Checks the schedule model: building events, adding, deleting and replacing them by index, and
 * sorting by any column. It also covers reading typed date and time text with fallbacks, taking
 * times from a game, and the texts of a list row. Each test event carries a one-letter label in
 * its note, so notes() spells out the current order.
 */
#include "model/Schedule.h"

#include "model/Game.h"
#include "model/TextCodec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallyvane {
namespace {

// A fixed today, used for new events and as the fallback for unusable dates.
const CalendarDate kToday{2026, 3, 14};

SCHEDULE_EVENT event(const char* label, int year, int month, int day, int hour, int minute, int type, const char* home,
                     const char* visitor, const char* gameFile, const char* field)
{
    SCHEDULE_EVENT e = NewScheduleEvent({year, month, day});
    e.hour = hour;
    e.minute = minute;
    e.eventType = type;
    setFieldUtf8(e.homeName, home);
    setFieldUtf8(e.visitorName, visitor);
    setFieldUtf8(e.gameFile, gameFile);
    setFieldUtf8(e.field, field);
    setFieldUtf8(e.note, label);
    return e;
}

// The four events are added out of date order, so the unsorted order reads badc.
Schedule season()
{
    Schedule s;
    s.addEvent(event("b", 2026, 5, 2, 18, 30, 2, "Otters", "Zephyrs", "b.gam", "North"));
    s.addEvent(event("a", 2025, 12, 31, 7, 5, 1, "Ødegaard FC", "Herons", "", "Éire Park"));
    s.addEvent(event("d", 2026, 5, 1, 18, 45, 8, "Núñez Club", "Owls", "a.gam", "Field 9"));
    s.addEvent(event("c", 2026, 4, 30, 9, 0, 4, "Zoë", "Ибис", "z.gam", "East"));
    return s;
}

std::string notes(const Schedule& s)
{
    std::string out;
    for (const SCHEDULE_EVENT& e : s.events)
        out += fieldUtf8(e.note);
    return out;
}

TEST(Schedule, NewEventDefaultsAndTypeNames)
{
    const SCHEDULE_EVENT e = NewScheduleEvent(kToday);
    EXPECT_EQ(+e.eventType, 0);
    EXPECT_EQ(EventDateText(e), "3/14/2026");
    EXPECT_EQ(EventTimeFieldText(e), "12:00");
    EXPECT_EQ(+e.createdYear, 2026);
    EXPECT_EQ(+e.time3, 0);
    EXPECT_TRUE(textIsEmpty(e.homeName) && textIsEmpty(e.note));
    const std::vector<std::string> names = {"No Event", "Practice", "Game",       "Practice Game", "Team Meeting",
                                            "Workout",  "Party",    "Pre-Season", "Tournament",    "No Event"};
    // Types 1 to 8 have names; 0, 9 and -1 all read No Event.
    for (int type = 0; type <= 9; ++type)
        EXPECT_EQ(EventTypeName(type), names[static_cast<std::size_t>(type)]) << type;
    EXPECT_EQ(EventTypeName(-1), "No Event");
}

TEST(Schedule, AddDeleteAndReplaceByIndex)
{
    Schedule s = season();
    // Index 4 equals the count, so delete and replace both fail and change nothing.
    EXPECT_FALSE(s.deleteEvent(4));
    EXPECT_FALSE(s.replaceEvent(4, NewScheduleEvent(kToday)));
    EXPECT_EQ(notes(s), "badc");
    // Deleting a shifts the later events down, so replacing index 2 then hits c.
    ASSERT_TRUE(s.deleteEvent(1));
    EXPECT_EQ(notes(s), "bdc");
    ASSERT_TRUE(s.replaceEvent(2, event("x", 2026, 1, 1, 1, 1, 1, "", "", "", "")));
    EXPECT_EQ(notes(s), "bdx");
    s.addEvent(event("y", 2026, 1, 1, 1, 1, 1, "", "", "", ""));
    EXPECT_EQ(notes(s), "bdxy");
    EXPECT_EQ(s.count(), 4u);
}

TEST(Schedule, EachColumnSortsBothWays)
{
    struct Case
    {
        ScheduleColumn column;
        const char* withFlag; // first click: date earliest first, every other column largest first
    } cases[] = {
        {ScheduleColumn::Date, "acdb"},  {ScheduleColumn::Time, "dbca"},    {ScheduleColumn::Event, "dcba"},
        {ScheduleColumn::Home, "cbad"},  {ScheduleColumn::Visitor, "cbda"}, {ScheduleColumn::GameFile, "cbda"},
        {ScheduleColumn::Field, "bdac"}, {ScheduleColumn::Note, "dcba"},
    };
    // Home gives Zoë, Otters, Ødegaard FC, Núñez Club. Ødegaard ranks just under Otters rather
    // than above Zoë, so accented letters are not compared as raw bytes.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.column));
        Schedule s = season();
        // Time shows the largest-first rule: d at 18:45, b at 18:30, c at 9:00, a at 7:05.
        SortSchedule(s, static_cast<int>(c.column), true);
        EXPECT_EQ(notes(s), c.withFlag);
        SortSchedule(s, static_cast<int>(c.column), false);
        const std::string first = c.withFlag;
        const std::string reversed(first.rbegin(), first.rend());
        EXPECT_EQ(notes(s), reversed);
    }
    Schedule s = season();
    // Columns outside 0 to 7 leave the order as added.
    SortSchedule(s, 8, true);
    SortSchedule(s, -1, true);
    EXPECT_EQ(notes(s), "badc");
}

TEST(Schedule, DateAndTimeFieldsAreReadWithTheirCorrections)
{
    struct Case
    {
        const char* date;
        const char* time;
        const char* dateShown;
        const char* timeField;
        const char* timeList;
    } cases[] = {
        {"7/4/2026", "7:5", "7/4/2026", "07:05", "7:05"},
        {"13/4/2026", "25:70", "3/14/2026", "12:00", "12:00"}, // month 13, hour 25, minute 70
        {"6/31/2026", "24:59", "3/14/2026", "24:59", "24:59"}, // June has no 31st
        {"2/29/2024", "abc", "2/29/2024", "18:30", "18:30"},   // time unreadable: stays
        {"2/29/2026", "9", "3/14/2026", "09:30", "9:30"},      // only the hour readable
        {"1/1/-5", "-3:-1", "3/14/2026", "12:00", "12:00"},
        {"", "0:0", "3/14/2026", "00:00", "0:00"},
    };
    // Out-of-range values reset: a bad date falls back to today and a bad time to 12:00.
    // Unreadable time text leaves 18:30, and a lone hour keeps the old minute. Hour 24 and 29
    // February of a leap year are accepted.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " " + c.time);
        SCHEDULE_EVENT e = NewScheduleEvent(kToday);
        e.hour = 18;
        e.minute = 30;
        ApplyEventDateText(e, c.date, kToday);
        ApplyEventTimeText(e, c.time);
        EXPECT_EQ(EventDateText(e), c.dateShown);
        // The field text pads the hour to two digits and the list text does not: 07:05 against
        // 7:05.
        EXPECT_EQ(EventTimeFieldText(e), c.timeField);
        EXPECT_EQ(EventTimeListText(e), c.timeList);
    }
}

TEST(Schedule, ShowingWithItsGameTakesTheTimeBlockAndAMissingField)
{
    Game game;
    game.header.year = 2027;
    game.header.month = 8;
    game.header.day = 9;
    game.header.startHour = 20;
    game.header.startMinute = 15;
    game.header.legacyTime1 = 3;
    game.header.legacyTime2 = 4;
    game.header.durationHours = 99; // outside the block
    setFieldUtf8(game.header.field, "Estadio Núñez");

    SCHEDULE_EVENT e = event("n", 2026, 1, 1, 12, 0, 2, "H", "V", "g.gam", "");
    e.createdYear = 2001;
    // The game's date, start time and two legacy values replace the event's. createdYear stays,
    // and the empty field takes the game's field.
    TakeEventTimesFromGame(e, game);
    EXPECT_EQ(EventDateText(e), "8/9/2027");
    EXPECT_EQ(EventTimeFieldText(e), "20:15");
    EXPECT_EQ(+e.time3, 3);
    EXPECT_EQ(+e.time4, 4);
    EXPECT_EQ(+e.createdYear, 2001);
    EXPECT_EQ(fieldUtf8(e.field), "Estadio Núñez");

    setFieldUtf8(e.field, "Own Field");
    TakeEventTimesFromGame(e, game);
    // A field that is already set is kept.
    EXPECT_EQ(fieldUtf8(e.field), "Own Field");
}

TEST(Schedule, RowTextsAndBareNames)
{
    const SCHEDULE_EVENT e =
        event("Bring the cooler", 2026, 7, 4, 7, 5, 3, "Núñez", "Иван Петров", "c:\\g\\x.gam", "Park");
    // One text per column, with the game file kept as its full path.
    const auto row = ScheduleRowTexts(e);
    const std::array<std::string, kScheduleColumnCount> expected = {
        "7/4/2026", "7:05", "Practice Game", "Núñez", "Иван Петров", "c:\\g\\x.gam", "Park", "Bring the cooler"};
    EXPECT_EQ(row, expected);
    // The bare name is whatever follows the last backslash or slash, and a name without either is
    // returned whole.
    EXPECT_EQ(BareFileName("C:\\games\\opener.gam"), "opener.gam");
    EXPECT_EQ(BareFileName("/home/a/opener.gam"), "opener.gam");
    EXPECT_EQ(BareFileName("opener.gam"), "opener.gam");
}

} // namespace
} // namespace tallyvane
