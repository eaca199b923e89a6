#pragma once

// Column layouts of the statistics tables: "blayout.qvl" (37 batting columns), "playout.qvl" (28 pitching).

#include <cstdint>
#include <string>
#include <vector>

namespace tallyvane {

struct ColumnLayout
{
    uint8_t shown = 1;
    int32_t width = 100;
    int32_t alignment = 2; // 0 left, 1 right, 2 centre

    bool operator==(const ColumnLayout&) const = default;
};

inline constexpr int kBattingLayoutColumns = 37;
inline constexpr int kPitchingLayoutColumns = 28;
inline constexpr const char* kBattingLayoutFile = "blayout.qvl";
inline constexpr const char* kPitchingLayoutFile = "playout.qvl";

// Fills entries in column order from the file, at most entries.size() of them; entries the file does not give
// keep their values; a missing file changes nothing.
void ReadLayoutFile(std::vector<ColumnLayout>& entries, const std::string& path);
// One line per entry; false when the file cannot be written (the old file then stays as it was).
bool WriteLayoutFile(const std::vector<ColumnLayout>& entries, const std::string& path);

void readLayoutText(std::vector<ColumnLayout>& entries, const std::string& text);
std::string layoutText(const std::vector<ColumnLayout>& entries);

} // namespace tallyvane
