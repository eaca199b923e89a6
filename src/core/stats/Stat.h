#pragma once

// Batting, running, fielding and pitching statistics of one club over chosen games, with TEAM TOTALS, the derived
// rates, merging and sorting. Counts come only from the stored results of the at-bats; play is never replayed.
//
// The games come from a GameSource (model/GameView.h): files (files/GameFileSource.h) or games in memory. What to
// compute is one StatsQuery; the result is one Stat:
//
//     StatsQuery query = statsQuery(settings);          // rules and innings per game from the settings
//     query.club = textOf(game.visitors.name);           // the club: the game's Team name
//     GamesInMemory games(game);                         // or GamesInMemory(WithWorkingAtBat(game, atBat)) live
//     Stat visitorsStat = ComputeStats(games, query);
//
// Afterwards batters.back() and pitchers.back() are always the TEAM TOTALS records (name "TEAM TOTALS"; all zero
// when the club is neither club of a game); the players come before them in order of first appearance. H and E of
// the line score are batters.back().hits and .errors; a pitcher's innings pitched are inningsPitched(p, stat); the
// box score's lists sort with SortStats (TEAM TOTALS stays last).
//
// The games are only read: a runner's advance on a passed ball with no passed-ball error on that path is charged
// to the catcher on a copy of that at-bat, the same way every time.

#include "files/Settings.h"
#include "model/Game.h"
#include "model/GameView.h"
#include "model/Records.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tallyvane {

inline constexpr std::size_t kMaxStatGames = 1000;
inline constexpr const char* kTeamTotalsName = "TEAM TOTALS";
inline constexpr const char* kTotalsName = "TOTALS"; // the last record of a merged (Combined) table
inline constexpr const char* kAllTeamsName = "All Teams";

// own: the club's batting, running, fielding and pitching; opponents: the same for the clubs it played against.
enum class StatSide
{
    Own,
    Opponents
};
// Filters the batting and running counts by the hand of the pitcher (values as the window's split radios).
enum class BattingSplit
{
    VsRightHanded = 0,
    VsLeftHanded = 1,
    VsAll = 2
};
// Filters the pitching counts by the hand of the batter.
enum class PitchingSplit
{
    VsRightHanded = 0,
    VsLeftHanded = 1,
    VsAll = 2
};

// One player's batting, running and fielding record. Column names of the tables in the comments.
struct BATTER_STATS
{
    char name[25]{};             // the key: exact, case-sensitive
    int32_t positions[4]{};      // distinct Position codes in order of first sight
    int32_t gamesPlayed = 0;     // GP
    int32_t lastGame = -1;       // 1-based game number last counted in gamesPlayed
    int32_t inningsPlayed = 0;   // IP
    int32_t lastInningGame = -1; // with lastInning: the (game, inning index) last counted in inningsPlayed
    int32_t lastInning = -1;
    int32_t hits = 0;              // H
    int32_t officialAtBats = 0;    // OAB
    int32_t singles = 0;           // 1B
    int32_t doubles = 0;           // 2B
    int32_t triples = 0;           // 3B
    int32_t homeRuns = 0;          // HR
    int32_t walks = 0;             // BB
    int32_t hitByPitch = 0;        // HBP
    int32_t reachedOnError = 0;    // RE
    int32_t otherSacrifices = 0;   // S
    int32_t sacrifices = 0;        // SAC = S + BS + SF
    int32_t sacrificeBunts = 0;    // BS
    int32_t sacrificeFlies = 0;    // SF
    int32_t stolenBases = 0;       // SB
    int32_t stealAttempts = 0;     // SBA
    int32_t putouts = 0;           // PO
    int32_t putoutsAssisted = 0;   // PO-A
    int32_t putoutsUnassisted = 0; // PO-U
    int32_t assists = 0;           // A
    int32_t errors = 0;            // E (passed balls excluded)
    int32_t fieldingErrors = 0;    // FE
    int32_t throwingErrors = 0;    // TE
    int32_t bobbles = 0;           // B
    int32_t passedBalls = 0;       // PB
    int32_t strikeouts = 0;        // SO
    int32_t runs = 0;              // R
    int32_t rbi = 0;               // RBI
    int32_t positionCount = 0;     // entries used in positions
    int32_t plateAppearances = 0;  // PA
    int32_t fieldersChoice = 0;    // FC
    float average = 0;             // Avg
    float slugging = 0;            // Slug
    float onBaseAverage = 0;       // OBA
    float stealPercent = 0;        // SB%, 0 to 100
    float fieldingPercent = 0;     // F%, 0 to 1
};

// One pitcher's record.
struct PITCHER_STATS
{
    char name[25]{};
    int32_t gamesStarted = 0;  // GS
    int32_t completeGames = 0; // GC
    int32_t saves = 0;         // SA
    int32_t battersFaced = 0;  // BF
    int32_t hits = 0;          // H
    int32_t runs = 0;          // R
    int32_t singles = 0;       // 1B
    int32_t doubles = 0;       // 2B
    int32_t triples = 0;       // 3B
    int32_t homeRuns = 0;      // HR
    int32_t walks = 0;         // BB (by the ball count)
    int32_t hitBatters = 0;    // HB
    int32_t balks = 0;         // BK
    int32_t wildPitches = 0;   // WP
    int32_t strikeouts = 0;    // SO
    int32_t wins = 0;          // W
    int32_t losses = 0;        // L
    int32_t outs = 0;          // IP = outs / Outs Per Inning
    int32_t earnedRuns = 0;    // ER
    int32_t pitchCount = 0;    // PC
    int32_t totalStrikes = 0;  // TS
    int32_t totalBalls = 0;    // TB
    int32_t firstPitchStrikes = 0;
    int32_t firstPitchBalls = 0;
    int32_t opponentAtBats = 0;
    float winPercent = 0;         // PCT, 0 to 100
    float era = 0;                // ERA
    float firstStrikePercent = 0; // FPS%, 0 to 100
    float onBaseAverage = 0;      // OBA: the opponents' batting average
};

