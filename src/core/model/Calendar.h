#pragma once

// Month and weekday arithmetic of the Select Date dialog, and the "%d/%d/%d" (month, day, year) date texts that
// the dialogs show and read.

#include <optional>
#include <string>

namespace tallyvane {

struct CalendarDate
{
    int year = 0;
    int month = 1;
    int day = 1;

    bool operator==(const CalendarDate&) const = default;
};

// Gregorian leap years from 1583 on (so 1900 is no leap year), the Julian rule before, which the weekday
// arithmetic below also follows.
int DaysInMonth(int month, int year);
// 0 Sunday to 6 Saturday, from the Julian day number (Gregorian from 15 October 1582 on).
int WeekdayOf(int year, int month, int day);
std::string MonthName(int month);     // "January" to "December"
std::string WeekdayName(int weekday); // "Sunday" to "Saturday"

// "%d/%d/%d" with month, day, year.
std::string DateText(const CalendarDate& date);
// Reads "%d/%d/%d" (month, day, year); nullopt unless all three numbers are there, the month is 1 to 12, the day
// 1 to 31 and the year 0 to 9999.
std::optional<CalendarDate> ParseDateText(const std::string& text);
// A date as a person types it into a date box: "month/day/year" or the ISO form "year-month-day". A year of one
// or two digits is 20xx; the day must exist in its month (6/31 and 2/29 of a common year are refused). On refusal
// the problem is one sentence that says what is wrong and how to type the date.
struct TypedDate
{
    std::optional<CalendarDate> date;
    std::string problem;
};
TypedDate ReadTypedDate(const std::string& text);

// The day changed to fit the month (the last day when the month is shorter).
CalendarDate ClampDay(CalendarDate date);

} // namespace tallyvane
