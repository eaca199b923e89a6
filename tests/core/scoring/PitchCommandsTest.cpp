// Strike, Ball, Foul with the strike-out and the walk, Award RBI, Earned Run, the out-number arrows, Clear Last
// and Clear All, and the pitch prompt.

#include "ScoringFixture.h"

#include "model/Pitches.h"

namespace tallyvane::testing {
namespace {

using PitchCommands = ScoringTest;

// The first foul makes the second strike. At two strikes, fouls add only to the pitch count and
// add Foul entries, so strikes stay at 2 with 4 pitches.
TEST_F(PitchCommands, StrikeFoulFoulFoulKeepsTwoStrikesThenTheNextStrikeAsksAboutTheStrikeOut)
{
    start();
    s().strike();
    s().foul();
    s().foul();
    s().foul();
    // A foul that counts as a strike plays the foul's sound and then the strike's; the later fouls
    // play only the foul's sound.
    EXPECT_EQ(ui.take(), (Lines{"sound 507", "sound 504", "sound 507", "sound 504", "sound 504"}));
    EXPECT_EQ(cp(w().strikes), 2);
    EXPECT_EQ(cp(w().pitchCount), 4);
    EXPECT_EQ(actions(w()), (std::vector<int>{action::Strike, action::Strike, action::Foul, action::Foul}));

    // No means swinging. The out credits the catcher as the fielder and the fielding team's
    // pitcher.
    ui.script({no()});
    s().strike();
    EXPECT_EQ(ui.take(), (Lines{"sound 505", "sound 501",
                                "question [Strike Out Looking?] Did Batter Strike Out Looking? (yes/no) -> no"}));
    EXPECT_EQ(cp(w().outKind), OutKind::StrikeOutSwinging);
    EXPECT_TRUE(w().isOut);
    EXPECT_EQ(cp(w().outNumber), 1);
    EXPECT_EQ(cp(w().outFielderCount), 1);
    EXPECT_EQ(cp(w().outFielders[0].position), pos::Catcher);
    EXPECT_EQ(textOf(w().outFielders[0].name), "Quinn");
    EXPECT_EQ(textOf(w().outPitcher.name), "Reyes");
    // A strike-out is stored at once, with its out number.
    ASSERT_EQ(s().game().currentHalf().atBats.size(), 1u);
    EXPECT_TRUE(sameAtBat(stored(0), w()));
}

TEST_F(PitchCommands, StrikeOutLookingIsTheThirdOutOfTheHalf)
{
    // Two outs are already made, so this strike-out is the third.
    start({"out", "out"});
    s().strike();
    s().strike();
    ui.script({yes()});
    s().strike();
    EXPECT_EQ(cp(w().outKind), OutKind::StrikeOutLooking);
    EXPECT_EQ(cp(w().outNumber), 3);
    EXPECT_EQ(OutsInHalf(s().game()), 3);
}

TEST_F(PitchCommands, StrikeOutsAndWalksFollowTheLeagueCounts)
{
    // Counts come from the settings: two strikes make the out, and three balls make the walk,
    // which adds an OnBase entry after the balls.
    settings.strikesPerOut = 2;
    settings.ballsPerWalk = 3;
    start();
    s().strike();
    ui.script({yes()});
    s().strike();
    EXPECT_TRUE(w().isOut);
    s().nextAtBat();
    ui.take();
    s().ball();
    s().ball();
    s().ball();
    EXPECT_EQ(ui.take(), (Lines{"sound 500", "sound 500", "sound 508"}));
    EXPECT_EQ(cp(w().onBaseKind), OnBaseKind::BaseOnBalls);
    EXPECT_EQ(cp(w().base), 1);
    EXPECT_EQ(actions(w()), (std::vector<int>{action::Ball, action::Ball, action::Ball, action::OnBase}));
}

TEST_F(PitchCommands, FourBallsWithRunnersOnFirstAndSecondForcesBothUpWithoutAnRbi)
{
    // Runners on second (stored 0) and first (stored 1) are both forced up one base. Each advance
    // kind is kept at the index of the base left minus one. No run scores, so no RBI.
    start({"2", "1"});
    for (int i = 0; i < 4; ++i)
        s().ball();
    EXPECT_EQ(ui.take(), (Lines{"sound 500", "sound 500", "sound 500", "sound 508"}));
    EXPECT_TRUE(w().reachedBase);
    EXPECT_EQ(cp(w().onBaseKind), OnBaseKind::BaseOnBalls);
    EXPECT_EQ(cp(w().balls), 4);
    EXPECT_EQ(cp(w().rbi), 0);
    EXPECT_EQ(cp(stored(0).base), 3);
    EXPECT_EQ(cp(stored(0).advanceKinds[1]), AdvanceKind::ForcedByWalk);
    EXPECT_EQ(cp(stored(1).base), 2);
    EXPECT_EQ(cp(stored(1).advanceKinds[0]), AdvanceKind::ForcedByWalk);
    EXPECT_EQ(actions(stored(1)), (std::vector<int>{action::OnBase, action::Advance}));
}

TEST_F(PitchCommands, FourBallsWithTheBasesLoadedScoresTheRunnerFromThirdAndCreditsOneRbi)
{
    // With the bases loaded each runner moves up one, and the runner from third reaches base 4,
    // scoring and giving the batter one RBI.
    start({"3", "2", "1"});
    for (int i = 0; i < 4; ++i)
        s().ball();
    EXPECT_TRUE(stored(0).scored);
    EXPECT_EQ(cp(stored(0).base), 4);
    EXPECT_EQ(cp(stored(0).advanceKinds[2]), AdvanceKind::ForcedByWalk);
    // A run forced in by a walk is earned unless the runner's own path carries an error.
    EXPECT_TRUE(stored(0).earned);
    EXPECT_EQ(cp(stored(1).base), 3);
    EXPECT_EQ(cp(stored(2).base), 2);
    EXPECT_EQ(cp(w().rbi), 1);
    EXPECT_EQ(actions(w()), (std::vector<int>{2, 2, 2, 2, action::OnBase, action::Rbi}));
}

TEST_F(PitchCommands, AWalkMovesNobodyWhoIsNotForced)
{
    struct Case
    {
        std::vector<std::string> runners;
        std::vector<int> basesAfter;
    };
    // Each case gives the runners' starting bases and their bases after four balls. A runner moves
    // only when every base behind him is taken, so in "3","1" only the runner on first moves.
    const Case cases[] = {
        {{"2"}, {2}}, {{"3"}, {3}}, {{"3", "2"}, {3, 2}}, {{"3", "1"}, {3, 2}}, {{"2", "1"}, {3, 2}},
    };
    for (const Case& c : cases) {
        // The trace names the one or two starting bases.
        SCOPED_TRACE(c.runners.size() == 1 ? c.runners[0] : c.runners[0] + "," + c.runners[1]);
        start(c.runners);
        for (int i = 0; i < 4; ++i)
            s().ball();
        for (std::size_t i = 0; i < c.basesAfter.size(); ++i)
            EXPECT_EQ(cp(stored(static_cast<int>(i)).base), c.basesAfter[i]);
        EXPECT_EQ(cp(w().rbi), 0);
    }
}

TEST_F(PitchCommands, AwardRbiCyclesThroughFourAndBackToZero)
{
    // RBI goes 1, 2, 3, 4 and wraps to 0 on the fifth press; each press adds an Rbi entry and the
    // sound.
    start();
    for (int i = 0; i < 5; ++i)
        s().awardRbi();
    EXPECT_EQ(cp(w().rbi), 0);
    EXPECT_EQ(countActions(w(), action::Rbi), 5);
    EXPECT_EQ(ui.take(), (Lines(5, "sound 501")));
    // Undoing the entry that wrapped 4 to 0 gives the 4 back.
    s().clearLast();
    EXPECT_EQ(cp(w().rbi), 4);
}

TEST_F(PitchCommands, EarnedRunFlipsTheFlag)
{
    start();
    s().earnedRun();
    EXPECT_TRUE(w().earned);
    s().earnedRun();
    EXPECT_FALSE(w().earned);
    EXPECT_EQ(ui.take(), (Lines{"sound 501", "sound 501"}));
}

TEST_F(PitchCommands, OutNumberArrowsStayWithinOneAndTheOutsPerInningAndAddNoEntry)
{
    // The first up press comes while the batter is not out. After the strike-out, out number 1,
    // three ups cap at 3 and four downs stop at 1. lastAction does not move, so no arrow adds an
    // entry, yet all seven presses after the strike-out sound, even at the limits.
    start();
    s().outNumberUp(); // not out: nothing but the sound
    EXPECT_EQ(cp(w().outNumber), 0);
    s().strike();
    s().strike();
    ui.script({no()});
    s().strike();
    ui.take();
    const int entries = w().lastAction;
    s().outNumberUp();
    s().outNumberUp();
    s().outNumberUp();
    EXPECT_EQ(cp(w().outNumber), 3);
    for (int i = 0; i < 4; ++i)
        s().outNumberDown();
    EXPECT_EQ(cp(w().outNumber), 1);
    EXPECT_EQ(cp(w().lastAction), entries);
    EXPECT_EQ(ui.take(), (Lines(7, "sound 501")));
}

TEST_F(PitchCommands, TheActionListTakesNoTwentySixthEntryButTheCountsStillMove)
{
    // Twenty-five Rbi entries fill indices 0 to 24.
    start();
    for (int i = 0; i < 25; ++i)
        s().awardRbi();
    EXPECT_EQ(cp(w().lastAction), 24);
    // The strike still changes the counts but is not listed, so entry 24 remains an Rbi.
    s().strike();
    EXPECT_EQ(cp(w().lastAction), 24);
    EXPECT_EQ(cp(w().strikes), 1);
    EXPECT_EQ(cp(w().pitchCount), 1);
    EXPECT_EQ(cp(w().actions[24]), action::Rbi);
}

TEST_F(PitchCommands, ClearLastUndoesEachKindOfEntry)
{
    start();
    s().ball();
    s().strike();
    s().foul();
    s().foul(); // a real foul with two strikes
    EXPECT_EQ(cp(w().pitchCount), 4);
    s().clearLast(); // foul: only the pitch count
    EXPECT_EQ(cp(w().strikes), 2);
    EXPECT_EQ(cp(w().pitchCount), 3);
    s().clearLast(); // the foul that counted as a strike
    EXPECT_EQ(cp(w().strikes), 1);
    EXPECT_EQ(cp(w().pitchCount), 2);
    // Strikes go from 1 to 2, and the next strike, answered as looking, is the strike-out.
    s().strike();
    ui.script({yes()});
    s().strike();
    ASSERT_TRUE(w().isOut);
    s().clearLast(); // the strike-out
    EXPECT_FALSE(w().isOut);
    EXPECT_EQ(cp(w().outKind), OutKind::None);
    EXPECT_EQ(cp(w().outNumber), 0);
    EXPECT_EQ(textOf(w().outPitcher.name), "");
    EXPECT_EQ(cp(w().outFielderCount), 0);
    EXPECT_EQ(cp(w().strikes), 2);
    // After the strike-out is cleared, the list is Ball, Strike, Strike; these three clears empty
    // it.
    s().clearLast();
    s().clearLast();
    s().clearLast(); // the ball
    EXPECT_EQ(cp(w().balls), 0);
    EXPECT_EQ(cp(w().strikes), 0);
    EXPECT_EQ(cp(w().pitchCount), 0);
    EXPECT_EQ(cp(w().lastAction), -1);
    const AT_BAT before = w();
    s().clearLast(); // empty list: nothing
    EXPECT_TRUE(sameAtBat(before, w()));
}

TEST_F(PitchCommands, ClearLastUndoesTheWalkOfTheFourthBall)
{
    start();
    for (int i = 0; i < 4; ++i)
        s().ball();
    s().clearLast(); // the on-base entry takes the walk's last ball with it
    EXPECT_FALSE(w().reachedBase);
    EXPECT_EQ(cp(w().onBaseKind), OnBaseKind::None);
    EXPECT_EQ(cp(w().balls), 3);
    EXPECT_EQ(actions(w()), (std::vector<int>{2, 2, 2, 2}));
    // A plain Ball entry is cleared: one ball and one entry fewer.
    s().clearLast();
    EXPECT_EQ(cp(w().balls), 2);
    EXPECT_EQ(cp(w().lastAction), 2);
}

TEST_F(PitchCommands, ClearLastOfAnAdvanceUndoesThePathAndTheRun)
{
    // The runner on third scores on a passed ball, unearned. Clearing it puts him back on third
    // and empties the advance kind at index 2 and the error fields at index 3.
    start({"3"});
    s().goToAtBat(0);
    ui.script({advanceChoice(AdvanceKind::PassedBall)});
    s().advance();
    ASSERT_TRUE(w().scored);
    EXPECT_FALSE(w().earned);
    s().clearLast();
    EXPECT_EQ(cp(w().base), 3);
    EXPECT_FALSE(w().scored);
    EXPECT_EQ(cp(w().advanceKinds[2]), AdvanceKind::None);
    EXPECT_EQ(cp(w().errorKinds[3]), ErrorKind::None);
    EXPECT_EQ(textOf(w().errorFielders[3].name), "");
}

TEST_F(PitchCommands, ClearLastUndoesABatterOutAndAResult)
{
    start();
    s().strike();
    ui.script({batterOutChoice(OutKind::StrikeOutLooking)});
    s().out(); // strikes filled to three, two more Strike entries, the Out entry
    ui.take();
    ASSERT_EQ(cp(w().pitchCount), 3);
    // Clearing the Out entry resets every out field and takes back one strike and one pitch. The
    // filled-in Strike entries stay listed, three in all.
    s().clearLast();
    EXPECT_FALSE(w().isOut);
    EXPECT_EQ(cp(w().outKind), OutKind{0});
    EXPECT_EQ(cp(w().outNumber), 0);
    EXPECT_EQ(cp(w().outFielderCount), 0);
    EXPECT_EQ(textOf(w().outPitcher.name), "");
    EXPECT_EQ(cp(w().strikes), 2);
    EXPECT_EQ(cp(w().pitchCount), 2);
    EXPECT_EQ(countActions(w(), action::Strike), 3);

    // Second case: a double with the runner from second sent home. Clearing the double also puts
    // the hit location, set to 40 here, back to 83.
    start({"2"});
    ui.script({onBaseChoice(OnBaseKind::Double), goesTo(4)});
    s().onBase();
    w().hitX = 40;
    s().clearLast(); // the RBI
    EXPECT_EQ(cp(w().rbi), 0);
    s().clearLast(); // the double
    EXPECT_FALSE(w().reachedBase);
    EXPECT_EQ(cp(w().base), 0);
    EXPECT_EQ(cp(w().onBaseKind), OnBaseKind{0});
    EXPECT_EQ(cp(w().advanceKinds[0]), AdvanceKind{0});
    EXPECT_EQ(cp(w().pitchCount), 0);
    EXPECT_EQ(cp(w().hitX), 83);
    // The runner who scored on it stays home: runner moves are not undone with the batter's entry.
    EXPECT_TRUE(stored(0).scored);
}

TEST_F(PitchCommands, ClearLastGivesTheLastEntryToTheFirstPitcherStillOnIt)
{
    // The starter's last entry is set to 1, with a reliever named second. As entries are cleared,
    // each last entry goes to the first pitcher whose range still reaches it, and the reliever
    // stays listed.
    start();
    setText(w().pitchers[1].pitcher.name, "Reliever");
    w().pitchers[0].lastAction = 1;
    s().ball();
    s().ball();
    s().ball();
    s().clearLast(); // last entry now 1: the starter threw it
    EXPECT_EQ(cp(w().pitchers[0].lastAction), 1);
    EXPECT_EQ(cp(w().pitchers[1].lastAction), -1);
    s().clearLast(); // last entry 0: still the starter's
    EXPECT_EQ(cp(w().pitchers[0].lastAction), 0);
    EXPECT_EQ(textOf(w().pitchers[1].pitcher.name), "Reliever");
}

TEST_F(PitchCommands, ClearAllLeavesTheBatterAndPitchersWithAnEmptyAtBat)
{
    settings.recordPitchData = true;
    start({"2"});
    // With pitch data on, each of the three pitches and the on-base result gets a pitch prompt.
    ui.script({pitch(), pitch(), pitch(), onBaseChoice(OnBaseKind::Double), goesTo(4), pitch()});
    s().strike();
    s().ball();
    s().foul();
    s().onBase();
    ASSERT_EQ(PitchCount(w()), 4);
    const PLAYER batter = w().batter;
    s().clearAll();
    // The only differences from an empty at-bat allowed are the batter, the runner set to the
    // batter, the first pitcher and the freed pitch records.
    AT_BAT expected = emptyAtBat();
    expected.batter = batter;
    expected.runner = batter;
    expected.pitchers[0] = w().pitchers[0];
    std::copy(std::begin(w().pitches), std::end(w().pitches), expected.pitches); // freed, not wiped
    EXPECT_TRUE(sameAtBat(expected, w()));
    EXPECT_EQ(PitchCount(w()), 0);
    // Runner moves made by the result stay.
    EXPECT_TRUE(stored(0).scored);
}

TEST_F(PitchCommands, ThePitchPromptFollowsEveryPitchAndACancelRestoresThePitches)
{
    settings.recordPitchData = true;
    start();
    // pitch(false) cancels the ball's prompt, so that ball gets no record. The pitch count reaches
    // 3 with 2 records, and clearing the foul removes its record.
    ui.script({pitch(), pitch(false), pitch()});
    s().strike();
    s().ball();
    s().foul();
    EXPECT_EQ(ui.take(), (Lines{"sound 507", "pitch strike -> ok", "sound 500", "pitch no strike -> cancel",
                                "sound 504", "sound 507", "pitch strike -> ok"}));
    EXPECT_EQ(PitchCount(w()), 2);
    EXPECT_EQ(cp(w().pitchCount), 3);
    s().clearLast();
    EXPECT_EQ(PitchCount(w()), 1);
}

TEST_F(PitchCommands, NoSoundIsPlayedWhileSoundIsOff)
{
    // With sound off only the prompts appear. After the strike-out each ball is refused with a
    // warning and no sound.
    settings.soundIsOn = false;
    start({"out"});
    s().strike();
    s().strike();
    ui.script({yes()});
    s().strike();
    for (int i = 0; i < 4; ++i)
        s().ball();
    const std::string refused =
        "warning [Batter Already Out?] This batter is already out: no more pitches can be recorded for him.";
    EXPECT_EQ(ui.take(), (Lines{"question [Strike Out Looking?] Did Batter Strike Out Looking? (yes/no) -> yes",
                                refused, refused, refused, refused}));
}

} // namespace
} // namespace tallyvane::testing
