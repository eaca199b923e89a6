#pragma once

// Fixed-layout records of the game book. They are stored in team and game files byte for byte, so every width
// and offset here is part of the file formats: the structs are packed and checked with static_asserts.
// Integers are little-endian on disk; the build refuses a big-endian host rather than translate every field.

#include "model/ResultCodes.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace tallyvane {

static_assert(std::endian::native == std::endian::little, "records are stored as little-endian images");

// Text of a fixed-size, zero-terminated field: the bytes up to the first zero (all of them if there is none).
template <std::size_t N>
std::string_view textOf(const char (&field)[N])
{
    const void* end = std::memchr(field, 0, N);
    return std::string_view(field, end ? static_cast<std::size_t>(static_cast<const char*>(end) - field) : N);
}

// Copies at most N-1 bytes of text and a terminator into the field. Bytes after the terminator stay as they are,
// as a string copy into the record always did; records built fresh are zero-filled.
template <std::size_t N>
void setText(char (&field)[N], std::string_view text)
{
    const std::size_t n = text.size() < N - 1 ? text.size() : N - 1;
    if (n != 0) // an empty view may hold no storage at all
        std::memcpy(field, text.data(), n);
    field[n] = 0;
}

template <std::size_t N>
bool textIsEmpty(const char (&field)[N])
{
    return field[0] == 0;
}

#pragma pack(push, 1)

// One player wherever a player is stored: roster, lineups, at-bats, pitcher slots.
struct PLAYER
{
    char name[25]{};
    int32_t uniform = -1; // -1 is the number written "00"
    int32_t position = 1;
    int32_t battingOrder = 0;
    int32_t enteredInning = 0; // one-based; 0 for a starter
    int32_t enteredAtBat = 0;
    uint8_t enteredTop = 1;
    uint8_t active = 0;
    uint8_t batsRight = 1;
    uint8_t throwsRight = 1;
};
static_assert(sizeof(PLAYER) == 49);
static_assert(offsetof(PLAYER, uniform) == 25 && offsetof(PLAYER, enteredTop) == 45);

// Address-list data of one roster player; only stand-alone team files carry it.
struct PERSONAL_INFO
{
    char phone[25]{};
    char address[100]{};
    char city[40]{};
    char state[40]{};
    char zip[20]{};
    int32_t birthYear = 0;
    uint8_t birthDay = 0;
    uint8_t birthMonth = 0;
    char email[50]{};
    char note[50]{};
};
static_assert(sizeof(PERSONAL_INFO) == 331);
static_assert(offsetof(PERSONAL_INFO, birthYear) == 225 && offsetof(PERSONAL_INFO, email) == 231 &&
              offsetof(PERSONAL_INFO, note) == 281);

struct GAME_HEADER
{
    char field[25]{};
    char umpire1[25]{};
    char umpire2[25]{};
    char umpire3[25]{};
    char umpire4[25]{};
    char homeTeamName[25]{};
    char visitingTeamName[33]{};
    int32_t year = 0;
    uint8_t day = 0;
    uint8_t month = 0;
    int32_t startMinute = 0;
    int32_t startHour = 12;
    int32_t legacyTime1 = 0;
    int32_t legacyTime2 = 0;
    int32_t durationMinutes = 0;
    int32_t durationHours = 3;
    int32_t reserved1 = 0;
    int32_t reserved2 = 0;
    int32_t season = 0;
    int32_t reserved3 = 0;
    int32_t attendance = 0;
};
static_assert(sizeof(GAME_HEADER) == 233);
static_assert(offsetof(GAME_HEADER, visitingTeamName) == 150 && offsetof(GAME_HEADER, year) == 183 &&
              offsetof(GAME_HEADER, startMinute) == 189 && offsetof(GAME_HEADER, season) == 221 &&
              offsetof(GAME_HEADER, attendance) == 229);

struct PITCH
{
    int32_t kind = 0; // PitchKind
    PLAYER pitcher{};
    int32_t x = 0;
    int32_t y = 0;
    float speed = 0.0f;
    uint8_t resultedInHit = 0;
    uint8_t wasStrike = 0;
    uint8_t inUse = 0;
    uint8_t batterBatsRight = 0;
};
static_assert(sizeof(PITCH) == 69);
static_assert(offsetof(PITCH, x) == 53 && offsetof(PITCH, speed) == 61 && offsetof(PITCH, batterBatsRight) == 68);

