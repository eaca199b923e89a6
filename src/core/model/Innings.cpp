/*
 * Edits the at-bat lists of half-innings and derives their run, hit, error and left-on-base totals
 * and the game score from them. It also moves play between half-innings and keeps one scorer's
 * note per at-bat position. HalfTotals stores totals on each half and RecomputeScore only sums
 * those stored totals, so the score is only as fresh as the last totals pass. Moving between
 * halves trims trailing at-bats without actions and sets currentAtBat and currentBattingSpot for
 * the half entered.
 */
#include "model/Innings.h"

#include "model/Lineup.h"
#include "model/Vocabulary.h"

namespace tallyvane {

namespace {

bool isEmptyAtBat(const AT_BAT& atBat)
{
    // lastAction -1 marks an at-bat with no action recorded.
    return atBat.lastAction == -1;
}

bool errorCounts(const AT_BAT& atBat, int path)
{
    // An error counts when a fielder is named on that path (first character neither NUL nor blank)
    // and it is not a passed ball, which is left out of the error tally.
    const char first = atBat.errorFielders[path].name[0];
    return first != 0 && first != ' ' && atBat.errorKinds[path] != ErrorKind::PassedBall;
}

} // namespace

void AppendAtBat(HALF_INNING& half, const AT_BAT& atBat)
{
    half.atBats.push_back(atBat);
}

void InsertFirstAtBat(HALF_INNING& half, const AT_BAT& atBat)
{
    half.atBats.insert(half.atBats.begin(), atBat);
}

void DeleteAtBat(HALF_INNING& half, std::size_t index)
{
    // An index past the end is ignored.
    if (index < half.atBats.size())
        half.atBats.erase(half.atBats.begin() + static_cast<std::ptrdiff_t>(index));
}

void TrimEmptyAtBats(HALF_INNING& half, bool freeIfAllEmpty)
{
    std::size_t keep = half.atBats.size();
    // Example: [hit, empty, empty] trims to [hit]; [empty, empty] stays as it is unless
    // freeIfAllEmpty.
    while (keep > 0 && isEmptyAtBat(half.atBats[keep - 1]))
        --keep;
    if (keep == 0 && !freeIfAllEmpty)
        return;
    half.atBats.resize(keep);
}

HalfTotalCounts CountHalfTotals(const HALF_INNING& half)
{
    HalfTotalCounts counts;
    for (const AT_BAT& ab : half.atBats) {
        if (ab.scored)
            ++counts.runs;
        if (OnBaseIsHit(ab.onBaseKind))
            ++counts.hits;
        // Each of the four paths of one at-bat can add an error.
        for (int path = 0; path < 4; ++path)
            if (errorCounts(ab, path))
                ++counts.errors;
        if (ab.reachedBase && !ab.isOut && !ab.scored)
            ++counts.leftOnBase;
    }
    return counts;
}

void HalfTotals(HALF_INNING& half)
{
    const HalfTotalCounts counts = CountHalfTotals(half);
    half.runs = counts.runs;
    half.hits = counts.hits;
    half.errors = counts.errors;
    half.leftOnBase = counts.leftOnBase;
}

bool HasUnchargedPassedBall(const AT_BAT& atBat)
{
    for (int path = 1; path <= 3; ++path)
        if (atBat.advanceKinds[path - 1] == AdvanceKind::PassedBall && atBat.errorKinds[path] != ErrorKind::PassedBall)
            return true;
    return false;
}

void ChargePassedBalls(AT_BAT& atBat, std::string_view catcherName)
{
    for (int path = 1; path <= 3; ++path) {
        if (atBat.advanceKinds[path - 1] != AdvanceKind::PassedBall || atBat.errorKinds[path] == ErrorKind::PassedBall)
            continue;
        atBat.errorKinds[path] = ErrorKind::PassedBall;
        setText(atBat.errorFielders[path].name, catcherName);
    }
}

void RecomputeAllTotals(Game& game)
{
    for (INNING& inning : game.innings) {
        HalfTotals(inning.top);
        HalfTotals(inning.bottom);
    }
}

void RecomputeScore(Game& game)
{
    game.homeRuns = 0;
    game.visitorRuns = 0;
    const int last = LastInningInUse(game);
    // Only innings up to the last in use are summed, and the stored half totals must already be
    // current, for example after RecomputeAllTotals.
    for (int i = 0; i <= last; ++i) {
        game.visitorRuns += game.innings[i].top.runs;
        game.homeRuns += game.innings[i].bottom.runs;
    }
}

bool CanMoveToNextHalfInning(const Game& game)
{
    // Play may leave any half of an inning before the last allowed one; in the last inning it may
    // leave only the top half.
    return game.currentInning >= 0 &&
           (game.currentInning < kMaxInnings - 1 || (game.currentInning == kMaxInnings - 1 && game.topHalf));
}

bool NextHalfInning(Game& game, Prompter* prompter)
{
    if (!CanMoveToNextHalfInning(game)) {
        if (prompter) {
            prompter->playSound(sound::Warning);
            prompter->show(Message{kInningLimitMessage, "", Icon::Warning, Buttons::Ok});
        }
        return false;
    }
    // Trailing empty at-bats go, but a half holding only empty ones keeps them.
    TrimEmptyAtBats(game.currentHalf(), false);
    if (!game.topHalf) {
        ++game.currentInning;
        // Entering a new inning copies the previous inning's lineups into it, unless its bottom
        // batting lineup is already set.
        if (game.innings[game.currentInning].bottom.battingLineup.empty())
            CopyInningLineups(game, game.currentInning + 1);
    }
    game.topHalf = game.topHalf ? 0 : 1;
    game.currentAtBat = 0;

    // The same half of the previous inning decides the leadoff. If its last batter (spot 4) was
    // out, spot 5 leads off. If he neither reached nor was out, he leads off again. A spot past
    // the lineup becomes 1, and so does every bottom half of the first inning.
    int spot = 1;
    if (game.currentInning > 0) {
        const HALF_INNING& previous = game.half(game.currentInning - 1, game.topHalf != 0);
        if (!previous.atBats.empty()) {
            const AT_BAT& last = previous.atBats.back();
            spot = last.batter.battingOrder;
            if (last.reachedBase || last.isOut)
                ++spot; // his turn was over; otherwise he leads off again
        }
        if (spot > game.battingTeam(game.topHalf != 0).battersInLineup || spot < 1)
            spot = 1;
    }
    game.currentBattingSpot = spot;
    return true;
}

void PreviousHalfInning(Game& game)
{
    // Nothing happens at the top of the first inning or with an inning outside the range.
    if (game.currentInning <= 0 && game.topHalf)
        return;
    if (game.currentInning < 0 || game.currentInning >= kMaxInnings)
        return;
    if (game.topHalf) {
        // Leaving a top half frees its all-empty at-bats only when the bottom of that inning is
        // empty. Leaving a bottom half does so only when the next top is empty or past the limit.
        TrimEmptyAtBats(game.currentHalf(), game.innings[game.currentInning].bottom.atBats.empty());
        --game.currentInning;
    } else {
        const bool nextTopEmpty =
            game.currentInning + 1 >= kMaxInnings || game.innings[game.currentInning + 1].top.atBats.empty();
        TrimEmptyAtBats(game.currentHalf(), nextTopEmpty);
    }
    game.topHalf = game.topHalf ? 0 : 1;
    const HALF_INNING& now = game.currentHalf();
    if (now.atBats.empty()) {
        game.currentAtBat = 0;
        game.currentBattingSpot = 1;
    } else {
        // Play resumes at the last at-bat of the half entered, at its batter's spot (1 when it has
        // none).
        game.currentAtBat = static_cast<int32_t>(now.atBats.size()) - 1;
        const int32_t spot = now.atBats.back().batter.battingOrder;
        game.currentBattingSpot = spot >= 1 ? spot : 1;
    }
}

NOTE& FindOrAddNote(Game& game)
{
    for (NOTE& note : game.notes)
        if (note.inning == game.currentInning && note.atBat == game.currentAtBat &&
            (note.topHalf != 0) == (game.topHalf != 0))
            return note;
    // The new note is keyed by the current position; the returned reference points into game.notes
    // and lasts only until the vector grows.
    NOTE note;
    note.inning = game.currentInning;
    note.atBat = game.currentAtBat;
    note.topHalf = game.topHalf ? 1 : 0;
    game.notes.push_back(note);
    return game.notes.back();
}

bool StoreNote(Game& game, const NOTE& note)
{
    for (NOTE& stored : game.notes) {
        if (stored.inning == game.currentInning && stored.atBat == game.currentAtBat &&
            (stored.topHalf != 0) == (game.topHalf != 0)) {
            // Only the text: the key stays that of the current position, one note per at-bat.
            std::memcpy(stored.text, note.text, sizeof stored.text);
            // The forced terminator keeps the text within the buffer even when the source text
            // fills it.
            stored.text[sizeof stored.text - 1] = 0;
            return true;
        }
    }
    return false;
}

} // namespace tallyvane
