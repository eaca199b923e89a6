/*
 * Tests the schedule file format: a 12-byte header with the event count at offset 8, followed by
 * one 1024-byte record per event. A fixture is decoded field by field and re-encoded byte for
 * byte, and events round-trip through SaveSchedule and LoadSchedule. Damaged or truncated data
 * must be refused with a one-line message that starts with the file name, while the Schedule and
 * its filePath stay exactly as before.
 */
#include "files/ScheduleFile.h"

#include "FilesTestSupport.h"
#include "model/Game.h"
#include "model/TextCodec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace tallyvane {
namespace {

using testing::bytesOf;
using testing::dataFile;
using testing::readFile;
using testing::TempDir;
using testing::writeFile;

// Stores v in little-endian order, lowest byte first, across four bytes at offset; at() throws if
// the range runs past the end.
void putInt32(std::string& data, std::size_t offset, int32_t v)
{
    for (std::size_t i = 0; i < 4; ++i)
        data.at(offset + i) = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
}

// Starts from NewScheduleEvent's defaults for the date and overrides only the type and the home
// name.
SCHEDULE_EVENT sampleEvent(int32_t type, const char* home, int year, int month, int day)
{
    SCHEDULE_EVENT e = NewScheduleEvent({year, month, day});
    e.eventType = type;
    setFieldUtf8(e.homeName, home);
    return e;
}

TEST(ScheduleFileFormat, NewScheduleIsTwelveZeroBytes)
{
    Schedule schedule;
    EXPECT_EQ(scheduleBytes(schedule), std::string(12, '\0'));
}

TEST(ScheduleFileFormat, FixtureWrittenFromTheLayoutReadsFieldByFieldAndWritesBackByteForByte)
{
    const std::string original = readFile(dataFile("files/schedule-3.sch"));
    // 12 header bytes plus three 1024-byte events gives 3084.
    ASSERT_EQ(original.size(), 12u + 3 * 1024);
    Schedule schedule;
    ASSERT_TRUE(readScheduleBytes(bytesOf(original), schedule, "schedule-3.sch"));
    ASSERT_EQ(schedule.count(), 3u);

    const SCHEDULE_EVENT& game = schedule.events[0];
    EXPECT_EQ(+game.eventType, 2);
    EXPECT_EQ(EventTypeName(game.eventType), "Game");
    EXPECT_EQ(fieldUtf8(game.field), "Main Park");
    EXPECT_EQ(fieldUtf8(game.homeName), "Herons");
    EXPECT_EQ(fieldUtf8(game.homeFile), "C:\\teams\\herons.tem");
    EXPECT_EQ(fieldUtf8(game.visitorName), "Club Atlético"); // Windows-1252 in the file
    EXPECT_EQ(fieldUtf8(game.visitorFile), "otters.tem");
    EXPECT_TRUE(textIsEmpty(game.gameFile));
    EXPECT_EQ(EventDateText(game), "7/4/2026");
    EXPECT_EQ(EventTimeFieldText(game), "19:05");
    EXPECT_EQ(+game.createdYear, 2026);
    EXPECT_EQ(fieldUtf8(game.note), "Bring the banner, the cooler and the scorebook");

    const SCHEDULE_EVENT& practice = schedule.events[1];
    EXPECT_EQ(EventTypeName(practice.eventType), "Practice");
    EXPECT_EQ(textOf(practice.note).size(), 130u); // a full note is stored whole
    EXPECT_EQ(EventDateText(practice), "12/31/2025");
    EXPECT_EQ(EventTimeListText(practice), "7:00");

    const SCHEDULE_EVENT& tournament = schedule.events[2];
    EXPECT_EQ(EventTypeName(tournament.eventType), "Tournament");
    EXPECT_EQ(fieldUtf8(tournament.field), "Стадион");
    EXPECT_EQ(fieldUtf8(tournament.homeName), "Иван Петров");
    EXPECT_EQ(fieldUtf8(tournament.visitorName), "大谷翔平");
    EXPECT_EQ(fieldUtf8(tournament.gameFile), "game1.gam");
    // Reserved bytes and out-of-range times, such as hour 24 and time4 77, are loaded as stored,
    // which the byte-for-byte check below relies on.
    EXPECT_EQ(tournament.reserved[0], 1);
    EXPECT_EQ(tournament.reserved[7], 8);
    EXPECT_EQ(+tournament.hour, 24);
    EXPECT_EQ(+tournament.minute, 59);
    EXPECT_EQ(+tournament.time3, 13);
    EXPECT_EQ(+tournament.time4, 77);
    EXPECT_EQ(+tournament.createdYear, 1998);

    // Writing back must reproduce every byte of the fixture, reserved ones included.
    EXPECT_EQ(scheduleBytes(schedule), original);
}

TEST(ScheduleFileFormat, ThreeEventsRoundTripThroughAFileAndTheSavedFileReplacesTheOld)
{
    TempDir dir;
    Schedule schedule;
    schedule.addEvent(sampleEvent(2, "Herons", 2026, 5, 1));
    schedule.addEvent(sampleEvent(1, "Núñez", 2026, 5, 2));
    schedule.addEvent(sampleEvent(4, "大谷翔平", 2026, 5, 3));
    const std::string path = dir.file("season.sch");
    // The old 9000-byte file is longer than the 3084 bytes to be written, so any leftover tail
    // would show in the size check.
    writeFile(path, std::string(9000, 'x'));
    ASSERT_TRUE(SaveSchedule(schedule, path));
    // Saving records the path on the schedule.
    EXPECT_EQ(textOf(schedule.filePath), path);
    const std::string saved = readFile(path);
    EXPECT_EQ(saved.size(), 12u + 3 * 1024);

    Schedule loaded;
    ASSERT_TRUE(LoadSchedule(loaded, path));
    EXPECT_EQ(textOf(loaded.filePath), path);
    ASSERT_EQ(loaded.count(), 3u);
    // Compares the raw records, so every byte of the three events must match, not only the fields
    // checked by name.
    EXPECT_EQ(std::memcmp(loaded.events.data(), schedule.events.data(), 3 * sizeof(SCHEDULE_EVENT)), 0);
    EXPECT_EQ(fieldUtf8(loaded.events[1].homeName), "Núñez");
    EXPECT_EQ(scheduleBytes(loaded), saved);
}

TEST(ScheduleFileBroken, EveryTruncationAndDamageIsRefusedNamingTheFileAndNothingChanges)
{
    const std::string good = readFile(dataFile("files/schedule-3.sch"));
    struct Case
    {
        std::string defect;
        std::function<void(std::string&)> damage;
        std::string expectedInMessage;
    };
    // Events end at 12 + 3 × 1024 = 3084, so an added byte sits at offset 3084. A count of 2 ends
    // the events at 2060 and leaves the third record's 1024 bytes unclaimed. A count of 0x7FFFFFFF
    // needs far more bytes than the file has.
    std::vector<Case> cases = {
        {"negative count", [](std::string& d) { putInt32(d, 8, -1); }, "negative event count -1 at offset 8"},
        {"absurd count", [](std::string& d) { putInt32(d, 8, 0x7FFFFFFF); }, "event count 2147483647 needs"},
        {"one byte added", [](std::string& d) { d += 'x'; }, "1 bytes after the last event at offset 3084"},
        {"count too small", [](std::string& d) { putInt32(d, 8, 2); }, "1024 bytes after the last event"},
    };
    // Every length short of the whole file.
    for (std::size_t n = 0; n < good.size(); n += (n < 40 || n > good.size() - 40) ? 1 : 97) {
        // Lengths step by 1 within the first and last 40 bytes and by 97 elsewhere. Lengths under
        // 8 cut the header, 8 to 11 cut the count, and longer ones leave fewer than the 3072 bytes
        // that three events need.
        const std::string what =
            n < 8 ? "schedule header" : (n < 12 ? "event count" : "event count 3 needs 3072 bytes");
        cases.push_back({"cut to " + std::to_string(n), [n](std::string& d) { d.resize(n); }, what});
    }
    // Each case starts from a one-event schedule with a known path, so the test can show that a
    // refused read changes neither.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.defect);
        Schedule schedule;
        schedule.addEvent(sampleEvent(5, "Keep", 2020, 1, 1));
        setText(schedule.filePath, "keep.sch");
        const std::string before = scheduleBytes(schedule);
        std::string data = good;
        c.damage(data);
        const FileResult r = readScheduleBytes(bytesOf(data), schedule, "broken.sch");
        ASSERT_FALSE(r);
        // rfind from position 0 checks only that the message starts with the file name.
        EXPECT_EQ(r.error.rfind("broken.sch: ", 0), 0u) << r.error;
        EXPECT_NE(r.error.find(c.expectedInMessage), std::string::npos) << r.error;
        // The message must stay on one line.
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
        EXPECT_EQ(scheduleBytes(schedule), before);
        EXPECT_EQ(textOf(schedule.filePath), "keep.sch");
    }
}

