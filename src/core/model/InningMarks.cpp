/*
 * Moves the boundary between the current half-inning and the same half of the next inning by one
 * at-bat, and empties the last inning in use. Both moves check the next inning's half first. When
 * a working at-bat is given, they store it before the lists change and fetch it again afterwards,
 * so the panel never holds a stale copy of a moved at-bat. The current at-bat index and batting
 * spot are kept consistent with the shortened or lengthened lists.
 */
#include "model/InningMarks.h"

#include "model/Innings.h"
#include "model/Lineup.h"
#include "model/PlayState.h"

#include <algorithm>

namespace tallyvane {

namespace {

bool hasNextInning(const Game& game)
{
    // False before play starts (currentInning below 0) and in the last allowed inning, which has
    // no next one to trade with.
    return game.currentInning >= 0 && game.currentInning + 1 < kMaxInnings;
}

HALF_INNING& nextHalf(Game& game)
{
    return game.half(game.currentInning + 1, game.topHalf != 0);
}

int32_t size32(const std::vector<AT_BAT>& list)
{
    return static_cast<int32_t>(list.size());
}

} // namespace

bool CanMoveInningMark(const Game& game)
{
    const int last = LastInningInUse(game);
    // Checks the half of the last inning in use, not of the next inning; the moves themselves
    // check the next inning.
    return game.currentInning < last && !game.half(last, game.topHalf != 0).atBats.empty();
}

bool CanDeleteLastInning(const Game& game)
{
    return game.currentInning < LastInningInUse(game);
}

bool MoveInningMarkForward(Game& game, AT_BAT* working)
{
    if (!hasNextInning(game))
        return false;
    auto& next = nextHalf(game).atBats;
    if (next.empty())
        return false;
    // A half-inning in the middle of the game is never left empty.
    if (next.size() == 1 && game.currentInning + 1 != LastInningInUse(game))
        return false;

    auto& current = game.currentHalf().atBats;
    if (working) {
        if (game.currentAtBat < 0)
            game.currentAtBat = 0;
        // A stored at-bat, or a fresh one with actions, is written back first; StoreAtBat appends
        // past the end, so currentAtBat is then capped at the last index.
        if (game.currentAtBat < size32(current) || working->lastAction != -1) {
            StoreAtBat(game, *working, game.currentInning, game.topHalf != 0, game.currentAtBat);
            game.currentAtBat = std::min(game.currentAtBat, size32(current) - 1);
        } else {
            game.currentAtBat = size32(current); // the moved at-bat takes the fresh one's place
        }
    }
    // Append before delete: next.front() stays valid until DeleteAtBat removes it.
    AppendAtBat(game.currentHalf(), next.front());
    DeleteAtBat(nextHalf(game), 0);
    if (working) {
        *working = FetchAtBat(game, game.currentInning, game.topHalf != 0, game.currentAtBat, game.currentBattingSpot);
        const int32_t spot = working->batter.battingOrder;
        if (spot >= 1)
            game.currentBattingSpot = spot;
    }
    return true;
}

bool MoveInningMarkBackward(Game& game, AT_BAT* working)
{
    if (!hasNextInning(game))
        return false;
    auto& current = game.currentHalf().atBats;
    // The current half must keep at least one at-bat, and the next half must already hold at-bats,
    // so no inning is created.
    if (nextHalf(game).atBats.empty() || current.size() <= 1)
        return false;

    bool steppedBack = false;
    if (working) {
        game.currentAtBat = std::clamp(game.currentAtBat, 0, size32(current));
        // Play steps back only when working is the last at-bat or a fresh one past the end; an
        // earlier position keeps its index.
        if (game.currentAtBat >= size32(current) - 1) {
            // Unsaved work on a fresh at-bat is kept: stored, it is the last at-bat and moves with the mark.
            if (game.currentAtBat == size32(current) - 1 || working->lastAction != -1) {
                StoreAtBat(game, *working, game.currentInning, game.topHalf != 0, game.currentAtBat);
                game.currentAtBat = size32(current) - 1;
            }
            --game.currentAtBat;
            --game.currentBattingSpot;
            // Stepping back below spot 1 wraps to the last spot of the batting lineup: with
            // battersInLineup 9, spot 1 becomes 9.
            if (game.currentBattingSpot < 1) {
                const int32_t batters = game.battingTeam(game.topHalf != 0).battersInLineup;
                game.currentBattingSpot = batters >= 1 ? batters : 1;
            }
            steppedBack = true;
        }
    }
    InsertFirstAtBat(nextHalf(game), current.back());
    DeleteAtBat(game.currentHalf(), current.size() - 1);
    // Keeps currentAtBat at most one past the shortened list, where a fresh at-bat would go.
    if (game.currentAtBat > size32(current))
        game.currentAtBat = size32(current);
    if (steppedBack)
        *working = FetchAtBat(game, game.currentInning, game.topHalf != 0, game.currentAtBat, game.currentBattingSpot);
    return true;
}

bool DeleteLastInning(Game& game)
{
    if (!CanDeleteLastInning(game))
        return false;
    // Resetting both halves clears their lineups too, so LastInningInUse then reports an earlier
    // inning.
    INNING& last = game.innings[LastInningInUse(game)];
    last.top = HALF_INNING{};
    last.bottom = HALF_INNING{};
    return true;
}

} // namespace tallyvane
