#pragma once

// Schedule files (.sch): 8 header bytes, an int32 count and count event records of 1024 bytes.

#include "files/FileResult.h"
#include "model/Schedule.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace tallyvane {

inline constexpr std::size_t kScheduleHeaderSize = 12; // header bytes and count

// Reads a schedule file into schedule. A file shorter than its count says, a negative count or bytes after the
// last event are refused with one line naming the file, the item and the offset; on failure the schedule is left
// exactly as it was. The schedule's path becomes path.
FileResult LoadSchedule(Schedule& schedule, const std::string& path);
// Stores path in the schedule and writes it safely (beside, then renamed over the old file).
FileResult SaveSchedule(Schedule& schedule, const std::string& path);

// Whole file image to and from memory (used by the file operations above, the tools and the fuzzer). The
// schedule's path is kept; everything stored in the file is replaced.
FileResult readScheduleBytes(std::span<const uint8_t> bytes, Schedule& schedule, const std::string& nameForMessages);
std::string scheduleBytes(const Schedule& schedule);

} // namespace tallyvane
