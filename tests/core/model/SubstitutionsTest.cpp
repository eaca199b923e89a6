/*
 * Exercises how substitutions move through a started game whose first five innings share the same
 * lineups. SubstituteAtSpot and SubstituteFielder change the batting and fielding lineups from the
 * moment of entry onward. UpdateWorkingAtBat carries a change into an at-bat in progress, and
 * UndoSubstitution with UndoSubstitutionInAtBat reverses both. ChangePlayerIdentity renames a
 * player in lineups and recorded plays. Each test first calls playAt, because the entry stamps
 * come from the game's current inning, half and at-bat. The LineupChanges fixture builds one row
 * per batting spot for each team, fills in choices, then validates and applies them.
 */
#include "model/Substitutions.h"

#include "ModelBuilders.h"
#include "ScriptedPrompter.h"
#include "model/PlayState.h"

#include <gtest/gtest.h>

namespace tallyvane {
namespace {

using testing::addAction;
using testing::cp;
using testing::makePlayer;
using testing::nameOf;
using testing::onBaseAt;
using testing::outAt;
using testing::stamped;

// Returns the first player with exactly this name, or nullptr. The pointer refers into the vector,
// so it is only good while that lineup is left unchanged.
const PLAYER* find(const std::vector<PLAYER>& lineup, const std::string& name)
{
    for (const auto& p : lineup)
        if (nameOf(p) == name)
            return &p;
    return nullptr;
}

// Gives false both when the name is missing and when it is kept but inactive. Tests that need to
// tell these apart also call find.
bool isActive(const std::vector<PLAYER>& lineup, const std::string& name)
{
    const PLAYER* p = find(lineup, name);
    return p && p->active;
}

// Innings 1 to 5 in use; visitors V1..V9 (pitcher V9), home H1..H9 (pitcher H9), with bench players VBench and
// HBench on the rosters.
class Substitutions : public ::testing::Test
{
protected:
    // Each test gets its own freshly started game, so substitutions never leak from one test into
    // another.
    Game game = testing::startedGame();
    // Records the messages, sounds and events the code sends it, so a test can check that nothing
    // was asked of the user.
    testing::ScriptedPrompter prompter;

    // Fills the lineups of innings 2 to 5, numbered as in the fixture comment, so every inning
    // index from 0 to 4 that the tests read has lineups, all copied from the start.
    void SetUp() override
    {
        for (int n = 2; n <= 5; ++n)
            CopyInningLineups(game, n);
    }

    // inning is the 0-based index into game.innings, and substitutions stamp it plus one. For
    // example, playAt(2, true, 2) yields an entry stamped inning 3, top 1, at-bat 2.
    void playAt(int inning, bool top, int atBat)
    {
        game.currentInning = inning;
        game.topHalf = top ? 1 : 0;
        game.currentAtBat = atBat;
    }

