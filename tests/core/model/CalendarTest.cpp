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
    for (const auto& c : cases)
        EXPECT_EQ(WeekdayOf(c.year, c.month, c.day), c.weekday) << c.month << "/" << c.day << "/" << c.year;
}

TEST(Calendar, DateTextsReadBackOnlyWhenValid)
{
    EXPECT_EQ(DateText({2026, 7, 3}), "7/3/2026");
    EXPECT_EQ(ParseDateText("7/3/2026"), (CalendarDate{2026, 7, 3}));
    EXPECT_EQ(ParseDateText(" 12/31/0"), (CalendarDate{0, 12, 31}));
    for (const char* bad : {"", "7/3", "13/1/2000", "0/1/2000", "1/32/2000", "1/0/2000", "1/1/10000", "1/1/-1", "x"})
        EXPECT_FALSE(ParseDateText(bad).has_value()) << bad;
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
