/*
 * Keeps each half inning's batting and fielding lineups consistent when players are substituted,
 * when substitutions are undone and when a player's identity is edited. A substitution is stamped
 * with the current moment and applied from the current inning to the last one in use: the entry it
 * meets is deactivated, or the new one is if the old entered later, and the lineups are re-sorted
 * so entries for one spot or position sit together in order of entry. Undo walks the same innings
 * backward, removes the matching entry and reactivates whichever entry held that place before. The
 * dialog-side functions build, check and apply lineup-change rows through these steps and keep the
 * at-bat being recorded in step.
 */
#include "model/Substitutions.h"

#include "model/Lineup.h"
#include "model/Pitches.h"
#include "model/Vocabulary.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace tallyvane {

namespace {

using SortKey = std::array<int32_t, 5>;

// Lineups are ordered by spot (or position), then by the moment of entry, a replaced entry first at one moment.
SortKey sortKey(const PLAYER& p, int32_t first)
{
    const int32_t inning = p.enteredInning;
    const int32_t atBat = p.enteredAtBat;
    // The key order is place, inning, top before bottom, at-bat, then inactive before active; e.g.
    // two spot-3 entries stamped inning 2 top at-bat 4 give {3,2,0,4,0} for the replaced one and
    // {3,2,0,4,1} for its successor.
    return {first, inning, p.enteredTop ? 0 : 1, atBat, p.active ? 1 : 0};
}

void sortBattingLineup(std::vector<PLAYER>& lineup)
{
    // Stable, so entries with identical keys keep the order they were added in.
    std::stable_sort(lineup.begin(), lineup.end(), [](const PLAYER& a, const PLAYER& b) {
        return sortKey(a, a.battingOrder) < sortKey(b, b.battingOrder);
    });
}

void sortFieldingLineup(std::vector<PLAYER>& lineup)
{
    std::stable_sort(lineup.begin(), lineup.end(),
                     [](const PLAYER& a, const PLAYER& b) { return sortKey(a, a.position) < sortKey(b, b.position); });
}

// Whether an entry made at old's stamp came in no later than one made at new's.
bool enteredNoLater(const PLAYER& oldEntry, const PLAYER& newEntry)
{
    // Inning decides first, then the half (top before bottom), then the at-bat; equal stamps count
    // as no later because of the <=.
    const int32_t oldInning = oldEntry.enteredInning, newInning = newEntry.enteredInning;
    if (oldInning != newInning)
        return oldInning < newInning;
    if (oldEntry.enteredTop != newEntry.enteredTop)
        return oldEntry.enteredTop && !newEntry.enteredTop;
    return oldEntry.enteredAtBat <= newEntry.enteredAtBat;
}

PLAYER stampNow(const Game& game, PLAYER p)
{
    p.active = 1;
    // enteredInning is one-based: current inning index 0 is stamped as inning 1, and the undo
    // functions subtract or add that one back.
    p.enteredInning = game.currentInning + 1;
    p.enteredAtBat = game.currentAtBat;
    p.enteredTop = game.topHalf ? 1 : 0;
    return p;
}

template <typename Match>
PLAYER* firstActive(std::vector<PLAYER>& lineup, Match match)
{
    // The first active match in list order; after sorting, that is the one with the lowest key.
    for (PLAYER& p : lineup)
        if (p.active && match(p))
            return &p;
    return nullptr;
}

// The replacement rule at a batting spot; returns a copy of the entry that held it, if any.
std::optional<PLAYER> replaceAtSpot(std::vector<PLAYER>& lineup, int spot, const PLAYER& entry)
{
    PLAYER* old = firstActive(lineup, [&](const PLAYER& p) { return p.battingOrder == spot; });
    if (!old)
        return std::nullopt;
    const PLAYER replaced = *old;
    PLAYER added = entry;
    // The new entry is always appended; what changes is which of the two stays active. The copy
    // returned was taken before either flag changed.
    if (enteredNoLater(*old, entry))
        old->active = 0;
    else
        added.active = 0; // it takes effect in the later innings
    // push_back can move the lineup's storage, so old must not be used after this line.
    lineup.push_back(added);
    return replaced;
}

std::optional<PLAYER> replaceAtPosition(std::vector<PLAYER>& lineup, int position, const PLAYER& entry)
{
    PLAYER* old = firstActive(lineup, [&](const PLAYER& p) { return p.position == position; });
    if (!old)
        return std::nullopt;
    const PLAYER replaced = *old;
    PLAYER added = entry;
    // Only innings are compared here, not half or at-bat as at a batting spot; equal innings
    // deactivate the old entry.
    if (old->enteredInning <= entry.enteredInning)
        old->active = 0;
    else
        added.active = 0;
    lineup.push_back(added);
    return replaced;
}

bool sameEntry(const PLAYER& a, const PLAYER& b)
{
    // enteredAtBat and active are not compared, so of two entries differing only there the first
    // one listed is the match.
    return textOf(a.name) == textOf(b.name) && a.uniform == b.uniform && a.position == b.position &&
           a.battingOrder == b.battingOrder && a.enteredInning == b.enteredInning && a.enteredTop == b.enteredTop;
}

bool removeEntry(std::vector<PLAYER>& lineup, const PLAYER& entry)
{
    auto it = std::find_if(lineup.begin(), lineup.end(), [&](const PLAYER& p) { return sameEntry(p, entry); });
    if (it == lineup.end())
        return false;
    lineup.erase(it);
    return true;
}

void restoreFielding(std::vector<PLAYER>& lineup, const PLAYER& removed)
{
    if (lineup.empty())
        return;
    // A player who had only changed position gets his old place back.
    auto restoreMovedPlayer = [&] {
        for (std::size_t i = 0; i < lineup.size(); ++i) {
            // Groups are runs of equal position, which holds because the lineup is sorted by
            // position; only the last entry of a run can be reactivated.
            const bool lastOfGroup = i + 1 == lineup.size() || lineup[i + 1].position != lineup[i].position;
            if (lastOfGroup && !lineup[i].active && textOf(lineup[i].name) == textOf(removed.name)) {
                lineup[i].active = 1;
                return;
            }
        }
    };
    // The last index at the removed position is, in the sorted order, the latest remaining entry
    // there.
    std::optional<std::size_t> last;
    for (std::size_t i = 0; i < lineup.size(); ++i)
        if (lineup[i].position == removed.position)
            last = i;
    // Nobody is left at that position, so only the moved-player step can restore anyone.
    if (!last) {
        restoreMovedPlayer();
        return;
    }
    PLAYER& back = lineup[*last];
    back.active = 1;
    // A restored entry with no batting spot deactivates every other active bench entry.
    if (back.battingOrder == 0)
        for (std::size_t i = 0; i < lineup.size(); ++i)
            if (i != *last && lineup[i].active && lineup[i].position == pos::Bench)
                lineup[i].active = 0;
    // The moved-player step also runs unless the restored entry is the very last in the list.
    if (*last + 1 != lineup.size())
        restoreMovedPlayer();
}

// A substitute at a batting spot who played another position (a pinch hitter or runner) leaves the spot without
// an active fielder once he is removed: the spot's latest remaining entry takes it back.
void restoreSpotInField(std::vector<PLAYER>& lineup, const PLAYER& removed)
{
    const int32_t spot = removed.battingOrder;
    // Spot 0 means no batting spot, so there is nothing to hand back.
    if (spot == 0)
        return;
    PLAYER* latest = nullptr;
    for (PLAYER& p : lineup) {
        if (p.battingOrder != spot)
            continue;
        // The spot already has an active holder; nothing is changed.
        if (p.active)
            return;
        // Takes p when it entered strictly later; the else branch is only true on equal stamps,
        // where the later listed wins.
        if (!latest || !enteredNoLater(p, *latest))
            latest = &p;
        else if (enteredNoLater(*latest, p))
            latest = &p; // same moment: the later listed
    }
    if (latest)
        latest->active = 1;
}

void restoreBatting(std::vector<PLAYER>& lineup, const PLAYER& removed)
{
    // Scanning from the end finds the last entry at that spot, which after sorting is the latest
    // one.
    for (auto it = lineup.rbegin(); it != lineup.rend(); ++it) {
        if (it->battingOrder == removed.battingOrder) {
            it->active = 1;
            return;
        }
    }
}

void takeIdentity(PLAYER& target, const PLAYER& from)
{
    // Only identity fields move; position, batting spot, entry stamps and active stay with the
    // target.
    std::memcpy(target.name, from.name, sizeof target.name);
    target.uniform = from.uniform;
    target.batsRight = from.batsRight;
    target.throwsRight = from.throwsRight;
}

bool sameRecord(const PLAYER& a, const PLAYER& b)
{
    // Unlike sameEntry, entry stamps are ignored here, so a record matches at any moment it
    // appears.
    return textOf(a.name) == textOf(b.name) && a.uniform == b.uniform && a.position == b.position &&
           a.battingOrder == b.battingOrder;
}

void renameFielders(FIELDER_ENTRY (&entries)[kMaxFielders], const PLAYER& oldPlayer, const PLAYER& newPlayer)
{
    // The position stays: it is where he fielded that play, which a new name does not change.
    for (FIELDER_ENTRY& e : entries)
        if (textOf(e.name) == textOf(oldPlayer.name))
            std::memcpy(e.name, newPlayer.name, sizeof e.name);
}

void identityAsBatter(AT_BAT& ab, const PLAYER& oldPlayer, const PLAYER& newPlayer)
{
    if (sameRecord(ab.batter, oldPlayer))
        takeIdentity(ab.batter, newPlayer);
    if (sameRecord(ab.runner, oldPlayer))
        takeIdentity(ab.runner, newPlayer);
}

void identityAsFielder(AT_BAT& ab, const PLAYER& oldPlayer, const PLAYER& newPlayer)
{
    renameFielders(ab.outFielders, oldPlayer, newPlayer);
    renameFielders(ab.playFielders, oldPlayer, newPlayer);
    renameFielders(ab.errorFielders, oldPlayer, newPlayer);
    for (PITCHER_SLOT& slot : ab.pitchers)
        if (sameRecord(slot.pitcher, oldPlayer))
            takeIdentity(slot.pitcher, newPlayer);
    // The outPitcher is matched by name only, and only when the old record is a pitcher.
    if (oldPlayer.position == pos::Pitcher && textOf(ab.outPitcher.name) == textOf(oldPlayer.name))
        takeIdentity(ab.outPitcher, newPlayer);
}

void renameInLineup(std::vector<PLAYER>& lineup, const PLAYER& oldPlayer, const PLAYER& newPlayer)
{
    // Matched by name alone, so every entry of that player at any position or spot is renamed.
    for (PLAYER& p : lineup)
        if (textOf(p.name) == textOf(oldPlayer.name))
            takeIdentity(p, newPlayer);
}

Message rowError(const Team& team, std::string text)
{
    return Message{std::move(text), std::string(textOf(team.name)), Icon::Warning, Buttons::Ok};
}

} // namespace

