// Any bytes as a schedule file: refused cleanly or read; a schedule read is written back byte for byte, and sorting
// it by any column keeps every event.
#include "files/ScheduleFile.h"
#include "model/Schedule.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    using namespace tallyvane;
    Schedule schedule;
    if (!readScheduleBytes(std::span<const uint8_t>(data, size), schedule, "fuzz.sch"))
        return 0;
    const std::string written = scheduleBytes(schedule);
    if (written != std::string(reinterpret_cast<const char*>(data), size))
        std::abort();
    const std::size_t count = schedule.count();
    for (int column = 0; column < kScheduleColumnCount; ++column) {
        SortSchedule(schedule, column, column % 2 == 0);
        for (const SCHEDULE_EVENT& event : schedule.events)
            (void)ScheduleRowTexts(event);
    }
    if (schedule.count() != count)
        std::abort();
    return 0;
}
