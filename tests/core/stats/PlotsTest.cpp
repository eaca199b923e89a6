// The spray chart's points and the pitching plots' marks and figures: which at-bats and pitches count, where, and
// for whom.

#include "model/Game.h"
#include "model/Vocabulary.h"
#include "stats/Plots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace tallyvane;

namespace {

// An empty at-bat with only the batter and the first pitcher named, the two names the plot filters
// match on.
AT_BAT atBat(const char* batter, const char* pitcher)
{
    AT_BAT ab = emptyAtBat();
    setText(ab.batter.name, batter);
    setText(ab.pitchers[0].pitcher.name, pitcher);
    return ab;
}

// The default hit position 83,117 is what the cases treat as unmarked, so an out made there falls
// back to the fielder's default point.
AT_BAT outBy(int fielder, OutKind kind, int x = 83, int y = 117)
{
    // Every out is by Ann against Pat.
    AT_BAT ab = atBat("Ann", "Pat");
    ab.isOut = 1;
    ab.outKind = kind;
    ab.outFielderCount = 1;
    // One fielder, whose position picks the default point when the hit is unmarked.
    ab.outFielders[0].position = fielder;
    ab.hitX = x;
    ab.hitY = y;
    return ab;
}

// The hit position is given explicitly. Passing 83,117 makes it an unmarked reach.
AT_BAT reached(OnBaseKind kind, int base, int x, int y)
{
    AT_BAT ab = atBat("Ann", "Pat");
    ab.reachedBase = 1;
    ab.onBaseKind = kind;
    ab.base = base;
    ab.hitX = x;
    ab.hitY = y;
    return ab;
}

// Puts both lists into the first inning, top and bottom, the only place these tests store at-bats.
Game gameOf(std::vector<AT_BAT> top, std::vector<AT_BAT> bottom = {})
{
    Game game;
    game.innings[0].top.atBats = std::move(top);
    game.innings[0].bottom.atBats = std::move(bottom);
    return game;
}

// inUse marks the slot as a real pitch. Position is fixed, so only strike, hit, kind, speed and
// batter side vary.
PITCH pitch(const char* pitcher, bool strike, bool hit, int kind = 0, float speed = 80, bool right = true)
{
    PITCH p;
    setText(p.pitcher.name, pitcher);
    p.wasStrike = strike;
    p.resultedInHit = hit;
    p.kind = kind;
    p.speed = speed;
    // Without this flag the pitch would not be collected.
    p.inUse = 1;
    p.batterBatsRight = right;
    p.x = 50;
    p.y = 90;
    return p;
}

} // namespace

TEST(SprayChart, EachAtBatGoesToItsPictureOrNowhere)
{
    struct Case
    {
        const char* what;
        AT_BAT atBat;
        std::vector<FieldPoint> hits;
        std::vector<FieldPoint> outs;
    };
    const Case cases[] = {
        {"unmarked fly out to centre: the centre fielder's point", outBy(8, OutKind::FliedOut), {}, {{83, 16}}},
        {"marked ground out: where it was marked", outBy(6, OutKind::GroundOut, 70, 75), {}, {{70, 75}}},
        {"strike-out at home plate: nothing", outBy(2, OutKind::StrikeOutSwinging), {}, {}},
        {"unmarked out by a fielder above 10: nothing", outBy(11, OutKind::GroundOut), {}, {}},
        {"unmarked out with no fielder: nothing",
         [] {
             // With no fielder recorded an unmarked out has no default point to fall back on.
             AT_BAT ab = outBy(0, OutKind::GroundOut);
             ab.outFielderCount = 0;
             return ab;
         }(),
         {},
         {}},
        {"marked single: the hits picture", reached(OnBaseKind::Single, 1, 120, 40), {{120, 40}}, {}},
        {"walk, even marked: nothing", reached(OnBaseKind::BaseOnBalls, 1, 120, 40), {}, {}},
        {"unmarked single: nothing", reached(OnBaseKind::Single, 1, 83, 117), {}, {}},
        {"fielder's choice: the hits picture", reached(OnBaseKind::FieldersChoice, 1, 60, 80), {{60, 80}}, {}},
    };
    for (const Case& c : cases) {
        SprayPoints points;
        // Each at-bat adds at most one point, to hits or to outs.
        addSprayPoint(c.atBat, points);
        EXPECT_EQ(points.hits, c.hits) << c.what;
        EXPECT_EQ(points.outs, c.outs) << c.what;
    }
    // Position 0 has no default point.
    EXPECT_FALSE(defaultFielderPoint(0));
    // Position 10 still has one; the case above shows position 11 has none.
    EXPECT_EQ(*defaultFielderPoint(10), (FieldPoint{58, 42}));
}

