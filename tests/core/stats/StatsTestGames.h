/*
 * Hand-built games for statistics tests. The free functions fill single PLAYER, FIELDER_ENTRY and
 * AT_BAT records. TestGame copies its two nine-man clubs into every half-inning's lineups once, at
 * construction, and add then drops at-bats into whichever half a test names. statsOf and
 * statsOfFiles run ComputeStats with a query built by queryOf, over one game in memory or over
 * game files. The lookups and describe turn the resulting records into values and lines that
 * compare cleanly under the test macros.
 */
#pragma once

// Games for statistics tests, built record by record: two clubs, lineups per half-inning and at-bats with their
// action lists, so each test states exactly the situation it counts.

#include "KindCode.h"
#include "files/GameFileSource.h"
#include "model/Game.h"
#include "model/Vocabulary.h"
#include "stats/Stat.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <sstream>
#include <vector>
#include <string>
#include <string_view>

namespace tallyvane::statstest {

using testing::TempDir;

// Packed record fields cannot bind to the const references of the test macros: compare copies.
template <typename T>
T cp(T value)
{
    return value;
}

// Builds an active player with batting and throwing hands both set from right, so passing false
// makes him left-handed both ways; battingOrder defaults to 0 and every field not written here
// keeps PLAYER's default.
inline PLAYER player(const std::string& name, int position, int battingOrder = 0, bool right = true)
{
    PLAYER p;
    setText(p.name, name);
    p.position = position;
    p.battingOrder = battingOrder;
    p.active = 1;
    p.batsRight = right ? 1 : 0;
    p.throwsRight = right ? 1 : 0;
    return p;
}

// Works on a copy and overwrites the active flag that player set to 1, so a stamped record can
// mark a player who entered at a given inning, at-bat and half and has since left.
inline PLAYER stamped(PLAYER p, int enteredInning, int enteredAtBat, bool enteredTop, bool active)
{
    p.enteredInning = enteredInning;
    p.enteredAtBat = enteredAtBat;
    p.enteredTop = enteredTop ? 1 : 0;
    p.active = active ? 1 : 0;
    return p;
}

inline FIELDER_ENTRY fielder(int position, const std::string& name)
{
    FIELDER_ENTRY f;
    f.position = position;
    setText(f.name, name);
    return f;
}

// An at-bat of batter against pitcher with the given action list (pitcher slot 0 still pitching).
inline AT_BAT atBat(const PLAYER& batter, const PLAYER& pitcher, std::initializer_list<int> actions)
{
    // Starts from emptyAtBat and makes the batter his own runner; actions are stored in list order
    // and lastAction is the index of the last one, so {Ball, Strike} gives 1 and an empty list
    // gives -1.
    AT_BAT ab = emptyAtBat();
    ab.batter = batter;
    ab.runner = batter;
    ab.pitchers[0].pitcher = pitcher;
    int n = 0;
    for (int a : actions)
        ab.actions[n++] = a;
    ab.lastAction = n - 1;
    return ab;
}

inline void onBase(AT_BAT& ab, testing::KindCode<OnBaseKind> kind, int base)
{
    // Base 4 is the only one that also sets scored, so a batter put on base 4 is counted as having
    // come home.
    ab.reachedBase = 1;
    ab.onBaseKind = kind;
    ab.base = base;
    if (base == 4)
        ab.scored = 1;
}

inline void putOut(AT_BAT& ab, testing::KindCode<OutKind> kind, const PLAYER& outPitcher,
                   std::initializer_list<FIELDER_ENTRY> fielders = {})
{
    // Fielders are stored in the order given and outFielderCount matches their number, so the
    // default empty list leaves a count of 0.
    ab.isOut = 1;
    ab.outKind = kind;
    ab.outPitcher = outPitcher;
    int n = 0;
    for (const FIELDER_ENTRY& f : fielders)
        ab.outFielders[n++] = f;
    ab.outFielderCount = n;
}

// Visitors "V2".."V9" named after their positions (catcher to right field) and the pitcher "VP", batting first to
// ninth, against home "H2".."H9" and "HP"; all right-handed, the nine starters in every half-inning's lineups.
struct TestGame
{
    Game game;
    // Index i bats (i + 1)th; index 8 is always the pitcher, as the constructor sets it.
    PLAYER visitors[9];
    PLAYER home[9];

