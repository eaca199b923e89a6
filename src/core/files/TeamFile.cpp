/*
 * Reads and writes a team's binary block, either a version 2.0 block that starts with kVersion2Tag
 * or an untagged version 1.7 block whose 16-bit values are widened into the current fields.
 * readTeamBlock picks the reader from the first four bytes and rewinds for the old format.
 * readTeamBytes runs it over a scratch copy, so a FormatError leaves the caller's team as it was,
 * and LoadTeam and SetTeam build on that. SaveTeam serialises with teamBytes and reads the image
 * back through the same reader before writing, so a team the range checks would refuse is never
 * saved.
 */
#include "files/TeamFile.h"

#include "files/ByteIO.h"
#include "files/SaveFile.h"
#include "files/StoredValueChecks.h"
#include "model/Prompter.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace tallyvane {

namespace {

// 80 + 75 + 8 = 163 bytes: the 80-byte path, three 25-byte texts, and four 16-bit values (three
// fields, then the roster count).
constexpr std::size_t kOldTeamFixedSize = 80 + 3 * 25 + 4 * 2; // texts, three values and the count

// True for an empty or one-character path such as "a". Only then do the readers take the stored
// path; otherwise the caller's path wins.
bool pathIsShort(const Team& team)
{
    return team.filePath[0] == 0 || team.filePath[1] == 0;
}

// The team as a reader starts from: defaults, with what the file does not carry taken from the caller's team.
Team scratchCopyOf(const Team& team)
{
    // Starts from a default-constructed Team, so only the path, scratch and inGame survive from
    // the caller's team.
    Team fresh;
    std::memcpy(fresh.filePath, team.filePath, sizeof fresh.filePath);
    fresh.scratch = team.scratch;
    fresh.inGame = team.inGame;
    return fresh;
}

// Reads the fields after the tag in file order. blockStart is the offset of the tag and is used to
// decide whether the trailing personal information belongs to this block.
void readVersion2(ByteReader& in, Team& team, std::size_t blockStart)
{
    // Read into a local buffer so the caller's path is overwritten only when pathIsShort allows
    // it.
    char storedPath[sizeof team.filePath];
    in.readBytes(storedPath, sizeof storedPath, "team file path");
    if (pathIsShort(team))
        std::memcpy(team.filePath, storedPath, sizeof storedPath);
    in.readBytes(team.name, sizeof team.name, "team name");
    in.readBytes(team.coach, sizeof team.coach, "coach");
    in.readBytes(team.manager, sizeof team.manager, "manager");
    in.readBytes(team.logoFile, sizeof team.logoFile, "logo file");
    team.reserved1 = in.readInt32("team reserved field");
    // Taken before the read so a range error names the offset where the value starts.
    const std::size_t battersAt = in.offset();
    team.battersInLineup = in.readInt32("batters in lineup");
    checkBattersInLineup(in, team.battersInLineup, battersAt);
    team.reserved2 = in.readInt32("team reserved field");
    team.usesDH = in.readByte("designated-hitter flag");
    team.designatedHitter = in.read<PLAYER>("designated hitter");
    // read<PLAYER> has already moved past the record, so subtracting its size gives the record's
    // start for the error message.
    checkPlayer(in, team.designatedHitter, "designated hitter", in.offset() - sizeof(PLAYER));
    team.dhBatsFor = in.read<PLAYER>("player the designated hitter bats for");
    checkPlayer(in, team.dhBatsFor, "player the designated hitter bats for", in.offset() - sizeof(PLAYER));
    const std::size_t count = in.readCount("roster count", sizeof(PLAYER));
    const std::size_t playersAt = in.offset();
    in.readRecords(team.players, count, "roster players");
    checkPlayers(in, team.players.data(), team.players.size(), "roster player", playersAt);
    // One empty record per player keeps the parallel array the same length as players, even when
    // no tail is read.
    team.personalInfo.assign(count, PERSONAL_INFO{});

    // A team inside a game file carries no personal information, and the bytes after it belong to
    // the game. For a free team with 3 players, the tail is read only when the reader sits at
    // blockStart + 714 + 3 * sizeof(PLAYER) and exactly 3 * sizeof(PERSONAL_INFO) bytes remain.
    // Any other length keeps the empty records.
    if (team.inGame)
        return;
    // Personal information only when the rest of the file holds exactly one record per player.
    if (in.offset() == blockStart + kTeamBlockFixedSize + count * sizeof(PLAYER) &&
        in.remaining() == count * sizeof(PERSONAL_INFO))
        in.readRecords(team.personalInfo, count, "personal information");
}

// Reads from the block's first byte: the path, three texts, four 16-bit values and the old 35-byte
// players. The logo, the DH flag and both DH players are not in the old block and keep what the
// scratch team held.
void readVersion17(ByteReader& in, Team& team)
{
    char storedPath[80];
    in.readBytes(storedPath, sizeof storedPath, "version 1.7 team file path");
    if (pathIsShort(team))
        std::memcpy(team.filePath, storedPath, sizeof storedPath);
    in.readBytes(team.name, sizeof team.name, "team name");
    in.readBytes(team.coach, sizeof team.coach, "coach");
    in.readBytes(team.manager, sizeof team.manager, "manager");
    // The old 16-bit values land in the low halves of the wider fields.
    auto lowHalf = [&](int32_t& field, const char* what) {
        const uint16_t value = static_cast<uint16_t>(in.readInt16(what));
        // Keeps the field's high 16 bits and replaces the low 16. For a field of 0x00010000 and a
        // stored -1 (0xFFFF), the result is 0x0001FFFF. From a zero field, the same value becomes
        // 65535.
        field = static_cast<int32_t>((static_cast<uint32_t>(field) & 0xFFFF0000u) | value);
    };
    lowHalf(team.reserved1, "team reserved field");
    // 16-bit values: within what the version 2.0 reader accepts, so a converted team saves readable.
    lowHalf(team.battersInLineup, "batters in lineup");
    lowHalf(team.reserved2, "team reserved field");
    const std::size_t at = in.offset();
    const int16_t count = in.readInt16("roster count");
    in.checkCount(count, at, "roster count", kOldPlayerSize);
    team.players.clear();
    team.players.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        team.players.push_back(convertOldPlayer(in));
    // Old files hold no personal information, so each converted player gets an empty record.
    team.personalInfo.assign(team.players.size(), PERSONAL_INFO{});
}

// Without the version 2.0 tag a file is taken for a version 1.7 team only when it looks like one: the fixed part is
// there, its four texts end inside their fields and the players fit. Anything else is refused before the conversion
// question, so that a file that is no team file is not announced as an old one.
void checkVersion17Plausible(ByteReader probe)
{
    // ByteReader is taken by value, so these seeks and reads move only the copy. The caller's
    // reader stays at the block start for readVersion17.
    probe.need(kOldTeamFixedSize, "version 1.7 team block");
    const struct
    {
        std::size_t size;
        const char* what;
    } texts[] = {{80, "file path"}, {25, "team name"}, {25, "coach"}, {25, "manager"}};
    for (const auto& text : texts) {
        // Sized for the widest text; each read uses only that text's own width.
        char field[80];
        const std::size_t at = probe.offset();
        probe.readBytes(field, text.size, text.what);
        // A text with no zero byte within its width would run past its field.
        if (!std::memchr(field, 0, text.size))
            probe.fail(std::string("not a team file: no version 2.0 tag, and no version 1.7 ") + text.what +
                       " at offset " + std::to_string(at));
    }
    // Skips the three 16-bit values (6 bytes) in front of the roster count.
    probe.seek(probe.offset() + 6, "version 1.7 roster count");
    const std::size_t at = probe.offset();
    probe.checkCount(probe.readInt16("roster count"), at, "roster count", kOldPlayerSize);
}

} // namespace

