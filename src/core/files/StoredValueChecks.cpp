/*
 * Checks the numbers decoded from a game file against the ranges the rest of the program relies
 * on. A failed check ends the read through the ByteReader's fail, with a message that names the
 * item, its offset and the allowed range. Checking is split: a plain boolean pass runs on every
 * record, and only when it fails does a cold path run the same tests one by one, to build the
 * message for the first value found out of range.
 */
#include "files/StoredValueChecks.h"

#include "files/ByteIO.h"
#include "model/Game.h"

#include <string>
#include <string_view>

namespace tallyvane {

namespace {

// Declared noreturn, so the in.fail call must not return. Being cold and not inlined keeps the
// string building out of the callers' hot loops.
[[noreturn, gnu::cold, gnu::noinline]] void failRange(const ByteReader& in, const std::string& what, std::size_t at,
                                                      int64_t value, int64_t low, int64_t high)
{
    in.fail("damaged: " + what + " at offset " + std::to_string(at) + " is " + std::to_string(value) + ", outside " +
            std::to_string(low) + " to " + std::to_string(high));
}

inline void checkRange(const ByteReader& in, int64_t value, int64_t low, int64_t high, const char* what, std::size_t at)
{
    // Compared as int64, so an int32 field and a bound such as kMaxActions - 1 meet without
    // overflow or sign surprises.
    if (value < low || value > high) [[unlikely]]
        failRange(in, what, at, value, low, high);
}

bool battingOrderIsSound(const PLAYER& player)
{
    return player.battingOrder >= kMinStoredBattingOrder && player.battingOrder <= kMaxStoredBattingOrder;
}

bool atBatIsSound(const AT_BAT& ab)
{
    // This must test exactly the conditions reportAtBat tests. Otherwise a record could fail here
    // and then pass every individual check there, and no error would be raised.
    bool sound = ab.lastAction >= -1 && ab.lastAction < kMaxActions && ab.outFielderCount >= 0 &&
                 ab.outFielderCount <= kMaxFielders && ab.playFielderCount >= 0 &&
                 ab.playFielderCount <= kMaxFielders && ab.base >= 0 && ab.base <= kMaxBase && ab.rbi >= 0 &&
                 ab.rbi <= kMaxRbiInAtBat && ab.strikes >= 0 && ab.strikes <= kMaxPlayCount && ab.balls >= 0 &&
                 ab.balls <= kMaxPlayCount && ab.pitchCount >= 0 && ab.pitchCount <= kMaxPlayCount &&
                 ab.outNumber >= 0 && ab.outNumber <= kMaxPlayCount && battingOrderIsSound(ab.batter) &&
                 battingOrderIsSound(ab.runner) && battingOrderIsSound(ab.outPitcher);
    // Every pitcher slot is checked, used or not, so unused slots must also hold in-range values.
    for (const PITCHER_SLOT& slot : ab.pitchers)
        sound = sound && slot.lastAction >= -1 && slot.lastAction < kMaxActions && battingOrderIsSound(slot.pitcher);
    return sound;
}

// Names the first value out of range; at is where the at-bat starts, so the record can be found in the file.
[[gnu::cold, gnu::noinline]] void reportAtBat(const ByteReader& in, const AT_BAT& ab, std::size_t at)
{
    auto check = [&](int64_t value, int64_t low, int64_t high, const char* item) {
        // The temporary string lives until the end of this full expression, so the pointer stays
        // valid through checkRange and failRange.
        checkRange(in, value, low, high, (std::string(item) + " of the at-bat").c_str(), at);
    };
    // lastAction < kMaxActions in atBatIsSound is the same bound as this inclusive kMaxActions -
    // 1. A value of -1 is allowed in both.
    check(ab.lastAction, -1, kMaxActions - 1, "last action");
    check(ab.outFielderCount, 0, kMaxFielders, "out fielder count");
    check(ab.playFielderCount, 0, kMaxFielders, "play fielder count");
    check(ab.base, 0, kMaxBase, "base reached");
    check(ab.rbi, 0, kMaxRbiInAtBat, "RBI count");
    check(ab.strikes, 0, kMaxPlayCount, "strike count");
    check(ab.balls, 0, kMaxPlayCount, "ball count");
    check(ab.pitchCount, 0, kMaxPlayCount, "pitch count");
    check(ab.outNumber, 0, kMaxPlayCount, "out number");
    check(ab.batter.battingOrder, kMinStoredBattingOrder, kMaxStoredBattingOrder, "batter's batting order");
    check(ab.runner.battingOrder, kMinStoredBattingOrder, kMaxStoredBattingOrder, "runner's batting order");
    check(ab.outPitcher.battingOrder, kMinStoredBattingOrder, kMaxStoredBattingOrder,
          "batting order of the pitcher charged with the out");
    for (const PITCHER_SLOT& slot : ab.pitchers) {
        check(slot.lastAction, -1, kMaxActions - 1, "pitcher's last action");
        check(slot.pitcher.battingOrder, kMinStoredBattingOrder, kMaxStoredBattingOrder, "pitcher's batting order");
    }
}

} // namespace

void checkAtBat(const ByteReader& in, const AT_BAT& atBat, std::size_t at)
{
    if (!atBatIsSound(atBat)) [[unlikely]]
        reportAtBat(in, atBat, at);
}

void checkPlayer(const ByteReader& in, const PLAYER& player, const char* what, std::size_t at)
{
    if (!battingOrderIsSound(player)) [[unlikely]]
        failRange(in, std::string("batting order of the ") + what, at + offsetof(PLAYER, battingOrder),
                  player.battingOrder, kMinStoredBattingOrder, kMaxStoredBattingOrder);
}

void checkPlayers(const ByteReader& in, const PLAYER* players, std::size_t count, const char* what, std::size_t at)
{
    for (std::size_t i = 0; i < count; ++i)
        checkPlayer(in, players[i], what, at + i * sizeof(PLAYER));
}

void checkHalfTotals(const ByteReader& in, const int32_t (&totals)[4], std::size_t at)
{
    static const char* const kNames[4] = {"runs of a half-inning", "hits of a half-inning", "errors of a half-inning",
                                          "left on base of a half-inning"};
    for (std::size_t i = 0; i < 4; ++i)
        checkRange(in, totals[i], 0, kMaxHalfTotal, kNames[i], at + 4 * i);
}

void checkPlayPosition(const ByteReader& in, int32_t inning, int32_t atBat, int32_t battingSpot, std::size_t at)
{
    checkRange(in, inning, 0, kMaxInnings - 1, "current inning", at);
    checkRange(in, atBat, 0, kMaxHalfTotal, "current at-bat", at + 4);
    checkRange(in, battingSpot, 0, kMaxStoredLineupSize, "current batting spot", at + 9);
}

void checkBattersInLineup(const ByteReader& in, int32_t batters, std::size_t at)
{
    checkRange(in, batters, 0, kMaxStoredLineupSize, "batters in lineup", at);
}

std::string readerFault(const std::string& message, const std::string& path)
{
    std::string_view fault = message;
    // For example, with path "g.gam", "g.gam: damaged: runs of a half-inning …" becomes "runs of a
    // half-inning …". A message without these prefixes is returned unchanged.
    if (fault.starts_with(path + ": "))
        fault.remove_prefix(path.size() + 2);
    if (fault.starts_with("damaged: "))
        fault.remove_prefix(9);
    return std::string(fault);
}

} // namespace tallyvane
