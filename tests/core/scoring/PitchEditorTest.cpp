/*
 * Tests a pitch editor that works on one at-bat's array of pitch records, given the half inning's
 * batting lineup, a pitcher roster, a last-pitch memory and a scripted prompter. Opening it for a
 * new pitch or for browsing picks a record. Moving, adding, inserting and removing then work on
 * the array up to the pitch limit, while the editor's controls convert to and from the current
 * record. Ok writes the controls back and updates the memory; cancel puts every record back as it
 * was on opening. Each test builds a fresh Editing fixture, so no state carries between cases.
 */
#include "scoring/PitchEditor.h"

#include "ScriptedPrompter.h"

#include "model/Game.h"
#include "model/Vocabulary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace tallyvane {
namespace {

using testing::ScriptedPrompter;

// Returns a copy, so each EXPECT compares a plain value rather than binding a reference to a
// record's field.
template <typename T>
T val(T value)
{
    return value;
}

// batsRight is stored as 1 or 0.
PLAYER player(const char* name, int battingOrder = 0, bool batsRight = true)
{
    PLAYER p;
    setText(p.name, name);
    p.battingOrder = battingOrder;
    p.batsRight = batsRight ? 1 : 0;
    return p;
}

// Compares the whole pitch array byte by byte, free slots included.
bool samePitches(const AT_BAT& a, const AT_BAT& b)
{
    return std::memcmp(a.pitches, b.pitches, sizeof a.pitches) == 0;
}

// An at-bat of a right-handed batter batting fourth, with Adams pitching, and the roster Adams, Brown, Clark.
struct Editing
{
    Editing()
    {
        atBat.batter = player("Dent", 4);
        atBat.pitchers[0].pitcher = player("Adams");
        half.battingLineup = {player("Early", 3), player("Dent", 4), player("Ford", 5)};
    }

    // Builds a new editor over the fixture's members on each call. Changes show up in atBat, half
    // and memory, which the tests read after ok or cancel.
    PitchEditor editor() { return PitchEditor(atBat, &half, roster, memory, prompter); }
    // count pitches of kind 2, speed 70 + i, x 10 * i, every second a strike.
    void givePitches(int count)
    {
        for (int i = 0; i < count; ++i) {
            PITCH p;
            p.kind = 2;
            p.speed = 70.0f + static_cast<float>(i);
            p.x = 10 * i;
            p.y = 50;
            // Odd indices are strikes: pitch 0 is a ball, pitch 1 a strike.
            p.wasStrike = i % 2;
            p.batterBatsRight = 1;
            p.pitcher = player("Adams");
            // On failure ASSERT returns from this helper only, not from the calling test.
            ASSERT_TRUE(AddPitch(atBat, p));
        }
    }