Substitution SubstituteAtSpot(Game& game, bool homeTeam, int battingSpot, PLAYER newPlayer)
{
    // Set before stamping so the stamped entry carries its spot into both lineups.
    newPlayer.battingOrder = battingSpot;
    Substitution sub{stampNow(game, newPlayer), std::nullopt};
    // Runs from the current inning (negative clamps to 0) up to the first inning whose top batting
    // lineup is empty, the first one not yet in use.
    for (int inning = std::max(game.currentInning, 0);
         inning < kMaxInnings && !game.innings[inning].top.battingLineup.empty(); ++inning) {
        auto& batting = battingHalfOf(game, homeTeam, inning).battingLineup;
        auto& fielding = fieldingHalfOf(game, homeTeam, inning).fieldingLineup;
        auto replaced = replaceAtSpot(batting, battingSpot, sub.entry);
        // Fielding entries carry the batting spot too, so the same spot is replaced in the field.
        replaceAtSpot(fielding, battingSpot, sub.entry);
        if (inning == game.currentInning)
            sub.replaced = replaced;
        sortBattingLineup(batting);
        sortFieldingLineup(fielding);
    }
    return sub;
}

Substitution SubstituteFielder(Game& game, bool homeTeam, int position, PLAYER newPlayer)
{
    Substitution sub{stampNow(game, newPlayer), std::nullopt};
    for (int inning = std::max(game.currentInning, 0);
         inning < kMaxInnings && !game.innings[inning].top.fieldingLineup.empty(); ++inning) {
        // No re-sort here: the new entry stays at the end of the fielding lineup.
        auto replaced = replaceAtPosition(fieldingHalfOf(game, homeTeam, inning).fieldingLineup, position, sub.entry);
        if (inning == game.currentInning)
            sub.replaced = replaced;
    }
    return sub;
}

