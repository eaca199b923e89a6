/*
 * Exercises the pitch list and the pitcher list of one at-bat. The tests expect AddPitch,
 * RemoveLastPitch and DeletePitch to keep the in-use pitches packed from slot 0. AddPitcherToAtBat
 * gives each relieved pitcher the at-bat's last action index at the moment of the change. A fourth
 * pitcher is refused and reported through the prompter.
 */
#include "model/Pitches.h"

#include "ModelBuilders.h"
#include "ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace tallyvane {
namespace {

using testing::addAction;
using testing::cp;
using testing::makePlayer;
using testing::nameOf;
using testing::sameBytes;

// The pitches differ only in x, so that value tells the slots apart.
PITCH pitchAt(int x)
{
    PITCH p;
    p.kind = kPitchKindOther;
    p.x = x;
    p.speed = 80.0f;
    return p;
}

// Reads slots 0 to PitchCount minus one, so the result shows whether the in-use pitches sit packed
// at the front.
std::vector<int> pitchXs(const AT_BAT& ab)
{
    std::vector<int> xs;
    for (int i = 0; i < PitchCount(ab); ++i)
        xs.push_back(cp(ab.pitches[i].x));
    return xs;
}

TEST(Pitches, AddUpToTwentyFiveAndRemoveFromTheEnd)
{
    AT_BAT ab = emptyAtBat();
    EXPECT_EQ(PitchCount(ab), 0);
    const AT_BAT before = ab;
    RemoveLastPitch(ab);
    EXPECT_TRUE(sameBytes(ab, before));

    for (int i = 0; i < kMaxPitches; ++i)
        ASSERT_TRUE(AddPitch(ab, pitchAt(i)));
    EXPECT_EQ(PitchCount(ab), 25);
    // A twenty-sixth pitch is refused, and the last slot keeps pitch 24.
    EXPECT_FALSE(AddPitch(ab, pitchAt(99)));
    EXPECT_EQ(cp(ab.pitches[24].x), 24);

    RemoveLastPitch(ab);
    EXPECT_EQ(PitchCount(ab), 24);
    // Removal clears only the in-use flag of the last slot, and the next AddPitch reuses that
    // slot.
    EXPECT_EQ(cp(ab.pitches[24].inUse), 0);
    EXPECT_EQ(cp(ab.pitches[23].inUse), 1);
    ASSERT_TRUE(AddPitch(ab, pitchAt(77)));
    EXPECT_EQ(cp(ab.pitches[24].x), 77);
}

TEST(Pitches, DeleteMovesLaterPitchesDown)
{
    AT_BAT ab = emptyAtBat();
    for (int x : {10, 20, 30, 40})
        AddPitch(ab, pitchAt(x));
    // Deleting index 1 of 10, 20, 30, 40 moves 30 and 40 down one slot and frees slot 3.
    EXPECT_TRUE(DeletePitch(ab, 1));
    EXPECT_EQ(pitchXs(ab), (std::vector<int>{10, 30, 40}));
    EXPECT_EQ(cp(ab.pitches[3].inUse), 0);
    EXPECT_FALSE(DeletePitch(ab, 3));
    EXPECT_FALSE(DeletePitch(ab, -1));
    EXPECT_FALSE(DeletePitch(ab, kMaxPitches));
    EXPECT_EQ(PitchCount(ab), 3);
}

TEST(Pitches, AddingToAListWithAGapNeverOverwritesAPitch)
{
    // This leaves slot 1 empty between two in-use pitches, a layout AddPitch never builds itself.
    AT_BAT ab = emptyAtBat();
    ab.pitches[0] = pitchAt(10);
    ab.pitches[0].inUse = 1;
    ab.pitches[2] = pitchAt(30);
    ab.pitches[2].inUse = 1;
    ASSERT_TRUE(AddPitch(ab, pitchAt(40)));
    // The first three slots read 10, 30, 40, so the gap is closed and pitch 30 is not written
    // over.
    EXPECT_EQ(pitchXs(ab), (std::vector<int>{10, 30, 40}));
}

class PitchingChange : public ::testing::Test
{
protected:
    AT_BAT ab = emptyAtBat();
    testing::ScriptedPrompter prompter;

    void SetUp() override { ab.pitchers[0].pitcher = makePlayer("Starter", 0, pos::Pitcher, true); }
};

TEST_F(PitchingChange, BeforeTheFirstPitchTheNewPitcherIsTheOnlyOne)
{
    ab.pitchers[1].pitcher = makePlayer("Stale", 0, pos::Pitcher, true);
    ab.pitchers[1].lastAction = 3;
    // With no action yet, the reliever replaces the starter in slot 0 and the stale slot 1 is
    // wiped.
    ASSERT_TRUE(AddPitcherToAtBat(ab, makePlayer("Relief", 0, pos::Pitcher, true), &prompter));
    EXPECT_EQ(nameOf(ab.pitchers[0].pitcher), "Relief");
    EXPECT_EQ(cp(ab.pitchers[0].lastAction), -1);
    EXPECT_EQ(nameOf(ab.pitchers[1].pitcher), "");
    EXPECT_EQ(cp(ab.pitchers[1].lastAction), -1);
    EXPECT_EQ(nameOf(ab.pitchers[2].pitcher), "");
}

TEST_F(PitchingChange, DuringTheAtBatEachPitcherKeepsHisLastAction)
{
    addAction(ab, action::Ball);
    addAction(ab, action::Ball);
    // The two balls take the at-bat's last action index from -1 to 1, and the starter keeps 1 as
    // his last.
    ASSERT_TRUE(AddPitcherToAtBat(ab, makePlayer("Second", 0, pos::Pitcher, true), &prompter));
    addAction(ab, action::Strike);
    ASSERT_TRUE(AddPitcherToAtBat(ab, makePlayer("Third", 0, pos::Pitcher, true), &prompter));
    EXPECT_EQ(nameOf(ab.pitchers[0].pitcher), "Starter");
    EXPECT_EQ(cp(ab.pitchers[0].lastAction), 1);
    EXPECT_EQ(nameOf(ab.pitchers[1].pitcher), "Second");
    EXPECT_EQ(cp(ab.pitchers[1].lastAction), 2);
    EXPECT_EQ(nameOf(ab.pitchers[2].pitcher), "Third");
    EXPECT_EQ(cp(ab.pitchers[2].lastAction), -1);
    EXPECT_TRUE(prompter.events().empty());

    const AT_BAT before = ab;
    // Only three pitchers fit. The fourth leaves every byte as it was and raises one warning sound
    // and one error message.
    EXPECT_FALSE(AddPitcherToAtBat(ab, makePlayer("Fourth", 0, pos::Pitcher, true), &prompter));
    EXPECT_TRUE(sameBytes(ab, before));
    EXPECT_EQ(prompter.sounds(), std::vector<int>{sound::Warning});
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].text, "Internal limit exceeded, more than 3 pitchers for this At Bat");
    EXPECT_EQ(prompter.messages()[0].caption, "Error");
}

TEST(LastPitchMemory, StartsAsAnOtherPitchAtEighty)
{
    const LastPitchMemory memory;
    EXPECT_EQ(memory.kind, kPitchKindOther);
    EXPECT_FLOAT_EQ(memory.speed, 80.0f);
    EXPECT_EQ(memory.x, 59);
    EXPECT_EQ(memory.y, 94);
}

} // namespace
} // namespace tallyvane