    TestGame(const std::string& homeName = "Home", const std::string& visitorsName = "Visitors")
    {
        setText(game.home.name, homeName);
        setText(game.visitors.name, visitorsName);
        setText(game.header.homeTeamName, homeName);
        setText(game.header.visitingTeamName, visitorsName);
        setText(game.winningPitcher.name, "None");
        setText(game.savingPitcher.name, "None");
        setText(game.losingPitcher.name, "None");
        for (int i = 0; i < 9; ++i) {
            // Indices 0 to 7 take positions 2 to 9, so visitors[0] is "V2", the catcher, batting
            // first, and visitors[7] is "V9" batting eighth; index 8 takes pos::Pitcher and the
            // names "VP" and "HP".
            const int position = i == 8 ? pos::Pitcher : i + 2;
            visitors[i] = player(i == 8 ? "VP" : "V" + std::to_string(position), position, i + 1);
            home[i] = player(i == 8 ? "HP" : "H" + std::to_string(position), position, i + 1);
        }
        // Each half gets copies of the arrays, so changing visitors or home afterwards does not
        // reach lineups that are already set.
        for (INNING& inning : game.innings) {
            inning.top.battingLineup.assign(visitors, visitors + 9);
            inning.top.fieldingLineup.assign(home, home + 9);
            inning.bottom.battingLineup.assign(home, home + 9);
            inning.bottom.fieldingLineup.assign(visitors, visitors + 9);
        }
    }

    // The pitchers are at index 8, the ninth batting spot.
    const PLAYER& vp() const { return visitors[8]; }
    const PLAYER& hp() const { return home[8]; }

