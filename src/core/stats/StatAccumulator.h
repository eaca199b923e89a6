#pragma once

// The counting rules of one computation: batting, running, fielding and pitching rules applied inning by inning to
// the games handed over, then TEAM TOTALS and the derived rates. Records are found through a hash of their names,
// so a computation over many games costs no search through the records and no allocation per at-bat.

#include "model/GameView.h"
#include "stats/Stat.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tallyvane {

// Every count of a record added into another (not names, positions, games and innings played, nor rates).
void addBatterCounts(BATTER_STATS& to, const BATTER_STATS& from);
void addPitcherCounts(PITCHER_STATS& to, const PITCHER_STATS& from);

// Name -> record index for the records of one array; open addressing over the name's bytes.
class StatNameIndex
{
public:
    template <typename Record>
    int find(std::string_view name, const std::vector<Record>& records) const;
    // Adds index (whose record carries name); grows the table when it fills.
    template <typename Record>
    void insert(std::string_view name, int index, const std::vector<Record>& records);
    // Indexes exactly the given records.
    template <typename Record>
    void reset(const std::vector<Record>& records);

private:
    std::vector<int32_t> m_slots; // -1 free
    std::size_t m_used = 0;
};

class StatAccumulator
{
public:
    // Takes over the records the stat holds (normally none) and counts into them.
    StatAccumulator(Stat& stat, PitchingSplit pitchingSplit, BattingSplit battingSplit, StatSide side);

    // Which club of the game teamName names: the visiting club when it names both. False when neither.
    static bool clubOf(std::string_view teamName, std::string_view homeName, std::string_view visitorsName,
                       bool& isVisitors);

    // One pass over one game for one club.
    void analyseGame(int gameNumber, bool clubIsVisitors, const GameView& game)
    {
        beginPass(gameNumber, clubIsVisitors);
        for (int m = 0; m < game.innings; ++m)
            inning(m, game.halves[m][0], game.halves[m][1]);
        endPass();
    }

    // Wins, saves and losses of one game, credited to pitchers who have a record.
    void creditDecisions(const PLAYER& winning, const PLAYER& saving, const PLAYER& losing);
    // TEAM TOTALS and the derived rates.
    void finish();

    int batter(std::string_view name, int position);
    int pitcher(std::string_view name);

private:
    void beginPass(int gameNumber, bool clubIsVisitors);
    void endPass();
    void inning(int m, const HalfView& top, const HalfView& bottom);
    void battingRules(const AT_BAT& ab);
    void pitchingRules(const AT_BAT& ab, int i, int m, const HalfView& fielding);
    void fieldingRules(const AT_BAT& ab);
    void appearances(int m, const HalfView& batting, const HalfView& fielding, bool fieldsInTop);
    void appeared(const PLAYER& player, int m);
    int fielder(const FIELDER_ENTRY& entry);

    Stat& m_stat;
    PitchingSplit m_pitchingSplit;
    BattingSplit m_battingSplit;
    StatSide m_side;
    StatNameIndex m_batterIndex;
    StatNameIndex m_pitcherIndex;
    int m_gameNumber = 0;
    bool m_battingTop = true;
    int m_starter = -1;     // pitcher record of this pass's starter
    int m_lastCharged = -1; // pitcher record of the last slot charged with an entry in this pass
    int32_t m_inningsBatted = 0;
};

} // namespace tallyvane