// Fields the old record lacks get fixed values: entered at-bat 0, and right-handed batting and
// throwing. A nonzero batting order makes the player active, and any nonzero half-entered value
// becomes 1.
PLAYER convertOldPlayer(ByteReader& in)
{
    in.need(kOldPlayerSize, "version 1.7 player");
    PLAYER player;
    in.readBytes(player.name, sizeof player.name, "player name");
    player.uniform = in.readInt16("uniform number");
    player.position = in.readInt16("position");
    player.battingOrder = in.readInt16("batting order");
    player.enteredInning = in.readInt16("inning entered");
    player.enteredTop = in.readInt16("half entered") != 0 ? 1 : 0;
    player.enteredAtBat = 0;
    player.active = player.battingOrder != 0 ? 1 : 0;
    player.batsRight = 1;
    player.throwsRight = 1;
    return player;
}

void readTeamBlock(ByteReader& in, Team& team, bool convertingOldGame, Prompter* prompter)
{
    // Remembered so a block without the tag can be reread from its first byte, where those four
    // bytes belong to the old path field.
    const std::size_t blockStart = in.offset();
    const int32_t tag = in.readInt32("team version tag");
    if (tag == kVersion2Tag) {
        readVersion2(in, team, blockStart);
        return;
    }
    in.seek(blockStart, "version 1.7 team block");
    // When an old game is being converted, the plausibility check and the conversion notice are
    // skipped.
    if (!convertingOldGame) {
        checkVersion17Plausible(in);
        // With a null prompter, the conversion goes ahead silently.
        if (prompter)
            prompter->show({"Converting Team to Version 2.0 Format?", "Version 1.7 Team file detected",
                            Icon::Information, Buttons::Ok});
    }
    readVersion17(in, team);
}

