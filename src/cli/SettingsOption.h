#pragma once

// The --settings option of the commands that count or draw: the rules and colours of a plavo.ini.

#include "files/Settings.h"

#include <string>

namespace tallyvane::cli {

// The settings of the file (the defaults when path is empty). Values the program would bring into range are used
// as it would use them and named on stderr; a file that cannot be read throws one line.
Settings settingsOption(const std::string& path);

} // namespace tallyvane::cli
