/*
 * Checks the calendar helpers against tables of known dates: month lengths, weekdays, the short
 * month/day/year text and how typed dates are read, and day clamping. Each table row is checked on
 * its own, and its failure message names the date, so one bad row doesn't hide the others.
 */
#include "model/Calendar.h"

#include <gtest/gtest.h>

namespace tallyvane {
namespace {

TEST(Calendar, DaysInMonthFollowsTheCalendarInUse)
{
    struct Case
    {
        int month, year, days;
    } cases[] = {{1, 2001, 31}, {4, 2001, 30}, {2, 2001, 28}, {2, 2004, 29}, {2, 2000, 29},
                 {2, 1900, 28}, {2, 2100, 28}, {2, 1500, 29}, {12, 0, 31},   {11, 1999, 30}};
    // The leap rule changes with the calendar in use. 1500 gets a 29th of February because every
    // fourth year is a leap year there. 1900 and 2100 don't, being century years not divisible by
    // 400, while 2000 does.
    for (const auto& c : cases)
        EXPECT_EQ(DaysInMonth(c.month, c.year), c.days) << c.month << "/" << c.year;
}

TEST(Calendar, WeekdaysOfKnownDates)
{
    struct Case
    {
        int year, month, day, weekday;
    } cases[] = {{2001, 3, 1, 4},   {2000, 1, 1, 6},   {1900, 2, 1, 4},  {1969, 7, 20, 0},
                 {2026, 12, 14, 1}, {1582, 10, 15, 5}, {1582, 10, 4, 4}, {2024, 2, 29, 4}};
    // Weekdays count from 0 for Sunday, as 20 July 1969 shows. Thursday 4 October 1582 is followed
    // straight by Friday 15 October, so the days between those dates never exist.
    for (const auto& c : cases)
        EXPECT_EQ(WeekdayOf(c.year, c.month, c.day), c.weekday) << c.month << "/" << c.day << "/" << c.year;
}

TEST(Calendar, DateTextsReadBackOnlyWhenValid)
{
    EXPECT_EQ(DateText({2026, 7, 3}), "7/3/2026");
    EXPECT_EQ(ParseDateText("7/3/2026"), (CalendarDate{2026, 7, 3}));
    EXPECT_EQ(ParseDateText(" 12/31/0"), (CalendarDate{0, 12, 31}));
    // Only the slash form with month 1-12, day 1-31 and a year from 0 to 9999 reads back. A
    // missing year or a stray word gives no date.
    for (const char* bad : {"", "7/3", "13/1/2000", "0/1/2000", "1/32/2000", "1/0/2000", "1/1/10000", "1/1/-1", "x"})
        EXPECT_FALSE(ParseDateText(bad).has_value()) << bad;
}

TEST(Calendar, TypedDatesAreReadStrictly)
{
    struct Case
    {
        const char* text;
        std::optional<CalendarDate> date;
        const char* problemHas; // part of the refusal, or "" when the date is taken
    } cases[] = {
        {"7/4/2026", CalendarDate{2026, 7, 4}, ""},
        {" 12/31/1999 ", CalendarDate{1999, 12, 31}, ""},
        {"7/4/26", CalendarDate{2026, 7, 4}, ""},
        {"1/2/5", CalendarDate{2005, 1, 2}, ""},
        {"1/2/0", CalendarDate{2000, 1, 2}, ""},
        {"1/2/026", CalendarDate{26, 1, 2}, ""},
        {"2026-07-04", CalendarDate{2026, 7, 4}, ""},
        {"2024-2-29", CalendarDate{2024, 2, 29}, ""},
        {"2/29/2024", CalendarDate{2024, 2, 29}, ""},
        {"13/45/2026", std::nullopt, "no month 13"},
        {"6/31/2026", std::nullopt, "June 2026 has 30 days"},
        {"2/29/2026", std::nullopt, "February 2026 has 28 days"},
        {"2/29/1900", std::nullopt, "February 1900 has 28 days"},
        {"0/1/2026", std::nullopt, "no month 0"},
        {"1/0/2026", std::nullopt, "no day 0"},
        {"2026-13-01", std::nullopt, "no month 13"},
        {"26-07-04", std::nullopt, "is not a date"},
        {"7/4", std::nullopt, "is not a date"},
        {"7/4/2026x", std::nullopt, "is not a date"},
        {"7-4/2026", std::nullopt, "is not a date"},
        {"a/b/c", std::nullopt, "is not a date"},
        {"7/4/99999", std::nullopt, "out of range"},
        {"", std::nullopt, "empty"},
    };
    // Years of one or two digits land in 2000-2099: "7/4/26" is 2026 and "1/2/0" is 2000. Three or
    // more digits are taken as written, so "1/2/026" is year 26. The dash form needs a four-digit
    // year first.
    for (const auto& c : cases) {
        const TypedDate read = ReadTypedDate(c.text);
        EXPECT_EQ(read.date, c.date) << c.text;
        if (c.date) {
            EXPECT_TRUE(read.problem.empty()) << c.text;
        } else {
            EXPECT_NE(read.problem.find(c.problemHas), std::string::npos) << c.text << ": " << read.problem;
            EXPECT_NE(read.problem.find("7/4/2026"), std::string::npos) << "says how to type it: " << read.problem;
        }
    }
}

TEST(Calendar, ClampDayKeepsTheDayInsideTheMonth)
{
    EXPECT_EQ(ClampDay({2001, 4, 31}), (CalendarDate{2001, 4, 30}));
    EXPECT_EQ(ClampDay({2001, 2, 30}), (CalendarDate{2001, 2, 28}));
    EXPECT_EQ(ClampDay({2001, 5, 17}), (CalendarDate{2001, 5, 17}));
    EXPECT_EQ(MonthName(3), "March");
    EXPECT_EQ(WeekdayName(4), "Thursday");
}

} // namespace
} // namespace tallyvane
