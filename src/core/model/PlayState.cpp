/*
 * Reads and writes the at-bats of a half-inning by position and derives the state of play from the
 * current half: outs, runners on base, out numbering and the runners the dialogs move. FetchAtBat
 * and StoreAtBat pair up. An index past the end fetches a fresh at-bat for the batter due, and
 * storing at that index appends it as the next list entry. WithWorkingAtBat returns a copy of the
 * game with the working at-bat stored, leaving the game itself untouched.
 */
#include "model/PlayState.h"

#include "model/Lineup.h"

#include <algorithm>
#include <cstdint>

namespace tallyvane {

namespace {

bool validInning(int inning)
{
    return inning >= 0 && inning < kMaxInnings;
}

// The scored flag does not decide here: a record edited by hand may have it set while base is still below home.
bool onBase(const AT_BAT& ab)
{
    // A base of 4 or more counts as home, so that runner is off the bases.
    return ab.reachedBase && !ab.isOut && ab.base < 4;
}

// Runners the dialogs move: neither out nor scored; base below home too, since a move writes the path it starts.
bool stillRunning(const AT_BAT& ab)
{
    return onBase(ab) && !ab.scored;
}

// The batter due at a spot of a fresh at-bat (see FetchAtBat).
PLAYER batterForSpot(const HALF_INNING& half, int inning, bool topHalf, int battingSpot)
{
    const PLAYER* found = nullptr;
    for (const PLAYER& p : half.battingLineup) {
        if (p.battingOrder != battingSpot)
            continue;
        if (p.active) {
            // An active holder wins at once; otherwise found ends as the last inactive one listed.
            found = &p;
            break;
        }
        found = &p; // failing an active one, the last listed
    }
    if (!found)
        return defaultPlayer();
    // The same test as in the lineup lookups: entered in the bottom of this inning, with
    // enteredInning one-based.
    const bool enteredInThisBottom = found->enteredTop == 0 && found->enteredInning == inning + 1;
    if (topHalf && enteredInThisBottom) {
        // He came in while his side fielded in the bottom half: in the top half he has not batted yet.
        for (auto it = half.battingLineup.rbegin(); it != half.battingLineup.rend(); ++it) {
            const bool sameBottom = it->enteredTop == 0 && it->enteredInning == inning + 1;
            if (!it->active && it->battingOrder == battingSpot && !sameBottom) {
                PLAYER earlier = *it;
                earlier.active = 1;
                return earlier;
            }
        }
    }
    return *found;
}

} // namespace

void StoreAtBat(Game& game, const AT_BAT& atBat, int inning, bool topHalf, int index)
{
    if (!validInning(inning))
        return;
    auto& list = game.half(inning, topHalf).atBats;
    // Any other index appends: with 3 at-bats, index 3 and index -1 both become entry 3.
    if (index >= 0 && static_cast<std::size_t>(index) < list.size())
        list[static_cast<std::size_t>(index)] = atBat;
    else
        list.push_back(atBat);
}

Game WithWorkingAtBat(const Game& game, const AT_BAT& workingAtBat)
{
    // The whole game is copied, lineups and notes included.
    Game copy = game;
    if (copy.currentInning >= 0 && copy.currentInning < kMaxInnings)
        StoreAtBat(copy, workingAtBat, copy.currentInning, copy.topHalf != 0, copy.currentAtBat);
    return copy;
}

AT_BAT FetchAtBat(const Game& game, int inning, bool topHalf, int index, int battingSpot)
{
    if (!validInning(inning))
        return emptyAtBat();
    const HALF_INNING& half = game.half(inning, topHalf);
    if (index >= 0 && static_cast<std::size_t>(index) < half.atBats.size())
        return half.atBats[static_cast<std::size_t>(index)];
    AT_BAT ab = emptyAtBat();
    // The runner starts as the batter, and pitcher slot 0 gets the fielder at position 1 of this
    // half's fielding lineup.
    ab.batter = batterForSpot(half, inning, topHalf, battingSpot);
    ab.runner = ab.batter;
    ab.pitchers[0].pitcher = FielderAtPosition(half, 1);
    ab.pitchers[0].lastAction = -1;
    return ab;
}

int OutsInHalf(const Game& game)
{
    int outs = 0;
    for (const AT_BAT& ab : game.currentHalf().atBats)
        if (ab.isOut)
            ++outs;
    return outs;
}

std::vector<int> RunnersOnBase(const Game& game)
{
    std::vector<int> runners;
    const auto& list = game.currentHalf().atBats;
    // Runners come in list order, at most three; any later ones still on base are not returned.
    for (std::size_t i = 0; i < list.size() && runners.size() < 3; ++i)
        if (onBase(list[i]))
            runners.push_back(static_cast<int>(i));
    return runners;
}

void RenumberOuts(std::span<AT_BAT* const> atBats, const std::vector<int>& changed, int outsPerInning)
{
    const int count = static_cast<int>(atBats.size());
    // Outs are renumbered 1..n. Unchanged outs keep their relative order by outNumber. Each
    // changed out is then inserted at its own outNumber, and a batter put out stays between the
    // batter outs before and after his slot.
    auto isChanged = [&](int slot) { return std::find(changed.begin(), changed.end(), slot) != changed.end(); };
    auto numberOf = [&](int slot) {
        const int32_t n = atBats[static_cast<std::size_t>(slot)]->outNumber;
        // An unnumbered out (0 or below) sorts after every numbered one; ties fall back to list
        // order.
        return n > 0 ? n : INT32_MAX;
    };
    auto byNumber = [&](int a, int b) { return numberOf(a) != numberOf(b) ? numberOf(a) < numberOf(b) : a < b; };
    auto batterOut = [&](int slot) { return !atBats[static_cast<std::size_t>(slot)]->reachedBase; };

    std::vector<int> order;
    std::vector<int> inserted;
    for (int slot = 0; slot < count; ++slot) {
        if (!atBats[static_cast<std::size_t>(slot)]->isOut)
            continue;
        (isChanged(slot) ? inserted : order).push_back(slot);
    }
    std::sort(order.begin(), order.end(), byNumber);
    std::sort(inserted.begin(), inserted.end(), byNumber);
    for (int slot : inserted) {
        const int32_t number = atBats[static_cast<std::size_t>(slot)]->outNumber;
        const int size = static_cast<int>(order.size());
        // outNumber 2 goes in at index 1; a number past the list, or no number, goes at the end.
        int at = number > 0 ? std::min(number - 1, size) : size;
        if (batterOut(slot)) {
            int after = 0;     // just past the last batter's out before him
            int before = size; // the first batter's out after him
            for (int i = 0; i < size; ++i) {
                if (!batterOut(order[static_cast<std::size_t>(i)]))
                    continue;
                if (order[static_cast<std::size_t>(i)] < slot)
                    after = i + 1;
                else if (before == size)
                    before = i;
            }
            // Example: batter outs at slots 1 and 5 sit at order positions 0 and 2; a changed
            // batter out at slot 3 with number 1 is clamped into [1, 2] and goes in at position 1.
            at = std::clamp(at, std::min(after, before), std::max(after, before));
        }
        order.insert(order.begin() + at, slot);
    }
    // Numbers above outsPerInning are capped, so with 3 outs per inning a fourth out also gets 3;
    // outsPerInning below 1 acts as 1.
    for (std::size_t i = 0; i < order.size(); ++i)
        atBats[static_cast<std::size_t>(order[i])]->outNumber =
            std::min(static_cast<int>(i) + 1, std::max(outsPerInning, 1));
}

std::vector<int> CollectRunners(const Game& game, int beforeIndex, Prompter* prompter, bool warnWithSound)
{
    std::vector<int> runners;
    const auto& list = game.currentHalf().atBats;
    // Only at-bats before beforeIndex are scanned; a negative index scans none.
    const std::size_t end =
        beforeIndex < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(beforeIndex), list.size());
    for (std::size_t i = 0; i < end; ++i) {
        if (!stillRunning(list[i]))
            continue;
        // A fourth runner stops the scan with a warning, and the first three are returned.
        if (runners.size() == 3) {
            if (prompter) {
                if (warnWithSound)
                    prompter->playSound(sound::Warning);
                prompter->show(Message{kMoreThanThreeOnBase, kMoreThanThreeOnBaseCaption, Icon::Warning, Buttons::Ok});
            }
            break;
        }
        runners.push_back(static_cast<int>(i));
    }
    return runners;
}

} // namespace tallyvane