    // Stores a copy in the chosen half and returns that stored copy, so a test can go on setting
    // fields on the at-bat that will actually be counted.
    AT_BAT& add(int inning, bool top, const AT_BAT& ab)
    {
        HALF_INNING& half = game.half(inning, top);
        half.atBats.push_back(ab);
        return half.atBats.back();
    }
};

// Statistics of one club over one game in memory, with the default rules.
inline StatsQuery queryOf(const std::string& team, StatSide side = StatSide::Own,
                          BattingSplit battingSplit = BattingSplit::VsAll,
                          PitchingSplit pitchingSplit = PitchingSplit::VsAll)
{
    // Only the club, side and splits are set; every other query field keeps its default, which
    // gives the default rules.
    StatsQuery query;
    query.club = team;
    query.side = side;
    query.battingSplit = battingSplit;
    query.pitchingSplit = pitchingSplit;
    return query;
}

inline Stat statsOf(const Game& game, const std::string& team, StatSide side = StatSide::Own,
                    BattingSplit battingSplit = BattingSplit::VsAll, PitchingSplit pitchingSplit = PitchingSplit::VsAll)
{
    return ComputeStats(game, queryOf(team, side, battingSplit, pitchingSplit));
}

// The same over game files, read through the light reader.
inline Stat statsOfFiles(const std::vector<std::string>& paths, const StatsQuery& query)
{
    // The same ComputeStats as statsOf, but reading each listed path through GameFileSource
    // instead of a Game in memory.
    GameFileSource games(paths);
    return ComputeStats(games, query);
}

inline const BATTER_STATS* batterNamed(const Stat& stat, std::string_view name)
{
    // Returns the first record whose name matches, or nullptr when none does; the team-totals
    // record is searched like any other.
    for (const BATTER_STATS& b : stat.batters)
        if (textOf(b.name) == name)
            return &b;
    return nullptr;
}

inline const PITCHER_STATS* pitcherNamed(const Stat& stat, std::string_view name)
{
    for (const PITCHER_STATS& p : stat.pitchers)
        if (textOf(p.name) == name)
            return &p;
    return nullptr;
}

// The record, or a test failure naming the missing player.
inline BATTER_STATS batterOf(const Stat& stat, std::string_view name)
{
    // A missing name records a non-fatal failure and returns a value-initialized record, so the
    // test keeps running and its later comparisons fail against zeros instead of crashing.
    const BATTER_STATS* b = batterNamed(stat, name);
    if (!b) {
        ADD_FAILURE() << "no batter record named " << name;
        return BATTER_STATS{};
    }
    return *b;
}

inline PITCHER_STATS pitcherOf(const Stat& stat, std::string_view name)
{
    const PITCHER_STATS* p = pitcherNamed(stat, name);
    if (!p) {
        ADD_FAILURE() << "no pitcher record named " << name;
        return PITCHER_STATS{};
    }
    return *p;
}

// Every field of a record as text, for whole-record comparisons with a readable difference.
inline std::string describe(const BATTER_STATS& b)
{
    // Fields are written in a fixed order with short tags, so two records that differ show as two
    // lines differing only at the changed tag.
    std::ostringstream out;
    out << textOf(b.name) << " pos=" << b.positions[0] << "," << b.positions[1] << "," << b.positions[2] << ","
        << b.positions[3] << "/" << b.positionCount << " GP=" << b.gamesPlayed << " IP=" << b.inningsPlayed
        << " H=" << b.hits << " OAB=" << b.officialAtBats << " 1B=" << b.singles << " 2B=" << b.doubles
        << " 3B=" << b.triples << " HR=" << b.homeRuns << " BB=" << b.walks << " HBP=" << b.hitByPitch
        << " RE=" << b.reachedOnError << " S=" << b.otherSacrifices << " SAC=" << b.sacrifices
        << " BS=" << b.sacrificeBunts << " SF=" << b.sacrificeFlies << " SB=" << b.stolenBases
        << " SBA=" << b.stealAttempts << " PO=" << b.putouts << " PO-A=" << b.putoutsAssisted
        << " PO-U=" << b.putoutsUnassisted << " A=" << b.assists << " E=" << b.errors << " FE=" << b.fieldingErrors
        << " TE=" << b.throwingErrors << " B=" << b.bobbles << " PB=" << b.passedBalls << " SO=" << b.strikeouts
        << " R=" << b.runs << " RBI=" << b.rbi << " PA=" << b.plateAppearances << " FC=" << b.fieldersChoice
        << " Avg=" << b.average << " Slug=" << b.slugging << " OBA=" << b.onBaseAverage << " SB%=" << b.stealPercent
        << " F%=" << b.fieldingPercent;
    return out.str();
}

inline std::string describe(const PITCHER_STATS& p)
{
    std::ostringstream out;
    out << textOf(p.name) << " GS=" << p.gamesStarted << " GC=" << p.completeGames << " SA=" << p.saves
        << " BF=" << p.battersFaced << " H=" << p.hits << " R=" << p.runs << " 1B=" << p.singles << " 2B=" << p.doubles
        << " 3B=" << p.triples << " HR=" << p.homeRuns << " BB=" << p.walks << " HB=" << p.hitBatters
        << " BK=" << p.balks << " WP=" << p.wildPitches << " SO=" << p.strikeouts << " W=" << p.wins
        << " L=" << p.losses << " outs=" << p.outs << " ER=" << p.earnedRuns << " PC=" << p.pitchCount
        << " TS=" << p.totalStrikes << " TB=" << p.totalBalls << " FPS=" << p.firstPitchStrikes
        << " FPB=" << p.firstPitchBalls << " OAB=" << p.opponentAtBats << " PCT=" << p.winPercent << " ERA=" << p.era
        << " FPS%=" << p.firstStrikePercent << " OBA=" << p.onBaseAverage;
    return out.str();
}

template <typename Record>
std::vector<std::string> describeAll(const std::vector<Record>& records)
{
    // One line per record, in the records' order, so comparing two such vectors also checks the
    // order of players.
    std::vector<std::string> lines;
    for (const Record& r : records)
        lines.push_back(describe(r));
    return lines;
}

} // namespace tallyvane::statstest