    // The visitors bat in the top half and field in the bottom half, so their two lineups for an
    // inning live in different halves.
    const std::vector<PLAYER>& visitorsBatting(int inning) const { return game.innings[inning].top.battingLineup; }
    const std::vector<PLAYER>& visitorsFielding(int inning) const { return game.innings[inning].bottom.fieldingLineup; }
};

// A team edited while its game is scored: a renamed player is renamed in every lineup and in the working at-bat;
// a player whose identity did not change is left alone, and the edited team replaces the game's copy.
TEST_F(Substitutions, TeamEditedDuringTheGameCarriesRenamesThroughIt)
{
    AT_BAT working = testing::atBatFor(game.visitors.players[0]);
    Team edited = game.visitors;
    setText(edited.players[0].name, "V1 Renamed");
    edited.players[0].uniform = 77;
    setText(edited.coach, "New Coach");
    ReplaceTeamDuringGame(game, false, edited, working);
    EXPECT_EQ(textOf(working.batter.name), "V1 Renamed");
    EXPECT_EQ(cp(working.batter.uniform), 77);
    for (int inning = 0; inning < 5; ++inning) {
        EXPECT_TRUE(isActive(visitorsBatting(inning), "V1 Renamed")) << inning;
        // The old name is gone entirely, so the edit renames the entry in place instead of adding
        // a new one.
        EXPECT_EQ(find(visitorsBatting(inning), "V1"), nullptr) << inning;
        EXPECT_TRUE(isActive(visitorsBatting(inning), "V2")) << inning;
    }
    EXPECT_EQ(textOf(game.visitors.coach), "New Coach");
    // Only the visitors were passed (false), so the home roster keeps its names.
    EXPECT_EQ(textOf(game.home.players[0].name), "H1");
}

TEST_F(Substitutions, PinchHitterTakesTheSpotFromHisInningOn)
{
    playAt(2, true, 2);
    // The stamp is taken from playAt(2, true, 2), giving inning 3 (index 2 plus one), top half,
    // at-bat 2. The active holder of spot 5, V5, becomes the replaced player.
    const Substitution sub = SubstituteAtSpot(game, false, 5, makePlayer("PH", 0, pos::PinchHitter));
    EXPECT_EQ(cp(sub.entry.battingOrder), 5);
    EXPECT_EQ(cp(sub.entry.enteredInning), 3);
    EXPECT_EQ(cp(sub.entry.enteredAtBat), 2);
    EXPECT_EQ(cp(sub.entry.enteredTop), 1);
    ASSERT_TRUE(sub.replaced.has_value());
    EXPECT_EQ(nameOf(*sub.replaced), "V5");

    for (int inning = 0; inning < 5; ++inning) {
        SCOPED_TRACE(inning);
        // Indexes 2 to 4 are at or after the entry, so they switch to PH; indexes 0 and 1 keep V5
        // active.
        const bool changed = inning >= 2;
        EXPECT_EQ(isActive(visitorsBatting(inning), "V5"), !changed);
        EXPECT_EQ(isActive(visitorsFielding(inning), "V5"), !changed);
        EXPECT_EQ(isActive(visitorsBatting(inning), "PH"), changed);
        EXPECT_EQ(isActive(visitorsFielding(inning), "PH"), changed);
    }
    // Sorted: the starter, then his replacement at spot 5; in the field the pinch hitter sorts by his position.
    const auto& batting = visitorsBatting(2);
    // Nine starters plus PH: V5 stays in the lineup as an inactive entry, and PH sorts right after
    // him at spot 5.
    ASSERT_EQ(batting.size(), 10u);
    EXPECT_EQ(nameOf(batting[4]), "V5");
    EXPECT_EQ(nameOf(batting[5]), "PH");
    EXPECT_EQ(nameOf(batting[6]), "V6");
    // PinchHitter sorts after every regular position, so PH comes last in the field while the
    // pitcher heads the list.
    EXPECT_EQ(nameOf(visitorsFielding(2).back()), "PH");
    EXPECT_EQ(cp(visitorsFielding(2).front().position), pos::Pitcher);
    EXPECT_TRUE(game.innings[2].bottom.battingLineup.size() == 9u) << "the home team's lineups are untouched";
}

TEST_F(Substitutions, HomeSubstituteWhileFieldingIsActiveInBothHalvesOfTheInning)
{
    // The home team fields in the top half, so a change made there also holds when it bats in the
    // bottom of the same inning, but not in inning 0.
    playAt(1, true, 3);
    SubstituteAtSpot(game, true, 4, makePlayer("HSub", 0, pos::Second));
    EXPECT_TRUE(isActive(game.innings[1].top.fieldingLineup, "HSub"));
    EXPECT_TRUE(isActive(game.innings[1].bottom.battingLineup, "HSub"));
    EXPECT_FALSE(isActive(game.innings[1].bottom.battingLineup, "H4"));
    EXPECT_TRUE(isActive(game.innings[0].bottom.battingLineup, "H4"));
}

TEST_F(Substitutions, AnEarlierChangeDoesNotOverrideALaterOne)
{
    playAt(3, true, 0);
    SubstituteAtSpot(game, false, 2, makePlayer("Later", 0, pos::Second));
    playAt(1, false, 1);
    // This change is made second but stamped earlier. It fills indexes 1 and 2 and stops where the
    // later entry at index 3 takes over.
    SubstituteAtSpot(game, false, 2, makePlayer("Earlier", 0, pos::Second));
    EXPECT_TRUE(isActive(visitorsBatting(1), "Earlier"));
    EXPECT_TRUE(isActive(visitorsBatting(2), "Earlier"));
    EXPECT_TRUE(isActive(visitorsBatting(3), "Later"));
    ASSERT_NE(find(visitorsBatting(3), "Earlier"), nullptr) << "kept, inactive, for the spot's history";
    EXPECT_FALSE(isActive(visitorsBatting(3), "Earlier"));
    EXPECT_TRUE(isActive(visitorsBatting(4), "Later"));
}

TEST_F(Substitutions, WithinOneInningTopComesBeforeBottom)
{
    // A visitor brought in while fielding in the bottom of the 2nd, then another in the top of the 2nd.
    playAt(1, false, 0);
    SubstituteAtSpot(game, false, 3, makePlayer("Bottom", 0, pos::Third));
    playAt(1, true, 4);
    // Entered after "Bottom" in call order, but top comes before bottom by stamp, so "Bottom"
    // stays the active holder of spot 3.
    SubstituteAtSpot(game, false, 3, makePlayer("Top", 0, pos::Third));
    const auto& batting = visitorsBatting(1);
    EXPECT_TRUE(isActive(batting, "Bottom"));
    EXPECT_FALSE(isActive(batting, "Top"));
    // Spots 1 and 2 each hold one entry, so indexes 2 to 4 are spot 3's entries, in the order of
    // their stamps.
    const std::vector<std::string> spot3 = {nameOf(batting[2]), nameOf(batting[3]), nameOf(batting[4])};
    EXPECT_EQ(spot3, (std::vector<std::string>{"V3", "Top", "Bottom"}));
}

TEST_F(Substitutions, NoActiveHolderMeansNothingIsAdded)
{
    playAt(0, true, 0);
    // Spot 15 has no active holder, so nothing is replaced and the lineup stays at nine.
    const Substitution sub = SubstituteAtSpot(game, false, 15, makePlayer("Nobody"));
    EXPECT_FALSE(sub.replaced.has_value());
    EXPECT_EQ(find(visitorsBatting(0), "Nobody"), nullptr);
    EXPECT_EQ(visitorsBatting(0).size(), 9u);
}

TEST_F(Substitutions, ReliefPitcherOutsideTheBattingOrderIsAppendedToTheFieldingLineups)
{
    playAt(2, false, 1);
    // The pitcher V9 is replaced by position rather than by spot. Relief is appended only to the
    // fielding lineups of indexes 2 to 4, and never to the batting order.
    const Substitution sub = SubstituteFielder(game, false, pos::Pitcher, makePlayer("Relief", 0, pos::Pitcher));
    ASSERT_TRUE(sub.replaced.has_value());
    EXPECT_EQ(nameOf(*sub.replaced), "V9");
    for (int inning = 2; inning < 5; ++inning) {
        EXPECT_EQ(nameOf(visitorsFielding(inning).back()), "Relief");
        EXPECT_FALSE(isActive(visitorsFielding(inning), "V9"));
        EXPECT_EQ(nameOf(FielderAtPosition(game.innings[inning].bottom, pos::Pitcher)), "Relief");
    }
    EXPECT_EQ(find(visitorsBatting(2), "Relief"), nullptr);
    EXPECT_EQ(nameOf(FielderAtPosition(game.innings[1].bottom, pos::Pitcher)), "V9");
}

TEST_F(Substitutions, WorkingAtBatTakesPinchHitterOrPinchRunner)
{
    playAt(2, true, 4);
    // The last argument picks the batting spot, as the asserts show: 5 gives V5 at the plate, and
    // 6 gives V6.
    AT_BAT atPlate = FetchAtBat(game, 2, true, 4, 5);
    AT_BAT onFirst = onBaseAt(visitorsBatting(2)[4], 1);
    AT_BAT scored = testing::scoredAt(visitorsBatting(2)[4]);
    AT_BAT otherSpot = FetchAtBat(game, 2, true, 4, 6);
    const Substitution sub = SubstituteAtSpot(game, false, 5, makePlayer("Sub", 0, pos::PinchHitter));
    for (AT_BAT* ab : {&atPlate, &onFirst, &scored, &otherSpot})
        UpdateWorkingAtBat(game, false, sub, *ab, &prompter);
    EXPECT_EQ(nameOf(atPlate.batter), "Sub");
    EXPECT_EQ(nameOf(atPlate.runner), "Sub");
    // Once the at-bat is past the plate, the batter is already recorded and stays V5. Only the
    // runner on base is replaced.
    EXPECT_EQ(nameOf(onFirst.batter), "V5");
    EXPECT_EQ(nameOf(onFirst.runner), "Sub");
    // A runner who has already scored is left as he was.
    EXPECT_EQ(nameOf(scored.runner), "V5");
    EXPECT_EQ(nameOf(otherSpot.batter), "V6");
    EXPECT_TRUE(prompter.events().empty());
}

TEST_F(Substitutions, WorkingAtBatTakesTheNewPitcherOfTheFieldingTeam)
{
    playAt(2, true, 0);
    AT_BAT fresh = FetchAtBat(game, 2, true, 0, 1);
    AT_BAT started = fresh;
    addAction(started, action::Ball);
    AT_BAT out = outAt(visitorsBatting(2)[0]);
    // The home team fields in the top half, so its new pitcher reaches the visitors' at-bats in
    // progress.
    const Substitution sub = SubstituteAtSpot(game, true, 9, makePlayer("HRelief", 0, pos::Pitcher));
    for (AT_BAT* ab : {&fresh, &started, &out})
        UpdateWorkingAtBat(game, true, sub, *ab, &prompter);
    EXPECT_EQ(nameOf(fresh.pitchers[0].pitcher), "HRelief");
    // An at-bat that already has a pitch keeps H9 in the first slot and records his last action
    // index as 0. HRelief takes the next slot.
    EXPECT_EQ(nameOf(started.pitchers[0].pitcher), "H9");
    EXPECT_EQ(cp(started.pitchers[0].lastAction), 0);
    EXPECT_EQ(nameOf(started.pitchers[1].pitcher), "HRelief");
    // A finished at-bat is left without a second pitcher.
    EXPECT_EQ(nameOf(out.pitchers[1].pitcher), "");
}

// A substitute undone at the at-bat he came in leaves the working at-bat; one from an earlier at-bat stays there.
TEST_F(Substitutions, UndoneSubstituteLeavesTheWorkingAtBatHeEnteredAt)
{
    playAt(2, true, 4);
    AT_BAT fresh = FetchAtBat(game, 2, true, 4, 5);
    AT_BAT started = fresh;
    addAction(started, action::Ball);
    AT_BAT atPlate = fresh;
    AT_BAT onFirst = onBaseAt(visitorsBatting(2)[4], 1);
    const Substitution relief = SubstituteAtSpot(game, true, 9, makePlayer("HRelief", 0, pos::Pitcher));
    const Substitution hitter = SubstituteAtSpot(game, false, 5, makePlayer("Sub", 0, pos::PinchHitter));
    for (AT_BAT* ab : {&fresh, &started})
        UpdateWorkingAtBat(game, true, relief, *ab, &prompter);
    for (AT_BAT* ab : {&atPlate, &onFirst})
        UpdateWorkingAtBat(game, false, hitter, *ab, &prompter);
    ASSERT_EQ(nameOf(fresh.pitchers[0].pitcher), "HRelief");
    ASSERT_EQ(nameOf(started.pitchers[1].pitcher), "HRelief");
    ASSERT_EQ(nameOf(atPlate.batter), "Sub");
    ASSERT_EQ(nameOf(onFirst.runner), "Sub");

    // The lineups are undone first, then each working at-bat, with each team's own entry.
    UndoSubstitution(game, true, relief.entry);
    UndoSubstitution(game, false, hitter.entry);
    for (AT_BAT* ab : {&fresh, &started})
        UndoSubstitutionInAtBat(game, true, relief.entry, *ab);
    for (AT_BAT* ab : {&atPlate, &onFirst})
        UndoSubstitutionInAtBat(game, false, hitter.entry, *ab);
    EXPECT_EQ(nameOf(fresh.pitchers[0].pitcher), "H9");
    EXPECT_EQ(nameOf(started.pitchers[0].pitcher), "H9");
    // Undo clears the second pitcher slot and sets H9's last action back to -1, the value an
    // at-bat with no second pitcher holds.
    EXPECT_EQ(cp(started.pitchers[0].lastAction), -1);
    EXPECT_EQ(nameOf(started.pitchers[1].pitcher), "");
    EXPECT_EQ(nameOf(atPlate.batter), "V5");
    EXPECT_EQ(nameOf(atPlate.runner), "V5");
    EXPECT_EQ(nameOf(onFirst.batter), "V5");
    EXPECT_EQ(nameOf(onFirst.runner), "V5");

    // Made at an earlier at-bat: what was played stays.
    const Substitution earlier = SubstituteAtSpot(game, true, 9, makePlayer("HRelief", 0, pos::Pitcher));
    AT_BAT later = FetchAtBat(game, 2, true, 4, 5);
    UpdateWorkingAtBat(game, true, earlier, later, &prompter);
    // The current at-bat moves past the one where "earlier" entered, so the undo keeps HRelief in
    // the at-bat already under way.
    playAt(2, true, 5);
    UndoSubstitution(game, true, earlier.entry);
    UndoSubstitutionInAtBat(game, true, earlier.entry, later);
    EXPECT_EQ(nameOf(later.pitchers[0].pitcher), "HRelief");
}

TEST(PlayerAtPositionAt, FielderWhoHeldThePositionAtAMoment)
{
    HALF_INNING half;
    // Three catchers with different stamps and a pitcher. The query asks who held a position at a
    // given inning and at-bat.
    half.fieldingLineup = {stamped(makePlayer("OldC", 2, pos::Catcher), 0, 0, true, false),
                           stamped(makePlayer("MidC", 2, pos::Catcher), 2, 1, true, false),
                           stamped(makePlayer("NewC", 2, pos::Catcher), 3, 2, true, true),
                           stamped(makePlayer("Ace", 9, pos::Pitcher), 0, 0, true, true)};
    // Each query returns the catcher with the latest stamp that is not after the moment asked for.
    // (3, 1) falls between MidC's stamp (2, 1) and NewC's (3, 2); (2, 0) falls before MidC; (9, 9)
    // is after all of them.
    EXPECT_EQ(nameOf(PlayerAtPositionAt(half, pos::Catcher, 3, 2)), "NewC");
    EXPECT_EQ(nameOf(PlayerAtPositionAt(half, pos::Catcher, 3, 1)), "MidC");
    EXPECT_EQ(nameOf(PlayerAtPositionAt(half, pos::Catcher, 2, 0)), "OldC");
    EXPECT_EQ(nameOf(PlayerAtPositionAt(half, pos::Catcher, 9, 9)), "NewC");
    // No one holds short stop, so a player with an empty name comes back.
    EXPECT_EQ(nameOf(PlayerAtPositionAt(half, pos::ShortStop, 9, 9)), "");
}

TEST_F(Substitutions, UndoingAPinchRunnerRestoresTheReplacedPlayer)
{
    playAt(2, true, 3);
    const Substitution sub = SubstituteAtSpot(game, false, 4, makePlayer("PR", 0, pos::PinchRunner));
    const auto before1 = visitorsBatting(1);
    UndoSubstitution(game, false, sub.entry);
    for (int inning = 0; inning < 5; ++inning) {
        SCOPED_TRACE(inning);
        EXPECT_TRUE(isActive(visitorsBatting(inning), "V4"));
        // Undoing removes the pinch runner outright, not just makes him inactive, so every lineup
        // is back to nine.
        EXPECT_EQ(find(visitorsBatting(inning), "PR"), nullptr);
        EXPECT_EQ(find(visitorsFielding(inning), "PR"), nullptr);
        EXPECT_EQ(visitorsBatting(inning).size(), 9u);
        EXPECT_TRUE(isActive(visitorsFielding(inning), "V4")) << "he takes his place in the field back too";
        EXPECT_EQ(nameOf(FielderAtPosition(game.innings[inning].bottom, pos::ShortStop)), "V4");
    }
    // A later substitution at his spot reaches the field again.
    playAt(3, true, 0);
    // After the undo, V4 is the active holder again, so a new entry at spot 4 replaces him in the
    // field as well.
    SubstituteAtSpot(game, false, 4, makePlayer("NewSS", 0, pos::ShortStop));
    EXPECT_TRUE(isActive(visitorsFielding(3), "NewSS"));
}

TEST_F(Substitutions, UndoingAPositionChangeGivesThePlayerHisOldPlaceBack)
{
    // The visitors' short stop V4 becomes the pitcher in the 3rd; V9 goes to the bench at his spot.
    playAt(2, false, 0);
    PLAYER moved = game.visitors.players[3];
    ASSERT_EQ(cp(moved.position), pos::ShortStop);
    moved.position = pos::Pitcher;
    // Reusing V4's roster record with a new position stamps a second entry for the same player at
    // spot 4, in the bottom of inning 3.
    SubstituteAtSpot(game, false, 4, moved);
    PLAYER benched = game.visitors.players[8];
    benched.position = pos::Bench;
    const Substitution sub9 = SubstituteAtSpot(game, false, 9, benched);
    EXPECT_EQ(nameOf(FielderAtPosition(game.innings[2].bottom, pos::Pitcher)), "V4");

    // Offered: entries that share their position with a neighbour; the bench move stands alone at Bench.
    const std::vector<PLAYER> offered = UndoSubstitutionCandidates(game, false);
    // Only V4's move is offered: the benched V9 entry has no neighbour sharing the Bench position.
    ASSERT_EQ(offered.size(), 1u);
    // The padded name, spot 4, the position name and B-3 (bottom of inning 3, as stamped by
    // playAt(2, false, 0)).
    EXPECT_EQ(undoSubstitutionLine(offered[0]), "V4                         4 Pitcher      B-3");

    // Both entries are undone so that V9 and V4 each get their old place back in every inning from
    // index 2.
    UndoSubstitution(game, false, sub9.entry);
    UndoSubstitution(game, false, offered[0]);
    for (int inning = 2; inning < 5; ++inning) {
        SCOPED_TRACE(inning);
        EXPECT_EQ(nameOf(FielderAtPosition(game.innings[inning].bottom, pos::Pitcher)), "V9");
        EXPECT_EQ(nameOf(FielderAtPosition(game.innings[inning].bottom, pos::ShortStop)), "V4");
        EXPECT_EQ(visitorsFielding(inning).size(), 9u);
        EXPECT_TRUE(isActive(visitorsBatting(inning), "V4"));
        EXPECT_TRUE(isActive(visitorsBatting(inning), "V9"));
    }
    EXPECT_TRUE(UndoSubstitutionCandidates(game, false).empty());
}

TEST(UndoSubstitutionLine, DesignatedHitterIsWrittenDH)
{
    PLAYER dh = stamped(makePlayer("Slugger", 4, pos::DesignatedHitter), 7, 0, false, true);
    // The DesignatedHitter position prints as DH, and an entry stamped inning 7, not top, prints
    // as B-7.
    EXPECT_EQ(undoSubstitutionLine(dh), "Slugger                    4 DH           B-7");
}

TEST_F(Substitutions, ChangePlayerIdentityRenamesEverywhereButKeepsPlays)
{
    PLAYER oldV3 = game.visitors.players[2];
    PLAYER newV3 = oldV3;
    setText(newV3.name, "Renamed");
    newV3.uniform = 77;
    newV3.batsRight = 0;

    // V3 batted in the top of the 1st and fielded in the bottom of the 1st.
    game.innings[0].top.atBats.push_back(outAt(visitorsBatting(0)[2]));
    AT_BAT fielded = outAt(game.innings[0].bottom.battingLineup[0]);
    fielded.outFielderCount = 1;
    fielded.outFielders[0].position = pos::ShortStop;
    setText(fielded.outFielders[0].name, "V3");
    setText(fielded.errorFielders[2].name, "V3");
    // outPitcher is compared only as a pitcher. V3 is not one, so this name stays untouched.
    setText(fielded.outPitcher.name, "V3"); // V3 is no pitcher: left alone
    game.innings[0].bottom.atBats.push_back(fielded);

    ChangePlayerIdentity(game, false, oldV3, newV3);
    for (int inning = 0; inning < 5; ++inning) {
        ASSERT_NE(find(visitorsBatting(inning), "Renamed"), nullptr);
        // The whole identity is carried over, so uniform and batting side change along with the
        // name.
        EXPECT_EQ(cp(find(visitorsBatting(inning), "Renamed")->uniform), 77);
        EXPECT_EQ(cp(find(visitorsBatting(inning), "Renamed")->batsRight), 0);
        // The old name is also gone from every fielding lineup.
        EXPECT_EQ(find(visitorsFielding(inning), "V3"), nullptr);
    }
    const AT_BAT& batted = game.innings[0].top.atBats[0];
    EXPECT_EQ(nameOf(batted.batter), "Renamed");
    EXPECT_EQ(nameOf(batted.runner), "Renamed");
    // The recorded batter keeps the position he had when he batted.
    EXPECT_EQ(cp(batted.batter.position), cp(oldV3.position));
    const AT_BAT& play = game.innings[0].bottom.atBats[0];
    EXPECT_EQ(textOf(play.outFielders[0].name), "Renamed");
    // A fielder credited in a play keeps his position; only his name changes.
    EXPECT_EQ(cp(play.outFielders[0].position), pos::ShortStop);
    EXPECT_EQ(textOf(play.errorFielders[2].name), "Renamed");
    EXPECT_EQ(nameOf(play.outPitcher), "V3");
    // The home batter of that play is not the player being changed, so he stays.
    EXPECT_EQ(nameOf(play.batter), "H1");
}

TEST(ChangePlayerIdentity, WorkingAtBatAsBatterAndFielder)
{
    PLAYER ace = makePlayer("Ace", 9, pos::Pitcher, true);
    PLAYER renamed = ace;
    setText(renamed.name, "Ace Jr");
    AT_BAT ab = testing::atBatFor(makePlayer("Hitter", 1, pos::LeftField, true));
    ab.pitchers[0].pitcher = ace;
    ab.outPitcher = ace;
    ChangePlayerIdentityInAtBat(ab, ace, renamed);
    EXPECT_EQ(nameOf(ab.pitchers[0].pitcher), "Ace Jr");
    EXPECT_EQ(nameOf(ab.outPitcher), "Ace Jr");
    EXPECT_EQ(nameOf(ab.batter), "Hitter");

    // An empty old name matches nothing, not every unused entry.
    ChangePlayerIdentityInAtBat(ab, makePlayer(""), renamed);
    // The empty slot stays empty instead of being renamed.
    EXPECT_EQ(textOf(ab.outFielders[0].name), "");
}

TEST(LineupChoiceText, ListedAndReadBack)
{
    PLAYER p = makePlayer("Lee", 0);
    p.uniform = 7;
    // The uniform is right-aligned to two characters, followed by " - " and the name; true adds a
    // trailing "*".
    EXPECT_EQ(lineupChoiceText(p, false), " 7 - Lee");
    EXPECT_EQ(lineupChoiceText(p, true), " 7 - Lee*");
    p.uniform = -1;
    // A uniform of -1 is written "00", which keeps it apart from 0, written " 0".
    EXPECT_EQ(lineupChoiceText(p, true), "00 - Lee*");
    p.uniform = 0;
    EXPECT_EQ(lineupChoiceText(p, false), " 0 - Lee");

    struct Case
    {
        const char* text;
        int32_t uniform;
        const char* name;
    };
    for (const Case& c : {Case{" 7 - Lee*", 7, "Lee"}, Case{"00 - Lee", -1, "Lee"},
                          Case{"42 - Van Dyke", 42, "Van Dyke"}, Case{" 0 - Lee", 0, "Lee"}}) {
        // Starts at 99 so a parse that skipped setting the uniform would show.
        int32_t uniform = 99;
        std::string name;
        // Parsing reverses the listing. "00" gives -1, the trailing "*" is dropped, and a name
        // with spaces is kept whole.
        ASSERT_TRUE(parseLineupChoice(c.text, uniform, name)) << c.text;
        EXPECT_EQ(uniform, c.uniform);
        EXPECT_EQ(name, c.name);
    }
    int32_t uniform = 0;
    std::string name;
    // Empty text or a uniform that is not digits is rejected.
    EXPECT_FALSE(parseLineupChoice("", uniform, name));
    EXPECT_FALSE(parseLineupChoice("ab - X", uniform, name));
}

class LineupChanges : public Substitutions
{
protected:
    std::vector<LineupChangeRow> visitorRows, homeRows;

