/*
 * Builds the data behind the spray chart and the pitching plots by walking every at-bat of a
 * GameSource through eachAtBat. The player-list functions gather names in the order met and end
 * each list with its all-choice; the collect functions apply a filter, where the all-choice
 * matches any name, and return points or marks with figures. Games the source cannot read are
 * skipped and their messages kept in the result's errors, so a result stays partial rather than
 * empty when only some games fail.
 */
#include "stats/Plots.h"

#include "model/TextCodec.h"
#include "model/Vocabulary.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tallyvane {

namespace {

// Linear search keeps the order names were first met and drops repeats.
void addOnce(std::vector<std::string>& list, std::string_view name)
{
    if (std::find(list.begin(), list.end(), name) == list.end())
        list.emplace_back(name);
}

// Choosing the all entry matches every name; otherwise names must match byte for byte.
bool chosen(std::string_view name, std::string_view choice, std::string_view all)
{
    return choice == all || name == choice;
}

// Every at-bat of every game readable, top half then bottom; unreadable games are named in errors.
template <class Visit>
void eachAtBat(GameSource& games, std::vector<std::string>& errors, bool bottomFirst, Visit visit)
{
    // One view and one error string are reused for every game read.
    GameView view;
    std::string error;
    for (std::size_t g = 0; g < games.size(); ++g) {
        if (!games.read(g, view, error)) {
            errors.push_back(error);
            continue;
        }
        for (int inning = 0; inning < view.innings; ++inning) {
            const auto& halves = view.halves[static_cast<std::size_t>(inning)];
            for (int h = 0; h < 2; ++h) {
                // With bottomFirst, h = 0 picks index 1, so each inning's bottom half is visited
                // before its top.
                const HalfView& half = halves[static_cast<std::size_t>(bottomFirst ? 1 - h : h)];
                for (const AT_BAT& atBat : half.atBats)
                    visit(atBat);
            }
        }
    }
}

void endLists(PlotPlayers& players)
{
    // Appended last so each list ends with its all-choice after the names found.
    players.pitchers.emplace_back(kAllPitchers);
    players.batters.emplace_back(kAllBatters);
}

// Out kinds whose marked location is plotted: ground, fly, foul and line outs, double and triple plays,
// sacrifices, infield fly.
bool plottedOut(OutKind kind)
{
    using K = OutKind;
    return isOneOf(kind, {K::GroundOut, K::FliedOut, K::FouledOut, K::DoublePlay, K::TriplePlay, K::SacrificeFly,
                          K::LineDrive, K::Sacrifice, K::GroundedIntoDP, K::InfieldFly});
}

// On-base kinds whose marked location is plotted: hits, fielder's choices, errors and sacrifices reaching base.
bool plottedOnBase(OnBaseKind kind)
{
    using K = OnBaseKind;
    return isOneOf(kind,
                   {K::Single, K::Double, K::Triple, K::HomeRun, K::FieldersChoice, K::ReachedOnError,
                    K::AssistWithError, K::SacrificeWithError, K::InsideParkHR, K::GroundRuleDouble, K::SacrificeFC});
}

} // namespace

std::string pitcherInTheField(const Game& game)
{
    std::string found;
    // Each pitcher overwrites found and the loop stops at the first active one, so with two active
    // pitchers the earlier one wins.
    for (const PLAYER& player : game.currentHalf().fieldingLineup) {
        if (player.position != pos::Pitcher)
            continue;
        found = std::string(textOf(player.name));
        if (player.active)
            break;
    }
    return found;
}

std::optional<FieldPoint> defaultFielderPoint(int position)
{
    // Indexed by position - 1; e.g. position 6 gives (66, 72).
    static constexpr std::array<FieldPoint, 10> kPoints = {
        {{83, 90}, {83, 117}, {106, 83}, {97, 68}, {58, 85}, {66, 72}, {37, 44}, {83, 16}, {128, 41}, {58, 42}}};
    // Zero, negatives and anything above 10 give no point.
    if (position < 1 || position > static_cast<int>(kPoints.size()))
        return std::nullopt;
    return kPoints[static_cast<std::size_t>(position - 1)];
}

PlotPlayers sprayPlayers(GameSource& games)
{
    PlotPlayers players;
    eachAtBat(games, players.errors, false, [&](const AT_BAT& atBat) {
        addOnce(players.batters, textOf(atBat.batter.name));
        addOnce(players.pitchers, textOf(lastPitcherOf(atBat).name));
    });
    endLists(players);
    return players;
}

