/*
 * Builds statistics tables by running every game of a GameSource through one or two Pass objects,
 * each of which wraps a StatAccumulator writing into its own Stat. run reads each game once, gives
 * every readable game to each pass in turn, records read failures in each pass's fileErrors, and
 * finishes every pass only after the last game. ComputeStatsTabs runs the club and opponents
 * passes over the same reading and then merges them into the combined table. The remaining
 * functions work on finished tables: they look up or add records by name, merge tables, sort all
 * records but the last, and derive the rate columns from the counts.
 */
#include "stats/Stat.h"

#include "model/Team.h"
#include "stats/StatAccumulator.h"
#include "stats/StatColumns.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace tallyvane {

namespace {

// One computation: an accumulator into its own Stat for one side.
struct Pass
{
    // The table this pass fills; it is bound before acc is built, so the accumulator always sees
    // the prepared Stat.
    Stat& stat;
    StatAccumulator acc;

    // prepared runs inside acc's initializer, so the Stat is emptied and stamped with the query's
    // rules before the StatAccumulator constructor indexes its (now empty) records.
    Pass(Stat& into, const StatsQuery& query, StatSide side)
        : stat(into), acc(prepared(into, query), query.pitchingSplit, query.battingSplit, side)
    {
    }

    static Stat& prepared(Stat& stat, const StatsQuery& query)
    {
        // Resetting drops any records, errors and game counts left from an earlier computation
        // into the same Stat.
        stat = Stat{};
        setText(stat.teamName, query.club);
        stat.allTeams = query.allTeams ? 1 : 0;
        stat.inningsPerGame = query.inningsPerGame;
        stat.strikesPerOut = query.strikesPerOut;
        stat.ballsPerWalk = query.ballsPerWalk;
        stat.outsPerInning = query.outsPerInning;
        return stat;
    }

    // One game for the club of the stat (both clubs, one after the other, in all-teams mode); then the decisions.
    void analyse(int gameNumber, const GameView& game)
    {
        // In all-teams mode each game is analysed twice, with the visitors flag false and then
        // true, so both clubs' players land in the one table.
        if (stat.allTeams) {
            acc.analyseGame(gameNumber, false, game);
            acc.analyseGame(gameNumber, true, game);
        } else {
            bool isVisitors = false;
            // The exact name comparison decides the club's side; a game the club did not play adds
            // nothing, no game to gamesOfClub and no decisions.
            if (!StatAccumulator::clubOf(textOf(stat.teamName), game.homeName, game.visitorsName, isVisitors))
                return;
            acc.analyseGame(gameNumber, isVisitors, game);
        }
        // Counted once per game, even when both clubs of the game were analysed.
        ++stat.gamesOfClub;
        // Decisions come after the game's innings so that the pitchers who appeared already have
        // records to credit.
        acc.creditDecisions(game.winningPitcher, game.savingPitcher, game.losingPitcher);
    }

