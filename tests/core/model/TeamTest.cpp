/*
 * Checks roster upkeep on a Team whose players and personalInfo vectors run in parallel, index by
 * index. AddRosterPlayer and RemoveRosterPlayer must keep the two aligned, and the helpers here
 * check this on every read. FindRosterPlayer takes the first exact, case-sensitive match.
 * compareRosterText orders text case-insensitively, with case only breaking ties. SortRoster
 * reorders both vectors together by a column (0 for name, 2 for birthday, 4 for city, and 9, 99 or
 * -1 for uniform in these tests), with a flag that reverses the order.
 */
#include "model/Team.h"

#include "ModelBuilders.h"

#include <gtest/gtest.h>

#include <vector>

namespace tallyvane {
namespace {

using testing::cp;
using testing::makePlayer;
using testing::nameOf;

// Each player's address record carries his name in the phone field, so a test sees that records move together.
Team rosterOf(const std::vector<std::string>& names)
{
    // Each phone field is set to the player's name, so namesOf can catch a record that has moved
    // apart from its player.
    Team team;
    for (const auto& name : names) {
        PERSONAL_INFO info;
        setText(info.phone, name);
        AddRosterPlayer(team, makePlayer(name), info);
    }
    return team;
}

std::vector<std::string> namesOf(const Team& team)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < team.players.size(); ++i) {
        out.push_back(nameOf(team.players[i]));
        // Checks alignment at every index, so each roster read in these tests also checks that the
        // arrays stay parallel.
        EXPECT_EQ(textOf(team.personalInfo[i].phone), out.back()) << "address record parted from its player";
    }
    return out;
}

TEST(Roster, AddAndRemoveKeepPlayersWithTheirAddressRecords)
{
    Team team = rosterOf({"Ann", "Bea", "Cy"});
    EXPECT_EQ(namesOf(team), (std::vector<std::string>{"Ann", "Bea", "Cy"}));

    EXPECT_TRUE(RemoveRosterPlayer(team, 1));
    EXPECT_EQ(namesOf(team), (std::vector<std::string>{"Ann", "Cy"}));

    // Index 2 is past the end of a two-player roster, so nothing is removed and false comes back.
    EXPECT_FALSE(RemoveRosterPlayer(team, 2));
    EXPECT_EQ(namesOf(team), (std::vector<std::string>{"Ann", "Cy"}));

    EXPECT_TRUE(RemoveRosterPlayer(team, 0));
    EXPECT_TRUE(RemoveRosterPlayer(team, 0));
    EXPECT_TRUE(team.players.empty());
    EXPECT_TRUE(team.personalInfo.empty());
    // Removing from an empty roster fails rather than touching either vector.
    EXPECT_FALSE(RemoveRosterPlayer(team, 0));
}

TEST(Roster, AddingToARosterWithoutAddressRecordsKeepsTheArraysParallel)
{
    Team team;
    team.players.push_back(makePlayer("FromGame"));
    // The roster had a player but no address records, so one default record is added for him
    // before the new one.
    AddRosterPlayer(team, makePlayer("New"), newPersonalInfo(2024, 5, 6));
    ASSERT_EQ(team.personalInfo.size(), 2u);
    EXPECT_EQ(cp(team.personalInfo[1].birthYear), 2024);
    // The padded record for the existing player is default, with birth year 0.
    EXPECT_EQ(cp(team.personalInfo[0].birthYear), 0);
}

TEST(Roster, FindRosterPlayerMatchesTheWholeNameExactly)
{
    Team team = rosterOf({"Smith", "Smithers", "Smith"});
    team.players[2].uniform = 42;
    PLAYER found;
    ASSERT_TRUE(FindRosterPlayer(team, "Smith", found));
    // players[2] was given uniform 42, so matching players[0]'s uniform proves the first of the
    // two "Smith" entries was returned.
    EXPECT_EQ(cp(found.uniform), cp(team.players[0].uniform));
    EXPECT_FALSE(FindRosterPlayer(team, "smith", found));
    EXPECT_FALSE(FindRosterPlayer(team, "Smit", found));
}

TEST(Roster, TextOrderIsAlphabeticalWithCaseOnlyBreakingTies)
{
    EXPECT_LT(compareRosterText("apple", "Banana"), 0);
    EXPECT_GT(compareRosterText("Banana", "apple"), 0);
    EXPECT_LT(compareRosterText("Abc", "abd"), 0);
    // On a case-insensitive tie, lowercase sorts first.
    EXPECT_LT(compareRosterText("abc", "ABC"), 0);
    EXPECT_GT(compareRosterText("ABC", "abc"), 0);
    EXPECT_LT(compareRosterText("", "a"), 0);
    // "ab" is a prefix of "abc" once case is ignored, so the shorter text sorts first before case
    // is considered.
    EXPECT_LT(compareRosterText("Ab", "abc"), 0);
    EXPECT_LT(compareRosterText("9", "a"), 0);
    EXPECT_EQ(compareRosterText("Same", "Same"), 0);
}

