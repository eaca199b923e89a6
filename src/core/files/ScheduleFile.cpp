/*
 * Converts schedules between memory and their file image. LoadSchedule reads the whole file and
 * passes the bytes to readScheduleBytes; SaveSchedule builds the image with scheduleBytes and
 * passes it to writeFileSafely. Parsing fills a separate Schedule, which is moved into the
 * caller's only after every item has been read, so a failed load leaves the target untouched.
 */
#include "files/ScheduleFile.h"

#include "files/ByteIO.h"
#include "files/SaveFile.h"

#include <cstring>

namespace tallyvane {

FileResult readScheduleBytes(std::span<const uint8_t> bytes, Schedule& schedule, const std::string& nameForMessages)
{
    Schedule loaded;
    // The file image carries no path, and the move at the end replaces the whole schedule, so the
    // caller's path is copied in first to keep it.
    std::memcpy(loaded.filePath, schedule.filePath, sizeof loaded.filePath);
    try {
        ByteReader in(bytes, nameForMessages);
        in.readBytes(loaded.header.data(), loaded.header.size(), "schedule header");
        const std::size_t count = in.readCount("event count", sizeof(SCHEDULE_EVENT));
        in.readRecords(loaded.events, count, "schedule events");
        // Trailing bytes are refused rather than ignored, so the count and the file length must
        // agree exactly.
        if (in.remaining() != 0)
            in.fail("damaged: " + std::to_string(in.remaining()) + " bytes after the last event at offset " +
                    std::to_string(in.offset()));
    } catch (const FormatError& e) {
        return FileResult::failure(e.what());
    } catch (const std::bad_alloc&) {
        return FileResult::failure(nameForMessages + ": not enough memory for the schedule events");
    }
    schedule = std::move(loaded);
    return FileResult::success();
}

std::string scheduleBytes(const Schedule& schedule)
{
    std::string data;
    data.reserve(kScheduleHeaderSize + schedule.events.size() * sizeof(SCHEDULE_EVENT));
    ByteWriter out(data);
    out.writeBytes(schedule.header.data(), schedule.header.size());
    out.writeInt32(static_cast<int32_t>(schedule.events.size()));
    out.writeRecords(schedule.events);
    return data;
}

FileResult LoadSchedule(Schedule& schedule, const std::string& path)
{
    std::string data;
    if (FileResult r = readWholeFile(path, data); !r)
        return r;
    Schedule loaded;
    setText(loaded.filePath, path);
    const auto* begin = reinterpret_cast<const uint8_t*>(data.data());
    if (FileResult r = readScheduleBytes({begin, data.size()}, loaded, path); !r)
        return r;
    schedule = std::move(loaded);
    return FileResult::success();
}

FileResult SaveSchedule(Schedule& schedule, const std::string& path)
{
    // The path is stored before the write is tried, so it stays on the schedule even when writing
    // fails.
    setText(schedule.filePath, path);
    return writeFileSafely(path, scheduleBytes(schedule));
}

} // namespace tallyvane
