/*
 * Turns the --settings path into a Settings value, or into plain defaults when no path is given.
 */
#include "SettingsOption.h"

#include "files/SaveFile.h"

#include <iostream>
#include <stdexcept>

namespace tallyvane::cli {

Settings settingsOption(const std::string& path)
{
    Settings settings;
    if (path.empty())
        return settings;
    std::string text;
    if (const FileResult result = readWholeFile(path, text, kMaxTextFileBytes); !result)
        throw std::runtime_error(result.error);
    // Each value that was brought into range is reported on stderr, and the adjusted settings are
    // still used.
    for (const std::string& line : readSettingsText(settings, text).adjusted)
        std::cerr << "tallyvane-cli: " << path << ": " << line << '\n';
    return settings;
}

} // namespace tallyvane::cli