TEST(ScheduleFileBroken, RefusedFileOnDiskAndUnwritablePlaceChangeNothing)
{
    TempDir dir;
    const std::string path = dir.file("cut.sch");
    const std::string good = readFile(dataFile("files/schedule-3.sch"));
    // 2000 bytes cuts the file inside the event records.
    writeFile(path, good.substr(0, 2000));
    Schedule schedule;
    schedule.addEvent(sampleEvent(5, "Keep", 2020, 1, 1));
    const std::string before = scheduleBytes(schedule);
    const FileResult r = LoadSchedule(schedule, path);
    ASSERT_FALSE(r);
    EXPECT_NE(r.error.find(path), std::string::npos) << r.error;
    EXPECT_EQ(scheduleBytes(schedule), before);
    // A refused load leaves the file on disk untouched.
    EXPECT_EQ(readFile(path), good.substr(0, 2000));

    EXPECT_FALSE(LoadSchedule(schedule, dir.file("missing.sch")));
    writeFile(dir.file("plain"), "x");
    // A path under a regular file cannot be created, and the failed save changes nothing in
    // memory.
    EXPECT_FALSE(SaveSchedule(schedule, dir.file("plain") + "/season.sch"));
    EXPECT_EQ(scheduleBytes(schedule), before);
}

} // namespace
} // namespace tallyvane