    void finish()
    {
        // The name is replaced only here, after every game; during analysis teamName still holds
        // the query's club text.
        if (stat.allTeams)
            setText(stat.teamName, kAllTeamsName);
        acc.finish();
    }
};

// Every game of the source through every pass; the messages of unreadable games go to each pass's stat.
void run(GameSource& games, std::initializer_list<Pass*> passes)
{
    // One view and one error string are reused for every game; read refills them.
    GameView view;
    std::string error;
    for (std::size_t g = 0; g < games.size(); ++g) {
        // The game number stays the source position plus one even when earlier games failed, so
        // the numbers of the games analysed can have gaps.
        if (!games.read(g, view, error)) {
            for (Pass* pass : passes)
                pass->stat.fileErrors.push_back(error);
            continue;
        }
        for (Pass* pass : passes)
            pass->analyse(static_cast<int>(g + 1), view);
    }
    // Each pass appends its totals and rates only once every game has been seen.
    for (Pass* pass : passes)
        pass->finish();
}

// Linear find-or-append; the name is cut to the 24 characters a record name holds, so a longer
// name matches its stored, truncated form.
template <typename Record>
int findOrAdd(std::vector<Record>& records, std::string_view name)
{
    name = name.substr(0, std::min<std::size_t>(name.size(), 24));
    // A name that is empty (after truncation) makes no record and yields -1, which callers treat
    // as nothing to count.
    if (name.empty())
        return -1;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (textOf(records[i].name) == name)
            return static_cast<int>(i);
    Record& r = records.emplace_back();
    setText(r.name, name);
    return static_cast<int>(records.size() - 1);
}

// Selection sort of all records but the last; "better" says whether a should come before b.
template <typename Record, typename Better>
void selectionSort(std::vector<Record>& records, Better better)
{
    // With one record there is only the totals record, which never moves.
    if (records.size() < 2)
        return;
    // count excludes the last record, so the totals stay last: with 4 records only indices 0 to 2
    // are ordered.
    const std::size_t count = records.size() - 1;
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t chosen = i;
        // better must be strict; among equals the earliest candidate wins each round, but swaps
        // can still reorder equal records.
        for (std::size_t j = i + 1; j < count; ++j)
            if (better(records[j], records[chosen]))
                chosen = j;
        if (chosen != i)
            std::swap(records[i], records[chosen]);
    }
}

} // namespace

// Only the four rules are copied; club stays empty, allTeams false, side Own and both splits
// VsAll, as the StatsQuery defaults give.
StatsQuery statsQuery(const Settings& settings)
{
    StatsQuery query;
    query.inningsPerGame = settings.inningsPerGame;
    query.strikesPerOut = settings.strikesPerOut;
    query.ballsPerWalk = settings.ballsPerWalk;
    query.outsPerInning = settings.outsPerInning;
    return query;
}

// A single pass, on the side the query asks for.
Stat ComputeStats(GameSource& games, const StatsQuery& query)
{
    Stat stat;
    Pass pass(stat, query, query.side);
    run(games, {&pass});
    return stat;
}

Stat ComputeStats(const Game& game, const StatsQuery& query)
{
    // The one game is read as game number 1.
    GamesInMemory games(game);
    return ComputeStats(games, query);
}

Stat ComputeClubStats(const Game& game, std::string_view club, const Settings& settings)
{
    StatsQuery query = statsQuery(settings);
    query.club = club;
    return ComputeStats(game, query);
}

// In all-teams mode only tabs.club is filled; opponents and combined stay default-constructed.
StatsTabs ComputeStatsTabs(GameSource& games, const StatsQuery& query)
{
    StatsTabs tabs;
    Pass club(tabs.club, query, StatSide::Own);
    if (query.allTeams) {
        run(games, {&club});
        return tabs;
    }
    Pass opponents(tabs.opponents, query, StatSide::Opponents);
    // Both passes share one read of every game, so each game is read and analysed only once for
    // the two tabs.
    run(games, {&club, &opponents});
    tabs.combined = Stat{};
    // The combined tab takes the query's club name and rules, so its ERA uses the same innings per
    // game.
    Pass::prepared(tabs.combined, query);
    // Merging into the empty combined copies the opponents' records as they are, TEAM TOTALS
    // included; the club merge then drops that record and rebuilds it as TOTALS.
    MergeStats(tabs.opponents, tabs.combined);
    MergeStats(tabs.club, tabs.combined);
    return tabs;
}

// Unlike StatAccumulator::batter this searches linearly, with the same position bookkeeping: a new
// record starts with its position, an existing one gains a new distinct position while fewer than
// four are stored.
int FindOrAddBatter(Stat& stat, std::string_view name, int position)
{
    const std::size_t before = stat.batters.size();
    const int index = findOrAdd(stat.batters, name);
    if (index < 0)
        return index;
    BATTER_STATS& b = stat.batters[static_cast<std::size_t>(index)];
    // Growth of the vector is how a newly created record is told from a found one.
    if (stat.batters.size() > before) {
        b.positions[0] = position;
        b.positionCount = position != 0 ? 1 : 0;
    } else {
        // The clamp keeps a stored count outside 0 to 4 from indexing past positions.
        const int32_t count = std::clamp<int32_t>(int32_t{b.positionCount}, 0, 4);
        if (count < 4 && std::find(b.positions, b.positions + count, position) == b.positions + count) {
            b.positions[count] = position;
            b.positionCount = count + 1;
        }
    }
    return index;
}