    // Both teams' rows are built at inning index 1, top, at-bat 2, which is the moment every
    // LineupChanges test works from.
    void SetUp() override
    {
        Substitutions::SetUp();
        playAt(1, true, 2);
        visitorRows = LineupChangeRows(game, false);
        homeRows = LineupChangeRows(game, true);
    }

    void choose(std::vector<LineupChangeRow>& rows, int row, const std::string& name, int position)
    {
        // Home is chosen only when the very homeRows vector is passed; any other vector, including
        // a copy, falls back to the visitors' roster.
        const Team& team = &rows == &homeRows ? game.home : game.visitors;
        PLAYER p;
        // The name must exactly match a roster entry, or the test fails here.
        ASSERT_TRUE(FindRosterPlayer(team, name, p)) << name;
        rows[row].chosen = p;
        rows[row].chosenPosition = position;
    }
};

TEST_F(LineupChanges, RowsShowTheCurrentHoldersAndFieldersWithoutASpot)
{
    // One row per batting spot; row 3 is spot 4, held by V4, and his position is preset as the
    // choice.
    ASSERT_EQ(visitorRows.size(), 9u);
    EXPECT_EQ(visitorRows[3].spot, 4);
    EXPECT_EQ(nameOf(*visitorRows[3].holder), "V4");
    EXPECT_EQ(visitorRows[3].chosenPosition, cp(visitorRows[3].holder->position));
    EXPECT_FALSE(isFieldingInCurrentInning(game, false, "VBench"));
    EXPECT_TRUE(isFieldingInCurrentInning(game, false, "V4"));

    game.home.usesDH = 1;
    game.home.dhBatsFor = makePlayer("HAce", 0, pos::Pitcher);
    game.home.players[8].position = pos::DesignatedHitter;
    // The home roster changed, so these innings' lineups are copied again before reading the rows.
    CopyInningLineups(game, 1);
    CopyInningLineups(game, 2);
    const auto rows = LineupChangeRows(game, true);
    // With a designated hitter, a tenth row with spot 0 holds the player he bats for.
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[9].spot, 0);
    EXPECT_EQ(nameOf(*rows[9].holder), "HAce");

