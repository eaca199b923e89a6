#pragma once

// Pitch lists and pitcher slots of an at-bat.

#include "model/Prompter.h"
#include "model/Records.h"

namespace tallyvane {

int PitchCount(const AT_BAT& atBat);
void RemoveLastPitch(AT_BAT& atBat);
// A pitching change during the at-bat. A fourth pitcher is refused (sound 503, message), unchanged, false.
bool AddPitcherToAtBat(AT_BAT& atBat, const PLAYER& pitcher, Prompter* prompter = nullptr);
// Pitches belong at slots 0 upward without gaps; a list from elsewhere with gaps is closed up, in order.
void ClosePitchGaps(AT_BAT& atBat);
// Puts a pitch into slot PitchCount with inUse set; false when all 25 slots are taken.
bool AddPitch(AT_BAT& atBat, const PITCH& pitch);
// Removes the pitch at index, moving later ones down; false for an index not in use.
bool DeletePitch(AT_BAT& atBat, int index);

// Kind, speed and location of the last pitch saved in the pitch editor, for the run only.
struct LastPitchMemory
{
    int32_t kind = 11;
    float speed = 80.0f;
    int32_t x = 59;
    int32_t y = 94;
};

} // namespace tallyvane
