#pragma once

// A light reader of version 2.0 game files for the statistics: it checks a file image as the game-file reader does
// and notes where each half-inning's records lie, so the statistics read only what they count and never build a
// whole Game. The image must stay alive while the scan is used.

#include "files/FileResult.h"
#include "model/Game.h"
#include "model/Records.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tallyvane {

class GameScan
{
public:
    // Checks the whole image first, so that a damaged file is refused before anything is counted. An image that is
    // not version 2.0 is refused too (the caller reads it with the full game reader instead).
    FileResult scan(std::span<const uint8_t> bytes, const std::string& nameForMessages);
    bool isVersion2(std::span<const uint8_t> bytes) const;

    std::string_view homeName() const { return m_homeName; }
    std::string_view visitorsName() const { return m_visitorsName; }
    const PLAYER& winningPitcher() const { return m_winningPitcher; }
    const PLAYER& savingPitcher() const { return m_savingPitcher; }
    const PLAYER& losingPitcher() const { return m_losingPitcher; }

    std::size_t atBatCount(int inning, bool top) const { return place(inning, top).atBatCount; }
    std::size_t battingCount(int inning, bool top) const { return place(inning, top).battingCount; }
    std::size_t fieldingCount(int inning, bool top) const { return place(inning, top).fieldingCount; }
    // The half's at-bats into out[0 .. atBatCount). Their pitch records are copied only withPitches (no statistic
    // reads them); everything else is as stored.
    void copyAtBats(int inning, bool top, AT_BAT* out, bool withPitches = false) const;
    // The half's lineups into batting[0 .. battingCount) and fielding[0 .. fieldingCount).
    void copyLineups(int inning, bool top, PLAYER* batting, PLAYER* fielding) const;

private:
    struct HalfPlace
    {
        std::size_t atBats = 0;
        std::size_t atBatCount = 0;
        std::size_t batting = 0;
        std::size_t battingCount = 0;
        std::size_t fielding = 0;
        std::size_t fieldingCount = 0;
    };
    const HalfPlace& place(int inning, bool top) const { return m_halves[inning * 2 + (top ? 0 : 1)]; }

    std::span<const uint8_t> m_bytes;
    std::string_view m_homeName;
    std::string_view m_visitorsName;
    PLAYER m_winningPitcher{};
    PLAYER m_savingPitcher{};
    PLAYER m_losingPitcher{};
    HalfPlace m_halves[kMaxInnings * 2]{};
    Team m_team; // scratch for checking the team blocks
};

} // namespace tallyvane
