/*
 * Derives the scoreboard panel's figures from a Game while an at-bat is still being scored.
 * atBatsOf is the common view: a half's stored at-bats with the working at-bat put in the current
 * slot or appended, so each figure includes the play in progress without storing it. The line
 * score, the situation and batter lines, the half and game counts for the batting team and the
 * current pitcher's counts are each recomputed from that view on every call; nothing is cached
 * between calls.
 */
#include "stats/ScoreboardCounts.h"

#include "model/TextCodec.h"
#include "model/Vocabulary.h"

#include <algorithm>

namespace tallyvane {

namespace {

bool isCurrentHalf(const Game& game, int inning, bool top)
{
    // topHalf is a flag, compared as nonzero.
    return inning == game.currentInning && top == (game.topHalf != 0);
}

// The at-bats of a half as the panel sees them: the working at-bat in the current slot.
std::vector<const AT_BAT*> atBatsOf(const Game& game, int inning, bool top, const AT_BAT& working)
{
    // The list holds pointers into game and to working, so it is valid only while both live and
    // the stored at-bats are not resized.
    std::vector<const AT_BAT*> list;
    const auto& stored = game.half(inning, top).atBats;
    for (const AT_BAT& ab : stored)
        list.push_back(&ab);
    if (isCurrentHalf(game, inning, top) && game.currentAtBat >= 0) {
        const auto slot = static_cast<std::size_t>(game.currentAtBat);
        // Inside the stored list the working copy replaces its slot; past the end it is appended
        // once, and only after it has a recorded action (lastAction 0 or more), so a fresh working
        // at-bat does not make a half look played.
        if (slot < list.size())
            list[slot] = &working;
        else if (working.lastAction >= 0)
            list.push_back(&working);
    }
    return list;
}

bool halfHasAtBats(const Game& game, int inning, bool top, const AT_BAT& working)
{
    // The stored list is checked first; atBatsOf is built only for the current half, where the
    // working at-bat can add one.
    return !game.half(inning, top).atBats.empty() ||
           (isCurrentHalf(game, inning, top) && !atBatsOf(game, inning, top, working).empty());
}

// The innings from the first while either half has at-bats.
int inningsPlayed(const Game& game, const AT_BAT& working)
{
    int n = 0;
    // Counting stops at the first inning where neither half batted, even if a later one has
    // at-bats; e.g. at-bats in innings 0, 1 and 3 give 2.
    while (n < kMaxInnings && (halfHasAtBats(game, n, true, working) || halfHasAtBats(game, n, false, working)))
        ++n;
    return n;
}

void addCounts(HalfCounts& counts, const AT_BAT& ab)
{
    if (ab.scored)
        ++counts.runs;
    // A hit counts only when the batter also reached base.
    if (OnBaseIsHit(ab.onBaseKind) && ab.reachedBase)
        ++counts.hits;
    // Each of the four error slots counts when its fielder's name starts with something other than
    // zero or a space and its kind is not a passed ball.
    for (int path = 0; path < 4; ++path) {
        const char first = ab.errorFielders[path].name[0];
        if (first != 0 && first != ' ' && ab.errorKinds[path] != ErrorKind::PassedBall)
            ++counts.errors;
    }
    // Base 4 counts as a run elsewhere here, so only a runner on 1 to 3 who was not put out is
    // left on base.
    if (ab.reachedBase && !ab.isOut && ab.base < 4)
        ++counts.leftOnBase;
}

// The last pitch of the at-bat went in play or ended it on strikes.
bool endsOnStrikeOrInPlay(const AT_BAT& ab)
{
    return lastPitchInPlay(ab.onBaseKind, ab.outKind);
}

void countPitcher(PitcherCounts& counts, const AT_BAT& ab, const Settings& settings)
{
    // The last named slot always runs to the at-bat's own lastAction, whatever its slot holds.
    int lastNamed = -1;
    for (int k = 0; k < kMaxPitchers; ++k)
        if (ab.pitchers[k].pitcher.name[0] != 0)
            lastNamed = k;
    for (int k = 0; k < kMaxPitchers; ++k) {
        // An empty pitcher name matches nothing, so blank slots are never counted.
        if (textOf(ab.pitchers[k].pitcher.name) != counts.pitcher || counts.pitcher.empty())
            continue;
        // Each slot owns the actions after the previous slot's lastAction up to its own; e.g. slot
        // 0 ending at 3 and slot 1 at 7 give slot 1 actions 4 to 7.
        const int start = k == 0 ? 0 : ab.pitchers[k - 1].lastAction + 1;
        int end = ab.pitchers[k].lastAction;
        if (end < 0 || end > kMaxActions || k == lastNamed)
            end = ab.lastAction;
        // Clamped so the action loop stays inside the array.
        end = std::min(end, kMaxActions - 1);
        bool strikeOut = false;
        bool walk = false;
        int strikeCount = 0;
        int ballCount = 0;
        // The loop starts at 0, not start, so the ball and strike count carries over from an
        // earlier pitcher; only actions from start on are tallied.
        for (int i = 0; i <= end; ++i) {
            const int a = ab.actions[i];
            if (a == action::None)
                break;
            const bool mine = i >= start;
            // A foul adds to the count only below the last strike: with strikesPerOut 3, fouls
            // move 0 to 1 and 1 to 2 but not 2 to 3.
            if (a == action::Strike || (a == action::Foul && strikeCount < settings.strikesPerOut - 1)) {
                ++strikeCount;
                if (mine && strikeCount == settings.strikesPerOut)
                    strikeOut = true;
            }
            // The walk goes to whoever throws the ball that reaches ballsPerWalk, even when
            // earlier balls were another pitcher's.
            if (a == action::Ball && ++ballCount == settings.ballsPerWalk && mine)
                walk = true;
            if (!mine)
                continue;
            // Every foul of this pitcher counts as a pitch and a strike, even one that leaves the
            // count unchanged.
            if (a == action::Strike || a == action::Foul) {
                ++counts.pitches;
                ++counts.strikes;
            } else if (a == action::Ball) {
                ++counts.pitches;
                ++counts.balls;
            } else if (a == action::OnBase || a == action::Out) {
                // The closing action counts as a pitched strike when it ended on strikes or in
                // play, as a ball on a hit-by-pitch, and otherwise adds no pitch.
                if (endsOnStrikeOrInPlay(ab)) {
                    ++counts.pitches;
                    ++counts.strikes;
                } else if (ab.onBaseKind == OnBaseKind::HitByPitch) {
                    ++counts.pitches;
                    ++counts.balls;
                }
                if (a == action::Out && (isStrikeOut(ab.outKind) || ab.outKind == OutKind::DroppedThirdStrike))
                    strikeOut = true;
            }
            if (a == action::OnBase && isDroppedThirdStrike(ab.onBaseKind))
                strikeOut = true;
        }
        // At most one strikeout and one walk per matching slot.
        counts.strikeOuts += strikeOut ? 1 : 0;
        counts.walks += walk ? 1 : 0;
    }
}

} // namespace

LineScore lineScoreOf(const Game& game, const AT_BAT& working)
{
    int visitorsBatted = 0;
    int homeBatted = 0;
    // visitorsBatted and homeBatted end up one past the last inning, within played, that each side
    // batted.
    const int played = inningsPlayed(game, working);
    for (int i = 0; i < played; ++i) {
        if (halfHasAtBats(game, i, true, working))
            visitorsBatted = i + 1;
        if (halfHasAtBats(game, i, false, working))
            homeBatted = i + 1;
    }
    // At least nine columns; past nine only the last nine show, e.g. shown 12 gives innings 4 to
    // 12.
    const int shown = std::max({visitorsBatted, homeBatted, 9});
    LineScore score;
    score.firstInning = shown > 9 ? shown - 8 : 1;
    const auto runsOf = [&](int inning, bool top) {
        int runs = 0;
        // Runs here are at-bats that reached base 4, not the scored flag addCounts uses.
        for (const AT_BAT* ab : atBatsOf(game, inning, top, working))
            if (ab->base == 4)
                ++runs;
        return runs;
    };
    // Totals cover every played inning, including those scrolled out of the columns.
    for (int i = 0; i < played; ++i) {
        score.visitorTotal += runsOf(i, true);
        score.homeTotal += runsOf(i, false);
    }
    for (int n = score.firstInning; n <= shown; ++n) {
        const int i = n - 1;
        // An inning the side has not batted yet is blank rather than 0.
        score.visitors.push_back(n <= visitorsBatted ? std::optional<int>(runsOf(i, true)) : std::nullopt);
        score.home.push_back(n <= homeBatted ? std::optional<int>(runsOf(i, false)) : std::nullopt);
    }
    return score;
}

std::string situationLine(const Game& game, const AT_BAT& working)
{
    int outs = 0;
    // Counts every out at-bat of the current half, the working one included.
    for (const AT_BAT* ab : atBatsOf(game, game.currentInning, game.topHalf != 0, working))
        outs += ab->isOut ? 1 : 0;
    const int inning = game.currentInning + 1;
    return std::string(game.topHalf ? "Top of the " : "Bottom of the ") + std::to_string(inning) +
           OrdinalSuffix(inning) + ", " + std::to_string(outs) + (outs == 1 ? " Out" : " Outs");
}

std::string batterLine(const AT_BAT& ab)
{
    const std::string runner = uniformText(ab.runner.uniform);
    const std::string batter = uniformText(ab.batter.uniform);
    // A runner is shown running for the batter when the two uniform fields differ.
    const bool runningFor = ab.runner.uniform != ab.batter.uniform;
    const std::string name = fieldUtf8(ab.runner.name);
    // Checked in order: out, still batting, scored, then on a base, so an out runner is reported
    // out whatever base he reached.
    if (ab.isOut)
        return "#" + runner + " " + name + " is out";
    if (!ab.reachedBase)
        return "Up to Bat: #" + batter + " " + fieldUtf8(ab.batter.name);
    if (ab.scored || ab.base >= 4)
        return runningFor ? "#" + runner + " running for #" + batter + ", scored"
                          : "#" + runner + " " + name + " scored";
    const std::string base = std::to_string(ab.base) + OrdinalSuffix(ab.base);
    return runningFor ? "#" + runner + " running for #" + batter + ", on " + base
                      : "#" + runner + " " + name + " on " + base;
}

HalfCounts currentHalfCounts(const Game& game, const AT_BAT& working)
{
    HalfCounts counts;
    for (const AT_BAT* ab : atBatsOf(game, game.currentInning, game.topHalf != 0, working))
        addCounts(counts, *ab);
    return counts;
}

HalfCounts battingTeamGameCounts(const Game& game, const AT_BAT& working)
{
    HalfCounts counts;
    const bool top = game.topHalf != 0;
    // The current inning is included even when inningsPlayed stopped short of it.
    const int played = std::max(inningsPlayed(game, working), game.currentInning + 1);
    for (int i = 0; i < played && i < kMaxInnings; ++i)
        for (const AT_BAT* ab : atBatsOf(game, i, top, working))
            addCounts(counts, *ab);
    return counts;
}

PitcherCounts currentPitcherCounts(const Game& game, const AT_BAT& working, const Settings& settings)
{
    PitcherCounts counts;
    // The pitcher is whoever last pitched in the working at-bat; the half now batting is searched
    // for him across all innings.
    counts.pitcher = std::string(textOf(lastPitcherOf(working).name));
    const bool top = game.topHalf != 0;
    for (int i = 0; i < kMaxInnings; ++i)
        for (const AT_BAT* ab : atBatsOf(game, i, top, working))
            countPitcher(counts, *ab, settings);
    // Matched on the stored bytes above; shown as text.
    counts.pitcher = decodeText(counts.pitcher);
    return counts;
}

} // namespace tallyvane
