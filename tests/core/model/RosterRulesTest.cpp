/*
 * Checks the roster and lineup rules behind the team editor: list texts, free and duplicated
 * batting spots, the designated hitter checks, and how typed fields become a PLAYER or change one.
 * A check returns a Message only when something is wrong. Names pass through the file text codec,
 * so names outside the single-byte code page still come back as typed.
 */
#include "model/RosterRules.h"
#include "model/TextCodec.h"
#include "model/Vocabulary.h"

#include "ModelBuilders.h"

#include <gtest/gtest.h>

namespace tallyvane {
namespace {

using testing::cp;
using testing::makePlayer;

// Builds players P1, P2 and so on, all catchers, each active exactly when his batting order is
// non-zero.
Team teamWithOrders(std::initializer_list<int> orders)
{
    Team team;
    int n = 0;
    for (int order : orders)
        AddRosterPlayer(team, makePlayer("P" + std::to_string(++n), order, pos::Catcher, order != 0),
                        newPersonalInfo(2000, 1, 1));
    return team;
}

TEST(RosterRules, ListEntriesMarkDesignatedHittersAndBenchPlayers)
{
    // A DH gets (dh) only while he holds a batting spot; a bench player, order 0, gets * unless
    // his position is DH.
    EXPECT_EQ(RosterListEntry(makePlayer("Ann", 3, pos::DesignatedHitter)), "Ann(dh)");
    EXPECT_EQ(RosterListEntry(makePlayer("Bo", 0, pos::Catcher)), "Bo*");
    EXPECT_EQ(RosterListEntry(makePlayer("Cy", 2, pos::Catcher)), "Cy");
    EXPECT_EQ(RosterListEntry(makePlayer("Di", 0, pos::DesignatedHitter)), "Di");
    // Lineup entries pad the batting order to two digits.
    EXPECT_EQ(LineupListEntry(makePlayer("Ann", 3)), "03, Ann");
    EXPECT_EQ(LineupListEntry(makePlayer("Ed", 12)), "12, Ed");
}

TEST(RosterRules, FirstFreeSpotIsTheSmallestUnheldNumber)
{
    // Order 0 is the bench and never counts as a held spot.
    EXPECT_EQ(FirstFreeBattingSpot(teamWithOrders({1, 2, 3, 4, 0})), 5);
    EXPECT_EQ(FirstFreeBattingSpot(teamWithOrders({2, 3})), 1);
    EXPECT_EQ(FirstFreeBattingSpot(teamWithOrders({1, 3})), 2);
    Team full;
    for (int i = 1; i <= kMaxBattingOrder; ++i)
        full.players.push_back(makePlayer("P", i));
    // With every spot up to kMaxBattingOrder held, the result is 0, meaning no spot is free.
    EXPECT_EQ(FirstFreeBattingSpot(full), 0);
}

TEST(RosterRules, DuplicateBattingOrderNamesTheFirstRepeatedSpot)
{
    const auto message = CheckDuplicateBattingOrders(teamWithOrders({1, 2, 2}));
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->text, "Can't save lineup.  2nd position in batting order is duplicated.");
    EXPECT_EQ(message->caption, "Duplicate Batting Orders Assigned");
    EXPECT_EQ(message->icon, Icon::Warning);
    // Several 0s are bench players, not a duplicate.
    EXPECT_FALSE(CheckDuplicateBattingOrders(teamWithOrders({1, 2, 3, 0, 0})).has_value());
    // With 3 and 1 both repeated, the lower spot, 1, is named even though 3 repeats first in the
    // list.
    EXPECT_EQ(CheckDuplicateBattingOrders(teamWithOrders({3, 1, 3, 1}))->text,
              "Can't save lineup.  1st position in batting order is duplicated.");
}

TEST(RosterRules, DesignatedHitterMustBeOnTheRoster)
{
    Team team = teamWithOrders({1, 2});
    team.usesDH = 1;
    team.designatedHitter = makePlayer("Nobody", 0, pos::DesignatedHitter);
    const auto message = CheckDesignatedHitter(team);
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->text, "DH not in Roster. Reselect DH or select No DH");
    EXPECT_EQ(message->caption, "Problem with DH");

