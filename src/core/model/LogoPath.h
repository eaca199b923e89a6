#pragma once

// The paths tried, in order, to find a team's logo picture: the stored path, the path without its drive prefix
// (such as "C:"), and the bare file name in the current directory. The first one that loads replaces the stored
// path; when none does the path is emptied.

#include <string>
#include <vector>

namespace tallyvane {

std::vector<std::string> LogoPathCandidates(const std::string& stored);

} // namespace tallyvane