TEST(Roster, SortByNameAscendingAndDescending)
{
    Team team = rosterOf({"bob", "Alice", "carl", "Bob"});
    SortRoster(team, 0, false);
    // "bob" comes before "Bob" by the lowercase-first tie rule; descending order reverses the
    // whole list, ties included.
    EXPECT_EQ(namesOf(team), (std::vector<std::string>{"Alice", "bob", "Bob", "carl"}));
    SortRoster(team, 0, true);
    EXPECT_EQ(namesOf(team), (std::vector<std::string>{"carl", "Bob", "bob", "Alice"}));
}

TEST(Roster, SortByUniformRunsTheOtherWayRound)
{
    Team team = rosterOf({"a", "b", "c", "d"});
    const int32_t uniforms[] = {7, -1, 12, 0};
    for (std::size_t i = 0; i < 4; ++i)
        team.players[i].uniform = uniforms[i];
    // Uniforms 7, -1, 12 and 0 without the flag give 12, 7, 0, -1, which is descending, the
    // reverse of the other columns.
    SortRoster(team, 99, false);
    EXPECT_EQ(namesOf(team), (std::vector<std::string>{"c", "a", "d", "b"}));
    SortRoster(team, -1, true);
    EXPECT_EQ(namesOf(team), (std::vector<std::string>{"b", "d", "a", "c"}));
}

TEST(Roster, SortIsASelectionSortWhereTheFirstOfEqualsWins)
{
    // Swapping the largest into first place moves "a" behind "b"; equals then keep their places. A stable sort
    // would give c, a, b; letting a later equal win would too.
    Team team = rosterOf({"a", "b", "c"});
    const int32_t uniforms[] = {1, 1, 2};
    for (std::size_t i = 0; i < 3; ++i)
        team.players[i].uniform = uniforms[i];
    SortRoster(team, 9, false);
    EXPECT_EQ(namesOf(team), (std::vector<std::string>{"c", "b", "a"}));

    Team byName = rosterOf({"Sam", "Al", "Sam", "Al"});
    byName.personalInfo[0].birthYear = 1;
    byName.personalInfo[2].birthYear = 3;
    byName.personalInfo[1].birthYear = 2;
    byName.personalInfo[3].birthYear = 4;
    SortRoster(byName, 0, true);
    // Sam(1), Al(2), Sam(3), Al(4): the first Sam stays put, Sam(3) swaps with Al(2), and the two
    // Als then keep their order. The years follow their players.
    ASSERT_EQ(namesOf(byName), (std::vector<std::string>{"Sam", "Sam", "Al", "Al"}));
    std::vector<int> years;
    for (const PERSONAL_INFO& info : byName.personalInfo)
        years.push_back(int{info.birthYear});
    EXPECT_EQ(years, (std::vector<int>{1, 3, 2, 4}));
}

TEST(Roster, SortByBirthdayComparesYearThenMonthThenDay)
{
    Team team = rosterOf({"late", "early", "mid", "midlater"});
    const int dates[][3] = {{2001, 1, 1}, {1999, 12, 31}, {2000, 6, 2}, {2000, 6, 10}};
    for (std::size_t i = 0; i < 4; ++i) {
        team.personalInfo[i].birthYear = dates[i][0];
        team.personalInfo[i].birthMonth = static_cast<uint8_t>(dates[i][1]);
        team.personalInfo[i].birthDay = static_cast<uint8_t>(dates[i][2]);
    }
    // Without the flag, birthdays sort earliest first, comparing month and day only when years
    // tie, as with 2000-06-02 and 2000-06-10.
    SortRoster(team, 2, false);
    EXPECT_EQ(namesOf(team), (std::vector<std::string>{"early", "mid", "midlater", "late"}));
}

TEST(Roster, SortByAnAddressColumnMovesThePlayers)
{
    Team team = rosterOf({"x", "y", "z"});
    setText(team.personalInfo[0].city, "Zurich");
    setText(team.personalInfo[1].city, "amsterdam");
    setText(team.personalInfo[2].city, "Berlin");
    SortRoster(team, 4, false);
    // Cities compare case-insensitively, and the players move with their records.
    EXPECT_EQ(namesOf(team), (std::vector<std::string>{"y", "z", "x"}));
    EXPECT_EQ(textOf(team.personalInfo[0].city), "amsterdam");
}

} // namespace
} // namespace tallyvane