    // Pointing at a player who is on the roster clears the check.
    team.designatedHitter = team.players[1];
    EXPECT_FALSE(CheckDesignatedHitter(team).has_value());

    team.usesDH = 0;
    team.dhBatsFor = team.players[0];
    // Dropping the DH clears both DH records and sets battersInLineup to 2, the two players who
    // hold spots.
    EXPECT_FALSE(FinishRoster(team).has_value());
    EXPECT_EQ(textOf(team.designatedHitter.name), "");
    EXPECT_EQ(textOf(team.dhBatsFor.name), "");
    EXPECT_EQ(cp(team.dhBatsFor.position), 0);
    EXPECT_EQ(cp(team.battersInLineup), 2);
}

TEST(RosterRules, NewEntriesFromTheFields)
{
    PlayerFields f;
    // An empty name makes no entry.
    EXPECT_FALSE(NewRosterEntry(f, false).has_value());
    f.name = "Ann";
    f.battingOrder = "4";
    f.batsRight = false;
    auto p = NewRosterEntry(f, false);
    ASSERT_TRUE(p.has_value());
    // An empty uniform box gives -1, which is shown as 00.
    EXPECT_EQ(cp(p->uniform), -1);
    EXPECT_EQ(uniformText(p->uniform), "00");
    // A position left at the PlayerFields default comes out as pitcher.
    EXPECT_EQ(cp(p->position), pos::Pitcher);
    EXPECT_EQ(cp(p->battingOrder), 4);
    EXPECT_EQ(p->active, 1);
    EXPECT_EQ(p->batsRight, 0);

    f.uniform = "17";
    f.position = pos::LeftField;
    // With the game flag set, the new entry goes to the bench and is inactive.
    p = NewRosterEntry(f, true);
    EXPECT_EQ(cp(p->uniform), 17);
    EXPECT_EQ(cp(p->position), pos::LeftField);
    EXPECT_EQ(cp(p->battingOrder), 0) << "players added during a game go to the bench";
    EXPECT_EQ(p->active, 0);
}

TEST(RosterRules, EditedEntriesKeepPositionAndOrderDuringAGame)
{
    PLAYER stored = makePlayer("Ann", 3, pos::Catcher);
    stored.uniform = -1;
    // The -1 list selection is used only when the batting order text is empty, as the later edit
    // shows.
    PlayerFields f{"Anna", pos::Third, "00", "5", -1, true, false};
    PLAYER edited = EditedRosterEntry(stored, f, false);
    EXPECT_EQ(textOf(edited.name), "Anna");
    EXPECT_EQ(cp(edited.uniform), -1) << "\"00\" stays -1";
    EXPECT_EQ(cp(edited.position), pos::Third);
    EXPECT_EQ(cp(edited.battingOrder), 5);
    EXPECT_EQ(edited.throwsRight, 0);
    EXPECT_TRUE(RosterEntryChanged(stored, edited));
    EXPECT_TRUE(RosterListChanged(stored, edited));

    // During a game, position and batting order stay as stored, whatever the fields say.
    edited = EditedRosterEntry(stored, f, true);
    EXPECT_EQ(cp(edited.position), pos::Catcher);
    EXPECT_EQ(cp(edited.battingOrder), 3);

    f.battingOrder.clear();
    f.battingOrderSelection = 7;
    EXPECT_EQ(cp(EditedRosterEntry(stored, f, false).battingOrder), 7) << "the list's choice when the edit is empty";
    f.uniform.clear();
    // Clearing the uniform box in an edit gives 0, while an empty box on a new entry gives -1.
    EXPECT_EQ(cp(EditedRosterEntry(stored, f, false).uniform), 0);
}

TEST(RosterRules, PositionBoxesFollowTheLineupAndTheDesignatedHittersStandIn)
{
    Team team;
    team.players = {makePlayer("A", 1, pos::Pitcher), makePlayer("B", 0, pos::Catcher)};
    EXPECT_TRUE(PositionFilled(team, pos::Pitcher));
    EXPECT_FALSE(PositionFilled(team, pos::Catcher)) << "a bench player fills no position";
    team.usesDH = 1;
    // With a DH in use, the position of the player he bats for counts as filled, even though that
    // player is on the bench.
    team.dhBatsFor = makePlayer("D", 0, pos::LeftField);
    EXPECT_TRUE(PositionFilled(team, pos::LeftField));
    EXPECT_EQ(SelfAtEntry(pos::LeftField), "Self at Left Field");
    // Position 0 has no name, so the entry ends in an ellipsis.
    EXPECT_EQ(SelfAtEntry(0), "Self at position ...");
}

