/*
 * Checks each team's batting order, seeds and carries inning lineups, and answers lineup lookups
 * for the current half. A team's batting lineup lives in the half it bats and its fielding lineup
 * in the other half. Replaced players stay as inactive entries, so lookups tell current holders
 * (active) from earlier ones (inactive). CopyInningLineups with n = 1 seeds the first inning from
 * the rosters; later innings copy the one before.
 */
#include "model/Lineup.h"

#include "model/Vocabulary.h"

#include <algorithm>
#include <set>

namespace tallyvane {

namespace {

Message lineupError(std::string text, std::string caption)
{
    return Message{std::move(text), std::move(caption), Icon::Warning, Buttons::Ok};
}

// Prepares the lineups of inning index 0 from one team's roster: batting in one half, fielding in the other.
void seedFromRoster(const Team& team, HALF_INNING& batting, HALF_INNING& fielding)
{
    // Only active roster players enter, each in both his side's batting and fielding lineups.
    for (const PLAYER& p : team.players) {
        if (p.active) {
            batting.battingLineup.push_back(p);
            fielding.fieldingLineup.push_back(p);
        }
    }
    // The player the designated hitter bats for fields without batting; he holds his position from the start.
    if (team.usesDH && !textIsEmpty(team.dhBatsFor.name)) {
        PLAYER fielder = team.dhBatsFor;
        fielder.active = 1;
        fielding.fieldingLineup.push_back(fielder);
    }
}

Message duplicateAt(int32_t order)
{
    return lineupError("Duplicates in batting order at " + std::to_string(order) + "!", "Batting Order Error");
}

bool enteredInBottomOf(const PLAYER& p, int inning)
{
    // enteredInning counts from 1 while inning is an index, so index 2 matches enteredInning 3.
    return p.enteredTop == 0 && p.enteredInning == inning + 1;
}

} // namespace

std::optional<Message> CheckLineup(const Team& team)
{
    const std::string teamName(textOf(team.name));
    int highest = 0;
    std::set<int32_t> seen;
    std::optional<int32_t> otherRepeat;
    for (const PLAYER& p : team.players) {
        const int32_t order = p.battingOrder;
        // A spot equal to the highest so far is reported at once, as with orders 1, 2, 2.
        if (order != 0 && order == highest)
            return duplicateAt(order);
        // Any other repeat is remembered, the first one only: orders 1, 3, 1 report 1.
        if (order != 0 && !seen.insert(order).second && !otherRepeat)
            otherRepeat = order;
        highest = std::max<int>(highest, order);
    }
    // A repeat below the highest seen so far escapes the walk above, yet two holders of one spot would leave one
    // of them never batting.
    if (otherRepeat)
        return duplicateAt(*otherRepeat);
    // Order 0 means not batting; all zero means there is no batting order.
    if (highest == 0)
        return lineupError("There's no one in the " + teamName + " batting order!", "Batting Order Empty");
    // Every spot below the highest must be held: orders 1, 2, 4 leave a hole at 3.
    for (int n = 1; n < highest; ++n)
        if (!seen.contains(n))
            return lineupError("There are holes in the " + teamName + " batting order!", "Batting Order Error");
    // The pitcher must bat within the order or be the player the designated hitter bats for.
    const bool pitcherBats = std::any_of(team.players.begin(), team.players.end(), [&](const PLAYER& p) {
        const int32_t order = p.battingOrder;
        return order >= 1 && order <= highest && p.position == pos::Pitcher;
    });
    const bool dhForPitcher = team.usesDH && team.dhBatsFor.position == pos::Pitcher;
    if (!pitcherBats && !dhForPitcher)
        return lineupError("There's no pitcher in the " + teamName + " batting order!", "Add Pitcher To Lineup");
    return std::nullopt;
}

std::optional<Message> CheckLineups(const Game& game)
{
    if (auto fault = CheckLineup(game.visitors))
        return fault;
    return CheckLineup(game.home);
}

void CopyInningLineups(Game& game, int n)
{
    // Any n outside 1..kMaxInnings is ignored.
    if (n < 1 || n > kMaxInnings)
        return;
    INNING& target = game.innings[n - 1];
    if (n == 1) {
        // Seeding replaces whatever was there, so starting a game twice never doubles a lineup.
        for (HALF_INNING* half : {&target.top, &target.bottom}) {
            half->battingLineup.clear();
            half->fieldingLineup.clear();
        }
        // Visitors bat in the top and field in the bottom; the home team does the reverse.
        seedFromRoster(game.visitors, target.top, target.bottom);
        seedFromRoster(game.home, target.bottom, target.top);
        return;
    }
    const INNING& source = game.innings[n - 2];
    target.top.battingLineup = source.top.battingLineup;
    target.top.fieldingLineup = source.top.fieldingLineup;
    target.bottom.battingLineup = source.bottom.battingLineup;
    target.bottom.fieldingLineup = source.bottom.fieldingLineup;
}

int LastInningInUse(const Game& game)
{
    // Searching from the end means unused innings below the last one do not stop it; 0 stands both
    // for no lineups and for only the first inning.
    for (int i = kMaxInnings - 1; i >= 0; --i)
        if (!game.innings[i].top.battingLineup.empty())
            return i;
    return 0;
}

const PLAYER* CurrentHolderOfSpot(const Game& game, int battingOrder)
{
    for (const PLAYER& p : game.currentHalf().battingLineup)
        if (p.active && p.battingOrder == battingOrder)
            return &p;
    return nullptr;
}

const PLAYER* LastReplacedAtSpot(const Game& game, int battingOrder)
{
    const bool top = game.topHalf != 0;
    // Capped at the last inning index; with currentInning below 0 no half is searched and the
    // result is null.
    for (int inning = std::min(game.currentInning, kMaxInnings - 1); inning >= 0; --inning) {
        const auto& lineup = game.half(inning, top).battingLineup;
        for (auto it = lineup.rbegin(); it != lineup.rend(); ++it)
            if (!it->active && it->battingOrder == battingOrder)
                return &*it;
    }
    return nullptr;
}

EarlierHolders EarlierHoldersOfSpot(const Game& game, int battingOrder)
{
    EarlierHolders result;
    const auto& lineup = game.currentHalf().battingLineup;
    int holders = 0;
    for (auto it = lineup.rbegin(); it != lineup.rend(); ++it) {
        // Walking from the end makes first the most recent inactive holder and second the one
        // before him; active holders count toward moreThanOneHolder but are never returned.
        if (it->battingOrder != battingOrder || enteredInBottomOf(*it, game.currentInning))
            continue;
        ++holders;
        if (it->active)
            continue;
        if (!result.first)
            result.first = &*it;
        else if (!result.second)
            result.second = &*it;
    }
    result.moreThanOneHolder = holders > 1;
    return result;
}

std::vector<const PLAYER*> HoldersOfSpot(const Game& game, int battingOrder)
{
    std::vector<const PLAYER*> holders;
    const bool top = game.topHalf != 0;
    for (const PLAYER& p : game.currentHalf().battingLineup)
        if (p.battingOrder == battingOrder && !(top && enteredInBottomOf(p, game.currentInning)))
            holders.push_back(&p);
    return holders;
}

PLAYER FielderAtPosition(const HALF_INNING& half, int position)
{
    const PLAYER* last = nullptr;
    for (const PLAYER& p : half.fieldingLineup) {
        if (p.position != position)
            continue;
        if (p.active)
            return p;
        last = &p;
    }
    // The default is used only when no one was ever listed at the position.
    return last ? *last : defaultPlayer();
}

HALF_INNING& battingHalfOf(Game& game, bool homeTeam, int inning)
{
    // The visitors' halves are the top ones, so the home team bats in the bottom (topHalf false)
    // and fields in the top.
    return game.half(inning, !homeTeam);
}

HALF_INNING& fieldingHalfOf(Game& game, bool homeTeam, int inning)
{
    return game.half(inning, homeTeam);
}

const HALF_INNING& battingHalfOf(const Game& game, bool homeTeam, int inning)
{
    return game.half(inning, !homeTeam);
}

const HALF_INNING& fieldingHalfOf(const Game& game, bool homeTeam, int inning)
{
    return game.half(inning, homeTeam);
}

} // namespace tallyvane