void UpdateWorkingAtBat(const Game& game, bool homeTeam, const Substitution& sub, AT_BAT& working, Prompter* prompter)
{
    // The home team bats in the bottom half, so this is true while homeTeam's side is at bat.
    const bool batting = homeTeam == (game.topHalf == 0);
    const PLAYER& entry = sub.entry;
    if (batting && working.batter.battingOrder == entry.battingOrder) {
        // A finished at-bat, or a spot that had no active holder, leaves the working at-bat alone.
        if (working.isOut || working.scored || !sub.replaced)
            return;
        const auto replacedName = textOf(sub.replaced->name);
        // Before reaching base the batter is swapped as both batter and runner; after that only a
        // runner matching the replaced name is swapped.
        if (!working.reachedBase && textOf(working.batter.name) == replacedName) {
            working.batter = entry; // pinch hitter
            working.runner = entry;
        } else if (textOf(working.runner.name) == replacedName) {
            working.runner = entry; // pinch runner
        }
        return;
    }
    // Only a new pitcher for the team in the field is added, and not once the at-bat is out.
    if (entry.position == pos::Pitcher && !batting && !working.isOut)
        AddPitcherToAtBat(working, entry, prompter);
}

PLAYER PlayerAtPositionAt(const HALF_INNING& half, int position, int inning, int atBat)
{
    const PLAYER* latest = nullptr;
    for (const PLAYER& p : half.fieldingLineup) {
        // The half is ignored: an entry counts if it entered in an earlier inning or in this one
        // at or before the at-bat.
        const bool eligible = p.position == position &&
                              (p.enteredInning < inning || (p.enteredInning == inning && p.enteredAtBat <= atBat));
        if (!eligible)
            continue;
        if (p.active)
            return p;
        // With no active match the latest inactive one is kept, ties on at-bat going to the later
        // listed; none at all gives defaultPlayer().
        if (!latest || p.enteredInning > latest->enteredInning ||
            (p.enteredInning == latest->enteredInning && p.enteredAtBat >= latest->enteredAtBat))
            latest = &p;
    }
    return latest ? *latest : defaultPlayer();
}

