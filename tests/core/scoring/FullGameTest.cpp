// A whole nine-inning game scored from a script, saved, reloaded and checked.

#include "ScoringFixture.h"

#include "files/GameFile.h"
#include "model/Innings.h"

#include <filesystem>

namespace tallyvane::testing {
namespace {

class FullGame : public ScoringTest
{
protected:
    bool endsHalf(int outsOnPlay = 1) { return OutsInHalf(s().game()) + outsOnPlay >= 3; }
    // The third out asks to advance; the answer is yes until the last out of the game.
    void scriptNextHalf(bool last)
    {
        const char* question = "Advance to Next Half Inning?";
        if (last)
            ui.script({advanceAfterThirdOut ? yes(question) : no(question)});
    }
    // Every scripted answer was asked for by the command it was scripted for: a missing question must not
    // hand its answer to a later one.
    void settled() { EXPECT_TRUE(ui.scriptUsedUp()) << ui.repliesLeft() << " answers left"; }
    void strikeOut(bool looking)
    {
        const bool last = endsHalf();
        s().strike();
        s().strike();
        ui.script({looking ? yes("Did Batter Strike Out Looking?") : no("Did Batter Strike Out Looking?")});
        scriptNextHalf(last);
        s().strike();
        settled();
        if (!last)
            s().nextAtBat();
    }
    void walk()
    {
        for (int i = 0; i < 4; ++i)
            s().ball();
        s().nextAtBat();
    }
    void reach(OnBaseKind kind, std::initializer_list<Reply> more = {})
    {
        ui.script({onBaseChoice(kind)});
        ui.script(more);
        s().onBase();
        settled();
        s().nextAtBat();
    }
    void putOut(OutKind kind, std::vector<int> by, std::initializer_list<Reply> runners = {}, int outsOnPlay = 1)
    {
        const bool last = endsHalf(outsOnPlay);
        ui.script({batterOutChoice(kind), fielders(std::move(by))});
        ui.script(runners);
        scriptNextHalf(last);
        s().out();
        settled();
        if (!last)
            s().nextAtBat();
    }
    void groundOut() { putOut(OutKind::GroundOut, {6, 3}); }
    void flyOut() { putOut(OutKind::FliedOut, {8}); }

    bool advanceAfterThirdOut = true;
};

struct HalfLine
{
    int runs, hits, errors, leftOnBase;
    bool operator==(const HalfLine&) const = default;
};

HalfLine lineOf(const HALF_INNING& half)
{
    return {half.runs, half.hits, half.errors, half.leftOnBase};
}

int OutsOf(const HALF_INNING& half)
{
    int outs = 0;
    for (const AT_BAT& ab : half.atBats)
        outs += ab.isOut ? 1 : 0;
    return outs;
}

int earnedRuns(const Game& game, bool top)
{
    int earned = 0;
    for (const auto& inning : game.innings)
        for (const AT_BAT& ab : (top ? inning.top : inning.bottom).atBats)
            if (ab.scored && ab.earned)
                ++earned;
    return earned;
}

TEST_F(FullGame, NineInningsScoredSavedAndReloaded)
{
    settings.promptForInningAdvance = true;
    const auto dir = std::filesystem::temp_directory_path() / "tv-scoring-fullgame";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "nine.gam").string();
    Game game = scoringGame();
    setText(game.filePath, path);
    start({}, game);

    // Top 1: Avery singles and steals second during Baker's turn, Baker strikes out, Cruz homers.
    reach(OnBaseKind::Single);
    s().ball();
    s().goToAtBat(0);
    ui.script({advanceChoice(AdvanceKind::StolenBase)});
    s().advance();
    s().goToAtBat(1);
    strikeOut(false);
    reach(OnBaseKind::HomeRun);
    groundOut();
    flyOut();
    ASSERT_FALSE(s().game().topHalf);

    // Bottom 1: a strike-out looking, a walk, and a double play.
    strikeOut(true);
    walk();
    putOut(OutKind::DoublePlay, {6, 4, 3}, {}, 2);
    ASSERT_EQ(s().game().currentInning, 1);

    // Top 2: Flynn reaches on the short stop's error, moves up on a wild pitch and a single, and scores on a
    // sacrifice fly.
    reach(OnBaseKind::ReachedOnError, {fielders({6}), errorType(ErrorKind::Fielding)});
    s().ball();
    s().goToAtBat(0);
    ui.script({advanceChoice(AdvanceKind::WildPitch)});
    s().advance();
    s().goToAtBat(1);
    reach(OnBaseKind::Single, {goesTo(3)});
    putOut(OutKind::SacrificeFly, {8}, {goesTo(4), goesTo(1)});
    putOut(OutKind::GroundOut, {4, 3}, {goesTo(2)});
    strikeOut(false);

