#pragma once

// A season schedule: a list of team events (games, practices, meetings) kept in a .sch file, and the rules of the
// Schedule dialog that need no window: reading the date and time fields, the list's texts, sorting by a column,
// and taking an event's date and time from its game.

#include "model/Calendar.h"
#include "model/Records.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tallyvane {

class Game;

#pragma pack(push, 1)

// One event, 1024 bytes, the unit of the schedule file. Offsets 867 to 888 have the layout of GAME_HEADER's
// year ... legacyTime2 block.
struct SCHEDULE_EVENT
{
    int32_t eventType = 0; // EventType
    char field[25]{};
    char homeName[25]{};
    char homeFile[260]{};
    char visitorName[25]{};
    char visitorFile[260]{};
    char gameFile[260]{};
    uint8_t reserved[8]{};
    int32_t year = 0;
    uint8_t day = 0;
    uint8_t month = 0;
    int32_t minute = 0;
    int32_t hour = 12;
    int32_t time3 = 0; // legacyTime1 of the event's game
    int32_t time4 = 0; // legacyTime2 of the event's game
    int32_t createdYear = 0;
    char note[131]{};
};
static_assert(sizeof(SCHEDULE_EVENT) == 1024);
static_assert(offsetof(SCHEDULE_EVENT, homeFile) == 54 && offsetof(SCHEDULE_EVENT, visitorName) == 314 &&
              offsetof(SCHEDULE_EVENT, gameFile) == 599 && offsetof(SCHEDULE_EVENT, year) == 867 &&
              offsetof(SCHEDULE_EVENT, minute) == 873 && offsetof(SCHEDULE_EVENT, createdYear) == 889 &&
              offsetof(SCHEDULE_EVENT, note) == 893);

#pragma pack(pop)

enum class EventType : int32_t
{
    None = 0,
    Practice = 1,
    Game = 2,
    PracticeGame = 3,
    TeamMeeting = 4,
    Workout = 5,
    Party = 6,
    PreSeason = 7,
    Tournament = 8
};
inline constexpr int kEventTypeCount = 8; // Practice ... Tournament, the entries of the type list

// "Practice" ... "Tournament"; "No Event" for 0 and any other value.
std::string EventTypeName(int32_t eventType);
// The type list's entries in order (index = type - 1).
const std::array<const char*, kEventTypeCount>& EventTypeNames();

// A new event: type 0, empty texts, the given date, 12:00, createdYear the date's year.
SCHEDULE_EVENT NewScheduleEvent(const CalendarDate& today);

class Schedule
{
public:
    // Written as read (zero in a new schedule); the program gives it no meaning.
    std::array<uint8_t, 8> header{};
    char filePath[260]{};
    std::vector<SCHEDULE_EVENT> events;

    std::size_t count() const { return events.size(); }
    void addEvent(const SCHEDULE_EVENT& event) { events.push_back(event); }
    // False (and nothing changed) when index is not below count.
    bool deleteEvent(std::size_t index);
    bool replaceEvent(std::size_t index, const SCHEDULE_EVENT& event);
};

// List columns of the Schedule dialog, which are also the sort keys.
enum class ScheduleColumn
{
    Date = 0, // year, month, day
    Time,     // hour, minute
    Event,    // type number
    Home,     // home team name
    Visitor,  // visiting team name
    GameFile,
    Field,
    Note
};
inline constexpr int kScheduleColumnCount = 8;

// Sorts in place by column. With flagSet the date column sorts earliest first and every other column from the
// largest key down; without it the other way. The dialog flips its column's flag after each sort. Names, field and
// note sort as names (accents with their base letter); the game file by character code. Equal keys keep their
// order.
void SortSchedule(Schedule& schedule, int column, bool flagSet);

// "%d/%d/%d" (month, day, year) of the event's date.
std::string EventDateText(const SCHEDULE_EVENT& event);
// The time field: "07:05" (two digits each).
std::string EventTimeFieldText(const SCHEDULE_EVENT& event);
// The list's time: "7:05".
std::string EventTimeListText(const SCHEDULE_EVENT& event);

// Date field into the event ("%d/%d/%d", month, day, year): today when the month is not 1 to 12, the day not 1 to
// 31 or the year negative or missing.
void ApplyEventDateText(SCHEDULE_EVENT& event, const std::string& text, const CalendarDate& today);
// Time field into the event ("%d:%d"): parts that cannot be read stay as they were; then an hour above 24 becomes
// 12 and a minute of 60 or more 0.
void ApplyEventTimeText(SCHEDULE_EVENT& event, const std::string& text);

// Whether the event's date is shown as it is (month 1 to 12, day 1 to 31, year 0 to 9999); else today is shown.
bool EventDateIsValid(const SCHEDULE_EVENT& event);

// Showing an event with its game: date, start time and the two legacy times come from the game header as a block;
// the field too when the event has none.
void TakeEventTimesFromGame(SCHEDULE_EVENT& event, const Game& game);

// The texts of one list row for an event without a game file (Home, Visitor and Game File from the event).
// Texts are UTF-8.
std::array<std::string, kScheduleColumnCount> ScheduleRowTexts(const SCHEDULE_EVENT& event);

// The part of a path after its last '\' or '/' (the bare-name retry of the dialog).
std::string BareFileName(const std::string& path);

} // namespace tallyvane