void UndoSubstitution(Game& game, bool homeTeam, const PLAYER& entry)
{
    // enteredInning is one-based, so minus one is the first inning index the entry can appear in.
    const int first = std::max<int>(entry.enteredInning - 1, 0);
    // Walks back from the last inning in use, removing the entry from each inning it was copied
    // into.
    for (int inning = LastInningInUse(game); inning >= first; --inning) {
        auto& fielding = fieldingHalfOf(game, homeTeam, inning).fieldingLineup;
        if (removeEntry(fielding, entry)) {
            // Both restorations run only when this inning's fielding lineup actually held the
            // entry.
            restoreFielding(fielding, entry);
            restoreSpotInField(fielding, entry);
        }
        auto& batting = battingHalfOf(game, homeTeam, inning).battingLineup;
        if (removeEntry(batting, entry))
            restoreBatting(batting, entry);
    }
}

void UndoSubstitutionInAtBat(const Game& game, bool homeTeam, const PLAYER& entry, AT_BAT& working)
{
    // Only an entry stamped at this exact moment, half included, can already be in the working
    // at-bat.
    const bool now = entry.enteredInning == game.currentInning + 1 && entry.enteredAtBat == game.currentAtBat &&
                     (entry.enteredTop != 0) == (game.topHalf != 0);
    if (!now || working.isOut || working.scored)
        return;
    const auto name = textOf(entry.name);
    const bool batting = homeTeam == (game.topHalf == 0);
    if (batting) {
        const PLAYER* holder = CurrentHolderOfSpot(game, entry.battingOrder);
        // holder is whoever holds the spot after the undo; no holder, spot 0 or another spot
        // batting leaves the at-bat as it is.
        if (!holder || entry.battingOrder == 0 || working.batter.battingOrder != entry.battingOrder)
            return;
        if (!working.reachedBase && textOf(working.batter.name) == name) {
            working.batter = *holder;
            working.runner = *holder;
        } else if (textOf(working.runner.name) == name) {
            working.runner = *holder;
        }
        return;
    }
    if (entry.position != pos::Pitcher)
        return;
    // Finds the last filled slot; if its pitcher is someone else, the removed pitcher is not
    // pitching now and nothing changes.
    for (int slot = kMaxPitchers - 1; slot >= 0; --slot) {
        if (textIsEmpty(working.pitchers[slot].pitcher.name))
            continue;
        if (textOf(working.pitchers[slot].pitcher.name) != name)
            return; // he is not the one pitching now
        if (slot == 0) {
            // He took the first slot before a pitch was thrown: whoever holds the mound again has it.
            working.pitchers[0].pitcher =
                FielderAtPosition(fieldingHalfOf(game, homeTeam, game.currentInning), pos::Pitcher);
        } else {
            // The slot is emptied and the previous slot's lastAction is set to -1.
            working.pitchers[slot] = PITCHER_SLOT{};
            working.pitchers[slot - 1].lastAction = -1;
        }
        return;
    }
}