TEST(SprayChart, PlayersAndFiltersFollowTheBatterAndTheLastPitcher)
{
    // A marked double by Bo, changed to his name below.
    AT_BAT relieved = reached(OnBaseKind::Double, 2, 40, 40);
    setText(relieved.batter.name, "Bo");
    // With a second pitcher the at-bat counts for the last pitcher in the slots, here Rex.
    setText(relieved.pitchers[1].pitcher.name, "Rex"); // came in during the at-bat
    AT_BAT single = reached(OnBaseKind::Single, 1, 100, 50);
    // The bottom-half out is an unmarked fly to left, which lands on the left fielder's default
    // point.
    const Game game = gameOf({single, relieved}, {outBy(7, OutKind::FliedOut)});
    GamesInMemory games(game);

    // Names come from batters and last pitchers, with the all-players entry appended last.
    const PlotPlayers players = sprayPlayers(games);
    EXPECT_EQ(players.batters, (std::vector<std::string>{"Ann", "Bo", "ALL BATTERS"}));
    EXPECT_EQ(players.pitchers, (std::vector<std::string>{"Pat", "Rex", "ALL PITCHERS"}));

    // An empty filter matches every at-bat: both marked hits.
    EXPECT_EQ(collectSprayPoints(games, {}).hits.size(), 2u);
    // The unmarked fly to left is drawn at the left fielder's default point.
    EXPECT_EQ(collectSprayPoints(games, {}).outs, (std::vector<FieldPoint>{{37, 44}}));
    // kAllPitchers matches any pitcher, so only the batter filters.
    const SprayPoints bo = collectSprayPoints(games, {"Bo", std::string(kAllPitchers)});
    EXPECT_EQ(bo.hits, (std::vector<FieldPoint>{{40, 40}}));
    // Bo's double belongs to Rex, so filtering on Pat finds nothing.
    EXPECT_TRUE(collectSprayPoints(games, {"Bo", "Pat"}).hits.empty()) << "Bo counts for the reliever";
    // Ann's single was thrown by Pat.
    EXPECT_EQ(collectSprayPoints(games, {"Ann", "Pat"}).hits, (std::vector<FieldPoint>{{100, 50}}));
    EXPECT_TRUE(collectSprayPoints(games, {"", ""}).hits.empty()) << "an empty choice matches no at-bat";
}

TEST(PitchPlots, CategoriesFiltersAndFigures)
{
    AT_BAT ab = atBat("Ann", "Pat");
    // A plain strike at 90.
    ab.pitches[0] = pitch("Pat", true, false, 0, 90);        // strike
    // A ball of kind 7, the slider.
    ab.pitches[1] = pitch("Pat", false, false, 7, 80);       // ball, slider
    // A strike that was hit still counts as a strike.
    ab.pitches[2] = pitch("Pat", true, true, 0, 70);         // strike that was hit: a strike
    // Hit without a strike: counted as a hit, thrown to a left-handed batter.
    ab.pitches[3] = pitch("Pat", false, true, 7, 60, false); // hit, to the left side
    // Slot 4 is left free, so collection stops there and this pitch is never seen.
    ab.pitches[5] = pitch("Pat", true, false);               // after a free slot: not in use
    Game game = gameOf({ab});
    GamesInMemory games(game);

    // The default filter shows every category and kind.
    PitchFilter all;
    PitchMarks marks = collectPitchMarks(games, all);
    // Four pitches, speeds (90 + 80 + 70 + 60) / 4 = 75. Two strikes make 50 percent and the one
    // ball and one non-strike hit make 25 percent each.
    EXPECT_EQ(marks.figures.pitches, 4);
    EXPECT_DOUBLE_EQ(marks.figures.averageSpeed, 75.0);
    EXPECT_DOUBLE_EQ(marks.figures.strikePercent, 50.0);
    EXPECT_DOUBLE_EQ(marks.figures.ballPercent, 25.0);
    EXPECT_DOUBLE_EQ(marks.figures.hitPercent, 25.0);
    // The mark keeps the batter side stored on that pitch.
    EXPECT_FALSE(marks.marks[3].batterBatsRight) << "drawn on the side he batted from on that pitch";

    PitchFilter noStrikes;
    noStrikes.strikes = false;
    // Dropping strikes leaves the ball and the non-strike hit: 1 of 2 is a ball, 50 percent.
    marks = collectPitchMarks(games, noStrikes);
    EXPECT_EQ(marks.figures.pitches, 2) << "the hit strike is not drawn either";
    EXPECT_DOUBLE_EQ(marks.figures.strikePercent, 0.0);
    EXPECT_DOUBLE_EQ(marks.figures.ballPercent, 50.0);

    PitchFilter noHits;
    noHits.hits = false;
    // Only the non-strike hit is dropped, so three remain.
    EXPECT_EQ(collectPitchMarks(games, noHits).figures.pitches, 3) << "a hit strike stays a strike";

    PitchFilter sliders;
    // Only kind 7 pitches: (80 + 60) / 2 = 70.
    sliders.pitchKind = 7;
    marks = collectPitchMarks(games, sliders);
    EXPECT_EQ(marks.figures.pitches, 2);
    EXPECT_DOUBLE_EQ(marks.figures.averageSpeed, 70.0);

    PitchFilter nobody;
    nobody.players.batter = "Bo";
    // No pitch matches: the figures are zero, not the result of dividing by zero.
    marks = collectPitchMarks(games, nobody);
    EXPECT_EQ(marks.figures.pitches, 0);
    EXPECT_DOUBLE_EQ(marks.figures.averageSpeed, 0.0);
    EXPECT_DOUBLE_EQ(marks.figures.strikePercent, 0.0);
}