// Only empty text or one or two ASCII digits pass. Signs, spaces, letters, three digits and digits
// from other scripts all fail.
TEST(RosterRules, UniformBoxTakesOnlyUpToTwoDigits)
{
    struct Case
    {
        const char* text;
        bool allowed;
    } cases[] = {{"", true},     {"0", true},   {"00", true},  {"7", true},   {"99", true}, {"100", false},
                 {"abc", false}, {"1a", false}, {"-1", false}, {" 7", false}, {"٣", false}};
    for (const auto& c : cases)
        EXPECT_EQ(UniformTextAllowed(c.text), c.allowed) << c.text;
}

TEST(RosterRules, SharedUniformNumberNamesBothPlayers)
{
    Team team;
    const struct
    {
        const char* name;
        int uniform;
    } roster[] = {{"Ann", 12}, {"Núñez", 7}, {"Cy", 12}, {"Di", -1}, {"Ed", -1}, {"Flo", 0}};
    for (const auto& r : roster) {
        PLAYER p = testing::makePlayer("x");
        setFieldUtf8(p.name, r.name);
        p.uniform = r.uniform;
        AddRosterPlayer(team, p, newPersonalInfo(2000, 1, 1));
    }
    // The player at the given index is named first and the other wearer second.
    const auto first = SharedUniformWarning(team, 0);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->text, "Ann and Cy both wear number 12.");
    EXPECT_EQ(first->icon, Icon::Warning);
    EXPECT_EQ(SharedUniformWarning(team, 2)->text, "Cy and Ann both wear number 12.");
    // Two players at -1 both show as 00, so they are warned about.
    EXPECT_EQ(SharedUniformWarning(team, 3)->text, "Di and Ed both wear number 00.");
    EXPECT_FALSE(SharedUniformWarning(team, 1).has_value()) << "7 is worn once";
    EXPECT_FALSE(SharedUniformWarning(team, 5).has_value()) << "0 is not 00";
    EXPECT_FALSE(SharedUniformWarning(team, 6).has_value()) << "no such player";
}

TEST(RosterRules, SavingATeamWithoutANameAsksFirst)
{
    // A name that is empty or only whitespace needs a yes or a no before saving.
    for (const char* name : {"", " ", "  \t"}) {
        Team team;
        setText(team.name, name);
        const auto question = TeamNameQuestion(team);
        ASSERT_TRUE(question.has_value()) << "'" << name << "'";
        EXPECT_EQ(question->buttons, Buttons::YesNo);
    }
    Team named;
    setFieldUtf8(named.name, "Club Atlético");
    // Non-ASCII letters still count as a real name.
    EXPECT_FALSE(TeamNameQuestion(named).has_value());
}

TEST(RosterRules, NamesGoThroughTheFileTextCodec)
{
    PlayerFields fields;
    fields.name = "Núñez";
    const auto entry = NewRosterEntry(fields, false);
    ASSERT_TRUE(entry.has_value());
    // Western names stay in the older program's Windows-1252 bytes; the lists show them as typed.
    EXPECT_EQ(std::string(textOf(entry->name)), "N\xfa\xf1"
                                                "ez");
    EXPECT_EQ(RosterListEntry(*entry), "Núñez*");
    // A Cyrillic name comes back unchanged from the stored field and in the lineup list.
    fields.name = "Иван Петров";
    const PLAYER edited = EditedRosterEntry(*entry, fields, false);
    EXPECT_EQ(fieldUtf8(edited.name), "Иван Петров");
    PLAYER batting = edited;
    batting.battingOrder = 4;
    EXPECT_EQ(LineupListEntry(batting), "04, Иван Петров");
}

} // namespace
} // namespace tallyvane
