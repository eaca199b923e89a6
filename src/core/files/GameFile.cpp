/*
 * Reads and writes version 2.0 game files and passes older ones to the converter. Each read fills
 * a scratch Game from scratchCopyOf and moves it into the caller's only after everything has
 * succeeded, so a failed open or reload leaves the game as it was. gameBytes and readVersion2 walk
 * the same fields in the same order, and SaveGame reads its own bytes back before writing. Bounds
 * errors travel as FormatError inside the readers and become a FileResult in readGameBytes.
 */
#include "files/GameFile.h"

#include "files/ByteIO.h"
#include "files/OldGameFile.h"
#include "files/SaveFile.h"
#include "files/StoredValueChecks.h"
#include "files/TeamFile.h"
#include "model/Prompter.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace tallyvane {

namespace {

// What a read starts from: an empty game that keeps the caller's values the file does not carry.
Game scratchCopyOf(const Game& game)
{
    // Every other field of the game and its teams starts from the defaults of a new Game; only the
    // paths and each team's scratch value carry over.
    Game fresh;
    std::memcpy(fresh.filePath, game.filePath, sizeof fresh.filePath);
    for (auto [from, to] : {std::pair{&game.home, &fresh.home}, std::pair{&game.visitors, &fresh.visitors}}) {
        std::memcpy(to->filePath, from->filePath, sizeof to->filePath);
        to->scratch = from->scratch;
    }
    return fresh;
}

// A version 2.0 game holds version 2.0 team blocks only; an untagged one would be misread as the old layout.
void readGameTeam(ByteReader& in, Team& team, const char* which)
{
    // The tag is read on a copy of the reader, so readTeamBlock still starts at the tag; with
    // fewer than four bytes left no tag is checked here.
    if (in.remaining() >= 4) {
        ByteReader peek = in;
        if (peek.readInt32(which) != kVersion2Tag)
            in.fail(std::string("damaged: the ") + which + " at offset " + std::to_string(in.offset()) +
                    " has no version 2.0 tag");
    }
    readTeamBlock(in, team, false, nullptr);
}

void readLineup(ByteReader& in, std::vector<PLAYER>& lineup, const char* countName, const char* what,
                const char* playerName)
{
    const std::size_t count = in.readCount(countName, sizeof(PLAYER));
    // The offset of the first record, taken after the count, lets checkPlayers say where a bad
    // player lies.
    const std::size_t at = in.offset();
    in.readRecords(lineup, count, what);
    checkPlayers(in, lineup.data(), lineup.size(), playerName, at);
}

void readHalfInning(ByteReader& in, HALF_INNING& half)
{
    const std::size_t totalsAt = in.offset();
    int32_t values[4];
    for (int32_t& value : values)
        value = in.readInt32("half-inning totals");
    // All four totals are checked together before any of them is stored in half.
    checkHalfTotals(in, values, totalsAt);
    half.runs = values[0];
    half.hits = values[1];
    half.errors = values[2];
    half.leftOnBase = values[3];
    // The records begin after the four-byte count that readCount reads inside the next call, so
    // at-bat i lies at this start plus i times the record size.
    const std::size_t atBatsStart = in.offset() + 4;
    in.readRecords(half.atBats, in.readCount("at-bat count", sizeof(AT_BAT)), "at-bats");
    for (std::size_t i = 0; i < half.atBats.size(); ++i)
        checkAtBat(in, half.atBats[i], atBatsStart + i * sizeof(AT_BAT));
    readLineup(in, half.battingLineup, "batting lineup count", "batting lineup", "player of a batting lineup");
    readLineup(in, half.fieldingLineup, "fielding lineup count", "fielding lineup", "player of a fielding lineup");
}

void writeHalfInning(ByteWriter& out, const HALF_INNING& half)
{
    out.writeInt32(half.runs);
    out.writeInt32(half.hits);
    out.writeInt32(half.errors);
    out.writeInt32(half.leftOnBase);
    // Each list is an int32 count followed by its packed records, the layout readCount and
    // readRecords expect.
    out.writeInt32(static_cast<int32_t>(half.atBats.size()));
    out.writeRecords(half.atBats);
    out.writeInt32(static_cast<int32_t>(half.battingLineup.size()));
    out.writeRecords(half.battingLineup);
    out.writeInt32(static_cast<int32_t>(half.fieldingLineup.size()));
    out.writeRecords(half.fieldingLineup);
}

bool onlyZeroBytes(std::span<const uint8_t> bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0; });
}