TEST(PitchPlots, PlayersLeaveOutNoneAndShortNamesAndSpeedsFromDamagedFilesCountZero)
{
    AT_BAT ab = atBat("Ann", "Pat");
    // Pitcher names None and the one-letter P are left out of the player list.
    ab.pitches[0] = pitch("None", true, false);
    ab.pitches[1] = pitch("P", true, false);
    // A NaN speed counts as zero, so it cannot spoil the average.
    ab.pitches[2] = pitch("Pat", true, false, 0, std::numeric_limits<float>::quiet_NaN());
    // An infinite speed also counts as zero.
    ab.pitches[3] = pitch("Pat", true, false, 0, std::numeric_limits<float>::infinity());
    // The only finite speed among Pat's pitches.
    ab.pitches[4] = pitch("Pat", true, false, 0, 100);
    AT_BAT other = atBat("Bo", "Rex");
    // Bo and Rex reach the lists through the bottom half's pitch.
    other.pitches[0] = pitch("Rex", false, false);
    Game game = gameOf({ab}, {other});
    GamesInMemory games(game);
    const PlotPlayers players = pitchPlayers(games);
    EXPECT_EQ(players.pitchers, (std::vector<std::string>{"Pat", "Rex", "ALL PITCHERS"}));
    EXPECT_EQ(players.batters, (std::vector<std::string>{"Ann", "Bo", "ALL BATTERS"}));

    PitchFilter pat;
    pat.players.pitcher = "Pat";
    const PitchMarks marks = collectPitchMarks(games, pat);
    // Pat's three pitches with speeds 0, 0 and 100 average to 100 / 3.
    EXPECT_EQ(marks.figures.pitches, 3);
    EXPECT_TRUE(std::isfinite(marks.figures.averageSpeed));
    EXPECT_NEAR(marks.figures.averageSpeed, 100.0 / 3, 1e-9);
    // Thirteen pitch types, ending with the all-pitches entry.
    EXPECT_EQ(pitchTypeNames().front(), "FastBall");
    EXPECT_EQ(pitchTypeNames().back(), "All Pitches");
    EXPECT_EQ(pitchTypeNames().size(), 13u);
}

TEST(PlotPlayers, ThePitcherInTheFieldIsTheActiveOneAtPositionOne)
{
    Game game;
    game.currentInning = 0;
    game.topHalf = 1;
    auto player = [](const char* name, int position, bool active) {
        PLAYER p;
        setText(p.name, name);
        p.position = position;
        p.active = active;
        return p;
    };
    auto& fielding = game.currentHalf().fieldingLineup;
    // An empty fielding lineup gives an empty name.
    EXPECT_EQ(pitcherInTheField(game), "");
    // The active player at position 1 wins over an inactive one.
    fielding = {player("Starter", 1, false), player("Reliever", 1, true), player("Catcher", 2, true)};
    EXPECT_EQ(pitcherInTheField(game), "Reliever");
    // With no active player at position 1 the inactive one there is used.
    fielding = {player("Starter", 1, false), player("Catcher", 2, true)};
    EXPECT_EQ(pitcherInTheField(game), "Starter");
}
