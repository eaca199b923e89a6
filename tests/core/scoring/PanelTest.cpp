// Moving between batters and half-innings, the next-half prompt, the hit location, the caption, the batter's
// side, stopping and saving.

#include "ScoringFixture.h"

#include "files/GameFile.h"
#include "model/Innings.h"

#include <filesystem>

namespace tallyvane::testing {
namespace {

using Panel = ScoringTest;

// Builds a per-test directory under the system temp directory and empties it first, so a file left
// by an earlier run cannot decide the existence and reload checks.
std::filesystem::path freshDir(const std::string& name)
{
    const auto dir = std::filesystem::temp_directory_path() / ("tv-scoring-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// After one ball on the leadoff, eight moves reach spot 9. The ninth move wraps the spot to 1
// while the at-bat index keeps counting to 9, so the leadoff's second turn gets a new stored slot
// and slot 0 keeps its one ball.
TEST_F(Panel, NextAtBatStoresTheBatterAndWrapsTheBattingOrder)
{
    start();
    s().ball();
    for (int i = 0; i < 8; ++i)
        s().nextAtBat();
    EXPECT_EQ(s().game().currentBattingSpot, 9);
    EXPECT_EQ(textOf(w().batter.name), "Irwin");
    s().nextAtBat();
    EXPECT_EQ(s().game().currentBattingSpot, 1);
    EXPECT_EQ(s().game().currentAtBat, 9);
    EXPECT_EQ(textOf(w().batter.name), "Avery");
    EXPECT_EQ(cp(w().lastAction), -1); // a fresh at-bat for his second turn
    EXPECT_EQ(cp(stored(0).balls), 1);
    // Only the ball's sound is reported: none of the nine moves adds output here.
    EXPECT_EQ(ui.take(), (Lines{"sound 500"}));
}

TEST_F(Panel, PreviousAtBatGoesBackOneBatterWrappingFromOneToTheLast)
{
    // Nine earlier results fill the half, so the current batter is the tenth, back at spot 1 with
    // index 9. Going back lands on index 8 at spot 9 and loads that stored at-bat unchanged.
    start({"out", "out", "1", "1", "1", "out", "1", "1", "1"});
    EXPECT_EQ(s().game().currentBattingSpot, 1);
    s().previousAtBat();
    EXPECT_EQ(s().game().currentAtBat, 8);
    EXPECT_EQ(s().game().currentBattingSpot, 9);
    EXPECT_TRUE(sameAtBat(w(), stored(8)));

    // Second case: index 0 has nothing before it, so the call only stores the one-ball at-bat and
    // stays put.
    start();
    s().ball();
    s().previousAtBat(); // at the first slot: only stored
    EXPECT_EQ(s().game().currentAtBat, 0);
    EXPECT_EQ(cp(stored(0).balls), 1);
}

TEST_F(Panel, NextAtBatOffersToMoveTheNextInningsFirstAtBatIntoThisHalf)
{
    // Prepares a game whose next inning's top half already holds one stored at-bat with a single
    // Ball entry. Two outs and a strike-out are then scored here, so that at-bat's batter is the
    // one Next At Bat reaches.
    Game game = scoringGame();
    CopyInningLineups(game, 2);
    AT_BAT leadoff = FetchAtBat(game, 1, true, 0, 4);
    appendAction(leadoff, action::Ball);
    StoreAtBat(game, leadoff, 1, true, 0);
    start({"out", "out"}, game);
    // Yes answers the strike-out-looking question on the third strike.
    ui.script({yes()});
    for (int i = 0; i < 3; ++i)
        s().strike(); // stored at once: the last stored at-bat of the half
    ui.take();
    // The snapshot is taken after the output is drained, so expectUnchanged proves that declining
    // the move changes nothing in the game.
    const auto before = snapshot();
    ui.script({no()});
    s().nextAtBat();
    EXPECT_EQ(ui.take(),
              (Lines{"sound 501", "question [Question] Data already exists for the requested batter in the NEXT "
                                  "inning.  Move data to this inning ? (yes/NO) -> no"}));
    expectUnchanged(before);

    // Accepting moves the at-bat. This half grows to four at-bats and the next inning's top is
    // emptied. The moved at-bat keeps its Ball entry in the action list while its ball count reads
    // 0.
    ui.script({yes()});
    s().nextAtBat();
    ui.take();
    EXPECT_EQ(s().game().currentHalf().atBats.size(), 4u);
    EXPECT_TRUE(s().game().innings[1].top.atBats.empty());
    EXPECT_EQ(s().game().currentAtBat, 3);
    EXPECT_EQ(textOf(w().batter.name), "Diaz");
    EXPECT_EQ(cp(w().balls), 0);
    EXPECT_EQ(countActions(w(), action::Ball), 1);
}

TEST_F(Panel, NextAndPreviousInningMoveTheHalfAndTheLeadoff)
{
    // Three results plus a strike-out end the visitors' top half. Moving on lands in the bottom
    // half, whose caption and leadoff are the home team's.
    start({"out", "1", "out"});
    // No: the third strike was swinging.
    ui.script({no()});
    s().strike();
    s().strike();
    s().strike();
    EXPECT_EQ(s().windowCaption(), "Visitors (Visitors)");
    s().nextInning();
    EXPECT_EQ(s().game().currentInning, 0);
    EXPECT_FALSE(s().game().topHalf);
    EXPECT_EQ(s().windowCaption(), "Home (Home)");
    EXPECT_EQ(textOf(w().batter.name), "Jones");
    // A fresh at-bat names the fielding team's pitcher.
    EXPECT_EQ(textOf(w().pitchers[0].pitcher.name), "Irwin");
    s().nextInning(); // nobody batted: the half keeps one empty at-bat
    EXPECT_EQ(s().game().currentInning, 1);
    EXPECT_TRUE(s().game().topHalf);
    EXPECT_EQ(textOf(w().batter.name), "Ellis"); // after the visitors' last completed turn
    EXPECT_EQ(s().game().innings[0].bottom.atBats.size(), 1u);

    // Going back twice returns to the top half's last at-bat: the strike-out at index 3, spot 4.
    s().previousInning();
    EXPECT_EQ(s().game().currentInning, 0);
    EXPECT_FALSE(s().game().topHalf);
    s().previousInning();
    EXPECT_TRUE(s().game().topHalf);
    EXPECT_EQ(s().game().currentAtBat, 3);
    EXPECT_EQ(s().game().currentBattingSpot, 4);
    EXPECT_TRUE(w().isOut);
}

TEST_F(Panel, TheNextHalfPromptAsksOnTheOutThatEndsTheHalf)
{
    // With the prompt setting on, a strike-out that makes only the second out asks just the
    // looking question. The Advance question comes on the third out, and yes moves to the bottom
    // half after storing that at-bat with out number 3.
    settings.promptForInningAdvance = true;
    start({"out"});
    s().strike();
    s().strike();
    ui.script({no()});
    s().strike(); // the second out: no question
    EXPECT_EQ(ui.take(), (Lines{"sound 507", "sound 507", "sound 505", "sound 501",
                                "question [Strike Out Looking?] Did Batter Strike Out Looking? (yes/no) -> no"}));
    s().nextAtBat();
    s().strike();
    s().strike();
    // The first yes is for strike-out looking, the second for advancing.
    ui.script({yes(), yes()});
    s().strike();
    EXPECT_EQ(ui.take(), (Lines{"sound 507", "sound 507", "sound 505", "sound 501",
                                "question [Strike Out Looking?] Did Batter Strike Out Looking? (yes/no) -> yes",
                                "sound 501", "question [3 Outs] Advance to Next Half Inning? (yes/no) -> yes"}));
    EXPECT_FALSE(s().game().topHalf);
    EXPECT_EQ(s().game().innings[0].top.atBats.size(), 3u);
    EXPECT_EQ(cp(s().game().innings[0].top.atBats[2].outNumber), 3);
    EXPECT_EQ(textOf(w().batter.name), "Jones");
}

TEST_F(Panel, WithoutTheNextHalfPromptAnOutPastTheLastIsWarnedOnceAHalf)
{
    // Three strike-outs, Next At Bat, a fourth strike-out: scoring on is allowed, but not without a word.
    start({"out", "out", "out"});
    s().strike();
    s().strike();
    // Yes answers strike-out looking; no declines the move offered by the Too Many Outs warning.
    ui.script({yes(), no("This half inning now has 4 outs; it ends after 3.\n\nGo to the next half inning?")});
    s().strike();
    EXPECT_EQ(ui.take(),
              (Lines{"sound 507", "sound 507", "sound 505", "sound 501",
                     "question [Strike Out Looking?] Did Batter Strike Out Looking? (yes/no) -> yes", "sound 503",
                     "warning [Too Many Outs] This half inning now has 4 outs; it ends after 3.\n\nGo to "
                     "the next half inning? (yes/no) -> no"}));
    EXPECT_TRUE(s().game().topHalf); // went on
    s().nextAtBat();
    ui.take();
    ui.script({yes()});
    for (int i = 0; i < 3; ++i)
        s().strike(); // a fifth out: told already
    // Only the last line is checked: the looking question ends the output, so no second warning
    // followed the fifth out.
    EXPECT_EQ(ui.take().back(), "question [Strike Out Looking?] Did Batter Strike Out Looking? (yes/no) -> yes");

    // Second case: no on looking, then yes on the warning, moves to the bottom half with four
    // at-bats stored in the top.
    start({"out", "out", "out"});
    s().strike();
    s().strike();
    ui.script({no(), yes()});
    s().strike();
    EXPECT_FALSE(s().game().topHalf); // to the bottom half
    EXPECT_EQ(s().game().innings[0].top.atBats.size(), 4u);
}

TEST_F(Panel, AnOutEnteredAgainOnAnEarlierBatterTakesItsPlaceInTheOrder)
{
    // Outs numbered 1 to 3 are made first. Clearing the first batter's out renumbers the others to
    // 1 and 2. Entering a ground out on him again numbers it 1 by his place in the order and
    // pushes the later outs to 2 and 3.
    start({"out", "out"});
    s().strike();
    s().strike();
    ui.script({no()});
    s().strike(); // the third out
    s().goToAtBat(0);
    s().clearLast(); // the first batter's out taken back: the others close up
    EXPECT_EQ(cp(stored(1).outNumber), 1);
    EXPECT_EQ(cp(stored(2).outNumber), 2);
    ui.script({batterOutChoice(OutKind::GroundOut), fielders({6, 3})});
    s().out();
    ui.take();
    EXPECT_EQ(cp(w().outNumber), 1);
    EXPECT_EQ(cp(stored(0).outNumber), 1);
    EXPECT_EQ(cp(stored(1).outNumber), 2);
    EXPECT_EQ(cp(stored(2).outNumber), 3);
}

TEST_F(Panel, TheNextHalfPromptWaitsForTheHitLocation)
{
    // With both settings on, the fly out that makes the third out first waits for a click on the
    // field. The Advance question is asked only after the click records the hit coordinates, and
    // then the caption shows the batter again.
    settings.promptForInningAdvance = true;
    settings.recordHitToData = true;
    start({"out", "out"});
    ui.script({batterOutChoice(OutKind::FliedOut), fielders({8})});
    s().out();
    EXPECT_TRUE(s().awaitingHitLocation());
    EXPECT_EQ(s().caption(), "Where was ball hit?");
    ui.take();
    ui.script({no()});
    s().click(120, 40);
    EXPECT_EQ(ui.take(), (Lines{"sound 501", "question [3 Outs] Advance to Next Half Inning? (yes/no) -> no"}));
    EXPECT_FALSE(s().awaitingHitLocation());
    EXPECT_EQ(cp(w().hitX), 120);
    EXPECT_EQ(cp(w().hitY), 40);
    EXPECT_EQ(s().caption(), "13 - Cruz");
    EXPECT_TRUE(s().game().topHalf);
}

TEST_F(Panel, AClickNearTheStoredHitLocationStartsANewCapture)
{
    settings.recordHitToData = true;
    start();
    // A click must be near the stored location to start a capture.
    s().click(90, 117); // too far from 83, 117
    EXPECT_FALSE(s().awaitingHitLocation());
    // Five pixels off on each axis is near enough.
    s().click(88, 112);
    EXPECT_TRUE(s().awaitingHitLocation());
    s().click(30, 60);
    EXPECT_EQ(cp(w().hitX), 30);

    settings.recordHitToData = false;
    // With the setting off, even a click exactly on the stored spot starts nothing.
    start();
    s().click(83, 117);
    EXPECT_FALSE(s().awaitingHitLocation());
}

TEST_F(Panel, TheCaptionNamesTheBatterOrTheRunnerOnBase)
{
    start();
    // The caption is the uniform number right-aligned in two columns, 00 for a negative number,
    // then a dash and the name. Once the at-bat has reached base, the runner's number and name are
    // shown instead.
    EXPECT_EQ(s().caption(), "11 - Avery");
    w().batter.uniform = 5;
    EXPECT_EQ(s().caption(), " 5 - Avery");
    w().batter.uniform = -1;
    EXPECT_EQ(s().caption(), "00 - Avery");
    w().reachedBase = 1;
    w().base = 2;
    setText(w().runner.name, "Swift");
    w().runner.uniform = 44;
    EXPECT_EQ(s().caption(), "44 - Swift");
    // Having scored he is still the runner; put out he is the batter again.
    w().base = 4;
    w().scored = 1;
    EXPECT_EQ(s().caption(), "44 - Swift");
    w().scored = 0;
    w().base = 2;
    w().isOut = 1;
    EXPECT_EQ(s().caption(), "00 - Avery");
}

TEST_F(Panel, TheBatterSideIsWrittenIntoTheLineup)
{
    start();
    // Only the lineup entry matching the batter changes; the second entry keeps batting right.
    s().setBatterSide(false);
    EXPECT_FALSE(w().batter.batsRight);
    EXPECT_FALSE(s().game().currentHalf().battingLineup[0].batsRight);
    EXPECT_TRUE(s().game().currentHalf().battingLineup[1].batsRight);
}

TEST_F(Panel, StopGameAsksToSaveAndTheWinningPitchers)
{
    const auto dir = freshDir("stop");
    const std::string path = (dir / "game.gam").string();
    Game game = scoringGame();
    setText(game.filePath, path);

    // The one runner who scored gives the visitors one run.
    start({"scored"}, game);
    // Cancel on the save question keeps the game running; No then stops it without writing a file.
    ui.script({cancelAnswer()});
    EXPECT_FALSE(s().stopGame());
    EXPECT_FALSE(s().stopped());
    ui.script({no()});
    EXPECT_TRUE(s().stopGame());
    EXPECT_TRUE(s().stopped());
    EXPECT_EQ(ui.take(), (Lines{"sound 501", "question [Tallyvane] Save Game ? (yes/no/cancel) -> cancel", "sound 501",
                                "question [Tallyvane] Save Game ? (yes/no/cancel) -> no"}));
    EXPECT_FALSE(std::filesystem::exists(path));

    start({"scored"}, game);
    // Yes to saving and yes to the pitcher question: the game is written and the pitcher dialog is
    // called once.
    ui.script({yes(), yes()});
    EXPECT_TRUE(s().stopGame());
    EXPECT_EQ(ui.take(),
              (Lines{"sound 501", "question [Tallyvane] Save Game ? (yes/no/cancel) -> yes", "sound 501",
                     "question [Game Over ?] Set the Winning, Losing, and Saving Pitchers ? (yes/no) -> yes"}));
    EXPECT_EQ(ui.gameOverCalls(), 1);
    EXPECT_EQ(s().game().visitorRuns, 1);
    Game reloaded;
    ASSERT_TRUE(LoadGame(reloaded, path));
    EXPECT_EQ(reloaded.visitorRuns, 1);
    EXPECT_EQ(reloaded.innings[0].top.runs, 1);
    // Two at-bats are on disk: the scored runner and the at-bat in progress, stored before the
    // write.
    EXPECT_EQ(reloaded.innings[0].top.atBats.size(), 2u);
}

TEST_F(Panel, StopGameKeepsScoringWhenTheSaveFails)
{
    // A directory where the file should be: the write fails, and stopping would lose the game.
    const auto dir = freshDir("stopfail");
    Game game = scoringGame();
    setText(game.filePath, dir.string());
    start({"scored"}, game);
    ui.script({yes(), no()});
    EXPECT_FALSE(s().stopGame());
    EXPECT_FALSE(s().stopped());
    const Lines said = ui.take();
    // Only the fifth line, the warning sound, is pinned down; the rest of the output is not
    // checked.
    ASSERT_GE(said.size(), 5u);
    EXPECT_EQ(said[4], "sound 503");
    EXPECT_EQ(s().game().currentHalf().atBats.size(), 2u) << "the working at-bat stays stored for the next try";

    // Options changed while scoring reach the session: it reads the program's settings, not a copy.
    settings.ballsPerWalk = 2;
    s().ball();
    s().ball();
    EXPECT_TRUE(w().reachedBase) << "two balls walk once the setting says so";
}

TEST_F(Panel, AutoSaveWritesTheGameAfterEveryMove)
{
    const auto dir = freshDir("autosave");
    const std::string path = (dir / "auto.gam").string();
    settings.autoSave = true;
    Game game = scoringGame();
    setText(game.filePath, path);
    start({}, game);
    // A ball alone does not write the file.
    s().ball();
    EXPECT_FALSE(std::filesystem::exists(path));
    // Next At Bat does write it, and the reload shows the ball in slot 0 and the at-bat index
    // already at 1.
    s().nextAtBat();
    Game reloaded;
    ASSERT_TRUE(LoadGame(reloaded, path));
    EXPECT_EQ(cp(reloaded.innings[0].top.atBats.at(0).balls), 1);
    EXPECT_EQ(reloaded.currentAtBat, 1);
}

TEST_F(Panel, ASaveOverAFileAnotherProgramChangedSinceAsksFirstWithNoAsTheDefault)
{
    const auto dir = freshDir("changed");
    const std::string path = (dir / "game.gam").string();
    // With sound off the output holds only the prompts, so the line counts below need no sound
    // entries.
    settings.soundIsOn = false;
    Game game = scoringGame();
    // The file is written before either session opens it, so both start from the same state on
    // disk.
    ASSERT_TRUE(SaveGame(game, path));

    // Two programs opened the same game; A saves two balls, its own later saves ask nothing.
    start({}, game);
    ScriptedScorer otherUi;
    // A second session over the same game and settings, with its own prompter, stands for the
    // other program.
    ScoringSession other(game, settings, otherUi);
    s().ball();
    s().ball();
    EXPECT_TRUE(s().save());
    s().ball();
    EXPECT_TRUE(s().save());
    EXPECT_EQ(ui.take(), Lines{});

    // B saves a strike: asked, and No keeps A's work.
    const auto ballsOnDisk = [&] {
        Game saved;
        EXPECT_TRUE(LoadGame(saved, path));
        return std::pair{int32_t{saved.innings[0].top.atBats.at(0).balls},
                         int32_t{saved.innings[0].top.atBats.at(0).strikes}};
    };
    other.strike();
    otherUi.script({no()});
    EXPECT_FALSE(other.save());
    const Lines asked = otherUi.take();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "question [File Changed] The game file " + path +
                            " was changed by another program since it was opened or last saved here.\n\nSave over "
                            "it? What the other program saved will be lost. (yes/NO) -> no");
    // A's three balls are still on disk.
    EXPECT_EQ(ballsOnDisk(), std::pair(3, 0));

    // Nor does Stop Game drop it: scoring goes on.
    otherUi.script({yes("Save Game ?"), no("Set the Winning, Losing, and Saving Pitchers ?"), no()});
    EXPECT_FALSE(other.stopGame());
    EXPECT_FALSE(other.stopped());
    otherUi.take();

    // Yes writes over it; then A is the one asked.
    otherUi.script({yes()});
    EXPECT_TRUE(other.save());
    EXPECT_EQ(ballsOnDisk(), std::pair(0, 1));
    // B's write now counts as a change made elsewhere for A, so A's save asks as well, and No
    // leaves B's strike on disk.
    ui.script({no()});
    EXPECT_FALSE(s().save());
    EXPECT_EQ(ballsOnDisk(), std::pair(0, 1));
}

TEST_F(Panel, AFailedSaveIsReported)
{
    Game game = scoringGame();
    // A path under a directory that does not exist makes the write fail.
    setText(game.filePath, "/nonexistent-dir/for/sure/game.gam");
    start({}, game);
    EXPECT_FALSE(s().save());
    const Lines lines = ui.take();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "sound 503");
    // rfind from position 0 tests that the message begins with this text and the path; the rest of
    // the message is not pinned down.
    EXPECT_EQ(lines[1].rfind("warning [Cannot Save] The game could not be saved.\n/nonexistent-dir/", 0), 0u)
        << lines[1];
}

} // namespace
} // namespace tallyvane::testing