std::vector<PLAYER> UndoSubstitutionCandidates(const Game& game, bool homeTeam)
{
    // Candidates come from the fielding lineup of the last inning in use only.
    const auto& lineup = fieldingHalfOf(game, homeTeam, LastInningInUse(game)).fieldingLineup;
    std::vector<PLAYER> out;
    for (std::size_t i = 0; i < lineup.size() && out.size() < 200; ++i) {
        // Sharing a position with a neighbour relies on the position-sorted lineup; entries with
        // enteredInning 0 are never offered, and at most 200 are.
        const bool sharesPosition = (i > 0 && lineup[i - 1].position == lineup[i].position) ||
                                    (i + 1 < lineup.size() && lineup[i + 1].position == lineup[i].position);
        if (sharesPosition && lineup[i].enteredInning != 0)
            out.push_back(lineup[i]);
    }
    return out;
}

std::string undoSubstitutionLine(const PLAYER& entry)
{
    const int32_t position = entry.position;
    const std::string positionText = position == pos::DesignatedHitter ? "DH" : PositionName(position);
    const std::string name(textOf(entry.name));
    char line[128];
    // Columns: name padded to 25, spot in two, position padded to 12, then half and inning, e.g.
    // "T-2" for the top of inning 2.
    std::snprintf(line, sizeof line, "%-25s %2d %-12s %c-%d", name.c_str(), static_cast<int>(entry.battingOrder),
                  positionText.c_str(), entry.enteredTop ? 'T' : 'B', static_cast<int>(entry.enteredInning));
    return line;
}

void ChangePlayerIdentity(Game& game, bool homeTeam, const PLAYER& oldPlayer, const PLAYER& newPlayer)
{
    if (textIsEmpty(oldPlayer.name))
        return; // an empty name would match every unused fielder entry
    // Every inning is visited, not only those in use; batting-half at-bats rename batters and
    // runners, fielding-half ones rename fielders and pitchers.
    for (int inning = 0; inning < kMaxInnings; ++inning) {
        HALF_INNING& batting = battingHalfOf(game, homeTeam, inning);
        HALF_INNING& fielding = fieldingHalfOf(game, homeTeam, inning);
        renameInLineup(batting.battingLineup, oldPlayer, newPlayer);
        renameInLineup(fielding.fieldingLineup, oldPlayer, newPlayer);
        for (AT_BAT& ab : batting.atBats)
            identityAsBatter(ab, oldPlayer, newPlayer);
        for (AT_BAT& ab : fielding.atBats)
            identityAsFielder(ab, oldPlayer, newPlayer);
    }
}

void ChangePlayerIdentityInAtBat(AT_BAT& atBat, const PLAYER& oldPlayer, const PLAYER& newPlayer)
{
    if (textIsEmpty(oldPlayer.name))
        return;
    identityAsBatter(atBat, oldPlayer, newPlayer);
    identityAsFielder(atBat, oldPlayer, newPlayer);
}

