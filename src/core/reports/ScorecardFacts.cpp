/*
 * Gathers what a scorecard shows beside the at-bats for one side: pitching-change cells,
 * per-inning totals and the fielding club's pitcher lines. All three walk innings 0 through
 * lastInningPlayed and read each half through atBatsOf, which puts the working at-bat in its slot.
 * A game being scored therefore counts the same way in every table. PitchersTable also merges the
 * working at-bat into a copy of the game before computing statistics.
 */
#include "reports/ScorecardFacts.h"

#include "model/PlayState.h"
#include "model/TextCodec.h"
#include "stats/Stat.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace tallyvane {

namespace {

// The half's at-bats as they stand: the working at-bat in its slot while the half is being scored.
std::vector<const AT_BAT*> atBatsOf(const Game& game, int inning, bool topHalf, const AT_BAT* working)
{
    // The pointers point into game and working and hold only while both live.
    std::vector<const AT_BAT*> list;
    for (const AT_BAT& ab : game.half(inning, topHalf).atBats)
        list.push_back(&ab);
    // Only the half being scored takes the working at-bat, and only when currentAtBat is set.
    if (working && inning == game.currentInning && topHalf == (game.topHalf != 0) && game.currentAtBat >= 0) {
        const auto slot = static_cast<std::size_t>(game.currentAtBat);
        // A slot past the stored at-bats adds the working one at the end, but only once it has an
        // action recorded.
        if (slot < list.size())
            list[slot] = working;
        else if (working->lastAction >= 0)
            list.push_back(working);
    }
    return list;
}

// The last inning in which either side has an at-bat (the working one counted), -1 when none.
int lastInningPlayed(const Game& game, const AT_BAT* working)
{
    int last = -1;
    // Checks every inning up to kMaxInnings without stopping at an empty one, so a gap does not
    // hide later innings.
    for (int inning = 0; inning < kMaxInnings; ++inning)
        if (!atBatsOf(game, inning, true, working).empty() || !atBatsOf(game, inning, false, working).empty())
            last = inning;
    return last;
}

int lastNamedSlot(const AT_BAT& ab)
{
    int last = 0;
    // Slot 0 holds the pitcher who started the at-bat, and a name in a later slot means a change
    // during it. The result is 0 when no later slot is named.
    for (int k = 1; k < kMaxPitchers; ++k)
        if (!textIsEmpty(ab.pitchers[k].pitcher.name))
            last = k;
    return last;
}

} // namespace

std::vector<CellRef> PitchingChangeCells(const Game& game, bool topHalf, const AT_BAT* working)
{
    std::vector<CellRef> cells;
    std::string lastPitcher;
    const int last = lastInningPlayed(game, working);
    for (int inning = 0; inning <= last; ++inning) {
        const std::vector<const AT_BAT*> list = atBatsOf(game, inning, topHalf, working);
        for (std::size_t slot = 0; slot < list.size(); ++slot) {
            const AT_BAT& ab = *list[slot];
            const int named = lastNamedSlot(ab);
            const std::string first(textOf(ab.pitchers[0].pitcher.name));
            // Example: A's first batter is no change, since no pitcher has been seen yet. The
            // first at-bat with B in slot 0 after A is marked, as is any at-bat with a named later
            // slot.
            const bool changed = (!lastPitcher.empty() && !first.empty() && first != lastPitcher) || named > 0;
            if (changed)
                cells.push_back({inning, static_cast<int>(slot)});
            // Tracks the last named pitcher of the at-bat; an empty name keeps the previous one.
            const std::string now(textOf(ab.pitchers[named].pitcher.name));
            if (!now.empty())
                lastPitcher = now;
        }
    }
    return cells;
}

std::vector<HalfTotalCounts> InningTotals(const Game& game, bool topHalf, const AT_BAT* working)
{
    std::vector<HalfTotalCounts> totals;
    const int last = lastInningPlayed(game, working);
    for (int inning = 0; inning <= last; ++inning) {
        HALF_INNING half;
        // Copies the at-bats into a temporary half because CountHalfTotals takes a whole half. A
        // half with no at-bats still adds an entry, so each index is its inning.
        for (const AT_BAT* ab : atBatsOf(game, inning, topHalf, working))
            half.atBats.push_back(*ab);
        totals.push_back(CountHalfTotals(half));
    }
    return totals;
}

std::string inningsInThirds(int outs, int outsPerInning)
{
    // An outsPerInning below 1 is taken as 1, so there is no division by zero. For example, 16
    // outs at 3 per inning give "5.1".
    const int perInning = std::max(outsPerInning, 1);
    char text[32];
    std::snprintf(text, sizeof text, "%d.%d", outs / perInning, outs % perInning);
    return text;
}

std::vector<PitcherLine> PitchersTable(const Game& game, bool topHalf, const Settings& settings, const AT_BAT* working)
{
    // The club in the field while topHalf's side bats: the home club in the top halves.
    const Team& fielding = topHalf ? game.home : game.visitors;
    std::unique_ptr<Game> withWorking;
    if (working)
        withWorking = std::make_unique<Game>(WithWorkingAtBat(game, *working));
    const Game& counted = withWorking ? *withWorking : game;

    // Statistics come from the copy with the working at-bat merged, for the club named as the
    // fielding team.
    auto stat = std::make_unique<Stat>(ComputeClubStats(counted, textOf(fielding.name), settings));

    // Collects names in order of first appearance, scanning every named pitcher slot of each
    // at-bat.
    std::vector<std::string> order;
    const int last = lastInningPlayed(game, working);
    for (int inning = 0; inning <= last; ++inning)
        for (const AT_BAT* ab : atBatsOf(game, inning, topHalf, working))
            for (int k = 0; k <= lastNamedSlot(*ab); ++k) {
                const std::string name(textOf(ab->pitchers[k].pitcher.name));
                if (!name.empty() && std::find(order.begin(), order.end(), name) == order.end())
                    order.push_back(name);
            }

    std::vector<PitcherLine> lines;
    for (const std::string& name : order) {
        const auto it = std::find_if(stat->pitchers.begin(), stat->pitchers.end(),
                                     [&](const PITCHER_STATS& p) { return textOf(p.name) == name; });
        // A pitcher with no statistics entry is left out.
        if (it == stat->pitchers.end())
            continue;
        PitcherLine line;
        line.name = decodeText(name);
        line.inningsPitched = inningsInThirds(it->outs, settings.outsPerInning);
        line.hits = it->hits;
        line.runs = it->runs;
        line.earnedRuns = it->earnedRuns;
        line.walks = it->walks;
        line.strikeOuts = it->strikeouts;
        line.pitches = it->pitchCount;
        // Names are compared as stored. W is checked before L and S, so a pitcher matching more
        // than one gets the first.
        if (textOf(game.winningPitcher.name) == name)
            line.decision = "W";
        else if (textOf(game.losingPitcher.name) == name)
            line.decision = "L";
        else if (textOf(game.savingPitcher.name) == name)
            line.decision = "S";
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace tallyvane