    AT_BAT atBat = emptyAtBat();
    HALF_INNING half;
    std::vector<PLAYER> roster = {player("Adams"), player("Brown"), player("Clark")};
    LastPitchMemory memory;
    ScriptedPrompter prompter;
};

TEST(PitchEditor, NewPitchesStartAtTheMemoryThenFollowThePreviousPitch)
{
    Editing e;
    // The memory gives the first new pitch its kind, speed and location. Strike and hit come from
    // openNewPitch's arguments, and the pitcher comes from the at-bat's first pitcher.
    e.memory = LastPitchMemory{4, 91.5f, 40, 70};
    {
        PitchEditor ed = e.editor();
        ed.openNewPitch(true, false);
        EXPECT_EQ(ed.index(), 0);
        EXPECT_EQ(ed.caption(), "Edit Pitch 1 of 1");
        const PITCH& p = ed.current();
        EXPECT_EQ(val(p.kind), 4);
        EXPECT_FLOAT_EQ(val(p.speed), 91.5f);
        EXPECT_EQ(val(p.x), 40);
        EXPECT_EQ(val(p.y), 70);
        EXPECT_EQ(val(p.wasStrike), 1);
        EXPECT_EQ(val(p.resultedInHit), 0);
        EXPECT_EQ(val(p.batterBatsRight), 1);
        EXPECT_EQ(textOf(p.pitcher.name), "Adams");
        // 91.5 shows as 91 and 5 tenths; the last field is Adams's index in the roster.
        EXPECT_EQ(ed.controls(), (PitchControls{91, 5, true, false, 0}));
        ed.setKind(7);
        ed.ok();
    }
    // Ok copies the edited kind into the memory, and the next new pitch follows it.
    EXPECT_EQ(e.memory.kind, 7);

    // A relief pitcher came in: the new pitch is his, the rest is the first pitch moved 5 right and 5 up.
    e.atBat.pitchers[1].pitcher = player("Clark");
    PitchEditor ed = e.editor();
    ed.openNewPitch(false, true);
    EXPECT_EQ(ed.index(), 1);
    EXPECT_EQ(ed.caption(), "Edit Pitch 2 of 2");
    const PITCH& p = ed.current();
    EXPECT_EQ(val(p.kind), 7);
    EXPECT_FLOAT_EQ(val(p.speed), 91.5f);
    EXPECT_EQ(val(p.x), 45);
    EXPECT_EQ(val(p.y), 65);
    EXPECT_EQ(val(p.wasStrike), 0);
    EXPECT_EQ(val(p.resultedInHit), 1);
    EXPECT_EQ(textOf(p.pitcher.name), "Clark");
    // Clark is roster index 2.
    EXPECT_EQ(ed.controls().pitcher, 2);
    EXPECT_TRUE(e.prompter.events().empty());
}

TEST(PitchEditor, FreshMemoryGivesTheDefaultPitch)
{
    Editing e;
    // With fresh memory, browsing an empty at-bat shows one record in use: kind other, speed 80,
    // at 59, 94, with the batter's side (left here) copied in.
    e.atBat.batter.batsRight = 0;
    PitchEditor ed = e.editor();
    ed.openBrowse();
    EXPECT_EQ(ed.pitchesInUse(), 1);
    EXPECT_EQ(val(ed.current().kind), kPitchKindOther);
    EXPECT_FLOAT_EQ(val(ed.current().speed), 80.0f);
    EXPECT_EQ(val(ed.current().x), 59);
    EXPECT_EQ(val(ed.current().y), 94);
    EXPECT_EQ(val(ed.current().batterBatsRight), 0);
    EXPECT_EQ(ed.controls(), (PitchControls{80, 0, false, false, 0}));
}

TEST(PitchEditor, SpeedGoesToTheUpDownsRoundedToTheTenthAndBack)
{
    // The shown speed is rounded to the nearest tenth, carrying into the whole (87.96 gives 88 and
    // 0, 99.96 gives 100 and 0); negative speeds show as 0.
    const struct
    {
        float speed;
        int whole, tenths;
    } shown[] = {{87.4f, 87, 4}, {90.0f, 90, 0}, {87.96f, 88, 0}, {0.04f, 0, 0}, {99.96f, 100, 0}, {-3.0f, 0, 0}};
    for (const auto& c : shown) {
        const PitchControls pc = PitchEditor::speedControls(c.speed);
        EXPECT_EQ(pc.speedWhole, c.whole) << c.speed;
        EXPECT_EQ(pc.speedTenths, c.tenths) << c.speed;
    }

    const struct
    {
        int whole, tenths;
        float stored;
    } saved[] = {{90, 0, 90.0f}, {87, 4, 87.4f}, {0, 9, 0.9f}, {999, 9, 999.9f}};
    for (const auto& c : saved) {
        Editing e;
        PitchEditor ed = e.editor();
        ed.openBrowse();
        PitchControls pc = ed.controls();
        pc.speedWhole = c.whole;
        pc.speedTenths = c.tenths;
        ed.setControls(pc);
        ed.ok();
        // Saving stores whole plus tenths divided by ten, and the exact float compare requires,
        // e.g., 87 and 4 to equal 87.4f.
        EXPECT_EQ(val(e.atBat.pitches[0].speed), c.stored) << c.whole << "." << c.tenths;
        EXPECT_EQ(e.memory.speed, c.stored);
    }
}

TEST(PitchEditor, SavingTakesTheControlsAndAChosenPitcher)
{
    Editing e;
    e.givePitches(2);
    // A pitcher not on the roster: nobody is chosen for him, and he stays as he is.
    setText(e.atBat.pitches[1].pitcher.name, "Visiting Arm");
    PitchEditor ed = e.editor();
    ed.openBrowse();
    // Pitch 0 is a ball at 70.0 pitched by Adams, index 0.
    EXPECT_EQ(ed.controls(), (PitchControls{70, 0, false, false, 0}));
    ed.setControls(PitchControls{72, 3, true, true, 1});
    // Moving on saves the controls into pitch 0: 72.3, strike, hit, and roster index 1, which is
    // Brown. The memory is updated from that record, so x 0 and kind 2.
    ed.next();
    EXPECT_EQ(ed.index(), 1);
    const PITCH& first = e.atBat.pitches[0];
    EXPECT_FLOAT_EQ(val(first.speed), 72.3f);
    EXPECT_EQ(val(first.wasStrike), 1);
    EXPECT_EQ(val(first.resultedInHit), 1);
    EXPECT_EQ(textOf(first.pitcher.name), "Brown");
    EXPECT_EQ(e.memory.x, 0);
    EXPECT_EQ(e.memory.kind, 2);
    // Pitch 1 is a 71.0 strike whose pitcher is not on the roster, shown as -1.
    EXPECT_EQ(ed.controls(), (PitchControls{71, 0, true, false, -1}));
    ed.ok();
    EXPECT_EQ(textOf(e.atBat.pitches[1].pitcher.name), "Visiting Arm");
}

TEST(PitchEditor, MovingStopsAtTheEndsAndAsksBeforeAddingAPitch)
{
    Editing e;
    e.givePitches(2);
    PitchEditor ed = e.editor();
    ed.openBrowse();
    // previous stops at index 0.
    ed.previous();
    EXPECT_EQ(ed.index(), 0);
    ed.next();
    EXPECT_EQ(ed.caption(), "Edit Pitch 2 of 2");

    // next from the last record asks to add one. No stays at index 1 with two in use; Yes adds
    // index 2. Each ask plays the question sound first.
    e.prompter.answer(Answer::No);
    ed.next();
    EXPECT_EQ(ed.index(), 1);
    EXPECT_EQ(ed.pitchesInUse(), 2);
    e.prompter.answer(Answer::Yes);
    ed.next();
    EXPECT_EQ(ed.index(), 2);
    EXPECT_EQ(ed.caption(), "Edit Pitch 3 of 3");
    const ScriptedPrompter::Event ask = {0,
                                         {"Pitch Data doesn't exist for the next pitch.   Create New Data ?",
                                          "Add Pitch", Icon::Question, Buttons::YesNo}};
    EXPECT_EQ(e.prompter.events(),
              (std::vector<ScriptedPrompter::Event>{{sound::Question, {}}, ask, {sound::Question, {}}, ask}));
}

TEST(PitchEditor, NextBringsBackARemovedPitchOrStartsABlankSlotFromThePreviousOne)
{
    Editing e;
    e.givePitches(3);
    RemoveLastPitch(e.atBat); // as Clear Last leaves it: the record is kept, only free
    PitchEditor ed = e.editor();
    ed.openBrowse();
    ed.next();
    e.prompter.answer(Answer::Yes);
    // Slot 2 is only freed, so next brings its old record back: x 20, speed 72.
    ed.next();
    EXPECT_EQ(ed.index(), 2);
    EXPECT_EQ(val(ed.current().x), 20);
    EXPECT_FLOAT_EQ(val(ed.current().speed), 72.0f);

    // Slot 3 never held a pitch: it starts as pitch 3, moved, without its flags, and the batter keeps his side.
    e.prompter.answer(Answer::Yes);
    ed.next();
    EXPECT_EQ(ed.index(), 3);
    EXPECT_EQ(val(ed.current().x), 25);
    EXPECT_EQ(val(ed.current().y), 45);
    EXPECT_EQ(val(ed.current().kind), 2);
    EXPECT_EQ(val(ed.current().wasStrike), 0);
    EXPECT_EQ(val(ed.current().batterBatsRight), 1);
    // ok returns false: the batter's side did not change.
    EXPECT_FALSE(ed.ok());
    EXPECT_EQ(val(e.atBat.batter.batsRight), 1);
    EXPECT_EQ(PitchCount(e.atBat), 4);
}

TEST(PitchEditor, TwentyFivePitchesAreTheLimit)
{
    // With all 25 in use, a new pitch warns and goes to index 24. Insert warns and stays at 0.
    // Stepping with next from browse stops at 24 without asking or warning.
    const Message maxMessage{"Max number of pitches reached.  Setting pitch index to highest pitch allowed", "",
                             Icon::Warning};
    const Message insertMessage{"Can't insert anymore pitches", "", Icon::Warning};
    const struct
    {
        const char* name;
        void (*act)(PitchEditor&);
        std::vector<Message> messages;
    } cases[] = {
        {"new pitch", [](PitchEditor& ed) { ed.openNewPitch(true, false); }, {maxMessage}},
        {"insert",
         [](PitchEditor& ed) {
             ed.openBrowse();
             ed.insert();
         },
         {insertMessage}},
        {"next from the 25th",
         [](PitchEditor& ed) {
             ed.openBrowse();
             for (int i = 0; i < 30; ++i)
                 ed.next();
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Editing e;
        e.givePitches(kMaxPitches);
        const AT_BAT before = e.atBat;
        PitchEditor ed = e.editor();
        c.act(ed);
        EXPECT_EQ(ed.pitchesInUse(), kMaxPitches);
        EXPECT_EQ(ed.index(), c.messages.empty() || c.name == std::string("new pitch") ? 24 : 0);
        EXPECT_EQ(e.prompter.messages(), c.messages);
        if (!c.messages.empty()) {
            // Each warning plays the warning sound once.
            EXPECT_EQ(e.prompter.sounds(), std::vector<int>{sound::Warning});
        }
        // Nothing was created or moved: only the saved controls could have changed a record.
        for (int i = 0; i < kMaxPitches; ++i)
            EXPECT_EQ(val(e.atBat.pitches[i].x), val(before.pitches[i].x));
    }
}

TEST(PitchEditor, InsertDuplicatesTheCurrentPitch)
{
    Editing e;
    e.givePitches(5);
    PitchEditor ed = e.editor();
    ed.openBrowse();
    ed.next();
    ed.next();
    ASSERT_EQ(ed.index(), 2);
    // Insert copies the current record into the next slot and shifts the later ones up, so x 20
    // appears at both 2 and 3.
    ed.insert();
    EXPECT_EQ(ed.pitchesInUse(), 6);
    EXPECT_EQ(ed.index(), 2);
    EXPECT_EQ(ed.caption(), "Edit Pitch 3 of 6");
    EXPECT_EQ(std::memcmp(&e.atBat.pitches[2], &e.atBat.pitches[3], sizeof(PITCH)), 0);
    std::vector<int> xs;
    for (int i = 0; i < 6; ++i)
        xs.push_back(int32_t{e.atBat.pitches[i].x});
    EXPECT_EQ(xs, (std::vector<int>{0, 10, 20, 20, 30, 40}));
}

TEST(PitchEditor, DeleteClosesUpAndStepsBackFromTheEnd)
{
    // Each case gives the count, the index removed, the x values left and the index after.
    // Removing closes the gap, and removing the last record steps back to the new last one.
    const struct
    {
        const char* name;
        int count, at;
        std::vector<int> xsAfter;
        int indexAfter;
    } cases[] = {
        {"middle", 4, 1, {0, 20, 30}, 1},
        {"last", 3, 2, {0, 10}, 1},
        {"first", 2, 0, {10}, 0},
        {"last of a full list", 25, 24, {}, 23},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Editing e;
        e.givePitches(c.count);
        PitchEditor ed = e.editor();
        ed.openBrowse();
        for (int i = 0; i < c.at; ++i)
            ed.next();
        EXPECT_EQ(ed.remove(), PitchEditorOutcome::Stay);
        EXPECT_EQ(ed.pitchesInUse(), c.count - 1);
        EXPECT_EQ(ed.index(), c.indexAfter);
        // The full-list case leaves 24 records and skips the x check.
        if (!c.xsAfter.empty()) {
            std::vector<int> xs;
            for (int i = 0; i < ed.pitchesInUse(); ++i)
                xs.push_back(int32_t{e.atBat.pitches[i].x});
            EXPECT_EQ(xs, c.xsAfter);
        }
        EXPECT_TRUE(e.prompter.events().empty());
    }
}

TEST(PitchEditor, DeletingTheOnlyPitchAsksAndClosesWithNoneInUse)
{
    // Removing the only record asks first. Yes closes with none in use; No keeps the record and
    // stays.
    for (Answer answer : {Answer::No, Answer::Yes}) {
        Editing e;
        e.givePitches(1);
        PitchEditor ed = e.editor();
        ed.openBrowse();
        e.prompter.answer(answer);
        const PitchEditorOutcome outcome = ed.remove();
        const Message ask{"You've deleted all of the pitch data.  Select 'Yes' to confirm and close this dialog",
                          "Delete All Pitches", Icon::Question, Buttons::YesNo, true}; // No is the default
        EXPECT_EQ(e.prompter.messages(), std::vector<Message>{ask});
        EXPECT_EQ(e.prompter.sounds(), std::vector<int>{sound::Question});
        EXPECT_EQ(outcome, answer == Answer::Yes ? PitchEditorOutcome::CloseOk : PitchEditorOutcome::Stay);
        EXPECT_EQ(PitchCount(e.atBat), answer == Answer::Yes ? 0 : 1);
    }
}

TEST(PitchEditor, LocationCaptureCentresTheBallOnTheClick)
{
    Editing e;
    PitchEditor ed = e.editor();
    ed.openBrowse();
    // A click away from the ball while not awaiting does nothing; on the ball it starts the capture.
    EXPECT_FALSE(ed.click(10, 10));
    EXPECT_FALSE(ed.awaitingLocation());
    EXPECT_FALSE(ed.click(59 + kPitchBallSize + 1, 94));
    EXPECT_FALSE(ed.click(59 + kPitchBallSize / 2, 94 + kPitchBallSize / 2));
    EXPECT_TRUE(ed.awaitingLocation());
    EXPECT_EQ(ed.caption(), "Where was ball thrown?");
    // click returns true only for the click that ends the capture. It stores the location so the
    // ball is centred on the click: the click minus half the ball size.
    EXPECT_TRUE(ed.click(100, 40));
    EXPECT_FALSE(ed.awaitingLocation());
    EXPECT_EQ(ed.caption(), "Edit Pitch 1 of 1");
    EXPECT_EQ(val(ed.current().x), 100 - kPitchBallSize / 2);
    EXPECT_EQ(val(ed.current().y), 40 - kPitchBallSize / 2);
    ed.ok();
    EXPECT_EQ(e.memory.x, 100 - kPitchBallSize / 2);
}

TEST(PitchEditor, OkWritesAChangedBatterSideIntoTheLineup)
{
    Editing e;
    PitchEditor ed = e.editor();
    ed.openNewPitch(false, false);
    // ok returns true only when the batter's side changed. Then it writes the side to the at-bat
    // and to Dent's lineup entry, the second; the others keep batting right.
    EXPECT_FALSE(ed.ok());
    ed.setBatsRight(false);
    EXPECT_TRUE(ed.ok());
    EXPECT_EQ(val(e.atBat.batter.batsRight), 0);
    std::vector<int> sides;
    for (const PLAYER& p : e.half.battingLineup)
        sides.push_back(p.batsRight);
    EXPECT_EQ(sides, (std::vector<int>{1, 0, 1}));
}

TEST(PitchEditor, CancelPutsBackEveryRecord)
{
    Editing e;
    e.givePitches(3);
    const AT_BAT before = e.atBat;
    PitchEditor ed = e.editor();
    // A kind change, a location capture, an insert, a step back, a remove and a side change all
    // alter the array. Cancel must leave it byte for byte as before opening.
    ed.openNewPitch(true, false);
    ed.setKind(5);
    ed.click(ed.current().x + 1, ed.current().y + 1);
    ed.click(20, 20);
    ed.insert();
    ed.previous();
    ed.remove();
    ed.setBatsRight(false);
    ASSERT_FALSE(samePitches(e.atBat, before));
    ed.cancel();
    EXPECT_TRUE(samePitches(e.atBat, before));
}

TEST(PitchEditor, GapsFromAFileAreClosedUpBeforeANewPitch)
{
    Editing e;
    e.givePitches(3);
    // Slot 1 is marked free, as a file could leave it. A new pitch first closes up the records, so
    // x 20 moves to index 1, then adds the new one after it at x 25.
    e.atBat.pitches[1].inUse = 0;
    PitchEditor ed = e.editor();
    ed.openNewPitch(false, false);
    EXPECT_EQ(ed.index(), 2);
    EXPECT_EQ(ed.pitchesInUse(), 3);
    EXPECT_EQ(val(e.atBat.pitches[1].x), 20);
    EXPECT_EQ(val(e.atBat.pitches[2].x), 25);
}

TEST(PitchEditor, TypeLettersAreTheLabelsAccelerators)
{
    std::string letters;
    // The letters run from kind -1 to kPitchKindCount, both ends being outside the kinds.
    for (int kind = -1; kind <= kPitchKindCount; ++kind)
        letters += PitchKindLetter(kind);
    EXPECT_EQ(letters, "OFpkSCwneUhBOO");
    for (int kind = 0; kind < kPitchKindCount; ++kind) {
        const std::string label = PitchKindLabel(kind);
        // Each label's accelerator, the character after '&', must be that kind's letter.
        EXPECT_EQ(label[label.find('&') + 1], PitchKindLetter(kind)) << label;
    }
}

} // namespace
} // namespace tallyvane
