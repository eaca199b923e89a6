// Runner Advance and Runner Out on a runner's own at-bat, the fielders dialog and the error type.

#include "ScoringFixture.h"

namespace tallyvane::testing {
namespace {

using RunnerAdvance = ScoringTest;
using RunnerOut = ScoringTest;
using Fielders = ScoringTest;

// A stolen base by the runner on second. start({"2"}) puts Avery, the first visitor, on second
// with Baker at the plate; goToAtBat(0) makes Avery's at-bat the working one, so the advance
// applies to him and not to the batter.
TEST_F(RunnerAdvance, ARunnerOnSecondStealsThird)
{
    start({"2"});
    s().goToAtBat(0);
    ui.script({advanceChoice(AdvanceKind::StolenBase)});
    s().advance();
    EXPECT_EQ(ui.take(), (Lines{"advance Avery -> 1", "sound 501"}));
    EXPECT_EQ(cp(w().base), 3);
    // advanceKinds is indexed by the base the runner leaves, minus one, so second to third lands
    // in slot 1.
    EXPECT_EQ(cp(w().advanceKinds[1]), AdvanceKind::StolenBase);
    EXPECT_EQ(cp(w().actions[w().lastAction]), action::Advance);
    // The caption shows the uniform number, which the fixture sets to 10 plus the batting spot:
    // Avery bats first, so 11.
    EXPECT_EQ(s().caption(), "11 - Avery");
}

TEST_F(RunnerAdvance, TheRunnersAheadAreAskedWithTheKindOfTheAdvance)
{
    // Avery is on third and Baker on second; Baker's steal leaves Avery no free base, so he alone
    // is asked where he went.
    start({"3", "2"});
    s().goToAtBat(1);
    ui.script({advanceChoice(AdvanceKind::StolenBase), goesTo(4)});
    s().advance();
    EXPECT_EQ(ui.take(), (Lines{"advance Baker -> 1", "sound 501", "[Avery Goes To ?] from 3 -> 4"}));
    // Avery's path from third home is slot 2, and it takes the same stolen-base kind as Baker's
    // own advance.
    EXPECT_EQ(cp(stored(0).advanceKinds[2]), AdvanceKind::StolenBase);
    EXPECT_TRUE(stored(0).scored);
    EXPECT_TRUE(stored(0).earned);
    // The run goes to the advancing runner's at-bat when he reached on a batted ball.
    EXPECT_EQ(cp(w().rbi), 1);
    // The first two entries come from setting up Baker's at-bat (reached, then moved to second);
    // the RBI entry is logged before the advance entry of the steal itself.
    EXPECT_EQ(actions(w()), (std::vector<int>{action::OnBase, action::Advance, action::Rbi, action::Advance}));

    // Each pair is the kind the scorer picks for the advancing runner and the kind the runner
    // ahead of him should then carry, e.g. a passed ball gives him "previous passed ball".
    const std::pair<AdvanceKind, AdvanceKind> defaults[] = {
        {AdvanceKind::BattedForward, AdvanceKind::BattedForward},
        {AdvanceKind::PassedBall, AdvanceKind::PrevPassedBall},
        {AdvanceKind::WildPitch, AdvanceKind::PrevWildPitch},
        {AdvanceKind::Balk, AdvanceKind::PrevBalk},
        {AdvanceKind::AwardedBase, AdvanceKind::BattedForward},
        {AdvanceKind::AdditionalBase, AdvanceKind::AdditionalBase},
        {AdvanceKind::FieldersChoice, AdvanceKind::FieldersChoice},
        {AdvanceKind::PrevError, AdvanceKind::PrevError},
    };
    for (const auto& [kind, others] : defaults) {
        SCOPED_TRACE(kind);
        // Avery is on second and Baker on first; Baker's advance pushes Avery, whose path from
        // second to third is checked in slot 1.
        start({"2", "1"});
        s().goToAtBat(1);
        ui.script({advanceChoice(kind), goesTo(3)});
        s().advance();
        EXPECT_EQ(cp(stored(0).advanceKinds[1]), others);
    }
}

TEST_F(RunnerAdvance, PassedBallFromThirdScoresUnearnedAndChargesTheCatcher)
{
    start({"3"});
    s().goToAtBat(0);
    // No follow-up dialog is scripted, so the catcher is charged without asking.
    ui.script({advanceChoice(AdvanceKind::PassedBall)});
    s().advance();
    EXPECT_TRUE(w().scored);
    EXPECT_FALSE(w().earned);
    EXPECT_EQ(cp(w().advanceKinds[2]), AdvanceKind::PassedBall);
    // errorFielders and errorKinds are indexed by the destination base minus one, one slot past
    // advanceKinds: third to home uses slot 3 here, against slot 2 for the advance kind.
    EXPECT_EQ(cp(w().errorFielders[3].position), pos::Catcher);
    // Quinn bats eighth, which the fixture maps to catcher.
    EXPECT_EQ(textOf(w().errorFielders[3].name), "Quinn");
    EXPECT_EQ(cp(w().errorKinds[3]), ErrorKind::PassedBall);
}

TEST_F(RunnerAdvance, WildPitchFromThirdScoresEarnedUnlessHisAtBatCarriesAnError)
{
    // "E3" is a runner on third who reached on a short stop's fielding error; only the plain "3"
    // runner's run should be earned.
    for (const std::string state : {"3", "E3"}) {
        start({state});
        s().goToAtBat(0);
        ui.script({advanceChoice(AdvanceKind::WildPitch)});
        s().advance();
        EXPECT_TRUE(w().scored);
        EXPECT_EQ(w().earned != 0, state == "3");
    }
}

TEST_F(RunnerAdvance, AnErrorChargesTheFielderOnThePathOfTheAdvance)
{
    start({"2"});
    s().goToAtBat(0);
    // A kind is preset to show that the new error type overwrites it rather than being kept.
    w().errorKinds[2] = ErrorKind::Bobble;
    ui.script({advanceChoice(AdvanceKind::Error), fielders({9}), errorType(ErrorKind::Throwing)});
    s().advance();
    // Each dialog answered is followed by one 501 sound.
    EXPECT_EQ(ui.take(), (Lines{"advance Avery -> 7", "sound 501", "fielders [Charge Error to ?] -> 9", "sound 501",
                                "error type -> 2", "sound 501"}));
    EXPECT_EQ(cp(w().base), 3);
    // Ortiz bats sixth, which maps to right field, the position clicked.
    EXPECT_EQ(textOf(w().errorFielders[2].name), "Ortiz");
    EXPECT_EQ(cp(w().errorKinds[2]), ErrorKind::Throwing);
    // Charging an error adds no out fielders.
    EXPECT_EQ(cp(w().outFielderCount), 0);

    // A cancelled error type leaves "No Error", whatever was there.
    start({"2"});
    s().goToAtBat(0);
    w().errorKinds[2] = ErrorKind::Bobble;
    // An error type reply of 0 cancels that dialog; the advance and the charged fielder still
    // stand.
    ui.script({advanceChoice(AdvanceKind::Error), fielders({9}), errorType(0)});
    s().advance();
    EXPECT_EQ(cp(w().errorKinds[2]), ErrorKind::None);
}

TEST_F(RunnerAdvance, AssistWithErrorRecordsTheErrorOnItsOwnPathAndTheAssists)
{
    start({"1"});
    s().goToAtBat(0);
    // The order is error fielder, error type, then the assist dialog; the script must match it or
    // a reply goes to the wrong question.
    ui.script({advanceChoice(AdvanceKind::AssistWithError), fielders({4}), errorType(1), fielders({6})});
    s().advance();
    EXPECT_EQ(ui.take(), (Lines{"advance Avery -> 15", "sound 501", "fielders [Charge Error to ?] -> 4", "sound 501",
                                "error type -> 1", "sound 501", "fielders [Select fielders that get an assist] -> 6",
                                "sound 501"}));
    EXPECT_EQ(cp(w().base), 2);
    // First to second puts the error in slot 1; Price plays second.
    EXPECT_EQ(textOf(w().errorFielders[1].name), "Price");
    EXPECT_EQ(cp(w().errorKinds[1]), ErrorKind::Fielding);
    EXPECT_EQ(cp(w().errorKinds[0]), ErrorKind{0}); // his own reaching base keeps no error
    EXPECT_EQ(cp(w().outFielderCount), 1);
    // The assist is stored among the out fielders; King is the short stop.
    EXPECT_EQ(textOf(w().outFielders[0].name), "King");
}

TEST_F(RunnerAdvance, CancelRecordsNothing)
{
    start({"3", "2"});
    s().goToAtBat(1);
    // The snapshot holds the game file image, the working at-bat and the hit-location flag, so any
    // stray write shows up.
    const auto before = snapshot();
    // Choosing 0 cancels the dialog before anything is recorded.
    ui.script({advanceChoice(0)});
    s().advance();
    expectUnchanged(before);
}

TEST_F(RunnerOut, ARunnerCaughtStealingIsTheNextOut)
{
    // The first at-bat is an out, so start numbers it out 1 and Baker's caught stealing becomes
    // out 2.
    start({"out", "2"});
    s().goToAtBat(1);
    ui.script({runnerOutChoice(OutKind::CaughtStealing), fielders({2, 6})});
    s().out();
    // After the fielders dialog come one sound per fielder clicked and one for the out number,
    // three in all for two fielders.
    EXPECT_EQ(ui.take(), (Lines{"runner out Baker -> 15", "sound 501", "fielders [Enter Fielders] -> 2-6", "sound 501",
                                "sound 501", "sound 501"}));
    EXPECT_TRUE(w().isOut);
    EXPECT_EQ(cp(w().outKind), OutKind::CaughtStealing);
    EXPECT_EQ(cp(w().outNumber), 2);
    EXPECT_EQ(textOf(w().outPitcher.name), "Reyes");
    EXPECT_EQ(cp(w().actions[w().lastAction]), action::Out);
    // The base he was on stays recorded after the out.
    EXPECT_EQ(cp(w().base), 2);
    // Undoing it keeps how he reached base.
    s().clearLast();
    EXPECT_FALSE(w().isOut);
    EXPECT_EQ(cp(w().outFielderCount), 0);
    EXPECT_TRUE(isOnBase(w()));
}

// Clear Last of a runner's out takes back that out's fielders only: the assists of how he reached base stay.
TEST_F(RunnerOut, ClearLastOfARunnersOutKeepsTheAssistsOfHisOwnResult)
{
    start();
    ui.script(
        {onBaseChoice(OnBaseKind::AssistWithError), fielders({4}), fielders({6}), errorType(ErrorKind::Throwing)});
    s().onBase();
    ASSERT_EQ(cp(w().playFielderCount), 1);
    // The name is copied before the out so the check after Clear Last compares with the original
    // assist.
    const std::string assist = std::string(textOf(w().playFielders[0].name));
    ui.script({runnerOutChoice(OutKind::PickedOff), fielders({1, 3})});
    s().out();
    ASSERT_TRUE(w().isOut);
    // The transcript is drained so later checks and TearDown see only what follows.
    ui.take();
    s().clearLast();
    EXPECT_FALSE(w().isOut);
    EXPECT_EQ(cp(w().outFielderCount), 0);
    EXPECT_EQ(cp(w().playFielderCount), 1);
    EXPECT_EQ(textOf(w().playFielders[0].name), assist);
    EXPECT_EQ(cp(w().onBaseKind), OnBaseKind::AssistWithError);
}

TEST_F(RunnerOut, CancelRecordsNothing)
{
    start({"2"});
    s().goToAtBat(0);
    const auto before = snapshot();
    ui.script({runnerOutChoice(0)});
    s().out();
    expectUnchanged(before);
}

TEST_F(Fielders, OnlyPositionsInTheFieldCanBeClickedAndAFifthClickIsIgnored)
{
    start();
    // Click 10 is not shown and is dropped, 6 may be clicked twice, and 5 would be the fifth
    // accepted click, so only 6, 4, 3, 6 are kept.
    ui.script({batterOutChoice(OutKind::GroundOut), fielders({6, 10, 4, 3, 6, 5})});
    s().out();
    EXPECT_EQ(ui.lastShownPositions(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(cp(w().outFielderCount), 4);
    std::vector<int> list;
    for (int i = 0; i < 4; ++i)
        list.push_back(cp(w().outFielders[i].position));
    EXPECT_EQ(list, (std::vector<int>{6, 4, 3, 6}));
    // The fourth entry is the second click on 6, resolved to King at short stop.
    EXPECT_EQ(textOf(w().outFielders[3].name), "King");
}

TEST_F(Fielders, ExtraFieldersAndTheShortFielderAreShownWhenInTheLineup)
{
    Game game = scoringGame();
    PLAYER extra;
    setText(extra.name, "Extra");
    extra.position = pos::ExtraFielder1 + 1;
    extra.active = 1;
    game.currentHalf().fieldingLineup.push_back(extra);
    PLAYER shortFielder = extra;
    setText(shortFielder.name, "Rover");
    shortFielder.position = pos::ShortField;
    game.currentHalf().fieldingLineup.push_back(shortFielder);
    start({}, game);
    ui.script({batterOutChoice(OutKind::FliedOut), fielders({15})});
    s().out();
    // With the added players in the fielding lineup, 10 and 15 join the nine standard positions.
    EXPECT_EQ(ui.lastShownPositions(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15}));
    // The click on 15 resolves to the player named "Extra".
    EXPECT_EQ(textOf(w().outFielders[0].name), "Extra");
    EXPECT_EQ(fieldedByText({15}), "12");
    // Several fielders are joined with dashes in the order given.
    EXPECT_EQ(fieldedByText({6, 4, 3}), "6-4-3");
    EXPECT_EQ(fieldedByText({10}), "10");
}

TEST_F(Fielders, InErrorModeTheFirstClickChargesTheFielder)
{
    start();
    ui.script({onBaseChoice(OnBaseKind::ReachedOnError), fielders({6, 4}), errorType(1)});
    s().onBase();
    // In error mode only the first click is taken: King at 6 is charged and the 4 is not recorded.
    EXPECT_EQ(ui.take(), (Lines{"on base -> 11", "fielders [Charge Error to ?] -> 6-4", "sound 501", "error type -> 1",
                                "sound 501"}));
    EXPECT_EQ(textOf(w().errorFielders[0].name), "King");

    // Closed without a click: nobody is charged, the result stands.
    start();
    // An empty fielders reply closes the dialog with no click, and the error type is cancelled
    // too.
    ui.script({onBaseChoice(OnBaseKind::ReachedOnError), fielders({}), errorType(0)});
    s().onBase();
    EXPECT_EQ(textOf(w().errorFielders[0].name), "");
    EXPECT_TRUE(w().reachedBase);
}

TEST_F(Fielders, OpeningTheDialogStartsFromAnEmptyList)
{
    start({"1"});
    s().goToAtBat(0);
    // Fielders left from earlier are planted to show that opening the dialog clears them.
    w().outFielderCount = 2;
    w().outFielders[0].position = 7;
    w().outFielders[1].position = 8;
    ui.script({runnerOutChoice(OutKind::PickedOff), fielders({1})});
    s().out();
    EXPECT_EQ(cp(w().outFielderCount), 1);
    EXPECT_EQ(cp(w().outFielders[0].position), pos::Pitcher);
    // The second slot is zeroed, not left at the planted 8.
    EXPECT_EQ(cp(w().outFielders[1].position), 0);
}

} // namespace
} // namespace tallyvane::testing
