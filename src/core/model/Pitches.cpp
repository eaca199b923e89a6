/*
 * Keeps an at-bat's fixed pitch array packed from slot 0, with inUse marking taken slots, and
 * fills its pitcher slots on pitching changes. Adding a pitch packs the array first, so a list
 * with gaps is closed up before the new pitch goes after the last one.
 */
#include "model/Pitches.h"

#include <cstring>

namespace tallyvane {

namespace {

// A free slot is as in the empty at-bat: all zero, no last action.
void freeSlot(PITCHER_SLOT& slot)
{
    // The memset through void* clears every byte; lastAction -1 then marks the slot as having no
    // action.
    std::memset(static_cast<void*>(&slot), 0, sizeof slot);
    slot.lastAction = -1;
}

} // namespace

void ClosePitchGaps(AT_BAT& atBat)
{
    int to = 0;
    for (int from = 0; from < kMaxPitches; ++from) {
        if (!atBat.pitches[from].inUse)
            continue;
        if (from != to) {
            atBat.pitches[to] = atBat.pitches[from];
            atBat.pitches[from].inUse = 0;
        }
        ++to;
    }
}

int PitchCount(const AT_BAT& atBat)
{
    int count = 0;
    for (const PITCH& p : atBat.pitches)
        if (p.inUse)
            ++count;
    return count;
}

void RemoveLastPitch(AT_BAT& atBat)
{
    for (int i = kMaxPitches - 1; i >= 0; --i) {
        if (atBat.pitches[i].inUse) {
            atBat.pitches[i].inUse = 0;
            return;
        }
    }
}

bool AddPitcherToAtBat(AT_BAT& atBat, const PLAYER& pitcher, Prompter* prompter)
{
    // With no action yet, the new pitcher replaces the one in slot 0 instead of relieving him, and
    // slots 1 and 2 are cleared.
    if (atBat.lastAction == -1) {
        atBat.pitchers[0].pitcher = pitcher;
        atBat.pitchers[0].lastAction = -1;
        freeSlot(atBat.pitchers[1]);
        freeSlot(atBat.pitchers[2]);
        return true;
    }
    for (int slot = 1; slot < kMaxPitchers; ++slot) {
        if (textIsEmpty(atBat.pitchers[slot].pitcher.name)) {
            atBat.pitchers[slot].pitcher = pitcher;
            atBat.pitchers[slot].lastAction = -1;
            // The departing pitcher's slot is stamped with the at-bat's last action so far,
            // marking where his part ends.
            atBat.pitchers[slot - 1].lastAction = atBat.lastAction;
            return true;
        }
    }
    if (prompter) {
        prompter->playSound(sound::Warning);
        prompter->show(
            Message{"Internal limit exceeded, more than 3 pitchers for this At Bat", "Error", Icon::None, Buttons::Ok});
    }
    return false;
}

bool AddPitch(AT_BAT& atBat, const PITCH& pitch)
{
    // After packing, PitchCount is the index of the first free slot.
    ClosePitchGaps(atBat);
    const int slot = PitchCount(atBat);
    if (slot >= kMaxPitches)
        return false;
    atBat.pitches[slot] = pitch;
    atBat.pitches[slot].inUse = 1;
    return true;
}

bool DeletePitch(AT_BAT& atBat, int index)
{
    if (index < 0 || index >= kMaxPitches || !atBat.pitches[index].inUse)
        return false;
    // Later slots shift down one and the last slot is reset, keeping the list packed.
    for (int i = index; i + 1 < kMaxPitches; ++i)
        atBat.pitches[i] = atBat.pitches[i + 1];
    atBat.pitches[kMaxPitches - 1] = PITCH{};
    return true;
}

} // namespace tallyvane
