#pragma once

// Team files (.tem): version 2.0 read and written, the untagged version 1.7 read and converted.

#include "files/FileResult.h"
#include "model/Team.h"

#include <cstdint>
#include <span>
#include <string>

namespace tallyvane {

class Prompter;
class ByteReader;
class ByteWriter;

inline constexpr int32_t kVersion2Tag = 512;
inline constexpr std::size_t kTeamBlockFixedSize = 714;
inline constexpr std::size_t kOldPlayerSize = 35;

// Loads a team file into team. On failure team is left exactly as it was. prompter (may be null) is told about a
// version 1.7 conversion. A team with inGame set is loaded without its personal information.
FileResult LoadTeam(Team& team, const std::string& path, Prompter* prompter = nullptr);
// Setting a team: clears it and loads it from a team file, keeping only its inGame flag (a game's copy loads
// without personal information). On failure the team is left exactly as it was.
FileResult SetTeam(Team& team, const std::string& path, Prompter* prompter = nullptr);
// Stores path in the team and writes it safely (beside, then renamed over the old file); a team its reader would
// refuse is not written.
FileResult SaveTeam(Team& team, const std::string& path);

// Team block inside a team or game file, read over team (callers pass a scratch copy: a failure leaves it half
// read). The stored path is taken only when team.filePath is shorter than two characters. A game's copies have
// team.inGame set: no personal information. Throws FormatError on a block that runs past the data.
void readTeamBlock(ByteReader& in, Team& team, bool convertingOldGame, Prompter* prompter);
// Writes the version 2.0 block; personal information only when the team is not part of a game.
void writeTeamBlock(ByteWriter& out, const Team& team);
void writeTeamBlock(ByteWriter& out, const Team& team, bool withPersonalInfo);

// Converts a version 1.7 player record (35 bytes).
PLAYER convertOldPlayer(ByteReader& in);

// Whole team file image to and from memory (used by the file operations above, the tools and the fuzzers).
// The team's path, scratch player and inGame flag are kept; everything stored in the file is replaced.
FileResult readTeamBytes(std::span<const uint8_t> bytes, Team& team, const std::string& nameForMessages,
                         Prompter* prompter = nullptr);
std::string teamBytes(const Team& team);

} // namespace tallyvane
