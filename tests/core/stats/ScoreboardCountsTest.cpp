// The scoreboard's line score and lines, and the inning statistics window's counts.

#include "stats/ScoreboardCounts.h"

#include "model/Vocabulary.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tallyvane;

namespace {

// A single that ends at base 4 with scored set, so it is both a hit and a run.
AT_BAT run()
{
    AT_BAT ab = emptyAtBat();
    ab.reachedBase = 1;
    ab.onBaseKind = OnBaseKind::Single;
    ab.base = 4;
    ab.scored = 1;
    return ab;
}

// A ground out whose only action is the out entry at index 0.
AT_BAT outMade()
{
    AT_BAT ab = emptyAtBat();
    ab.isOut = 1;
    ab.outKind = OutKind::GroundOut;
    ab.actions[0] = action::Out;
    ab.lastAction = 0;
    return ab;
}

// A player with only a name and uniform number, used for batters, runners and pitchers.
PLAYER named(const char* name, int uniform)
{
    PLAYER p{};
    setText(p.name, name);
    p.uniform = uniform;
    return p;
}

TEST(ScoreboardCounts, LineScoreShowsTheLastNineInningsAndBlanksWhereATeamHasNotBatted)
{
    auto game = std::make_unique<Game>();
    // Eleven innings: the visitors score only in the eleventh and the home side only in the first.
    // The home side has no eleventh-inning at-bats.
    for (int i = 0; i < 11; ++i) {
        game->innings[i].top.atBats = {i == 10 ? run() : outMade()};
        if (i < 10)
            game->innings[i].bottom.atBats = {i == 0 ? run() : outMade()};
    }
    const LineScore late = lineScoreOf(*game, game->currentHalf().atBats.at(0));
    // Nine columns shown, innings 3 to 11, so the display starts at the third.
    EXPECT_EQ(late.firstInning, 3);
    ASSERT_EQ(late.visitors.size(), 9u);
    EXPECT_EQ(late.visitors.back(), 1);
    // An inning the home side has not batted shows blank, not zero.
    EXPECT_EQ(late.home.back(), std::nullopt); // the bottom of the 11th is still to come
    EXPECT_EQ(late.visitorTotal, 1);
    // Totals cover the whole game, so the home run in the first counts although that column is not
    // shown.
    EXPECT_EQ(late.homeTotal, 1);

    auto first = std::make_unique<Game>();
    first->innings[0].top.atBats = {run(), run(), outMade()};
    const LineScore early = lineScoreOf(*first, first->currentHalf().atBats.at(0));
    // Early in a game the nine columns still start at the first inning.
    EXPECT_EQ(early.firstInning, 1);
    ASSERT_EQ(early.home.size(), 9u);
    EXPECT_EQ(early.visitors[0], 2);
    // The home side has not batted yet, so its column is blank.
    EXPECT_EQ(early.home[0], std::nullopt);
}

TEST(ScoreboardCounts, TheLineScoreCountsThePlayBeingScored)
{
    // The home side's leadoff man homers in the bottom of the first: his at-bat is not stored yet.
    auto game = std::make_unique<Game>();
    game->innings[0].top.atBats = {outMade(), outMade(), outMade()};
    // The bottom half's first at-bat is the working one, so lineScoreOf must add it from the
    // argument.
    game->topHalf = 0;
    game->currentAtBat = 0;
    AT_BAT homeRun = run();
    homeRun.onBaseKind = OnBaseKind::HomeRun;
    homeRun.actions[0] = action::OnBase;
    homeRun.lastAction = 0;
    // The home run is passed as the working at-bat, since it is not stored yet.
    const LineScore score = lineScoreOf(*game, homeRun);
    EXPECT_EQ(score.home[0], 1);
    EXPECT_EQ(score.homeTotal, 1);
    EXPECT_EQ(score.visitors[0], 0);
    // A stored copy in the working slot is the working at-bat, never counted twice.
    game->innings[0].bottom.atBats = {homeRun};
    // The stored copy at the working slot is replaced by the working at-bat, not added to it.
    EXPECT_EQ(lineScoreOf(*game, homeRun).homeTotal, 1);
    // An empty working at-bat replaces the stored home run, so nothing counts.
    EXPECT_EQ(lineScoreOf(*game, emptyAtBat()).homeTotal, 0);
}

TEST(ScoreboardCounts, SituationAndBatterLines)
{
    auto game = std::make_unique<Game>();
    game->currentInning = 4;
    game->topHalf = 1;
    game->innings[4].top.atBats = {outMade()};
    // Outs are counted from the half's stored at-bats before the working slot: one out.
    game->currentAtBat = 1;
    AT_BAT working = emptyAtBat();
    working.batter = working.runner = named("Smith", 7);
    EXPECT_EQ(situationLine(*game, working), "Top of the 5th, 1 Out");
    EXPECT_EQ(batterLine(working), "Up to Bat: #7 Smith");
    game->innings[4].top.atBats.push_back(outMade());
    game->topHalf = 0;
    game->currentInning = 0;
    // In the bottom half the top's outs do not count, and zero takes the plural.
    EXPECT_EQ(situationLine(*game, working), "Bottom of the 1st, 0 Outs");

    struct Case
    {
        int runnerUniform, base;
        bool scored, isOut;
        const char* expected;
    };
    for (const Case& c :
         {Case{12, 2, false, false, "#12 running for #7, on 2nd"}, Case{7, 3, false, false, "#7 Smith on 3rd"},
          Case{7, 4, true, false, "#7 Smith scored"}, Case{12, 4, true, false, "#12 running for #7, scored"},
          Case{-1, 1, false, true, "#00 Smith is out"}}) {
        AT_BAT ab = working;
        ab.runner.uniform = c.runnerUniform;
        ab.reachedBase = 1;
        ab.base = c.base;
        ab.scored = c.scored;
        ab.isOut = c.isOut;
        // Uniform -1 is printed as #00.
        if (c.runnerUniform == -1)
            ab.batter.uniform = -1;
        EXPECT_EQ(batterLine(ab), c.expected);
    }
}

TEST(ScoreboardCounts, HalfAndGameCountsSkipPassedBallErrors)
{
    auto game = std::make_unique<Game>();
    AT_BAT error = emptyAtBat();
    error.reachedBase = 1;
    error.onBaseKind = OnBaseKind::ReachedOnError;
    error.base = 1;
    setText(error.errorFielders[0].name, "Ames");
    error.errorKinds[0] = ErrorKind::Throwing;
    // A copy of the error at-bat, turned into a double whose error is a passed ball.
    AT_BAT passed = error;
    passed.onBaseKind = OnBaseKind::Double;
    passed.base = 2;
    // A passed-ball error is not counted in the error total.
    passed.errorKinds[0] = ErrorKind::PassedBall;
    game->innings[0].top.atBats = {run(), outMade()};
    game->innings[1].top.atBats = {error, passed};
    game->innings[1].bottom.atBats = {run()};
    game->currentInning = 1;
    game->topHalf = 1;
    game->currentAtBat = 2;
    AT_BAT working = emptyAtBat();
    // The top of the second: the double is the one hit and the throwing error the one error. Both
    // runners are left on base and nobody scored.
    const HalfCounts half = currentHalfCounts(*game, working);
    EXPECT_EQ(half.runs, 0);
    EXPECT_EQ(half.hits, 1);
    EXPECT_EQ(half.errors, 1);
    EXPECT_EQ(half.leftOnBase, 2);
    // The visitors' whole game adds the first inning's run and hit. The home side's run is not
    // theirs.
    const HalfCounts total = battingTeamGameCounts(*game, working);
    EXPECT_EQ(total.runs, 1);
    EXPECT_EQ(total.hits, 2);
    EXPECT_EQ(total.errors, 1);
    EXPECT_EQ(total.leftOnBase, 2);
}

TEST(ScoreboardCounts, ARelieverIsCreditedFromTheActionAfterTheStartersLast)
{
    auto game = std::make_unique<Game>();
    Settings settings;
    // Starter: strike, ball, ball (actions 0-2); reliever: ball, ball (a walk he is charged with), then on base.
    AT_BAT ab = emptyAtBat();
    ab.pitchers[0].pitcher = named("Starter", 20);
    // The starter's share ends at action index 2. The reliever is credited from the action after
    // it.
    ab.pitchers[0].lastAction = 2;
    ab.pitchers[1].pitcher = named("Reliever", 30);
    const int actions[] = {action::Strike, action::Ball, action::Ball, action::Ball, action::Ball, action::OnBase};
    for (int a : actions)
        ab.actions[++ab.lastAction] = a;
    ab.reachedBase = 1;
    ab.onBaseKind = OnBaseKind::BaseOnBalls;
    ab.base = 1;
    game->innings[0].top.atBats = {ab};
    // The stored at-bat lies before the working slot, so it counts.
    game->currentAtBat = 1;
    AT_BAT working = emptyAtBat();
    // The working at-bat's pitcher selects whose counts are returned.
    working.pitchers[0].pitcher = named("Reliever", 30);
    const PitcherCounts reliever = currentPitcherCounts(*game, working, settings);
    EXPECT_EQ(reliever.pitcher, "Reliever");
    // The reliever threw the last two balls and gets the walk. The reached-base entry is no pitch.
    EXPECT_EQ(reliever.pitches, 2);
    EXPECT_EQ(reliever.balls, 2);
    EXPECT_EQ(reliever.walks, 1);
    working.pitchers[0].pitcher = named("Starter", 20);
    const PitcherCounts starter = currentPitcherCounts(*game, working, settings);
    // The starter's three pitches: one strike and two balls, and no walk.
    EXPECT_EQ(starter.pitches, 3);
    EXPECT_EQ(starter.strikes, 1);
    EXPECT_EQ(starter.walks, 0);

    // A strike-out swinging on the third strike: a K and three strikes, the out entry adds no pitch.
    AT_BAT k = emptyAtBat();
    k.pitchers[0].pitcher = named("Starter", 20);
    for (int a : {action::Strike, action::Foul, action::Foul, action::Strike, action::Out})
        k.actions[++k.lastAction] = a;
    k.isOut = 1;
    k.outKind = OutKind::StrikeOutSwinging;
    game->innings[0].top.atBats.push_back(k);
    game->currentAtBat = 2;
    const PitcherCounts after = currentPitcherCounts(*game, working, settings);
    EXPECT_EQ(after.strikeOuts, 1);
    // The strikeout at-bat's five entries add four pitches to the starter's earlier three.
    EXPECT_EQ(after.pitches, 3 + 4);
}

} // namespace

// Names stored in Windows-1252, as the older program wrote them, reach the windows as text.
TEST(ScoreboardCounts, NamesAreShownThroughTheTextCodec)
{
    auto game = std::make_unique<Game>();
    Settings settings;
    AT_BAT working = emptyAtBat();
    working.batter = working.runner = named("N\xFA\xF1"
                                            "ez",
                                            7);
    working.pitchers[0].pitcher = named("\xD8"
                                        "degaard",
                                        30);
    EXPECT_EQ(batterLine(working), "Up to Bat: #7 Núñez");
    // The pitcher name passes through the same text conversion as the batter's name in batterLine.
    EXPECT_EQ(currentPitcherCounts(*game, working, settings).pitcher, "Ødegaard");
}
