/*
 * Turns schedule events into the dialog's texts and back: type names, date and time strings, one
 * row's column texts, and the parsing of typed date and time fields with fallbacks. SortSchedule
 * orders the event list by one column through compareByColumn, in a stable sort whose direction
 * depends on the column and the caller's flag. TakeEventTimesFromGame copies the date-and-time
 * bytes straight from a game header, so it relies on the layout check below. Schedule's index
 * edits only check the index first.
 */
#include "model/Schedule.h"

#include "model/Game.h"
#include "model/TextCodec.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <tuple>

namespace tallyvane {

namespace {

// Indexed by event type minus one, so type 1 is "Practice" and type 8 is "Tournament".
constexpr std::array<const char*, kEventTypeCount> kEventTypeNames = {
    "Practice", "Game", "Practice Game", "Team Meeting", "Workout", "Party", "Pre-Season", "Tournament"};

// year, day, month, minute, hour, time3, time4: the block shared with GAME_HEADER.
constexpr std::size_t kTimeBlockSize = offsetof(SCHEDULE_EVENT, createdYear) - offsetof(SCHEDULE_EVENT, year);
// The memcpy in TakeEventTimesFromGame copies this span as raw bytes (867 up to 889, 22 bytes), so
// both structs must agree on it; a layout change stops the build instead of copying the wrong
// fields.
static_assert(kTimeBlockSize == offsetof(GAME_HEADER, durationMinutes) - offsetof(GAME_HEADER, year));

int sign(int v)
{
    // Folds any comparison result to -1, 0 or 1, e.g. sign(-7) is -1.
    return (v > 0) - (v < 0);
}

template <typename T>
int compareValues(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

int compareByColumn(const SCHEDULE_EVENT& a, const SCHEDULE_EVENT& b, ScheduleColumn column)
{
    switch (column) {
    case ScheduleColumn::Date:
        // The tuples compare year first, then month, then day, so 3/5/2024 sorts before 1/1/2025;
        // the one-byte fields are widened to int first.
        return compareValues(std::make_tuple(int32_t{a.year}, int{a.month}, int{a.day}),
                             std::make_tuple(int32_t{b.year}, int{b.month}, int{b.day}));
    case ScheduleColumn::Time:
        return compareValues(std::make_tuple(int32_t{a.hour}, int32_t{a.minute}),
                             std::make_tuple(int32_t{b.hour}, int32_t{b.minute}));
    case ScheduleColumn::Event:
        return compareValues(int32_t{a.eventType}, int32_t{b.eventType});
    case ScheduleColumn::Home:
        return compareStoredNames(textOf(a.homeName), textOf(b.homeName));
    case ScheduleColumn::Visitor:
        return compareStoredNames(textOf(a.visitorName), textOf(b.visitorName));
    case ScheduleColumn::GameFile:
        // Plain character-code order, not the name order used by the other text columns.
        return compareValues(textOf(a.gameFile), textOf(b.gameFile));
    case ScheduleColumn::Field:
        return compareStoredNames(textOf(a.field), textOf(b.field));
    case ScheduleColumn::Note:
        return compareStoredNames(textOf(a.note), textOf(b.note));
    }
    // Reached only by a value outside the eight columns; such events compare equal.
    return 0;
}

std::string twoDigits(int value)
{
    char text[16];
    // Pads to at least two digits (7 gives "07"); larger values print in full, and 16 bytes hold
    // any int.
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

} // namespace

std::string EventTypeName(int32_t eventType)
{
    // Only 1 to kEventTypeCount map into the table; 0, negatives and larger values all give "No
    // Event".
    if (eventType >= 1 && eventType <= kEventTypeCount)
        return kEventTypeNames[static_cast<std::size_t>(eventType - 1)];
    return "No Event";
}

const std::array<const char*, kEventTypeCount>& EventTypeNames()
{
    return kEventTypeNames;
}

SCHEDULE_EVENT NewScheduleEvent(const CalendarDate& today)
{
    SCHEDULE_EVENT event;
    event.year = today.year;
    event.month = static_cast<uint8_t>(today.month);
    event.day = static_cast<uint8_t>(today.day);
    // Noon, the same hour ApplyEventTimeText falls back to.
    event.hour = 12;
    event.minute = 0;
    event.createdYear = today.year;
    return event;
}

bool Schedule::deleteEvent(std::size_t index)
{
    if (index >= events.size())
        return false;
    // Later events move down by one, so any index held past this one now points to the next event.
    events.erase(events.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

bool Schedule::replaceEvent(std::size_t index, const SCHEDULE_EVENT& event)
{
    if (index >= events.size())
        return false;
    events[index] = event;
    return true;
}

void SortSchedule(Schedule& schedule, int column, bool flagSet)
{
    if (column < 0 || column >= kScheduleColumnCount)
        return;
    const auto key = static_cast<ScheduleColumn>(column);
    // With the flag set the date runs earliest first, every other column largest first.
    const bool ascending = key == ScheduleColumn::Date ? flagSet : !flagSet;
    std::stable_sort(schedule.events.begin(), schedule.events.end(),
                     [&](const SCHEDULE_EVENT& a, const SCHEDULE_EVENT& b) {
                         // Both branches are strict comparisons, so equal keys are never "less"
                         // and stable_sort keeps their order.
                         const int c = sign(compareByColumn(a, b, key));
                         return ascending ? c < 0 : c > 0;
                     });
}

std::string EventDateText(const SCHEDULE_EVENT& event)
{
    return DateText(CalendarDate{event.year, event.month, event.day});
}

std::string EventTimeFieldText(const SCHEDULE_EVENT& event)
{
    return twoDigits(event.hour) + ":" + twoDigits(event.minute);
}

std::string EventTimeListText(const SCHEDULE_EVENT& event)
{
    // The hour is unpadded here ("7:05"), unlike the edit field's "07:05".
    return std::to_string(event.hour) + ":" + twoDigits(event.minute);
}

bool EventDateIsValid(const SCHEDULE_EVENT& event)
{
    // The day is checked against 31 only, so February 31 passes here even though
    // ApplyEventDateText would reject it.
    return event.month >= 1 && event.month <= 12 && event.day >= 1 && event.day <= 31 && event.year >= 0 &&
           event.year <= 9999;
}

void ApplyEventDateText(SCHEDULE_EVENT& event, const std::string& text, const CalendarDate& today)
{
    // An unreadable or impossible date replaces all three parts with today's, never just the bad
    // part.
    CalendarDate date = today;
    // A day the month does not have (June 31) is no date either.
    if (const auto typed = ParseDateText(text); typed && typed->day <= DaysInMonth(typed->month, typed->year))
        date = *typed;
    event.year = date.year;
    event.month = static_cast<uint8_t>(date.month);
    event.day = static_cast<uint8_t>(date.day);
}

void ApplyEventTimeText(SCHEDULE_EVENT& event, const std::string& text)
{
    int hour = event.hour;
    int minute = event.minute;
    // sscanf leaves unread variables as they were, so "9" changes only the hour and keeps the old
    // minute.
    std::sscanf(text.c_str(), "%d:%d", &hour, &minute);
    // 24 is still accepted; 25 or -1 becomes 12.
    if (hour > 24 || hour < 0)
        hour = 12;
    if (minute >= 60 || minute < 0)
        minute = 0;
    event.hour = hour;
    event.minute = minute;
}

void TakeEventTimesFromGame(SCHEDULE_EVENT& event, const Game& game)
{
    // Copies year, day, month, minute, hour, time3 and time4 in their struct order; createdYear
    // and everything after it are untouched.
    std::memcpy(reinterpret_cast<char*>(&event) + offsetof(SCHEDULE_EVENT, year),
                reinterpret_cast<const char*>(&game.header) + offsetof(GAME_HEADER, year), kTimeBlockSize);
    // The game's field fills the event's only when the event has none, copying all 25 bytes.
    if (textIsEmpty(event.field))
        std::memcpy(event.field, game.header.field, sizeof event.field);
}

std::array<std::string, kScheduleColumnCount> ScheduleRowTexts(const SCHEDULE_EVENT& event)
{
    return {EventDateText(event),      EventTimeListText(event),     EventTypeName(event.eventType),
            fieldUtf8(event.homeName), fieldUtf8(event.visitorName), fieldUtf8(event.gameFile),
            fieldUtf8(event.field),    fieldUtf8(event.note)};
}

std::string BareFileName(const std::string& path)
{
    // Either separator counts: "a\\b/c.gam" gives "c.gam", a path with none is returned whole, and
    // a trailing separator gives an empty name.
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace tallyvane
