#include "model/LogoPath.h"

namespace tallyvane {

std::vector<std::string> LogoPathCandidates(const std::string& stored)
{
    std::vector<std::string> out;
    if (stored.empty())
        return out;
    out.push_back(stored);
    if (stored.size() > 2)
        out.push_back(stored.substr(2));
    // Files written on another system may use either separator.
    const auto slash = stored.find_last_of("\\/");
    if (slash != std::string::npos && slash + 1 < stored.size())
        out.push_back(stored.substr(slash + 1));
    return out;
}

} // namespace tallyvane