    auto& lineup = game.innings[1].top.battingLineup;
    lineup[1].active = 0;
    const auto missing = LineupChangeRows(game, false);
    // A spot with no active entry gives a row with neither a holder nor a choice.
    EXPECT_FALSE(missing[1].holder.has_value());
    EXPECT_FALSE(missing[1].chosen.has_value());
}

TEST_F(LineupChanges, ValidationOfTheRows)
{
    struct Case
    {
        const char* what;
        int row;
        const char* player;
        int position;
        int row2;
        const char* player2;
        int position2;
        const char* message; // nullptr: accepted
    };
    // Cases: the same player in two rows, or the same position twice, is an error. Two pinch
    // runners are accepted, while a repeated extra fielder position such as 22 is not. A lineup
    // with no pitcher is rejected, but a pinch hitter in the pitcher's row is accepted. V5 as
    // designated hitter while also fielding at spot 5 is accepted.
    const Case cases[] = {
        {"same player twice", 0, "V5", pos::PinchHitter, -1, "", 0, "Error, V5 is now in the lineup 2 times"},
        {"designated hitter and fielder", 0, "V5", pos::DesignatedHitter, -1, "", 0, nullptr},
        {"two short stops", 0, "VBench", pos::ShortStop, -1, "", 0, "Error, Short Stop is now selected 2 times"},
        {"two pinch runners", 0, "VBench", pos::PinchRunner, 1, "V2", pos::PinchRunner, nullptr},
        {"two extra fielders 9", 0, "VBench", 22, 1, "V2", 22, "Error, Extra Fielder 9 is now selected 2 times"},
        {"no pitcher", 8, "VBench", pos::Bench, -1, "", 0, "Error, you have not selected a pitcher"},
        {"pinch hitter for the pitcher", 8, "VBench", pos::PinchHitter, -1, "", 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh rows for each case, so choices from the last case do not carry over.
        auto rows = LineupChangeRows(game, false);
        visitorRows = rows;
        choose(visitorRows, c.row, c.player, c.position);
        if (c.row2 >= 0)
            choose(visitorRows, c.row2, c.player2, c.position2);
        const auto fault = CheckLineupChangeRows(game.visitors, visitorRows);
        if (!c.message) {
            EXPECT_FALSE(fault.has_value()) << fault->text;
            continue;
        }
        ASSERT_TRUE(fault.has_value());
        EXPECT_EQ(fault->text, c.message);
        EXPECT_EQ(fault->caption, "Visitors");
        EXPECT_EQ(fault->icon, Icon::Warning);
    }
}

TEST_F(LineupChanges, VisitorsAreValidatedFirstAfterAWarningSound)
{
    choose(homeRows, 0, "H5", pos::Second);
    choose(visitorRows, 0, "VBench", pos::ShortStop);
    // Arguments go home rows first, but visitors are checked first. Both are wrong here, yet only
    // one warning sound and one Visitors message come back.
    EXPECT_FALSE(ValidateLineupChanges(game, homeRows, visitorRows, &prompter));
    EXPECT_EQ(prompter.sounds(), std::vector<int>{sound::Warning});
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].caption, "Visitors");

