#pragma once

// Which kind of file a path names, from its name alone (the formats carry no reliable magic).

#include <cstddef>
#include <optional>
#include <string>

namespace tallyvane::cli {

enum class FileKind
{
    Team,     // .tem
    Game,     // .gam
    Schedule, // .sch
    Settings, // plavo.ini or any .ini
    Layout    // .qvl
};

// The kind by extension, case-insensitive; nothing for any other name.
std::optional<FileKind> fileKindOf(const std::string& path);

// Columns of a layout file: 28 for the pitching layout "playout.qvl", 37 for any other.
std::size_t layoutColumnsOf(const std::string& path);

} // namespace tallyvane::cli
