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

// Loads a team file into team. On failure team is left exactly as it was. prompter (may be null) is told about a
// version 1.7 conversion.
FileResult LoadTeam(Team& team, const std::string& path, Prompter* prompter = nullptr);
// Stores path in the team and writes it safely (beside, then renamed over the old file).
FileResult SaveTeam(Team& team, const std::string& path);

// Team block inside a team or game file. A game's copies have team.inGame set: no personal information.
// Throws FormatError on a block that runs past the data.
void readTeamBlock(ByteReader& in, Team& team, bool convertingOldGame, Prompter* prompter);
void writeTeamBlock(ByteWriter& out, const Team& team);

// Whole team file image to and from memory (used by the file operations above, the tools and the fuzzers).
FileResult readTeamBytes(std::span<const uint8_t> bytes, Team& team, const std::string& nameForMessages,
                         Prompter* prompter = nullptr);
std::string teamBytes(const Team& team);

} // namespace tallyvane