int FindOrAddPitcher(Stat& stat, std::string_view name)
{
    return findOrAdd(stat.pitchers, name);
}

// Each table is assumed to end with a totals record: the destination's is removed, the source's is
// skipped, and a fresh one is appended.
void MergeStats(const Stat& source, Stat& destination)
{
    // When the destination holds no records at all, the source is copied whole, its totals record
    // and that record's name included.
    if (destination.batters.empty() && destination.pitchers.empty()) {
        destination.batters = source.batters;
        destination.pitchers = source.pitchers;
        return;
    }
    if (!destination.batters.empty())
        destination.batters.pop_back();
    if (!destination.pitchers.empty())
        destination.pitchers.pop_back();
    if (!source.batters.empty())
        destination.batters.insert(destination.batters.end(), source.batters.begin(), source.batters.end() - 1);
    if (!source.pitchers.empty())
        destination.pitchers.insert(destination.pitchers.end(), source.pitchers.begin(), source.pitchers.end() - 1);

    BATTER_STATS batterTotals;
    setText(batterTotals.name, kTotalsName);
    for (const BATTER_STATS& b : destination.batters) {
        // GP and IP of the merged totals are the most any one record has, not sums: players with 3
        // and 5 games give 5.
        batterTotals.gamesPlayed = std::max(batterTotals.gamesPlayed, b.gamesPlayed);
        batterTotals.inningsPlayed = std::max(batterTotals.inningsPlayed, b.inningsPlayed);
        addBatterCounts(batterTotals, b);
    }
    computeBatterRates(batterTotals);
    destination.batters.push_back(batterTotals);

    PITCHER_STATS pitcherTotals;
    setText(pitcherTotals.name, kTotalsName);
    for (const PITCHER_STATS& p : destination.pitchers)
        addPitcherCounts(pitcherTotals, p);
    // Pitcher rates use the destination's rules, not the source's.
    computePitcherRates(pitcherTotals, destination.inningsPerGame, destination.outsPerInning);
    destination.pitchers.push_back(pitcherTotals);
}

void SortStats(Stat& stat, bool batting, int column, bool descending)
{
    // The right-hand name column sorts exactly like the left one.
    if ((batting && column == battingcol::NameRight) || (!batting && column == pitchingcol::NameRight))
        column = 0;
    // Columns outside the page's table leave the order unchanged.
    if (column < 0 || column >= tableColumnCount(batting ? StatsPage::Batting : StatsPage::Pitching))
        return;
    if (column == 0) {
        auto byName = [descending](const auto& a, const auto& b) {
            const int c = compareRosterText(textOf(a.name), textOf(b.name));
            return descending ? c > 0 : c < 0;
        };
        if (batting)
            selectionSort(stat.batters, byName);
        else
            selectionSort(stat.pitchers, byName);
        return;
    }
    // Unsortable columns are ignored; a column with no value for a record sorts it as 0.
    const auto byValue = [&stat, descending](const auto& column, auto& records) {
        if (!column.sortable)
            return;
        // Lower is better for some: the "descending" (first) click lists the best first.
        const bool greatestFirst = descending != column.smallestFirst;
        selectionSort(records, [&](const auto& a, const auto& b) {
            const double x = column.value(a, stat).value_or(0);
            const double y = column.value(b, stat).value_or(0);
            return greatestFirst ? x > y : x < y;
        });
    };
    if (batting)
        byValue(battingColumns()[static_cast<std::size_t>(column)], stat.batters);
    else
        byValue(pitchingColumns()[static_cast<std::size_t>(column)], stat.pitchers);
}