void addSprayPoint(const AT_BAT& atBat, SprayPoints& points)
{
    const FieldPoint at{atBat.hitX, atBat.hitY};
    // A hit point left at home plate counts as unmarked.
    const bool marked = !(at == kHomePlatePoint);
    // Hits are tried before outs, so an at-bat with both kinds set is drawn once, as a hit.
    if (marked && plottedOnBase(atBat.onBaseKind)) {
        points.hits.push_back(at);
        return;
    }
    if (marked && plottedOut(atBat.outKind)) {
        points.outs.push_back(at);
        return;
    }
    const bool struckOut = atBat.outKind == OutKind::StrikeOutSwinging || atBat.outKind == OutKind::StrikeOutLooking;
    // An unmarked out by the batter (base 0), not on strikes, is drawn at its first fielder's
    // default spot; e.g. outFielders[0] at position 6 lands at (66, 72). With no out fielder, or a
    // position outside 1 to 10, nothing is drawn.
    if (atBat.base == 0 && atBat.isOut && !struckOut && atBat.outFielderCount > 0) {
        const int32_t position = atBat.outFielders[0].position;
        if (const auto point = defaultFielderPoint(position))
            points.outs.push_back(*point);
    }
}

SprayPoints collectSprayPoints(GameSource& games, const PlotFilter& filter)
{
    SprayPoints points;
    // Bottom halves are visited first; only the order of the points depends on it.
    eachAtBat(games, points.errors, true, [&](const AT_BAT& atBat) {
        if (chosen(textOf(atBat.batter.name), filter.batter, kAllBatters) &&
            chosen(textOf(lastPitcherOf(atBat).name), filter.pitcher, kAllPitchers))
            addSprayPoint(atBat, points);
    });
    return points;
}

PitchCategory pitchCategoryOf(const PITCH& pitch)
{
    // Strike is checked first, so a strike that was also hit stays a strike.
    if (pitch.wasStrike)
        return PitchCategory::Strike;
    return pitch.resultedInHit ? PitchCategory::Hit : PitchCategory::Ball;
}

PlotPlayers pitchPlayers(GameSource& games)
{
    PlotPlayers players;
    eachAtBat(games, players.errors, false, [&](const AT_BAT& atBat) {
        for (const PITCH& pitch : atBat.pitches) {
            // Pitches in use form a prefix of the array; the first unused one ends it.
            if (!pitch.inUse)
                break;
            const std::string_view name = textOf(pitch.pitcher.name);
            // Names under two bytes and the literal None are not offered.
            if (name.size() >= 2 && name != "None")
                addOnce(players.pitchers, name);
        }
        addOnce(players.batters, textOf(atBat.batter.name));
    });
    endLists(players);
    return players;
}

PitchMarks collectPitchMarks(GameSource& games, const PitchFilter& filter)
{
    PitchMarks out;
    double speedTotal = 0;
    int strikes = 0;
    int balls = 0;
    int hits = 0;
    eachAtBat(games, out.errors, false, [&](const AT_BAT& atBat) {
        if (!chosen(textOf(atBat.batter.name), filter.players.batter, kAllBatters))
            return;
        for (const PITCH& pitch : atBat.pitches) {
            if (!pitch.inUse)
                break;
            if (!chosen(textOf(pitch.pitcher.name), filter.players.pitcher, kAllPitchers))
                continue;
            // -1 lets every kind through.
            if (filter.pitchKind >= 0 && pitch.kind != filter.pitchKind)
                continue;
            const PitchCategory category = pitchCategoryOf(pitch);
            const bool shown = category == PitchCategory::Strike ? filter.strikes
                               : category == PitchCategory::Hit  ? filter.hits
                                                                 : filter.balls;
            if (!shown)
                continue;
            (category == PitchCategory::Strike ? strikes : category == PitchCategory::Hit ? hits : balls) += 1;
            // A damaged file's speed may be anything a float holds.
            const double speed = static_cast<double>(pitch.speed);
            // A non-finite speed adds 0 but the pitch still counts in the divisor, lowering the
            // average.
            speedTotal += std::isfinite(speed) ? speed : 0.0;
            out.marks.push_back(
                {static_cast<double>(pitch.x), static_cast<double>(pitch.y), pitch.batterBatsRight != 0, category});
        }
    });
    PitchFigures& f = out.figures;
    // Figures cover only the marks shown; e.g. 3 strikes and 1 ball shown, with hits hidden, give
    // 75 and 25 percent.
    f.pitches = static_cast<int>(out.marks.size());
    // With no marks every figure stays 0, so no division by zero happens.
    if (f.pitches > 0) {
        const double n = f.pitches;
        f.averageSpeed = speedTotal / n;
        f.strikePercent = strikes / n * 100;
        f.ballPercent = balls / n * 100;
        f.hitPercent = hits / n * 100;
    }
    return out;
}

std::vector<std::string> pitchTypeNames()
{
    std::vector<std::string> names;
    // Kind codes start at 0, so each kind's index in the list equals its code, and the all entry
    // comes last.
    for (int kind = 0; kind < kPitchKindCount; ++kind)
        names.push_back(PitchKindName(kind));
    names.emplace_back(kAllPitchTypes);
    return names;
}

} // namespace tallyvane