    visitorRows = LineupChangeRows(game, false);
    prompter.clear();
    // With the visitors fixed, the home error is now reported.
    EXPECT_FALSE(ValidateLineupChanges(game, homeRows, visitorRows, &prompter));
    EXPECT_EQ(prompter.messages()[0].caption, "Home");

    homeRows = LineupChangeRows(game, true);
    EXPECT_TRUE(ValidateLineupChanges(game, homeRows, visitorRows, &prompter));
}

TEST_F(LineupChanges, ApplyingChangedRowsSubstitutesAndUpdatesTheWorkingAtBat)
{
    AT_BAT working = FetchAtBat(game, 1, true, 2, 3);
    ASSERT_EQ(nameOf(working.batter), "V3");
    choose(visitorRows, 2, "VBench", pos::PinchHitter);
    // Only positions change in these rows, so V6 and V8 stay at their spots and swap into new
    // places in the field.
    visitorRows[5].chosenPosition = pos::Catcher;    // V6 moves to catcher
    visitorRows[7].chosenPosition = pos::ShortField; // and the catcher V8 to short field
    ApplyLineupChanges(game, homeRows, visitorRows, &working, &prompter);

    EXPECT_EQ(nameOf(working.batter), "VBench");
    EXPECT_EQ(cp(working.batter.position), pos::PinchHitter);
    EXPECT_TRUE(isActive(visitorsBatting(1), "VBench"));
    EXPECT_FALSE(isActive(visitorsBatting(1), "V3"));
    EXPECT_EQ(nameOf(FielderAtPosition(game.innings[1].bottom, pos::Catcher)), "V6");
    EXPECT_EQ(nameOf(FielderAtPosition(game.innings[1].bottom, pos::ShortField)), "V8");
    // V6's earlier entry at center field is still the one found there, since no one new was placed
    // at that position.
    EXPECT_EQ(nameOf(FielderAtPosition(game.innings[1].bottom, pos::CenterField)), "V6")
        << "only the old entry remains";
    // The change is stamped at inning index 1, so inning 0 keeps nine entries.
    EXPECT_EQ(visitorsBatting(0).size(), 9u);
    EXPECT_EQ(game.innings[1].bottom.battingLineup.size(), 9u) << "unchanged home rows substitute nothing";
}

} // namespace
} // namespace tallyvane