// The fields come in the order gameBytes writes them; a change to one must be made in the other.
void readVersion2(ByteReader& in, Game& loaded)
{
    loaded.header = in.read<GAME_HEADER>("game header");
    readGameTeam(in, loaded.home, "home team block");
    readGameTeam(in, loaded.visitors, "visiting team block");
    const std::size_t positionAt = in.offset();
    loaded.currentInning = in.readInt32("current inning");
    loaded.currentAtBat = in.readInt32("current at-bat");
    loaded.topHalf = in.readByte("half being scored");
    loaded.currentBattingSpot = in.readInt32("current batting spot");
    checkPlayPosition(in, loaded.currentInning, loaded.currentAtBat, loaded.currentBattingSpot, positionAt);
    for (auto [pitcher, what] :
         {std::pair{&loaded.winningPitcher, "winning pitcher"}, std::pair{&loaded.savingPitcher, "saving pitcher"},
          std::pair{&loaded.losingPitcher, "losing pitcher"}}) {
        const std::size_t at = in.offset();
        *pitcher = in.read<PLAYER>(what);
        checkPlayer(in, *pitcher, what, at);
    }
    loaded.homeUsesDH = in.readByte("home designated-hitter flag");
    loaded.visitorsUsesDH = in.readByte("visitors' designated-hitter flag");
    // Every slot of the fixed innings array is read, in use or not, top then bottom, as gameBytes
    // writes them all.
    for (INNING& inning : loaded.innings) {
        readHalfInning(in, inning.top);
        readHalfInning(in, inning.bottom);
    }
    in.readRecords(loaded.notes, in.readCount("note count", sizeof(NOTE)), "notes");
}

// The score from the stored half-inning totals, over the innings in use.
void scoreFromTotals(Game& game)
{
    // Innings after the last one whose top half is in use are left out; when none is in use,
    // inning 0 is still summed.
    int last = 0;
    for (int i = kMaxInnings - 1; i >= 0; --i)
        if (game.innings[i].top.inUse()) {
            last = i;
            break;
        }
    // The reader bounds each half's runs, so 40 of them fit; the sums are wide all the same.
    int64_t home = 0;
    int64_t visitors = 0;
    for (int i = 0; i <= last; ++i) {
        // Top halves hold the visitors' runs, bottom halves the home team's.
        visitors += game.innings[i].top.runs;
        home += game.innings[i].bottom.runs;
    }
    game.homeRuns = static_cast<int32_t>(home);
    game.visitorRuns = static_cast<int32_t>(visitors);
}

} // namespace

FileResult readGameBytes(std::span<const uint8_t> bytes, Game& game, const std::string& nameForMessages,
                         Prompter* prompter)
{
    Game loaded = scratchCopyOf(game);
    bool converted = false;
    try {
        ByteReader in(bytes, nameForMessages);
        // The first int32 decides the format: the version 2.0 tag, else an all-zero image is
        // refused, else the converter reads the whole image from its start.
        if (in.readInt32("game version tag") == kVersion2Tag) {
            readVersion2(in, loaded);
        } else if (onlyZeroBytes(bytes)) {
            return FileResult::failure(nameForMessages + ": not a game file: it holds only zero bytes");
        } else {
            convertOldGame(bytes, loaded, nameForMessages);
            converted = true;
        }
    } catch (const FormatError& e) {
        return FileResult::failure(e.what());
    }
    // Announced only once the whole old file has converted: a damaged one is refused without the question.
    if (converted && prompter) {
        prompter->playSound(sound::Question);
        prompter->show(oldGameConversionMessage());
    }
    loaded.isNew = 0;
    // The stored score is replaced by the sum of the half totals, so after a read the two agree.
    scoreFromTotals(loaded);
    game = std::move(loaded);
    return FileResult::success();
}

std::string gameBytes(const Game& game)
{
    // One reserve avoids regrowth: tag, header, fixed team blocks, 13 bytes for inning, at-bat,
    // half and batting spot (4+4+1+4), three pitchers, two flags, empty halves and the note count,
    // then each variable-length list below.
    std::size_t size = 4 + sizeof(GAME_HEADER) + 2 * kTeamBlockFixedSize + 13 + 3 * sizeof(PLAYER) + 2 +
                       kMaxInnings * 2 * kEmptyHalfInningSize + 4 + game.notes.size() * sizeof(NOTE);
    size += (game.home.players.size() + game.visitors.players.size()) * sizeof(PLAYER);
    for (const INNING& inning : game.innings)
        for (const HALF_INNING* half : {&inning.top, &inning.bottom})
            size += half->atBats.size() * sizeof(AT_BAT) +
                    (half->battingLineup.size() + half->fieldingLineup.size()) * sizeof(PLAYER);
    std::string data;
    data.reserve(size);
    ByteWriter out(data);
    out.writeInt32(kVersion2Tag);
    out.write(game.header);
    writeTeamBlock(out, game.home, false);
    writeTeamBlock(out, game.visitors, false);
    out.writeInt32(game.currentInning);
    out.writeInt32(game.currentAtBat);
    out.writeByte(game.topHalf);
    out.writeInt32(game.currentBattingSpot);
    out.write(game.winningPitcher);
    out.write(game.savingPitcher);
    out.write(game.losingPitcher);
    out.writeByte(game.homeUsesDH);
    out.writeByte(game.visitorsUsesDH);
    for (const INNING& inning : game.innings) {
        writeHalfInning(out, inning.top);
        writeHalfInning(out, inning.bottom);
    }
    out.writeInt32(static_cast<int32_t>(game.notes.size()));
    out.writeRecords(game.notes);
    return data;
}

