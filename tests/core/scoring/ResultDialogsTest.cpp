// On Base and Batter Out with the runner destination prompt, forcing, all-score, the earned-run rule, RBIs,
// double and triple plays.

#include "ScoringFixture.h"

#include "reports/PlayByPlay.h"

namespace tallyvane::testing {
namespace {

using OnBase = ScoringTest;
using BatterOut = ScoringTest;

TEST_F(OnBase, SingleWithARunnerOnSecondSentHomeScoresHimEarnedWithAnRbi)
{
    start({"2"});
    ui.script({onBaseChoice(OnBaseKind::Single), goesTo(4)});
    s().onBase();
    EXPECT_EQ(ui.take(), (Lines{"on base -> 1", "sound 504", "[Avery Goes To ?] from 2 -> 4"}));
    EXPECT_TRUE(w().reachedBase);
    EXPECT_EQ(cp(w().base), 1);
    EXPECT_EQ(cp(w().pitchCount), 1);
    EXPECT_EQ(cp(w().rbi), 1);
    EXPECT_EQ(actions(w()), (std::vector<int>{action::OnBase, action::Rbi}));
    EXPECT_TRUE(stored(0).scored);
    EXPECT_TRUE(stored(0).earned);
    EXPECT_EQ(cp(stored(0).advanceKinds[1]), AdvanceKind::BattedForward);
    EXPECT_EQ(cp(stored(0).advanceKinds[2]), AdvanceKind::BattedForward);
    EXPECT_EQ(countActions(stored(0), action::Advance), 3);
}

TEST_F(OnBase, HomeRunWithTwoOnScoresEveryoneAndCreditsThreeRbis)
{
    start({"3", "1"});
    ui.script({onBaseChoice(OnBaseKind::HomeRun)});
    s().onBase();
    EXPECT_EQ(ui.take(), (Lines{"on base -> 4", "sound 504", "sound 506", "sound 511"}));
    EXPECT_EQ(cp(w().rbi), 3);
    EXPECT_EQ(actions(w()), (std::vector<int>{action::OnBase, action::Rbi, action::Rbi}));
    EXPECT_TRUE(w().scored);
    EXPECT_TRUE(w().earned);
    EXPECT_EQ(cp(w().base), 4);
    for (int path = 0; path < 3; ++path)
        EXPECT_EQ(cp(w().advanceKinds[path]), AdvanceKind::BattedForward);
    EXPECT_TRUE(stored(0).scored);
    EXPECT_TRUE(stored(1).scored);
    EXPECT_EQ(countActions(stored(1), action::Advance), 3);
}

TEST_F(OnBase, TripleAndInsideTheParkHomeRunScoreEveryRunner)
{
    start({"2"});
    ui.script({onBaseChoice(OnBaseKind::Triple)});
    s().onBase();
    EXPECT_EQ(ui.take(), (Lines{"on base -> 3", "sound 504"}));
    EXPECT_EQ(cp(w().base), 3);
    EXPECT_EQ(cp(w().advanceKinds[0]), AdvanceKind::BattedForward);
    EXPECT_EQ(cp(w().advanceKinds[1]), AdvanceKind::BattedForward);
    EXPECT_EQ(cp(w().rbi), 1);
    EXPECT_TRUE(stored(0).scored);

    start({"1"});
    ui.script({onBaseChoice(OnBaseKind::InsideParkHR)});
    s().onBase();
    EXPECT_EQ(ui.take(), (Lines{"on base -> 17", "sound 504", "sound 511"}));
    EXPECT_EQ(cp(w().rbi), 2);
    EXPECT_TRUE(w().scored);
}

TEST_F(OnBase, ARunnerWhoReachedOnAnErrorScoresUnearned)
{
    start({"E2"});
    ui.script({onBaseChoice(OnBaseKind::Single), goesTo(4)});
    s().onBase();
    EXPECT_TRUE(stored(0).scored);
    EXPECT_FALSE(stored(0).earned);
    EXPECT_EQ(cp(w().rbi), 1);
}

TEST_F(OnBase, HitByPitchWithTheBasesLoadedForcesInARunEarnedUnlessHisAtBatCarriesAnError)
{
    for (const std::string lead : {"3", "E3"}) {
        SCOPED_TRACE(lead);
        start({lead, "2", "1"});
        ui.script({onBaseChoice(OnBaseKind::HitByPitch)});
        s().onBase();
        EXPECT_EQ(ui.take(), (Lines{"on base -> 7", "sound 504", "sound 508"}));
        EXPECT_TRUE(stored(0).scored);
        EXPECT_EQ(stored(0).earned != 0, lead == "3");
        EXPECT_EQ(cp(stored(1).base), 3);
        EXPECT_EQ(cp(stored(2).base), 2);
        EXPECT_EQ(cp(stored(2).advanceKinds[0]), AdvanceKind::BattedForward);
        EXPECT_EQ(cp(w().rbi), 1);
        EXPECT_EQ(countActions(w(), action::Rbi), 1);
        EXPECT_EQ(cp(w().pitchCount), 1);
    }
}

TEST_F(OnBase, BaseOnBallsFillsTheCountAndTheBallEntriesAndForcesOnlyForcedRunners)
{
    start({"2", "1"});
    s().ball();
    ui.take();
    ui.script({onBaseChoice(OnBaseKind::BaseOnBalls)});
    s().onBase();
    EXPECT_EQ(ui.take(), (Lines{"on base -> 5", "sound 508"}));
    EXPECT_EQ(cp(w().balls), 4);
    EXPECT_EQ(cp(w().pitchCount), 4);
    EXPECT_EQ(actions(w()), (std::vector<int>{2, 2, 2, 2, action::OnBase}));
    EXPECT_EQ(cp(w().rbi), 0);
    EXPECT_EQ(cp(stored(0).base), 3);
    EXPECT_EQ(cp(stored(1).base), 2);

    start({"2"});
    ui.script({onBaseChoice(OnBaseKind::IntentionalWalk)});
    s().onBase();
    EXPECT_EQ(cp(stored(0).base), 2); // second base is not forced
}

TEST_F(OnBase, ReachedOnErrorChargesTheFielderAndMovesRunnersAsAPreviouslyAssignedError)
{
    start({"1"});
    ui.script({onBaseChoice(OnBaseKind::ReachedOnError), fielders({6}), errorType(ErrorKind::Throwing), goesTo(3)});
    s().onBase();
    EXPECT_EQ(ui.take(), (Lines{"on base -> 11", "fielders [Charge Error to ?] -> 6", "sound 501", "error type -> 2",
                                "sound 501", "[Avery Goes To ?] from 1 -> 3"}));
    EXPECT_EQ(cp(w().errorFielders[0].position), pos::ShortStop);
    EXPECT_EQ(textOf(w().errorFielders[0].name), "King");
    EXPECT_EQ(cp(w().errorKinds[0]), ErrorKind::Throwing);
    EXPECT_EQ(cp(w().outFielderCount), 0);
    EXPECT_EQ(cp(stored(0).advanceKinds[0]), AdvanceKind::PrevError);
    EXPECT_EQ(cp(stored(0).advanceKinds[1]), AdvanceKind::PrevError);
    EXPECT_EQ(cp(stored(0).base), 3);
}

TEST_F(OnBase, AssistWithErrorAndSacrificeWithErrorFillTheAssistList)
{
    start();
    ui.script({onBaseChoice(OnBaseKind::AssistWithError), fielders({6, 4}), fielders({3}), errorType(1)});
    s().onBase();
    EXPECT_EQ(ui.take(),
              (Lines{"on base -> 12", "fielders [Select fielders that get an assist] -> 6-4", "sound 501", "sound 501",
                     "fielders [Charge Error to ?] -> 3", "sound 501", "error type -> 1", "sound 501", "sound 501"}));
    EXPECT_EQ(cp(w().playFielderCount), 2);
    EXPECT_EQ(textOf(w().playFielders[0].name), "King");
    EXPECT_EQ(textOf(w().playFielders[1].name), "Price");
    EXPECT_EQ(textOf(w().errorFielders[0].name), "Lopez");
    EXPECT_EQ(cp(w().errorKinds[0]), ErrorKind::Fielding);

    start();
    ui.script({onBaseChoice(OnBaseKind::SacrificeWithError), fielders({5}), errorType(0)});
    s().onBase();
    EXPECT_EQ(ui.take(), (Lines{"on base -> 13", "fielders [Charge Error to ?] -> 5", "sound 501",
                                "error type -> cancel", "sound 501"}));
    EXPECT_EQ(cp(w().playFielderCount), 1);
    EXPECT_EQ(cp(w().playFielders[0].position), pos::Third);
    EXPECT_EQ(textOf(w().playFielders[0].name), "");
    EXPECT_EQ(cp(w().errorKinds[0]), ErrorKind::None);
}

TEST_F(OnBase, DroppedThirdStrikeFillsTheStrikesAndMovesRunnersOnThePreviouslyAssignedWildPitch)
{
    start({"2"});
    ui.script({onBaseChoice(OnBaseKind::DroppedThirdStrikeWP), goesTo(3)});
    s().onBase();
    EXPECT_EQ(ui.take(), (Lines{"on base -> 14", "sound 501", "[Avery Goes To ?] from 2 -> 3"}));
    EXPECT_EQ(cp(w().strikes), 3);
    EXPECT_EQ(cp(w().pitchCount), 3);
    EXPECT_EQ(actions(w()), (std::vector<int>{action::OnBase, action::Strike, action::Strike}));
    EXPECT_EQ(cp(stored(0).advanceKinds[1]), AdvanceKind::PrevWildPitch);
}

TEST_F(OnBase, TheRunnerPromptIgnoresABaseBehindTheRunnerAndHisOwnBaseKeepsHim)
{
    start({"2"});
    ui.script({onBaseChoice(OnBaseKind::Single), goesTo(1), goesTo(2)});
    s().onBase();
    EXPECT_EQ(ui.take(),
              (Lines{"on base -> 1", "sound 504", "[Avery Goes To ?] from 2 -> 1", "[Avery Goes To ?] from 2 -> 2"}));
    EXPECT_EQ(cp(stored(0).base), 2);
    EXPECT_EQ(countActions(stored(0), action::Advance), 1);
}

TEST_F(OnBase, FieldersChoiceWithTheLeadRunnerPutOutAtSecond)
{
    start({"out", "1"});
    ui.script({onBaseChoice(OnBaseKind::FieldersChoice), goesTo(kHighBaseOut), runnerOutChoice(OutKind::ForceOut),
               fielders({6, 4})});
    s().onBase();
    EXPECT_EQ(ui.take(),
              (Lines{"on base -> 10", "sound 501", "[Baker Goes To ?] from 1 -> out", "runner out Baker -> 13",
                     "sound 501", "fielders [Enter Fielders] -> 6-4", "sound 501", "sound 501"}));
    EXPECT_TRUE(stored(1).isOut);
    EXPECT_EQ(cp(stored(1).outKind), OutKind::ForceOut);
    EXPECT_EQ(cp(stored(1).outNumber), 2);
    EXPECT_EQ(textOf(stored(1).outPitcher.name), "Reyes");
    EXPECT_EQ(cp(stored(1).outFielderCount), 2);
    EXPECT_EQ(actions(stored(1)), (std::vector<int>{action::OnBase, action::Out}));
    EXPECT_TRUE(w().reachedBase);
}

TEST_F(OnBase, ARunnerCanBePutOutTwoBasesAheadAndTheStoryTellsWhere)
{
    // Runner on second, single, thrown out at home.
    start({"2"});
    ui.script(
        {onBaseChoice(OnBaseKind::Single), goesTo(kOutAtBase + 4), runnerOutChoice(OutKind::TagOut), fielders({8, 2})});
    s().onBase();
    EXPECT_EQ(ui.take(),
              (Lines{"on base -> 1", "sound 504", "[Avery Goes To ?] from 2 -> out at 4", "runner out Avery -> 14",
                     "sound 501", "fielders [Enter Fielders] -> 8-2", "sound 501", "sound 501"}));
    EXPECT_TRUE(stored(0).isOut);
    EXPECT_FALSE(stored(0).scored);
    EXPECT_EQ(cp(stored(0).base), 3);
    EXPECT_EQ(cp(stored(0).advanceKinds[1]), AdvanceKind::BattedForward);
    EXPECT_EQ(cp(stored(0).outNumber), 1);
    EXPECT_EQ(cp(w().rbi), 0);
    EXPECT_NE(DescribeAtBat(stored(0)).find("tagged out going to home"), std::string::npos) << DescribeAtBat(stored(0));

    // A cancelled Runner Out leaves him on his base; an "out at" his next base is the plain Out.
    start({"2"});
    ui.script({onBaseChoice(OnBaseKind::Single), goesTo(kOutAtBase + 4), runnerOutChoice(0)});
    s().onBase();
    ui.take();
    EXPECT_EQ(cp(stored(0).base), 2);
    EXPECT_FALSE(stored(0).isOut);
}

TEST_F(OnBase, AFourthRunnerIsReportedAndOnlyTheFirstThreeAreAsked)
{
    start({"3", "2", "1", "1"});
    ui.script({onBaseChoice(OnBaseKind::Single), goesTo(4), goesTo(3), goesTo(2)});
    s().onBase();
    EXPECT_EQ(ui.take(), (Lines{"on base -> 1", "sound 504", "sound 503",
                                "warning [Can't Auto Advance Previous Players] Detected More than 3 Players On Base!",
                                "[Avery Goes To ?] from 3 -> 4", "[Baker Goes To ?] from 2 -> 3",
                                "[Cruz Goes To ?] from 1 -> 2"}));
    EXPECT_EQ(cp(stored(3).base), 1);
}

TEST_F(OnBase, BattedBallsStartTheHitLocationCaptureAndPromptForThePitchInPlay)
{
    settings.recordPitchData = true;
    settings.recordHitToData = true;
    start();
    ui.script({onBaseChoice(OnBaseKind::Double), pitch()});
    s().onBase();
    EXPECT_EQ(ui.take(), (Lines{"on base -> 2", "sound 504", "pitch no strike, in play -> ok"}));
    EXPECT_TRUE(s().awaitingHitLocation());
    EXPECT_EQ(s().caption(), "Where was ball hit?");
    EXPECT_EQ(cp(w().advanceKinds[0]), AdvanceKind::BattedForward);

    start();
    ui.script({onBaseChoice(OnBaseKind::HitByPitch), pitch()});
    s().onBase();
    EXPECT_EQ(ui.take(), (Lines{"on base -> 7", "sound 504", "sound 508", "pitch no strike -> ok"}));
    EXPECT_FALSE(s().awaitingHitLocation());

    start();
    ui.script({onBaseChoice(OnBaseKind::DroppedThirdStrikePB), pitch()});
    s().onBase();
    EXPECT_EQ(ui.take(), (Lines{"on base -> 15", "sound 501", "pitch strike -> ok"}));
}

TEST_F(OnBase, CancelChangesNothingAndAsksNothingMore)
{
    settings.recordPitchData = true;
    start({"2"});
    const auto before = snapshot();
    ui.script({onBaseChoice(0)});
    s().onBase();
    EXPECT_EQ(ui.take(), (Lines{"on base -> cancel"}));
    expectUnchanged(before);
}

TEST(EarnedRunRule, ARunIsUnearnedAfterAnErrorOrAPassedBallOnHisWay)
{
    struct Case
    {
        const char* name;
        void (*setUp)(AT_BAT&);
        bool earned;
    };
    const Case cases[] = {
        {"single", [](AT_BAT&) {}, true},
        {"interference", [](AT_BAT& ab) { ab.onBaseKind = OnBaseKind::Interference; }, false},
        {"error", [](AT_BAT& ab) { ab.onBaseKind = OnBaseKind::ReachedOnError; }, false},
        {"assist with error", [](AT_BAT& ab) { ab.onBaseKind = OnBaseKind::AssistWithError; }, false},
        {"sacrifice with error", [](AT_BAT& ab) { ab.onBaseKind = OnBaseKind::SacrificeWithError; }, false},
        {"dropped third strike, passed ball", [](AT_BAT& ab) { ab.onBaseKind = OnBaseKind::DroppedThirdStrikePB; },
         false},
        {"dropped third strike, wild pitch", [](AT_BAT& ab) { ab.onBaseKind = OnBaseKind::DroppedThirdStrikeWP; },
         true},
        {"error on the path to third", [](AT_BAT& ab) { setText(ab.errorFielders[2].name, "King"); }, false},
        {"error home to first only", [](AT_BAT& ab) { setText(ab.errorFielders[0].name, "King"); }, true},
        {"blank error fielder", [](AT_BAT& ab) { setText(ab.errorFielders[3].name, " King"); }, true},
        {"passed ball", [](AT_BAT& ab) { ab.advanceKinds[2] = AdvanceKind::PassedBall; }, false},
        {"previous error", [](AT_BAT& ab) { ab.advanceKinds[0] = AdvanceKind::PrevError; }, false},
        {"previous passed ball", [](AT_BAT& ab) { ab.advanceKinds[1] = AdvanceKind::PrevPassedBall; }, false},
        {"previous balk", [](AT_BAT& ab) { ab.advanceKinds[1] = AdvanceKind::PrevBalk; }, false},
        {"wild pitch", [](AT_BAT& ab) { ab.advanceKinds[2] = AdvanceKind::WildPitch; }, true},
        {"previous wild pitch", [](AT_BAT& ab) { ab.advanceKinds[2] = AdvanceKind::PrevWildPitch; }, true},
        {"balk", [](AT_BAT& ab) { ab.advanceKinds[2] = AdvanceKind::Balk; }, true},
    };
    for (const Case& c : cases) {
        AT_BAT ab = emptyAtBat();
        ab.reachedBase = 1;
        ab.onBaseKind = OnBaseKind::Single;
        ab.base = 4;
        ab.earned = c.earned ? 0 : 1; // the rule sets and clears it
        c.setUp(ab);
        scoreRun(ab);
        EXPECT_TRUE(ab.scored) << c.name;
        EXPECT_EQ(ab.earned != 0, c.earned) << c.name;
    }
}

TEST_F(BatterOut, GroundOutRecordsFieldersAndAsksWhereTheRunnerWent)
{
    start({"2"});
    ui.script({batterOutChoice(OutKind::GroundOut), fielders({6, 3}), goesTo(3)});
    s().out();
    EXPECT_EQ(ui.take(), (Lines{"batter out -> 3", "sound 501", "fielders [Enter Fielders] -> 6-3", "sound 501",
                                "sound 501", "[Avery Goes To ?] from 2 -> 3", "sound 501"}));
    EXPECT_TRUE(w().isOut);
    EXPECT_EQ(cp(w().outNumber), 1);
    EXPECT_EQ(cp(w().pitchCount), 1);
    EXPECT_EQ(textOf(w().outPitcher.name), "Reyes");
    EXPECT_EQ(cp(w().outFielderCount), 2);
    EXPECT_EQ(actions(w()), (std::vector<int>{action::Out}));
    EXPECT_EQ(cp(stored(0).base), 3);
    EXPECT_EQ(cp(w().rbi), 0);
    // The batter out is stored at once.
    EXPECT_TRUE(sameAtBat(stored(1), w()));
}

TEST_F(BatterOut, SacrificeFlyWithTheRunnerFromThirdSentHomeCreditsAnRbi)
{
    start({"out", "3"});
    ui.script({batterOutChoice(OutKind::SacrificeFly), fielders({9}), goesTo(4)});
    s().out();
    EXPECT_EQ(ui.take(), (Lines{"batter out -> 8", "sound 501", "fielders [Enter Fielders] -> 9", "sound 501",
                                "[Baker Goes To ?] from 3 -> 4", "sound 501"}));
    EXPECT_EQ(cp(w().rbi), 1);
    EXPECT_EQ(actions(w()), (std::vector<int>{action::Rbi, action::Out}));
    EXPECT_EQ(cp(w().outNumber), 2);
    EXPECT_TRUE(stored(1).scored);
    EXPECT_TRUE(stored(1).earned);
}

TEST_F(BatterOut, NoRunnerIsAskedWhenTheOutEndsTheHalf)
{
    start({"out", "out", "2"});
    ui.script({batterOutChoice(OutKind::GroundOut), fielders({6, 3})});
    s().out();
    EXPECT_EQ(ui.take(), (Lines{"batter out -> 3", "sound 501", "fielders [Enter Fielders] -> 6-3", "sound 501",
                                "sound 501", "sound 501"}));
    EXPECT_EQ(cp(w().outNumber), 3);
    EXPECT_EQ(cp(stored(2).base), 2);
}

TEST_F(BatterOut, StrikeOutChoicesFillTheCountAndCreditTheCatcher)
{
    struct Case
    {
        OutKind kind;
        int strikeEntries;
        int pitches;
    };
    // One strike thrown before; a dropped third strike thrown out at first fills one entry fewer.
    for (const Case c : {Case{OutKind::StrikeOutSwinging, 3, 3}, Case{OutKind::StrikeOutLooking, 3, 3},
                         Case{OutKind::DroppedThirdStrike, 2, 3}}) {
        SCOPED_TRACE(c.kind);
        start();
        s().strike();
        if (c.kind == OutKind::DroppedThirdStrike)
            ui.script({batterOutChoice(c.kind), fielders({2, 3})});
        else
            ui.script({batterOutChoice(c.kind)});
        s().out();
        EXPECT_EQ(cp(w().strikes), 3);
        EXPECT_EQ(cp(w().pitchCount), c.pitches);
        EXPECT_EQ(countActions(w(), action::Strike), c.strikeEntries);
        EXPECT_EQ(cp(w().actions[w().lastAction]), action::Out);
        EXPECT_EQ(cp(w().outFielders[0].position), pos::Catcher);
        EXPECT_EQ(textOf(w().outFielders[0].name), "Quinn");
    }
}

TEST_F(BatterOut, OutsWithoutAPitchCountNoPitch)
{
    for (OutKind kind : {OutKind::Interference, OutKind::BattedOutOfTurn, OutKind::CalledOut}) {
        start();
        ui.script({batterOutChoice(kind)});
        s().out();
        EXPECT_EQ(ui.take(), (Lines{"batter out -> " + std::to_string(code(kind)), "sound 501"}));
        EXPECT_EQ(cp(w().pitchCount), 0);
        EXPECT_EQ(textOf(w().outFielders[0].name), "Quinn");
    }
    start();
    ui.script({batterOutChoice(OutKind::ThrownBat)});
    s().out();
    EXPECT_EQ(cp(w().pitchCount), 1);
}

TEST_F(BatterOut, DoublePlayWithOneRunnerOnFirstPutsHimOutWithoutTheList)
{
    start({"1"});
    ui.script({batterOutChoice(OutKind::DoublePlay), fielders({6, 4, 3})});
    s().out();
    EXPECT_EQ(ui.take(), (Lines{"batter out -> 6", "sound 501", "fielders [Enter Fielders] -> 6-4-3", "sound 501",
                                "sound 501", "sound 501", "sound 501"}));
    EXPECT_TRUE(stored(0).isOut);
    EXPECT_EQ(cp(stored(0).outKind), OutKind::ForceOut);
    EXPECT_EQ(cp(stored(0).outNumber), 1);
    EXPECT_EQ(textOf(stored(0).outPitcher.name), "Reyes");
    EXPECT_EQ(cp(stored(0).actions[stored(0).lastAction]), action::Out);
    EXPECT_EQ(cp(w().outNumber), 2);
    EXPECT_EQ(OutsInHalf(s().game()), 2);
}

TEST_F(BatterOut, TriplePlayWithRunnersOnFirstAndSecondPutsBothOutInOrder)
{
    start({"2", "1"});
    ui.script({batterOutChoice(OutKind::TriplePlay), fielders({5, 4, 3})});
    s().out();
    EXPECT_EQ(cp(stored(0).outKind), OutKind::TagOut);
    EXPECT_EQ(cp(stored(0).outNumber), 1);
    EXPECT_EQ(cp(stored(1).outKind), OutKind::ForceOut);
    EXPECT_EQ(cp(stored(1).outNumber), 2);
    EXPECT_EQ(cp(w().outNumber), 3);
}

TEST_F(BatterOut, DoublePlayWithTwoRunnersAsksWhoWasOutThenWhereTheOtherWent)
{
    start({"3", "1"});
    ui.script({batterOutChoice(OutKind::DoublePlay), fielders({6, 4, 3}), outRunners({}), outRunners({1}), goesTo(4)});
    s().out();
    EXPECT_EQ(ui.take(), (Lines{"batter out -> 6", "sound 501", "fielders [Enter Fielders] -> 6-4-3", "sound 501",
                                "sound 501", "sound 501", "sound 501",
                                "[Indicate other player that was out] Avery from 3rd base | Baker from 1st base -> ",
                                "[Indicate other player that was out] Avery from 3rd base | Baker from 1st base -> 1",
                                "[Avery Goes To ?] from 3 -> 4"}));
    EXPECT_TRUE(stored(1).isOut);
    EXPECT_EQ(cp(stored(1).outNumber), 1);
    EXPECT_TRUE(stored(0).scored);
    EXPECT_TRUE(stored(0).earned);
    EXPECT_EQ(cp(w().rbi), 0);
    EXPECT_EQ(cp(w().outNumber), 2);
}

TEST_F(BatterOut, AfterAGroundedIntoDoublePlayWithOneOutNobodyIsAskedWhereHeWent)
{
    start({"out", "3", "1"});
    ui.script({batterOutChoice(OutKind::GroundedIntoDP), fielders({4, 6, 3}), outRunners({1})});
    s().out();
    EXPECT_EQ(cp(stored(2).outNumber), 2);
    EXPECT_EQ(cp(stored(1).base), 3);
    EXPECT_EQ(cp(w().outNumber), 3);
}

TEST_F(BatterOut, CancellingTheMultipleOutListStillAsksTheRunners)
{
    start({"2", "1"});
    ui.script({batterOutChoice(OutKind::DoublePlay), fielders({}), cancelOutRunners(), goesTo(3), goesTo(2)});
    s().out();
    EXPECT_FALSE(stored(0).isOut);
    EXPECT_FALSE(stored(1).isOut);
    EXPECT_EQ(cp(stored(0).base), 3);
    EXPECT_EQ(cp(stored(1).base), 2);
    EXPECT_EQ(cp(w().outNumber), 1);
}

TEST_F(BatterOut, MultipleOutWarningsTellWhatLooksWrongAndGoOn)
{
    start({"out", "out"});
    ui.script({batterOutChoice(OutKind::DoublePlay), fielders({})});
    s().out();
    EXPECT_EQ(ui.take(),
              (Lines{"batter out -> 6", "information [Warning] Just to let you know, there are already 2 players out.",
                     "information [Warning] Just to let you know, there aren't any other players on base.", "sound 501",
                     "fielders [Enter Fielders] -> ", "sound 501"}));

    start({"out", "1"});
    ui.script({batterOutChoice(OutKind::TriplePlay), fielders({}), outRunners({0})});
    s().out();
    EXPECT_EQ(ui.take(),
              (Lines{"batter out -> 7", "information [Warning] Just to let you know, there is already 1 player out.",
                     "information [Warning] Just to let you know, there are less than 2 players on base.", "sound 501",
                     "fielders [Enter Fielders] -> ", "sound 501",
                     "[Indicate other players that were out] Baker from 1st base -> 0"}));
    EXPECT_TRUE(stored(1).isOut);

    start({"out", "out"});
    ui.script({batterOutChoice(OutKind::GroundedIntoDP), fielders({})});
    s().out();
    EXPECT_EQ(ui.take(),
              (Lines{"batter out -> 31", "information [Warning] Just to let you know, there are already 2 players out.",
                     "information [Warning] Just to let you know, there aren't any other players on base.", "sound 501",
                     "fielders [Enter Fielders] -> ", "sound 501"}));
}

TEST_F(BatterOut, CancelChangesNothing)
{
    start({"1"});
    const auto before = snapshot();
    ui.script({batterOutChoice(0)});
    s().out();
    EXPECT_EQ(ui.take(), (Lines{"batter out -> cancel"}));
    expectUnchanged(before);
}

} // namespace
} // namespace tallyvane::testing
