/*
 * Tells file kinds apart by extension alone, compared without regard to case, and picks a layout
 * file's column count from its file name.
 */
#include "FileKind.h"

#include "files/LayoutFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace tallyvane::cli {

namespace {

// Each char goes to tolower through unsigned char, so bytes above 0x7F stay in tolower's range.
std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

std::optional<FileKind> fileKindOf(const std::string& path)
{
    // Only the last extension counts, e.g. "game.GAM.bak" gives ".bak" and no kind.
    const std::string extension = lowered(std::filesystem::path(path).extension().string());
    if (extension == ".tem")
        return FileKind::Team;
    if (extension == ".gam")
        return FileKind::Game;
    if (extension == ".sch")
        return FileKind::Schedule;
    if (extension == ".ini")
        return FileKind::Settings;
    if (extension == ".qvl")
        return FileKind::Layout;
    return std::nullopt;
}

std::size_t layoutColumnsOf(const std::string& path)
{
    // The program's files live on a case-insensitive file system.
    const bool pitching = lowered(std::filesystem::path(path).filename().string()) == kPitchingLayoutFile;
    // Any other file name, including other .qvl files, gets the batting count.
    return static_cast<std::size_t>(pitching ? kPitchingLayoutColumns : kBattingLayoutColumns);
}

} // namespace tallyvane::cli