FileResult LoadGame(Game& game, const std::string& path, Prompter* prompter)
{
    if (FileResult r = checkDocumentPath(path, "game"); !r)
        return r;
    std::string data;
    // readWholeFile gets the same kMaxGameFileBytes cap that SaveGame applies to what it writes.
    if (FileResult r = readWholeFile(path, data, kMaxGameFileBytes); !r)
        return r;
    const auto* begin = reinterpret_cast<const uint8_t*>(data.data());
    Game loaded = scratchCopyOf(game);
    if (FileResult r = readGameBytes({begin, data.size()}, loaded, path, prompter); !r)
        return r;
    // The game remembers the path it was opened from, which ReloadGame reads back.
    setText(loaded.filePath, path);
    game = std::move(loaded);
    return FileResult::success();
}

FileResult SaveGame(Game& game, const std::string& path)
{
    if (FileResult r = checkDocumentPath(path, "game"); !r)
        return r;
    // The path is stored before the bytes are made, so the saved file carries the name it is
    // written under.
    setText(game.filePath, path);
    const std::string data = gameBytes(game);
    if (data.size() > kMaxGameFileBytes)
        return FileResult::failure(path + ": not saved, the game is too large for a game file (" +
                                   std::to_string(data.size()) + " bytes, at most " +
                                   std::to_string(kMaxGameFileBytes) + ")");
    // What the reader would refuse is never written: the old file stays, and the message says what is wrong.
    const auto scratch = std::make_unique<Game>();
    // No prompter is passed, so this check asks nothing; the bytes just made start with the
    // version 2.0 tag.
    if (FileResult r = readGameBytes({reinterpret_cast<const uint8_t*>(data.data()), data.size()}, *scratch, path); !r)
        return FileResult::failure(path + ": not saved, the game holds a value its file cannot keep (" +
                                   readerFault(r.error, path) + ")");
    return writeFileSafely(path, data);
}

FileResult ReloadGame(Game& game, Prompter* prompter)
{
    const std::string path(textOf(game.filePath));
    // The reload starts from a cleared copy that keeps only the paths and scratch values; on
    // failure game is left untouched.
    Game cleared = scratchCopyOf(game);
    ClearGame(cleared);
    if (FileResult r = LoadGame(cleared, path, prompter); !r)
        return r;
    game = std::move(cleared);
    return FileResult::success();
}

std::string CaptionAfterSave(const std::string& caption, int hour, int minute, int second)
{
    std::string text = caption;
    // The search starts at index 2, and the cut also drops the blank before the dashes: "Game --
    // Last saved at 9:00:00" has dashes at 5 and becomes "Game".
    if (const std::size_t dashes = text.find("--", 2); dashes != std::string::npos)
        text.resize(dashes - 1);
    char time[40];
    // %2d pads a one-digit hour with a blank: 9, 5 and 7 give " 9:05:07".
    std::snprintf(time, sizeof time, "%2d:%02d:%02d", hour, minute, second);
    return text + " -- Last saved at " + time;
}

FileResult SetGameTeam(Game& game, bool homeTeam, const std::string& path, Prompter* prompter)
{
    Team& team = homeTeam ? game.home : game.visitors;
    if (FileResult r = SetTeam(team, path, prompter); !r)
        return r;
    // The game keeps its own designated-hitter flag for each team, brought in line with the team
    // just loaded.
    game.setUsesDH(homeTeam, team.usesDH != 0);
    return FileResult::success();
}

FileResult NewGameFromTeams(Game& game, const std::string& homePath, const std::string& visitorsPath,
                            Prompter* prompter)
{
    // Both teams load into a fresh game, so a failure of either leaves game as it was.
    Game fresh;
    ClearGame(fresh);
    if (FileResult r = LoadTeam(fresh.home, homePath, prompter); !r)
        return r;
    if (FileResult r = LoadTeam(fresh.visitors, visitorsPath, prompter); !r)
        return r;
    // The game file keeps each team's flag a second time; start them in agreement.
    fresh.homeUsesDH = fresh.home.usesDH;
    fresh.visitorsUsesDH = fresh.visitors.usesDH;
    game = std::move(fresh);
    return FileResult::success();
}

} // namespace tallyvane
