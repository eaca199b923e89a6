/*
 * Checks a version 2.0 game file in place and records where each half-inning's at-bats and lineups
 * lie, so they can be copied out later without parsing again. scan walks the file once through a
 * ByteReader: tag, header, two team blocks, the current position, the decision pitchers, then each
 * half's totals, at-bats, batting and fielding lineups, and last the notes. A FormatError raised
 * while reading becomes a failure result carrying its message. The team names and stored offsets
 * point into the scanned bytes, which m_bytes only views, so copyAtBats and copyLineups need a
 * successful scan and those bytes still alive.
 */
#include "stats/GameScan.h"

#include "files/ByteIO.h"
#include "files/TeamFile.h"

#include <cstddef>
#include <cstring>

namespace tallyvane {

namespace {

// Offsets inside the version 2.0 team block (its tag first).
constexpr std::size_t kTeamNameOffset = 4 + 260;
// The roster count is the last four bytes of the block's fixed part, just before the players.
constexpr std::size_t kTeamCountOffset = kTeamBlockFixedSize - 4;

// Copies through memcpy so a value at any byte offset needs no alignment and breaks no aliasing
// rule; there is no bounds check, so callers must already know sizeof(T) bytes are there.
template <typename T>
T valueAt(const uint8_t* p)
{
    T value;
    std::memcpy(&value, p, sizeof(T));
    return value;
}

void checkRange(const ByteReader& in, int32_t value, int32_t low, int32_t high, const char* what, std::size_t at)
{
    // Both ends are inclusive; the message names the field, the value, the at-bat's file offset
    // and the range.
    if (value < low || value > high)
        in.fail(std::string("damaged: ") + what + " " + std::to_string(value) + " of the at-bat at offset " +
                std::to_string(at) + " is outside " + std::to_string(low) + " to " + std::to_string(high));
}

// The team's name, then past the block: a game holds version 2.0 blocks without personal information.
std::string_view skipTeamBlock(ByteReader& in, std::span<const uint8_t> bytes, const char* which)
{
    const std::size_t start = in.offset();
    // This is needed before the raw reads at start and at start + kTeamNameOffset, which go around
    // the reader.
    in.need(kTeamBlockFixedSize, which);
    if (valueAt<int32_t>(bytes.data() + start) != kVersion2Tag)
        in.fail(std::string("damaged: the ") + which + " at offset " + std::to_string(start) +
                " has no version 2.0 tag");
    const char* name = reinterpret_cast<const char*>(bytes.data() + start + kTeamNameOffset);
    // The name ends at the first zero byte, or takes all 25 bytes when there is none, so a field
    // with no terminator still gives a bounded view.
    const void* end = std::memchr(name, 0, 25);
    const std::size_t length = end ? static_cast<std::size_t>(static_cast<const char*>(end) - name) : 25;
    in.seek(start + kTeamCountOffset, which);
    const std::size_t count = in.readCount("roster count", sizeof(PLAYER));
    // The players are skipped whole; only their count times sizeof(PLAYER) matters here.
    in.seek(in.offset() + count * sizeof(PLAYER), "roster players");
    // The view points into bytes, so it stays valid only while the caller's buffer does.
    return {name, length};
}

} // namespace

bool GameScan::isVersion2(std::span<const uint8_t> bytes) const
{
    // Needs four bytes for the tag; a shorter buffer is simply not version 2.0.
    return bytes.size() >= 4 && valueAt<int32_t>(bytes.data()) == kVersion2Tag;
}

FileResult GameScan::scan(std::span<const uint8_t> bytes, const std::string& nameForMessages)
{
    // Set before parsing so later copies read the same buffer; a span is a view, not a copy.
    m_bytes = bytes;
    try {
        ByteReader in(bytes, nameForMessages);
        if (in.readInt32("game version tag") != kVersion2Tag)
            return FileResult::failure(nameForMessages + ": not a version 2.0 game file");
        in.need(sizeof(GAME_HEADER), "game header");
        // The header is not kept; need reports a short file before the seek.
        in.seek(in.offset() + sizeof(GAME_HEADER), "game header");
        m_homeName = skipTeamBlock(in, bytes, "home team block");
        m_visitorsName = skipTeamBlock(in, bytes, "visiting team block");
        // Kept for messages: the inning sits here and the at-bat four bytes on.
        const std::size_t positionAt = in.offset();
        const int32_t currentInning = in.readInt32("current inning");
        const int32_t currentAtBat = in.readInt32("current at-bat");
        // Read only to advance; the half and batting spot are not checked.
        in.readByte("half being scored");
        in.readInt32("current batting spot");
        // The inning must index one of kMaxInnings innings; the at-bat is only required to be
        // non-negative, with no upper bound checked.
        if (currentInning < 0 || currentInning >= kMaxInnings)
            in.fail("damaged: current inning at offset " + std::to_string(positionAt) + " " +
                    std::to_string(currentInning) + " is outside 0 to " + std::to_string(kMaxInnings - 1));
        if (currentAtBat < 0)
            in.fail("damaged: current at-bat at offset " + std::to_string(positionAt + 4) + " " +
                    std::to_string(currentAtBat) + " is negative");
        m_winningPitcher = in.read<PLAYER>("winning pitcher");
        m_savingPitcher = in.read<PLAYER>("saving pitcher");
        m_losingPitcher = in.read<PLAYER>("losing pitcher");
        in.readByte("home designated-hitter flag");
        in.readByte("visitors' designated-hitter flag");
        // One pass per entry of m_halves in file order; each half is 16 bytes of totals, then
        // at-bats, then batting and fielding lineups, each list preceded by its count.
        for (HalfPlace& half : m_halves) {
            in.need(16, "half-inning totals");
            in.seek(in.offset() + 16, "half-inning totals");
            half.atBatCount = in.readCount("at-bat count", sizeof(AT_BAT));
            // Only offsets and counts are kept; copyAtBats and copyLineups read the bytes later.
            half.atBats = in.offset();
            // The indexes other code uses to reach into the fixed arrays of an at-bat.
            for (std::size_t i = 0; i < half.atBatCount; ++i) {
                const std::size_t at = half.atBats + i * sizeof(AT_BAT);
                const uint8_t* p = bytes.data() + at;
                // -1 is accepted for last action, so an at-bat with no action recorded passes.
                checkRange(in, valueAt<int32_t>(p + offsetof(AT_BAT, lastAction)), -1, kMaxActions - 1, "last action",
                           at);
                checkRange(in, valueAt<int32_t>(p + offsetof(AT_BAT, outFielderCount)), 0, kMaxFielders,
                           "out fielder count", at);
                checkRange(in, valueAt<int32_t>(p + offsetof(AT_BAT, playFielderCount)), 0, kMaxFielders,
                           "play fielder count", at);
                for (int s = 0; s < kMaxPitchers; ++s)
                    checkRange(in, valueAt<int32_t>(p + s * sizeof(PITCHER_SLOT) + offsetof(PITCHER_SLOT, lastAction)),
                               -1, kMaxActions - 1, "pitcher's last action", at);
            }
            // Seeks from the recorded start rather than the reader's position, since the range
            // checks above read bytes directly.
            in.seek(half.atBats + half.atBatCount * sizeof(AT_BAT), "at-bats");
            half.battingCount = in.readCount("batting lineup count", sizeof(PLAYER));
            half.batting = in.offset();
            in.seek(half.batting + half.battingCount * sizeof(PLAYER), "batting lineup");
            half.fieldingCount = in.readCount("fielding lineup count", sizeof(PLAYER));
            half.fielding = in.offset();
            in.seek(half.fielding + half.fieldingCount * sizeof(PLAYER), "fielding lineup");
        }
        // Notes are skipped; nothing after them is read.
        const std::size_t notes = in.readCount("note count", sizeof(NOTE));
        in.seek(in.offset() + notes * sizeof(NOTE), "notes");
    } catch (const FormatError& e) {
        return FileResult::failure(e.what());
    }
    return FileResult::success();
}

// Copies each stored at-bat of the half into out, which must hold half.atBatCount elements; the
// bytes from pitches up to outPitcher are not copied, so out keeps whatever it already held there.
void GameScan::copyAtBats(int inning, bool top, AT_BAT* out) const
{
    const HalfPlace& half = place(inning, top);
    constexpr std::size_t kHead = offsetof(AT_BAT, pitches);
    constexpr std::size_t kTail = offsetof(AT_BAT, outPitcher);
    for (std::size_t i = 0; i < half.atBatCount; ++i) {
        const uint8_t* src = m_bytes.data() + half.atBats + i * sizeof(AT_BAT);
        auto* dst = reinterpret_cast<unsigned char*>(out + i);
        std::memcpy(dst, src, kHead);
        std::memcpy(dst + kTail, src + kTail, sizeof(AT_BAT) - kTail);
    }
}

// Each destination must hold its list's count of players; an empty list leaves its destination
// untouched.
void GameScan::copyLineups(int inning, bool top, PLAYER* batting, PLAYER* fielding) const
{
    const HalfPlace& half = place(inning, top);
    if (half.battingCount > 0)
        std::memcpy(static_cast<void*>(batting), m_bytes.data() + half.batting, half.battingCount * sizeof(PLAYER));
    if (half.fieldingCount > 0)
        std::memcpy(static_cast<void*>(fielding), m_bytes.data() + half.fielding, half.fieldingCount * sizeof(PLAYER));
}

} // namespace tallyvane
