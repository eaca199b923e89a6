#pragma once

// A file name made from a name the user typed (a team, a club, a game): one name in the folder it is proposed or
// written in, never a path. Separators, "..", control characters and the characters other systems forbid become
// "_", leading dots and blanks go, and the result is at most 100 bytes (cut on a character boundary).

#include <string>
#include <string_view>

namespace tallyvane {

std::string FileNameFromText(std::string_view text, std::string_view fallback = "export");

} // namespace tallyvane