// What to compute: the club (or every club), the side, the two splits, and the rules the counts depend on.
struct StatsQuery
{
    std::string club; // as the games store it (the text codec's bytes); ignored with allTeams
    bool allTeams = false;
    StatSide side = StatSide::Own;
    BattingSplit battingSplit = BattingSplit::VsAll;
    PitchingSplit pitchingSplit = PitchingSplit::VsAll;
    int32_t inningsPerGame = 9; // regulation innings for the ERA
    int32_t strikesPerOut = 3;
    int32_t ballsPerWalk = 4;
    int32_t outsPerInning = 3;
};
// The league rules and the innings per game of the settings; everything else as above.
StatsQuery statsQuery(const Settings& settings);

// The records of one computation (a table of the statistics window), with what it was computed with.
class Stat
{
public:
    std::vector<BATTER_STATS> batters;   // order of first appearance; TEAM TOTALS last after a computation
    std::vector<PITCHER_STATS> pitchers; // the same
    char teamName[25]{};                 // the club; "All Teams" after an all-teams computation
    uint8_t allTeams = 0;                // every club of every chosen game together
    int32_t inningsPerGame = 9;          // regulation innings for the ERA
    int32_t strikesPerOut = 3;
    int32_t ballsPerWalk = 4;
    int32_t outsPerInning = 3;
    // One message per game of the source that could not be read (it added nothing).
    std::vector<std::string> fileErrors;
    // The games read in which the club played (every game read, in all-teams mode).
    int32_t gamesOfClub = 0;
};

// Column numbers of the two tables, used by SortStats.
namespace battingcol {
inline constexpr int Name = 0, GP = 1, IP = 2, PA = 3, OAB = 4, H = 5, Single = 6, Double = 7, Triple = 8, HR = 9,
                     Avg = 10, Slug = 11, OBA = 12, BB = 13, HBP = 14, RE = 15, S = 16, BS = 17, SF = 18, SO = 19,
                     R = 20, RBI = 21, SB = 22, SBA = 23, SBPercent = 24, POA = 25, POU = 26, PO = 27, A = 28, E = 29,
                     FE = 30, TE = 31, B = 32, PB = 33, FPercent = 34, CPE = 35, NameRight = 36, Count = 37;
}
namespace pitchingcol {
inline constexpr int Name = 0, GS = 1, GC = 2, SA = 3, BF = 4, H = 5, Single = 6, Double = 7, Triple = 8, HR = 9,
                     R = 10, BB = 11, HB = 12, BK = 13, WP = 14, SO = 15, W = 16, L = 17, PCT = 18, PC = 19, TS = 20,
                     TB = 21, FPSPercent = 22, IP = 23, ER = 24, ERA = 25, OBA = 26, NameRight = 27, Count = 28;
}

// Accumulates every game of the source for the query, then adds TEAM TOTALS and the derived rates. A game that
// cannot be read adds nothing and leaves its message in fileErrors.
Stat ComputeStats(GameSource& games, const StatsQuery& query);
// The same over one game in memory, taken as it is.
Stat ComputeStats(const Game& game, const StatsQuery& query);
// One club's own statistics of one game, against every hand, with the rules of the settings (the box scores).
Stat ComputeClubStats(const Game& game, std::string_view club, const Settings& settings);

// The statistics window's three tabs over the same games, read once: the club, its opponents, and both merged
// (the opponents' records, then the club's, then "TOTALS"). With allTeams only the first is computed.
struct StatsTabs
{
    Stat club;
    Stat opponents;
    Stat combined;
};
StatsTabs ComputeStatsTabs(GameSource& games, const StatsQuery& query);

// Index of the record with that name, created at the end when missing; -1 for an empty name (nothing is counted).
int FindOrAddBatter(Stat& stat, std::string_view name, int position);
int FindOrAddPitcher(Stat& stat, std::string_view name);

// Appends the source's records to the destination; into a non-empty destination the totals are rebuilt as "TOTALS".
void MergeStats(const Stat& source, Stat& destination);
// Selection sort of all records but the last by one table column (battingcol / pitchingcol).
void SortStats(Stat& stat, bool batting, int column, bool descending);
// Recomputes every pitcher's ERA after inningsPerGame changed.
void RecomputeEra(Stat& stat);

// Derived rates of one record (the formulas the computation applies).
void computeBatterRates(BATTER_STATS& b);
void computePitcherRates(PITCHER_STATS& p, int32_t inningsPerGame, int32_t outsPerInning);

// Innings pitched as shown: outs / outsPerInning (8 outs with 3 per inning are 2.67); 0 when outsPerInning <= 0.
double inningsPitched(const PITCHER_STATS& p, int32_t outsPerInning);
inline double inningsPitched(const PITCHER_STATS& p, const Stat& stat)
{
    return inningsPitched(p, stat.outsPerInning);
}
// Chances per error, (PO + A + E) / E; false when E is 0 (shown as "n/a").
bool chancesPerError(const BATTER_STATS& b, double& out);

} // namespace tallyvane
