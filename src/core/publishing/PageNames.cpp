/*
 * Turns game paths and team names into the bare file names under which pages are written and sent.
 * safeFileNamePart filters a text byte by byte. gameBaseName strips the folder and last extension
 * before filtering, and the page-name builders join those parts with fixed suffixes.
 */
#include "publishing/PageNames.h"

#include <cstring>

namespace tallyvane {

std::string safeFileNamePart(const std::string& text)
{
    std::string safe;
    // Bytes of 0x80 and above are kept, so UTF-8 names pass through unchanged.
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == ' ')
            continue;
        if (byte < 0x20 || byte == 0x7f || std::strchr("/\\:*?\"<>|%", c))
            safe += '_';
        else
            safe += c;
    }
    // Empty text becomes "_", "." becomes "_." and ".." becomes "_..".
    if (safe.empty() || safe == "." || safe == "..")
        safe = "_" + safe;
    return safe;
}

std::string gameBaseName(const std::string& gamePath)
{
    const std::size_t slash = gamePath.find_last_of("/\\");
    std::string name = slash == std::string::npos ? gamePath : gamePath.substr(slash + 1);
    // dot > 0 keeps a name such as ".team" whole, and only the last extension goes: "a.b.gam"
    // gives "a.b".
    if (const std::size_t dot = name.find_last_of('.'); dot != std::string::npos && dot > 0)
        name.resize(dot);
    return safeFileNamePart(name);
}

std::string boxScorePageName(const std::string& gamePath)
{
    return gameBaseName(gamePath) + "_BOXSCORE.HTM";
}

std::string statsPageName(const std::vector<std::string>& games, bool gameInProgress, StatsTab tab,
                          const std::string& teamName, bool pitchingPage)
{
    // With no games the part is "_", so the name starts "__".
    std::string name = gameBaseName(games.empty() ? std::string() : games.front()) + "_";
    // A game in progress names only its first game, even when the list holds more.
    if (!gameInProgress && games.size() > 1)
        name += gameBaseName(games.back()) + "_";
    name += tab == StatsTab::Club        ? safeFileNamePart(teamName)
            : tab == StatsTab::Opponents ? std::string("Opponents")
                                         : std::string("Combined");
    name += pitchingPage ? "_P.HTM" : "_B.HTM";
    return name;
}

} // namespace tallyvane