    // Bottom 2: a triple left on third.
    reach(OnBaseKind::Triple);
    putOut(OutKind::GroundOut, {5, 3}, {goesTo(3)});
    strikeOut(false);
    putOut(OutKind::FliedOut, {7});

    groundOut(), flyOut(), strikeOut(true);         // top 3
    strikeOut(false), groundOut(), flyOut();        // bottom 3
    strikeOut(false), strikeOut(true), groundOut(); // top 4

    // Bottom 4: four walks force in a run, then a grand slam.
    walk(), walk(), walk(), walk();
    reach(OnBaseKind::HomeRun);
    strikeOut(false), groundOut(), flyOut();

    flyOut(), strikeOut(false), groundOut(); // top 5
    strikeOut(false), groundOut(), flyOut(); // bottom 5

    // Top 6: a double left on third.
    reach(OnBaseKind::Double);
    putOut(OutKind::GroundOut, {4, 3}, {goesTo(3)});
    strikeOut(true), flyOut();

    strikeOut(false), strikeOut(false), strikeOut(true);  // bottom 6
    flyOut(), flyOut(), flyOut();                         // top 7
    groundOut(), groundOut(), groundOut();                // bottom 7
    strikeOut(false), strikeOut(false), strikeOut(false); // top 8
    flyOut(), flyOut(), flyOut();                         // bottom 8
    groundOut(), groundOut();                             // top 9
    advanceAfterThirdOut = false;                         // the home side leads: no bottom of the ninth
    groundOut();
    ASSERT_EQ(s().game().currentInning, 8);
    ASSERT_TRUE(s().game().topHalf);

    ui.script({yes("Save Game ?"), no("Set the Winning, Losing, and Saving Pitchers ?")});
    ASSERT_TRUE(s().stopGame());

    Game saved;
    ASSERT_TRUE(LoadGame(saved, path));
    const HalfLine empty{0, 0, 0, 0};
    const HalfLine top[9] = {{2, 2, 0, 0}, {1, 1, 1, 1}, empty, empty, empty, {0, 1, 0, 1}, empty, empty, empty};
    const HalfLine bottom[8] = {empty, {0, 1, 0, 1}, empty, {5, 1, 0, 0}, empty, empty, empty, empty};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(lineOf(saved.innings[i].top), top[i]);
        if (i < 8) {
            EXPECT_EQ(lineOf(saved.innings[i].bottom), bottom[i]);
        }
        EXPECT_EQ(OutsOf(saved.innings[i].top), 3);
    }
    EXPECT_TRUE(saved.innings[8].bottom.atBats.empty());
    EXPECT_EQ(saved.visitorRuns, 3);
    EXPECT_EQ(saved.homeRuns, 5);
    EXPECT_EQ(earnedRuns(saved, true), 2);
    EXPECT_EQ(earnedRuns(saved, false), 5);

    // A few at-bats in detail.
    const auto& top1 = saved.innings[0].top.atBats;
    EXPECT_EQ(cp(top1[0].advanceKinds[0]), AdvanceKind::StolenBase);
    EXPECT_EQ(cp(top1[2].rbi), 2);
    EXPECT_EQ(cp(top1[1].outKind), OutKind::StrikeOutSwinging);
    const auto& bottom1 = saved.innings[0].bottom.atBats;
    EXPECT_EQ(cp(bottom1[0].outKind), OutKind::StrikeOutLooking);
    EXPECT_EQ(cp(bottom1[1].outKind), OutKind::ForceOut);
    EXPECT_EQ(cp(bottom1[2].outKind), OutKind::DoublePlay);
    EXPECT_EQ(cp(bottom1[2].outNumber), 3);
    const auto& top2 = saved.innings[1].top.atBats;
    EXPECT_EQ(textOf(top2[0].errorFielders[0].name), "King");
    EXPECT_EQ(cp(top2[0].advanceKinds[0]), AdvanceKind::WildPitch);
    EXPECT_TRUE(top2[0].scored);
    EXPECT_FALSE(top2[0].earned);
    EXPECT_EQ(cp(top2[2].rbi), 1);
    const auto& bottom4 = saved.innings[3].bottom.atBats;
    EXPECT_EQ(cp(bottom4[3].rbi), 1);
    EXPECT_EQ(cp(bottom4[4].rbi), 4);
    EXPECT_EQ(cp(bottom4[0].advanceKinds[2]), AdvanceKind::ForcedByWalk);
    // The next batters followed the order across innings: the top of the ninth began with Cruz.
    EXPECT_EQ(textOf(saved.innings[8].top.atBats[0].batter.name), "Cruz");
}

} // namespace
} // namespace tallyvane::testing
