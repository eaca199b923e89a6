/*
 * Checks a version 2.0 game image in one pass and records the offset and count of each half's
 * at-bats and lineups, plus the team names and the three pitchers. copyAtBats and copyLineups then
 * memcpy straight from the image, and the names are views into it, so the accessors and copies
 * rely on scan having succeeded on an image that is still alive. Each record is checked where it
 * lies with the shared check functions. Any format error thrown by ByteReader ends the scan as a
 * failure.
 */
#include "files/GameScan.h"

#include "files/ByteIO.h"
#include "files/StoredValueChecks.h"
#include "files/TeamFile.h"

#include <cstddef>
#include <cstring>

namespace tallyvane {

namespace {

// Offsets inside the version 2.0 team block (its tag first).
constexpr std::size_t kTeamNameOffset = 4 + 260;
constexpr std::size_t kTeamCountOffset = kTeamBlockFixedSize - 4;

template <typename T>
T valueAt(const uint8_t* p)
{
    T value;
    std::memcpy(&value, p, sizeof(T));
    return value;
}

// The team's name, then past the block. The block is read whole (into scratch), so that it is checked exactly as
// the game-file reader checks it.
std::string_view readTeam(ByteReader& in, std::span<const uint8_t> bytes, Team& scratch, const char* which)
{
    const std::size_t start = in.offset();
    // The tag is compared only when four bytes remain, so this raw read stays inside the image.
    if (in.remaining() >= 4 && valueAt<int32_t>(bytes.data() + start) != kVersion2Tag)
        in.fail(std::string("damaged: the ") + which + " at offset " + std::to_string(start) +
                " has no version 2.0 tag");
    scratch.inGame = true;
    readTeamBlock(in, scratch, false, nullptr);
    // The name is taken from the image itself, not the scratch team, and only after the block read
    // has passed. It runs to the first zero within 25 bytes: "Hawks\0..." gives length 5, and no
    // zero gives all 25.
    const char* name = reinterpret_cast<const char*>(bytes.data() + start + kTeamNameOffset);
    const void* end = std::memchr(name, 0, 25);
    return {name, end ? static_cast<std::size_t>(static_cast<const char*>(end) - name) : 25};
}

// count players at the reader's offset, checked and skipped.
std::size_t skipPlayers(ByteReader& in, std::span<const uint8_t> bytes, const char* countName, const char* what,
                        const char* playerName)
{
    // The players are checked where they lie in the image, and then the reader is moved past all
    // of them at once.
    const std::size_t count = in.readCount(countName, sizeof(PLAYER));
    const std::size_t at = in.offset();
    for (std::size_t i = 0; i < count; ++i)
        checkPlayer(in, valueAt<PLAYER>(bytes.data() + at + i * sizeof(PLAYER)), playerName, at + i * sizeof(PLAYER));
    in.seek(at + count * sizeof(PLAYER), what);
    return count;
}

} // namespace

bool GameScan::isVersion2(std::span<const uint8_t> bytes) const
{
    return bytes.size() >= 4 && valueAt<int32_t>(bytes.data()) == kVersion2Tag;
}

FileResult GameScan::scan(std::span<const uint8_t> bytes, const std::string& nameForMessages)
{
    // Set before parsing, so after a failure the offsets recorded so far point into this image but
    // must not be used.
    m_bytes = bytes;
    try {
        ByteReader in(bytes, nameForMessages);
        if (in.readInt32("game version tag") != kVersion2Tag)
            return FileResult::failure(nameForMessages + ": not a version 2.0 game file");
        // The header is checked for length and skipped; nothing of it is kept.
        in.need(sizeof(GAME_HEADER), "game header");
        in.seek(in.offset() + sizeof(GAME_HEADER), "game header");
        // Both blocks are read into the same scratch team; the names survive because they point
        // into the image.
        m_homeName = readTeam(in, bytes, m_team, "home team block");
        m_visitorsName = readTeam(in, bytes, m_team, "visiting team block");
        // The offset where the play position starts, so a refusal can name it.
        const std::size_t positionAt = in.offset();
        const int32_t currentInning = in.readInt32("current inning");
        const int32_t currentAtBat = in.readInt32("current at-bat");
        in.readByte("half being scored");
        const int32_t currentBattingSpot = in.readInt32("current batting spot");
        checkPlayPosition(in, currentInning, currentAtBat, currentBattingSpot, positionAt);
        // Each pitcher is copied out and checked at the offset it came from.
        for (auto [pitcher, what] :
             {std::pair{&m_winningPitcher, "winning pitcher"}, std::pair{&m_savingPitcher, "saving pitcher"},
              std::pair{&m_losingPitcher, "losing pitcher"}}) {
            const std::size_t at = in.offset();
            *pitcher = in.read<PLAYER>(what);
            checkPlayer(in, *pitcher, what, at);
        }
        // The designated-hitter flags are read only to move past them.
        in.readByte("home designated-hitter flag");
        in.readByte("visitors' designated-hitter flag");
        // Every slot of m_halves is filled in file order: inning 0 top, inning 0 bottom, inning 1
        // top, and so on. This matches place(), which indexes inning * 2 plus 1 for the bottom
        // half.
        for (HalfPlace& half : m_halves) {
            const std::size_t totalsAt = in.offset();
            int32_t totals[4];
            for (int32_t& value : totals)
                value = in.readInt32("half-inning totals");
            checkHalfTotals(in, totals, totalsAt);
            half.atBatCount = in.readCount("at-bat count", sizeof(AT_BAT));
            half.atBats = in.offset();
            for (std::size_t i = 0; i < half.atBatCount; ++i) {
                const std::size_t at = half.atBats + i * sizeof(AT_BAT);
                checkAtBat(in, valueAt<AT_BAT>(bytes.data() + at), at);
            }
            in.seek(half.atBats + half.atBatCount * sizeof(AT_BAT), "at-bats");
            // The 4-byte count comes first, so the players start four bytes later. A count at
            // offset 1000 puts the first player at 1004.
            half.batting = in.offset() + 4;
            half.battingCount =
                skipPlayers(in, bytes, "batting lineup count", "batting lineup", "player of a batting lineup");
            half.fielding = in.offset() + 4;
            half.fieldingCount =
                skipPlayers(in, bytes, "fielding lineup count", "fielding lineup", "player of a fielding lineup");
        }
        // Notes are only skipped, not checked.
        const std::size_t notes = in.readCount("note count", sizeof(NOTE));
        in.seek(in.offset() + notes * sizeof(NOTE), "notes");
    } catch (const FormatError& e) {
        return FileResult::failure(e.what());
    }
    return FileResult::success();
}

void GameScan::copyAtBats(int inning, bool top, AT_BAT* out, bool withPitches) const
{
    const HalfPlace& half = place(inning, top);
    if (withPitches) {
        // With no records, out may be an empty vector's data(), possibly null, which memcpy must
        // not receive even for zero bytes.
        if (half.atBatCount > 0)
            std::memcpy(static_cast<void*>(out), m_bytes.data() + half.atBats, half.atBatCount * sizeof(AT_BAT));
        return;
    }
    // Without pitches, the bytes before pitches and the bytes from outPitcher to the end are
    // copied. The destination's bytes in between are left as they were.
    constexpr std::size_t kHead = offsetof(AT_BAT, pitches);
    constexpr std::size_t kTail = offsetof(AT_BAT, outPitcher);
    for (std::size_t i = 0; i < half.atBatCount; ++i) {
        const uint8_t* src = m_bytes.data() + half.atBats + i * sizeof(AT_BAT);
        auto* dst = reinterpret_cast<unsigned char*>(out + i);
        std::memcpy(dst, src, kHead);
        std::memcpy(dst + kTail, src + kTail, sizeof(AT_BAT) - kTail);
    }
}

void GameScan::copyLineups(int inning, bool top, PLAYER* batting, PLAYER* fielding) const
{
    const HalfPlace& half = place(inning, top);
    // The count checks keep possibly null pointers of empty storage away from memcpy.
    if (half.battingCount > 0)
        std::memcpy(static_cast<void*>(batting), m_bytes.data() + half.batting, half.battingCount * sizeof(PLAYER));
    if (half.fieldingCount > 0)
        std::memcpy(static_cast<void*>(fielding), m_bytes.data() + half.fielding, half.fieldingCount * sizeof(PLAYER));
}

} // namespace tallyvane