std::vector<LineupChangeRow> LineupChangeRows(const Game& game, bool homeTeam)
{
    // No more than 20 rows are built.
    constexpr std::size_t kRows = 20;
    const Team& team = homeTeam ? game.home : game.visitors;
    const auto& batting = battingHalfOf(game, homeTeam, game.currentInning).battingLineup;
    const auto& fielding = fieldingHalfOf(game, homeTeam, game.currentInning).fieldingLineup;
    std::vector<LineupChangeRow> rows;
    auto add = [&](int spot, const PLAYER* holder) {
        LineupChangeRow row;
        row.spot = spot;
        if (holder) {
            row.holder = *holder;
            row.chosen = *holder;
            row.chosenPosition = holder->position;
        }
        rows.push_back(row);
    };
    // One row per spot 1 to battersInLineup; a spot without an active holder still gets a row with
    // no holder.
    for (int spot = 1; spot <= team.battersInLineup && rows.size() < kRows; ++spot) {
        auto it = std::find_if(batting.begin(), batting.end(),
                               [&](const PLAYER& p) { return p.active && p.battingOrder == spot; });
        add(spot, it == batting.end() ? nullptr : &*it);
    }
    // After the spots come active fielders with no batting spot, as spot-0 rows.
    for (const PLAYER& p : fielding)
        if (p.active && p.battingOrder == 0 && rows.size() < kRows)
            add(0, &p);
    return rows;
}

std::string lineupChoiceText(const PLAYER& player, bool notFielding)
{
    const std::string name(textOf(player.name));
    char text[64];
    // Uniform -1 shows as "00"; other values as two characters, e.g. 7 gives " 7 - " plus the
    // name; "*" marks a player not fielding.
    if (player.uniform == -1)
        std::snprintf(text, sizeof text, "00 - %s", name.c_str());
    else
        std::snprintf(text, sizeof text, "%2d - %s", static_cast<int>(player.uniform), name.c_str());
    return std::string(text) + (notFielding ? "*" : "");
}

bool parseLineupChoice(std::string_view text, int32_t& uniform, std::string& name)
{
    // Reads lineupChoiceText's layout: two uniform characters, " - ", then the name from index 5;
    // "00" means -1, spaces are skipped, and a trailing "*" is dropped.
    if (text.size() < 5)
        return false;
    if (text.substr(0, 2) == "00") {
        uniform = -1;
    } else {
        int value = 0;
        bool digits = false;
        for (char c : text.substr(0, 2)) {
            if (c >= '0' && c <= '9') {
                value = value * 10 + (c - '0');
                digits = true;
            } else if (c != ' ') {
                return false;
            }
        }
        if (!digits)
            return false;
        uniform = value;
    }
    std::string_view rest = text.substr(5);
    if (!rest.empty() && rest.back() == '*')
        rest.remove_suffix(1);
    name = std::string(rest);
    return true;
}

bool isFieldingInCurrentInning(const Game& game, bool homeTeam, std::string_view name)
{
    const auto& fielding = fieldingHalfOf(game, homeTeam, game.currentInning).fieldingLineup;
    return std::any_of(fielding.begin(), fielding.end(),
                       [&](const PLAYER& p) { return p.active && textOf(p.name) == name; });
}

std::optional<Message> CheckLineupChangeRows(const Team& team, const std::vector<LineupChangeRow>& rows)
{
    // Each position except bench, DH, pinch hitter and pinch runner may be chosen once; two picks
    // give "... is now selected 2 times".
    for (int position = 0; position <= pos::Last; ++position) {
        if (position == pos::Bench || position == pos::DesignatedHitter || position == pos::PinchHitter ||
            position == pos::PinchRunner)
            continue;
        const auto times = std::count_if(rows.begin(), rows.end(), [&](const LineupChangeRow& r) {
            return r.chosen && r.chosenPosition == position;
        });
        if (times > 1)
            return rowError(team, "Error, " + PositionName(position) + " is now selected " + std::to_string(times) +
                                      " times");
    }
    for (const PLAYER& player : team.players) {
        // A player may appear only once, rows with the DH position not counted.
        const auto times = std::count_if(rows.begin(), rows.end(), [&](const LineupChangeRow& r) {
            return r.chosen && r.chosenPosition != pos::DesignatedHitter &&
                   textOf(r.chosen->name) == textOf(player.name);
        });
        if (times > 1)
            return rowError(team, "Error, " + std::string(textOf(player.name)) + " is now in the lineup " +
                                      std::to_string(times) + " times");
    }
    // A pinch hitter or pinch runner satisfies the pitcher check as well.
    const bool pitcher = std::any_of(rows.begin(), rows.end(), [](const LineupChangeRow& r) {
        return r.chosen && (r.chosenPosition == pos::Pitcher || r.chosenPosition == pos::PinchHitter ||
                            r.chosenPosition == pos::PinchRunner);
    });
    if (!pitcher)
        return rowError(team, "Error, you have not selected a pitcher");
    return std::nullopt;
}