struct PITCHER_SLOT
{
    PLAYER pitcher{};
    int32_t lastAction = -1; // last action thrown by this pitcher; -1 while still pitching or free
};
static_assert(sizeof(PITCHER_SLOT) == 53);

struct FIELDER_ENTRY
{
    int32_t position = 0;
    char name[25]{};
};
static_assert(sizeof(FIELDER_ENTRY) == 29);

inline constexpr int kMaxPitchers = 3;
inline constexpr int kMaxPitches = 25;
inline constexpr int kMaxActions = 25;
inline constexpr int kMaxFielders = 4;

// One batter's turn at the plate and his later path as a runner in the same half-inning.
struct AT_BAT
{
    PITCHER_SLOT pitchers[kMaxPitchers]{};
    PITCH pitches[kMaxPitches]{};
    PLAYER outPitcher{};
    PLAYER batter{};
    PLAYER runner{};
    int32_t strikes = 0;
    int32_t balls = 0;
    int32_t pitchCount = 0;
    uint8_t reachedBase = 0;
    OnBaseKind onBaseKind = OnBaseKind::None;
    int32_t base = 0;
    int32_t rbi = 0;
    uint8_t isOut = 0;
    OutKind outKind = OutKind::None;
    uint8_t scored = 0;
    uint8_t earned = 0;
    int32_t outNumber = 0;
    int32_t outFielderCount = 0;
    FIELDER_ENTRY outFielders[kMaxFielders]{};
    int32_t playFielderCount = 0;
    FIELDER_ENTRY playFielders[kMaxFielders]{};
    FIELDER_ENTRY errorFielders[4]{}; // per base path: 0 home to first ... 3 third to home
    ErrorKind errorKinds[4]{};
    AdvanceKind advanceKinds[3]{}; // first to second, second to third, third to home
    int32_t hitX = 83;
    int32_t hitY = 117;
    int32_t lastAction = -1;
    int32_t actions[kMaxActions]{};
};
static_assert(sizeof(AT_BAT) == 2563);
static_assert(offsetof(AT_BAT, pitches) == 159 && offsetof(AT_BAT, outPitcher) == 1884 &&
              offsetof(AT_BAT, batter) == 1933 && offsetof(AT_BAT, runner) == 1982 &&
              offsetof(AT_BAT, strikes) == 2031 && offsetof(AT_BAT, reachedBase) == 2043 &&
              offsetof(AT_BAT, onBaseKind) == 2044 && offsetof(AT_BAT, isOut) == 2056 &&
              offsetof(AT_BAT, outKind) == 2057 && offsetof(AT_BAT, scored) == 2061 &&
              offsetof(AT_BAT, outNumber) == 2063 && offsetof(AT_BAT, outFielders) == 2071 &&
              offsetof(AT_BAT, playFielderCount) == 2187 && offsetof(AT_BAT, errorFielders) == 2307 &&
              offsetof(AT_BAT, errorKinds) == 2423 && offsetof(AT_BAT, advanceKinds) == 2439 &&
              offsetof(AT_BAT, hitX) == 2451 && offsetof(AT_BAT, lastAction) == 2459 &&
              offsetof(AT_BAT, actions) == 2463);

struct NOTE
{
    int32_t inning = 0; // 0-based
    int32_t atBat = 0;
    uint8_t topHalf = 1;
    char text[300]{};
};
static_assert(sizeof(NOTE) == 309);

#pragma pack(pop)

// A fresh player record with the defaults of a new roster entry.
inline PLAYER defaultPlayer()
{
    return PLAYER{};
}

// The at-bat every new at-bat starts from: pitcher slots and outPitcher with position 0, hit point on home plate.
AT_BAT emptyAtBat();

// The pitcher an at-bat counts for, the one on the mound at its end: the last of its slots that holds a name (the
// first when none does).
const PLAYER& lastPitcherOf(const AT_BAT& atBat);

// Uniform number as listed: -1 is "00".
std::string uniformText(int32_t uniform);

} // namespace tallyvane
