#pragma once

// The whole book of one game: header, both teams, forty innings and the position of play.

#include "model/Records.h"
#include "model/Team.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tallyvane {

inline constexpr int kMaxInnings = 40;

struct HALF_INNING
{
    int32_t runs = 0;
    int32_t hits = 0;
    int32_t errors = 0;
    int32_t leftOnBase = 0;
    std::vector<AT_BAT> atBats;
    std::vector<PLAYER> battingLineup;  // the batting team, replaced players included
    std::vector<PLAYER> fieldingLineup; // the fielding team, replaced players included

    bool inUse() const { return !battingLineup.empty(); }
};

struct INNING
{
    HALF_INNING top;    // visitors bat
    HALF_INNING bottom; // home team bats
};

class Game
{
public:
    Game(); // an empty new game

    GAME_HEADER header{};
    Team home;
    Team visitors;
    char filePath[260]{};
    uint8_t isNew = 1;
    int32_t homeRuns = 0;
    int32_t visitorRuns = 0;
    PLAYER winningPitcher{};
    PLAYER savingPitcher{};
    PLAYER losingPitcher{};
    std::array<INNING, kMaxInnings> innings{};
    int32_t currentInning = 0;
    int32_t currentAtBat = 0;
    int32_t currentBattingSpot = 1;
    uint8_t topHalf = 1;
    std::vector<NOTE> notes;
    // The game file stores each team's designated-hitter flag a second time; kept as read so files round-trip.
    uint8_t homeUsesDH = 0;
    uint8_t visitorsUsesDH = 0;

    HALF_INNING& half(int inning, bool top) { return top ? innings[inning].top : innings[inning].bottom; }
    const HALF_INNING& half(int inning, bool top) const { return top ? innings[inning].top : innings[inning].bottom; }
    HALF_INNING& currentHalf() { return half(currentInning, topHalf != 0); }
    const HALF_INNING& currentHalf() const { return half(currentInning, topHalf != 0); }
    Team& battingTeam(bool top) { return top ? visitors : home; }
    Team& fieldingTeam(bool top) { return top ? home : visitors; }
    const Team& battingTeam(bool top) const { return top ? visitors : home; }
    const Team& fieldingTeam(bool top) const { return top ? home : visitors; }

    // Sets a team's designated-hitter flag in the team and in the game's own copy of it.
    void setUsesDH(bool homeTeam, bool uses);
};

// Empties the game: teams cleared, innings and notes freed, scores and DH flags zero, play at the start, new.
void ClearGame(Game& game);

} // namespace tallyvane