bool ValidateLineupChanges(const Game& game, const std::vector<LineupChangeRow>& homeRows,
                           const std::vector<LineupChangeRow>& visitorRows, Prompter* prompter)
{
    // Visitors are checked first, and only the first problem found is reported.
    auto fault = CheckLineupChangeRows(game.visitors, visitorRows);
    if (!fault)
        fault = CheckLineupChangeRows(game.home, homeRows);
    if (!fault)
        return true;
    if (prompter) {
        prompter->playSound(sound::Warning);
        prompter->show(*fault);
    }
    return false;
}

void ApplyLineupChanges(Game& game, const std::vector<LineupChangeRow>& homeRows,
                        const std::vector<LineupChangeRow>& visitorRows, AT_BAT* working, Prompter* prompter)
{
    // Home first, then visitors, each from the bottom row up.
    for (const bool homeTeam : {true, false}) {
        const auto& rows = homeTeam ? homeRows : visitorRows;
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
            if (!it->chosen)
                continue;
            // A row counts as changed when it had no holder, names another player or moves the
            // holder to another position.
            const bool changed = !it->holder || textOf(it->chosen->name) != textOf(it->holder->name) ||
                                 it->chosenPosition != it->holder->position;
            if (!changed)
                continue;
            PLAYER player = *it->chosen;
            player.position = it->chosenPosition;
            Substitution sub;
            // Spot-0 rows replace by the holder's position; a spot-0 row without a holder is
            // skipped.
            if (it->spot == 0) {
                if (!it->holder)
                    continue;
                sub = SubstituteFielder(game, homeTeam, it->holder->position, player);
            } else {
                sub = SubstituteAtSpot(game, homeTeam, it->spot, player);
            }
            if (working)
                UpdateWorkingAtBat(game, homeTeam, sub, *working, prompter);
        }
    }
}

void UndoSubstitutions(Game& game, const std::vector<PLAYER>& visitorEntries, const std::vector<PLAYER>& homeEntries,
                       AT_BAT& working)
{
    // Visitors first, then home; each entry is undone in the lineups and then in the working
    // at-bat.
    for (const bool homeTeam : {false, true}) {
        for (const PLAYER& entry : homeTeam ? homeEntries : visitorEntries) {
            UndoSubstitution(game, homeTeam, entry);
            UndoSubstitutionInAtBat(game, homeTeam, entry, working);
        }
    }
}

void ReplaceTeamDuringGame(Game& game, bool homeTeam, const Team& edited, AT_BAT& working)
{
    Team& team = homeTeam ? game.home : game.visitors;
    // Players cannot be removed during a game, so the entries at one index are the same player before and after.
    const std::size_t count = std::min(team.players.size(), edited.players.size());
    for (std::size_t i = 0; i < count; ++i) {
        const PLAYER before = team.players[i];
        const PLAYER& after = edited.players[i];
        const int32_t oldUniform = before.uniform, newUniform = after.uniform;
        // Players whose name, uniform and batting and throwing sides are unchanged are skipped.
        if (textOf(before.name) == textOf(after.name) && oldUniform == newUniform &&
            before.batsRight == after.batsRight && before.throwsRight == after.throwsRight)
            continue;
        // Renaming runs before the team is replaced, as both calls match the old record.
        ChangePlayerIdentity(game, homeTeam, before, after);
        ChangePlayerIdentityInAtBat(working, before, after);
    }
    team = edited;
    // The team's DH setting is pushed into the game after the copy.
    game.setUsesDH(homeTeam, team.usesDH != 0);
}

} // namespace tallyvane
