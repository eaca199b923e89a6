/*
 * Every rule here works on one AT_BAT record in place and reads nothing else of the game. The
 * action list keeps its last used index in lastAction, -1 when empty. The path arrays are indexed
 * by the base gained: errorFielders has one slot for each of first to home, and advanceKinds has
 * one for each of second to home. scoreRun and moveRunnerTo share the earned test, which reads
 * both arrays.
 */
#include "scoring/ScoringRules.h"

#include "model/Vocabulary.h"

namespace tallyvane {

void appendAction(AT_BAT& atBat, int kind)
{
    // lastAction at kMaxActions - 1 means the list is full, so the entry is dropped rather than
    // written past the array.
    if (atBat.lastAction >= kMaxActions - 1)
        return;
    ++atBat.lastAction;
    atBat.actions[atBat.lastAction] = kind;
}

int countActions(const AT_BAT& atBat, int kind)
{
    int count = 0;
    // The loop is also bounded by kMaxActions, so an out-of-range lastAction cannot read past the
    // array.
    for (int i = 0; i <= atBat.lastAction && i < kMaxActions; ++i)
        if (atBat.actions[i] == kind)
            ++count;
    return count;
}

bool isOnBase(const AT_BAT& atBat)
{
    return atBat.reachedBase && !atBat.isOut && !atBat.scored && atBat.base >= 1 && atBat.base <= 3;
}

bool errorCharged(const FIELDER_ENTRY& fielder)
{
    return fielder.name[0] != 0 && fielder.name[0] != ' ';
}

bool runIsEarned(const AT_BAT& atBat)
{
    const OnBaseKind reached = atBat.onBaseKind;
    if (reached == OnBaseKind::Interference || isReachedOnError(reached) || reached == OnBaseKind::DroppedThirdStrikePB)
        return false;
    // Paths 1 to 3 are the moves to second, third and home (the undo of an advance clears
    // errorFielders[base - 1]). Path 0, reaching first, is judged by the reached kind above.
    for (int path = 1; path <= 3; ++path)
        if (errorCharged(atBat.errorFielders[path]))
            return false;
    for (int path = 0; path < 3; ++path) {
        const AdvanceKind kind = atBat.advanceKinds[path]; // a copy: the record is packed
        if (isOneOf(kind, {AdvanceKind::PassedBall, AdvanceKind::PrevError, AdvanceKind::PrevPassedBall,
                           AdvanceKind::PrevBalk}))
            return false;
    }
    return true;
}

void scoreRun(AT_BAT& atBat)
{
    atBat.scored = 1;
    atBat.earned = runIsEarned(atBat) ? 1 : 0;
}

void moveRunnerTo(AT_BAT& atBat, int base, AdvanceKind defaultKind)
{
    if (base > 4)
        base = 4;
    // Example: a runner on first sent to 3 gets two Advance entries, and advanceKinds[0] and [1]
    // are filled where they are None. A kind already set on a path is kept.
    for (int next = atBat.base + 1; next <= base; ++next) {
        appendAction(atBat, action::Advance);
        if (next >= 2 && atBat.advanceKinds[next - 2] == AdvanceKind::None)
            atBat.advanceKinds[next - 2] = defaultKind;
    }
    // A destination behind him changes nothing: a runner never moves back.
    if (base > atBat.base)
        atBat.base = base;
    if (atBat.base == 4)
        atBat.scored = 1;
}

void clearOutFielders(AT_BAT& atBat)
{
    for (auto& entry : atBat.outFielders)
        entry = FIELDER_ENTRY{};
    atBat.outFielderCount = 0;
}

void clearAssists(AT_BAT& atBat)
{
    for (auto& entry : atBat.playFielders)
        entry = FIELDER_ENTRY{};
    atBat.playFielderCount = 0;
}

bool batterRunnerStateIsValid(const AT_BAT& ab)
{
    if (!ab.reachedBase)
        return ab.base == 0 && !ab.scored; // at the plate, or out at the plate
    // A runner put out keeps the base he was put out at, which can be 4 for an out at home.
    if (ab.isOut)
        return !ab.scored && ab.base >= 1 && ab.base <= 4;
    if (ab.scored)
        return ab.base == 4;
    return ab.base >= 1 && ab.base <= 3;
}

} // namespace tallyvane
