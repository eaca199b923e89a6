/*
 * Builds the blank at-bat every new one starts from, picks the pitcher an at-bat counts for, and
 * formats uniform numbers for lists.
 */
#include "model/Records.h"

namespace tallyvane {

AT_BAT emptyAtBat()
{
    AT_BAT ab;
    // The memset overrides every member initializer, so pitcher slots and outPitcher keep zeroed
    // fields (uniform 0, position 0); only fields set below regain defaults.
    std::memset(static_cast<void*>(&ab), 0, sizeof ab);
    for (auto& slot : ab.pitchers)
        slot.lastAction = -1;
    ab.batter = defaultPlayer();
    ab.runner = defaultPlayer();
    ab.hitX = 83;
    ab.hitY = 117;
    ab.lastAction = -1;
    return ab;
}

const PLAYER& lastPitcherOf(const AT_BAT& atBat)
{
    for (int k = kMaxPitchers - 1; k > 0; --k)
        if (!textIsEmpty(atBat.pitchers[k].pitcher.name))
            return atBat.pitchers[k].pitcher;
    return atBat.pitchers[0].pitcher;
}

std::string uniformText(int32_t uniform)
{
    return uniform == -1 ? std::string("00") : std::to_string(uniform);
}

} // namespace tallyvane
