/*
 * Date arithmetic for the date dialogs: month lengths, weekdays from a Julian day number, and
 * month and weekday names. It also reads dates in two ways: a strict "%d/%d/%d" parser for stored
 * texts, and a forgiving reader for typed dates that reports a single readable problem.
 * ReadTypedDate relies on DaysInMonth and MonthName for its checks, and ClampDay uses DaysInMonth
 * to keep a day inside its month.
 */
#include "model/Calendar.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace tallyvane {

// Any month outside 2, 4, 6, 9 and 11, including 0 or 13, gets 31 days. For example, 1900 is after
// 1582 and divisible by 100 but not 400, so February has 28 days; 1500 is under the Julian rule,
// so it has 29.
int DaysInMonth(int month, int year)
{
    switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2: {
        const bool leap = year > 1582 ? (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)) : year % 4 == 0;
        return leap ? 29 : 28;
    }
    default:
        return 31;
    }
}

int WeekdayOf(int year, int month, int day)
{
    const bool gregorian = year > 1582 || (year == 1582 && (month > 10 || (month == 10 && day >= 15)));
    int y = year;
    int m = month;
    // January and February count as months 13 and 14 of the year before, so the leap day falls at
    // the end of the counted year.
    if (m <= 2) {
        y -= 1;
        m += 12;
    }
    double b = 0;
    if (gregorian) {
        const int a = y / 100;
        // Gregorian correction. For 2026, y = 2026 and a = 20, so b = 2 - 20 + 5 = -13.
        b = 2 - a + a / 4;
    }
    const double yearPart = y < 0 ? std::floor(365.25 * y - 0.75) : std::floor(365.25 * y);
    const double jd = yearPart + std::floor(30.6001 * (m + 1)) + day + 1720994.5 + b;
    // The weekday is (JD + 1.5) mod 7, taken from the fraction after dividing by 7; the + 0.5
    // rounds away floating error. For 4 July 2026, JD = 739996 + 244 + 4 + 1720994.5 - 13 =
    // 2461225.5. Adding 1.5 gives 2461227, which leaves remainder 6: Saturday.
    const double turns = (jd + 1.5) / 7.0;
    const double fraction = turns - std::floor(turns);
    return static_cast<int>(fraction * 7.0 + 0.5) % 7;
}

std::string MonthName(int month)
{
    static const std::array<const char*, 12> names = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
    return month >= 1 && month <= 12 ? names[static_cast<std::size_t>(month - 1)] : "";
}

std::string WeekdayName(int weekday)
{
    static const std::array<const char*, 7> names = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                     "Thursday", "Friday", "Saturday"};
    return weekday >= 0 && weekday <= 6 ? names[static_cast<std::size_t>(weekday)] : "";
}

std::string DateText(const CalendarDate& date)
{
    return std::to_string(date.month) + "/" + std::to_string(date.day) + "/" + std::to_string(date.year);
}

std::optional<CalendarDate> ParseDateText(const std::string& text)
{
    CalendarDate d;
    // sscanf skips leading blanks and ignores anything after the third number. The day is checked
    // only against 31, not against its month.
    if (std::sscanf(text.c_str(), "%d/%d/%d", &d.month, &d.day, &d.year) != 3)
        return std::nullopt;
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31 || d.year < 0 || d.year > 9999)
        return std::nullopt;
    return d;
}

namespace {

// Digits up to the next separator; false when there are none or something else is in the way.
bool readNumber(const std::string& text, std::size_t& at, int& value, int& digits)
{
    value = 0;
    digits = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        if (digits == 5)
            return false;
        value = value * 10 + (text[at] - '0');
        ++digits;
        ++at;
    }
    return digits > 0;
}

} // namespace

TypedDate ReadTypedDate(const std::string& text)
{
    const std::string howTo = "Type the date as month/day/year, such as 7/4/2026, or as 2026-07-04.";
    std::size_t first = text.find_first_not_of(" \t");
    std::size_t last = text.find_last_not_of(" \t");
    if (first == std::string::npos)
        return {std::nullopt, "The date is empty. " + howTo};
    const std::string t = text.substr(first, last - first + 1);

    int numbers[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    std::size_t at = 0;
    // A dash anywhere selects the ISO form, and then slashes are refused as separators.
    const char separator = t.find('-') != std::string::npos ? '-' : '/';
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            if (at >= t.size() || t[at] != separator)
                return {std::nullopt, "\"" + t + "\" is not a date. " + howTo};
            ++at;
        }
        if (!readNumber(t, at, numbers[i], digits[i]))
            return {std::nullopt, "\"" + t + "\" is not a date. " + howTo};
    }
    // Trailing characters such as "7/4/2026x" are refused.
    if (at != t.size())
        return {std::nullopt, "\"" + t + "\" is not a date. " + howTo};

    CalendarDate d;
    int yearDigits = 0;
    if (separator == '-') {
        if (digits[0] != 4)
            return {std::nullopt, "\"" + t + "\" is not a date. " + howTo};
        d = {numbers[0], numbers[1], numbers[2]};
        yearDigits = 4;
    } else {
        // The slash form is month, day, year in that order.
        d = {numbers[2], numbers[0], numbers[1]};
        yearDigits = digits[2];
    }
    // "7/4/26" becomes 2026 and "7/4/0" becomes 2000. A three-digit year such as "026" stays year
    // 26.
    if (yearDigits <= 2)
        d.year += 2000;
    if (yearDigits > 4)
        return {std::nullopt, "The year " + std::to_string(d.year) + " is out of range. " + howTo};
    if (d.month < 1 || d.month > 12)
        return {std::nullopt, "There is no month " + std::to_string(d.month) + ". " + howTo};
    // The year decides leap days: 2/29/2027 is refused with "February 2027 has 28 days".
    const int days = DaysInMonth(d.month, d.year);
    if (d.day < 1 || d.day > days)
        return {std::nullopt, MonthName(d.month) + " " + std::to_string(d.year) + " has " + std::to_string(days) +
                                  " days: there is no day " + std::to_string(d.day) + ". " + howTo};
    return {d, {}};
}

CalendarDate ClampDay(CalendarDate date)
{
    // For example, 2/31/2025 becomes 2/28/2025, and day 0 becomes 1.
    const int last = DaysInMonth(date.month, date.year);
    if (date.day > last)
        date.day = last;
    if (date.day < 1)
        date.day = 1;
    return date;
}

} // namespace tallyvane