void writeTeamBlock(ByteWriter& out, const Team& team)
{
    writeTeamBlock(out, team, !team.inGame);
}

void writeTeamBlock(ByteWriter& out, const Team& team, bool withPersonalInfo)
{
    // The order here must match readVersion2 exactly, or SaveTeam's read-back refuses the image.
    out.writeInt32(kVersion2Tag);
    out.writeBytes(team.filePath, sizeof team.filePath);
    out.writeBytes(team.name, sizeof team.name);
    out.writeBytes(team.coach, sizeof team.coach);
    out.writeBytes(team.manager, sizeof team.manager);
    out.writeBytes(team.logoFile, sizeof team.logoFile);
    out.writeInt32(team.reserved1);
    out.writeInt32(team.battersInLineup);
    out.writeInt32(team.reserved2);
    out.writeByte(team.usesDH);
    out.write(team.designatedHitter);
    out.write(team.dhBatsFor);
    out.writeInt32(static_cast<int32_t>(team.players.size()));
    out.writeRecords(team.players);
    if (!withPersonalInfo)
        return;
    // One record per player, whatever the parallel array holds, so the file length rule finds them again.
    const std::size_t have = std::min(team.personalInfo.size(), team.players.size());
    out.writeBytes(team.personalInfo.data(), have * sizeof(PERSONAL_INFO));
    const PERSONAL_INFO empty{};
    for (std::size_t i = have; i < team.players.size(); ++i)
        out.write(empty);
}

FileResult readTeamBytes(std::span<const uint8_t> bytes, Team& team, const std::string& nameForMessages,
                         Prompter* prompter)
{
    Team loaded = scratchCopyOf(team);
    try {
        ByteReader in(bytes, nameForMessages);
        readTeamBlock(in, loaded, false, prompter);
    } catch (const FormatError& e) {
        return FileResult::failure(e.what());
    }
    // Clamped to the int32 maximum so an image over 2 GiB cannot wrap to a negative length.
    loaded.fileLength = static_cast<int32_t>(std::min<std::size_t>(bytes.size(), std::numeric_limits<int32_t>::max()));
    // The caller's team changes only after the whole block has been read and checked.
    team = std::move(loaded);
    return FileResult::success();
}

std::string teamBytes(const Team& team)
{
    std::string data;
    // The largest image: the fixed block plus one player and one personal record per player.
    data.reserve(kTeamBlockFixedSize + team.players.size() * (sizeof(PLAYER) + sizeof(PERSONAL_INFO)));
    ByteWriter out(data);
    writeTeamBlock(out, team);
    return data;
}

FileResult LoadTeam(Team& team, const std::string& path, Prompter* prompter)
{
    if (FileResult r = checkDocumentPath(path, "team"); !r)
        return r;
    std::string data;
    if (FileResult r = readWholeFile(path, data); !r)
        return r;
    Team loaded = scratchCopyOf(team);
    // Set before reading, so the stored path is taken only when path itself is shorter than two
    // characters.
    setText(loaded.filePath, path);
    const auto* begin = reinterpret_cast<const uint8_t*>(data.data());
    if (FileResult r = readTeamBytes({begin, data.size()}, loaded, path, prompter); !r)
        return r;
    team = std::move(loaded);
    return FileResult::success();
}

FileResult SetTeam(Team& team, const std::string& path, Prompter* prompter)
{
    // A fresh team that carries only the inGame flag. team itself is replaced only when the load
    // succeeds.
    Team cleared;
    cleared.clear();
    cleared.inGame = team.inGame;
    if (FileResult r = LoadTeam(cleared, path, prompter); !r)
        return r;
    team = std::move(cleared);
    return FileResult::success();
}

FileResult SaveTeam(Team& team, const std::string& path)
{
    if (FileResult r = checkDocumentPath(path, "team"); !r)
        return r;
    // The team keeps the new path even when the save is refused below.
    setText(team.filePath, path);
    const std::string data = teamBytes(team);
    Team scratch;
    // Reading the image back applies every range check the reader applies, so a value no reader
    // would accept stops the save before any file is touched.
    if (FileResult r = readTeamBytes({reinterpret_cast<const uint8_t*>(data.data()), data.size()}, scratch, path); !r)
        return FileResult::failure(path + ": not saved, the team holds a value its file cannot keep (" +
                                   readerFault(r.error, path) + ")");
    return writeFileSafely(path, data);
}

} // namespace tallyvane