// Every pitcher record, the totals record included, is rederived from the Stat's current innings
// per game and outs per inning.
void RecomputeEra(Stat& stat)
{
    for (PITCHER_STATS& p : stat.pitchers)
        computePitcherRates(p, stat.inningsPerGame, stat.outsPerInning);
}

void computeBatterRates(BATTER_STATS& b)
{
    const double oab = b.officialAtBats;
    const double bases = b.singles + 2.0 * b.doubles + 3.0 * b.triples + 4.0 * b.homeRuns;
    // Avg = H / OAB, 0 with no official at-bats.
    b.average = b.officialAtBats != 0 ? static_cast<float>(b.hits / oab) : 0.0f;
    // Slug = total bases / OAB: 2 singles and 1 home run in 10 official at-bats give 6 / 10 =
    // 0.600.
    b.slugging = (bases != 0 && b.officialAtBats != 0) ? static_cast<float>(bases / oab) : 0.0f;
    const double onBaseDivisor =
        static_cast<double>(b.officialAtBats) + b.walks + b.hitByPitch + static_cast<double>(b.sacrificeFlies);
    // Reaching on an error counts on base here: 3 H, 1 BB and 1 RE over 10 OAB and 1 BB give 5 /
    // 11 = 0.455.
    b.onBaseAverage =
        onBaseDivisor != 0
            ? static_cast<float>((static_cast<double>(b.hits) + b.walks + b.reachedOnError + b.hitByPitch) /
                                 onBaseDivisor)
            : 0.0f;
    b.stealPercent =
        b.stealAttempts != 0 ? static_cast<float>(static_cast<double>(b.stolenBases) / b.stealAttempts * 100.0) : 0.0f;
    const double chances = static_cast<double>(b.putouts) + b.assists;
    // F% = (PO + A) / (PO + A + E); a fielder with errors but no putouts or assists shows 0, not a
    // fraction.
    b.fieldingPercent = chances != 0 ? static_cast<float>(chances / (chances + b.errors)) : 0.0f;
}

void computePitcherRates(PITCHER_STATS& p, int32_t inningsPerGame, int32_t outsPerInning)
{
    // The opponents' batting average: hits allowed per opponent official at-bat.
    p.onBaseAverage = p.opponentAtBats != 0 ? static_cast<float>(static_cast<double>(p.hits) / p.opponentAtBats) : 0.0f;
    const double decisions = static_cast<double>(p.wins) + p.losses;
    p.winPercent = decisions != 0 ? static_cast<float>(p.wins / decisions * 100.0) : 0.0f;
    const double firstPitches = static_cast<double>(p.firstPitchStrikes) + p.firstPitchBalls;
    // Guarded by the strikes count, which also covers the case where no first pitch was recorded
    // at all.
    p.firstStrikePercent =
        p.firstPitchStrikes != 0 ? static_cast<float>(p.firstPitchStrikes / firstPitches * 100.0) : 0.0f;
    const double innings = inningsPitched(p, outsPerInning);
    // ERA = ER x innings per game / IP: 2 earned runs over 8 outs (2.67 innings) in 9-inning games
    // give 6.75.
    p.era = innings != 0 ? static_cast<float>(p.earnedRuns * static_cast<double>(inningsPerGame) / innings) : 0.0f;
}

double inningsPitched(const PITCHER_STATS& p, int32_t outsPerInning)
{
    // A non-positive outs-per-inning rule gives 0 innings, which in turn makes the ERA 0.
    return outsPerInning > 0 ? static_cast<double>(p.outs) / outsPerInning : 0.0;
}

bool chancesPerError(const BATTER_STATS& b, double& out)
{
    // Example: 8 PO, 3 A and 1 E give 12 chances per error.
    if (b.errors == 0)
        return false;
    out = (static_cast<double>(b.putouts) + b.assists + b.errors) / b.errors;
    return true;
}

} // namespace tallyvane
