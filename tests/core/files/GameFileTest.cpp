/*
 * Checks the version 2.0 game file format. It covers the fixed byte layout that gameBytes
 * produces, exact round trips through SaveGame and LoadGame, and refusal of every truncated or
 * damaged image with an error that begins with the given file name, while the target Game stays
 * byte for byte as it was. Damage is done by overwriting little-endian 32-bit fields at offsets
 * worked out from makeSmallGame(), so the offset constants must follow that fixture's roster
 * sizes. Further tests cover refused saves, overlong paths, reloading, building a game from two
 * team files, replacing one team, and the window caption after a save.
 */
#include "files/GameFile.h"

#include "FilesTestSupport.h"
#include "ScriptedPrompter.h"
#include "files/TeamFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace tallyvane {
namespace {

using testing::bytesOf;
using testing::makeSmallGame;
using testing::makeTeam;
using testing::readFile;
using testing::ScriptedPrompter;
using testing::TempDir;
using testing::writeFile;

// Writes v in little-endian order whatever the host: byte i gets bits 8i to 8i+7, so 512 becomes
// 00 02 00 00. at() throws rather than writing past the image, so a wrong offset shows up as a
// test error.
void putInt32(std::string& data, std::size_t offset, int32_t v)
{
    for (std::size_t i = 0; i < 4; ++i)
        data.at(offset + i) = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
}

// Offsets inside the image of makeSmallGame(): its teams hold 3 and 2 players.
constexpr std::size_t kHomeBlock = 4 + 233;
// Each team block is 714 fixed bytes plus 49 per player, so the visitors start at 237 + 714 + 3 *
// 49 = 1098.
constexpr std::size_t kVisitorsBlock = kHomeBlock + 714 + 3 * 49;
// The play position follows the two-player visitors block: 1098 + 714 + 98 = 1910. Current inning
// is at +0, current at-bat at +4, the top-half byte at +8 and the batting spot at +9, which makes
// 13 bytes.
constexpr std::size_t kPosition = kVisitorsBlock + 714 + 2 * 49;
// The 13 position bytes, three 49-byte records and the two DH bytes put the first half-inning at
// 1910 + 13 + 147 + 2 = 2072, the offset the runs error names.
constexpr std::size_t kFirstHalf = kPosition + 13 + 3 * 49 + 2;
// A half-inning's head is 20 bytes, with runs at +0 and the at-bat count at +16, so the first
// at-bat starts at 2092.
constexpr std::size_t kFirstAtBat = kFirstHalf + 20;

TEST(GameFileFormat, EmptyNewGameHasTheSizeOfItsFixedParts)
{
    Game game;
    const std::string data = gameBytes(game);
    // The parts are the tag, 233 fixed bytes, two player-less team blocks, the 13-byte position,
    // three 49-byte records, two DH bytes, 80 half-innings of 28 bytes (the 20-byte head plus two
    // 4-byte lineup counts) and a 4-byte note count.
    EXPECT_EQ(data.size(), 4u + 233 + 2 * 714 + 4 + 4 + 1 + 4 + 3 * 49 + 2 + 80 * 28 + 4);
}

TEST(GameFileFormat, SmallGameItemsLieWhereTheLayoutPutsThem)
{
    const Game game = makeSmallGame();
    const std::string data = gameBytes(game);
    // memcpy is used because nothing aligns an int32_t at these offsets; the comparison assumes
    // the host reads little-endian like the writer.
    int32_t v;
    std::memcpy(&v, data.data() + kHomeBlock, 4);
    // A team block opens with the same 512 tag as the file itself.
    EXPECT_EQ(v, 512);
    EXPECT_STREQ(data.c_str() + kHomeBlock + 264, "Herons");
    // The roster count sits 710 bytes into a team block, and the visitors hold two players.
    std::memcpy(&v, data.data() + kVisitorsBlock + 710, 4);
    EXPECT_EQ(v, 2);
    EXPECT_EQ(data[kPosition + 8], 0);  // topHalf
    EXPECT_EQ(data[kFirstHalf - 2], 1); // home usesDH
    EXPECT_EQ(data[kFirstHalf - 1], 1); // visitors usesDH, kept apart from the team's flag
    std::memcpy(&v, data.data() + kFirstHalf, 4);
    EXPECT_EQ(v, 1); // runs of the top of the first
    std::memcpy(&v, data.data() + kFirstHalf + 16, 4);
    EXPECT_EQ(v, 2); // at-bats
}

TEST(GameFileFormat, SaveAndLoadReproduceEveryByte)
{
    TempDir dir;
    Game game = makeSmallGame();
    const std::string path = dir.file("game.gam");
    ASSERT_TRUE(SaveGame(game, path));
    EXPECT_EQ(textOf(game.filePath), path);
    const std::string saved = readFile(path);
    EXPECT_EQ(saved, gameBytes(game));

    Game loaded;
    ASSERT_TRUE(LoadGame(loaded, path));
    // Loading and then serializing again must give back the saved file exactly, so every stored
    // field survives.
    EXPECT_EQ(gameBytes(loaded), saved);
    EXPECT_EQ(loaded.isNew, 0);
    EXPECT_EQ(textOf(loaded.filePath), path);
    EXPECT_EQ(loaded.visitorsUsesDH, 1);
    EXPECT_EQ(loaded.visitors.usesDH, 1);
    EXPECT_EQ(loaded.visitorRuns, 1); // score from the stored totals
    EXPECT_EQ(loaded.homeRuns, 2);
    ASSERT_EQ(loaded.innings[0].top.atBats.size(), 2u);
    const AT_BAT& ab = loaded.innings[0].top.atBats[1];
    // memcmp checks every byte of the record, not only the fields named here.
    EXPECT_EQ(std::memcmp(&ab, &game.innings[0].top.atBats[1], sizeof(AT_BAT)), 0);
    // Packed fields are compared as values, never bound by reference.
    EXPECT_EQ(+ab.pitches[0].speed, 71.5f);
    ASSERT_EQ(loaded.notes.size(), 1u);
    EXPECT_EQ(std::memcmp(&loaded.notes[0], &game.notes[0], sizeof(NOTE)), 0);
    EXPECT_TRUE(loaded.home.personalInfo.size() == 3 && loaded.home.personalInfo[0].phone[0] == 0);
}

TEST(GameFileFormat, TeamPathsComeFromTheFileOnlyWhenTheGameHasNone)
{
    Game game = makeSmallGame();
    setText(game.home.filePath, "C:\\herons.tem");
    setText(game.visitors.filePath, "C:\\otters.tem");
    const std::string data = gameBytes(game);

    // A default Game takes both team paths from the file.
    Game fresh;
    ASSERT_TRUE(readGameBytes(bytesOf(data), fresh, "g.gam"));
    EXPECT_EQ(textOf(fresh.home.filePath), "C:\\herons.tem");
    EXPECT_EQ(textOf(fresh.visitors.filePath), "C:\\otters.tem");

    Game cleared;
    ClearGame(cleared); // team paths "*.tem"
    // This game already names "*.tem", and that path is kept over the file's.
    ASSERT_TRUE(readGameBytes(bytesOf(data), cleared, "g.gam"));
    EXPECT_EQ(textOf(cleared.home.filePath), "*.tem");
}

TEST(GameFileTruncation, EveryPrefixOfAValidFileIsRefusedAndTheGameIsUntouched)
{
    const std::string data = gameBytes(makeSmallGame());
    Game game = makeSmallGame();
    setText(game.filePath, "keep.gam");
    game.homeRuns = 9;
    const std::string before = gameBytes(game);
    // Every length from 0 to one byte short of the whole file must fail. ASSERT stops at the first
    // prefix that is accepted or whose error does not start with the name.
    for (std::size_t n = 0; n < data.size(); ++n) {
        const FileResult r = readGameBytes(bytesOf(data).first(n), game, "cut.gam");
        ASSERT_FALSE(r) << "prefix of " << n << " bytes was accepted";
        ASSERT_EQ(r.error.rfind("cut.gam: ", 0), 0u) << r.error;
    }
    // All the reads went into this one game, so this shows that no failed read left partial data
    // behind.
    EXPECT_EQ(gameBytes(game), before);
    EXPECT_EQ(game.homeRuns, 9);
    EXPECT_EQ(textOf(game.filePath), "keep.gam");
    // The same game still accepts the whole image, so the refusals came from length alone.
    EXPECT_TRUE(readGameBytes(bytesOf(data), game, "whole.gam"));
}

// One damage case: a label for the trace, a function that alters a valid image in place, and a
// text the error must contain.
struct BrokenGame
{
    const char* defect;
    std::function<void(std::string&)> damage;
    const char* expectedInMessage;
};

TEST(GameFileBroken, EachDefectIsRefusedNamingTheFileAndTheGameStaysAsItWas)
{
    const std::string good = gameBytes(makeSmallGame());
    // Start of the first bottom half: the top's 20-byte head, its two 2563-byte at-bats, then a
    // 4-byte count with two 49-byte lineup entries and another with three. The bottom's lineup
    // count follows its own head and one at-bat.
    const std::size_t firstBottom = kFirstHalf + 20 + 2 * 2563 + 4 + 2 * 49 + 4 + 3 * 49;
    // The image ends with one 309-byte note, and the 4-byte count comes just before it, 313 bytes
    // from the end. A count of 2 claims 618 bytes that are not there.
    const std::size_t noteCount = good.size() - 309 - 4;
    // At-bat errors name the at-bat's start, 2092, even when the broken field lies deeper, and
    // give the allowed range. Batters in lineup is named at its own offset, 237 + 603 = 840.
    const BrokenGame cases[] = {
        {"no version mark", [](std::string& d) { putInt32(d, 0, 0); },
         "not a game file: no version 2.0 mark 512, and no version 1.7 game date at offset 181"},
        {"only zero bytes", [](std::string& d) { d.assign(d.size(), '\0'); },
         "not a game file: it holds only zero bytes"},
        {"base below first", [](std::string& d) { putInt32(d, kFirstAtBat + 2048, INT32_MIN); },
         "base reached of the at-bat at offset 2092 is -2147483648, outside 0 to 4"},
        {"RBI count past four", [](std::string& d) { putInt32(d, kFirstAtBat + 2052, 5); }, "RBI count of the at-bat"},
        {"out number below zero", [](std::string& d) { putInt32(d, kFirstAtBat + 2063, -1); }, "out number"},
        {"runs of a half past any game", [](std::string& d) { putInt32(d, kFirstHalf, INT32_MAX); },
         "runs of a half-inning at offset 2072 is 2147483647, outside 0 to 9999"},
        {"runner's batting order", [](std::string& d) { putInt32(d, kFirstAtBat + 1982 + 33, INT32_MIN); },
         "runner's batting order of the at-bat"},
        {"current batting spot", [](std::string& d) { putInt32(d, kPosition + 9, -1); }, "current batting spot"},
        {"batters in lineup", [](std::string& d) { putInt32(d, kHomeBlock + 603, INT32_MAX); },
         "batters in lineup at offset 840"},
        {"team block without tag", [](std::string& d) { putInt32(d, kVisitorsBlock, 7); },
         "visiting team block at offset"},
        {"negative roster count", [](std::string& d) { putInt32(d, kHomeBlock + 710, -3); },
         "negative roster count -3"},
        {"absurd roster count", [](std::string& d) { putInt32(d, kHomeBlock + 710, 1 << 30); },
         "roster count 1073741824"},
        {"current inning past the fortieth", [](std::string& d) { putInt32(d, kPosition, 40); },
         "is 40, outside 0 to 39"},
        {"negative current at-bat", [](std::string& d) { putInt32(d, kPosition + 4, -1); }, "current at-bat"},
        {"negative at-bat count", [](std::string& d) { putInt32(d, kFirstHalf + 16, -1); }, "negative at-bat count -1"},
        {"absurd at-bat count", [](std::string& d) { putInt32(d, kFirstHalf + 16, 0x7FFFFFFF); },
         "at-bat count 2147483647"},
        {"negative lineup count", [&](std::string& d) { putInt32(d, firstBottom + 16 + 4 + 2563, -2); },
         "negative batting lineup count -2"},
        {"negative note count", [&](std::string& d) { putInt32(d, noteCount, -1); }, "negative note count -1"},
        {"absurd note count", [&](std::string& d) { putInt32(d, noteCount, 2); }, "note count 2 needs 618 bytes"},
        {"last action past the actions", [](std::string& d) { putInt32(d, kFirstAtBat + 2459, 25); },
         "last action of the at-bat at offset 2092 is 25, outside -1 to 24"},
        {"too many out fielders", [](std::string& d) { putInt32(d, kFirstAtBat + 2067, 5); },
         "out fielder count of the at-bat at offset 2092 is 5"},
        {"pitcher's last action negative", [](std::string& d) { putInt32(d, kFirstAtBat + 49, -2); },
         "pitcher's last action of the at-bat at offset 2092 is -2"},
    };
    for (const BrokenGame& c : cases) {
        SCOPED_TRACE(c.defect);
        // Each case damages its own copy, so the cases stay independent.
        std::string data = good;
        c.damage(data);
        Game game;
        // A marked field makes any partly overwritten game differ from the untouched one.
        setText(game.header.field, "Keep");
        const std::string before = gameBytes(game);
        const FileResult r = readGameBytes(bytesOf(data), game, "broken.gam");
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error.rfind("broken.gam: ", 0), 0u) << r.error;
        EXPECT_NE(r.error.find(c.expectedInMessage), std::string::npos) << r.error;
        EXPECT_EQ(gameBytes(game), before);
        // A refused read leaves isNew at 1; a successful load sets it to 0.
        EXPECT_EQ(game.isNew, 1);
    }
}

TEST(GameFileOperations, WhatTheReaderWouldRefuseIsNeverSaved)
{
    TempDir dir;
    const std::string path = dir.file("game.gam");
    Game game = makeSmallGame();
    // The first good save makes the file that every refused save must leave alone.
    ASSERT_TRUE(SaveGame(game, path));
    const std::string saved = readFile(path);
    const struct
    {
        const char* defect;
        std::function<void(Game&)> damage;
        const char* expectedInMessage;
    } cases[] = {
        {"current inning 55", [](Game& g) { g.currentInning = 55; }, "current inning at offset"},
        {"last action 999", [](Game& g) { g.innings[0].top.atBats[0].lastAction = 999; }, "last action"},
        {"five out fielders", [](Game& g) { g.innings[0].top.atBats[1].outFielderCount = 5; }, "out fielder count"},
        {"base past home", [](Game& g) { g.innings[0].bottom.atBats[0].base = 7; }, "base reached"},
        {"home lineup size", [](Game& g) { g.home.battersInLineup = -1; }, "batters in lineup"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.defect);
        Game bad = makeSmallGame();
        c.damage(bad);
        // The save is refused before anything is written, so the file keeps its earlier bytes, and
        // the message starts with the path and "not saved".
        const FileResult r = SaveGame(bad, path);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error.rfind(path + ": not saved", 0), 0u) << r.error;
        EXPECT_NE(r.error.find(c.expectedInMessage), std::string::npos) << r.error;
        EXPECT_EQ(readFile(path), saved);
    }
    // Team files get the same check, and a refused team save creates no file at all.
    Team team = makeTeam("Herons", 3, true);
    team.battersInLineup = 70000;
    const FileResult r = SaveTeam(team, dir.file("team.tem"));
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("batters in lineup"), std::string::npos) << r.error;
    EXPECT_FALSE(std::filesystem::exists(dir.file("team.tem")));
}

TEST(GameFileOperations, APathLongerThanTheRecordKeepsIsRefusedOpeningAndSaving)
{
    // "season-opener-game.gam" in a folder deep enough that the record would keep ".../season-opener-g".
    TempDir dir;
    std::string deep = dir.file("");
    // Folder names are added until the folder part alone is at least 250 bytes, so the 22-byte
    // file name takes the path past kMaxDocumentPathBytes.
    while (deep.size() < 250)
        deep += "nested-folder/";
    std::filesystem::create_directories(deep);
    const std::string path = deep + "season-opener-game.gam";
    // This is the shortened form the record would keep; neither it nor the full path may appear on
    // disk.
    const std::string cut = path.substr(0, kMaxDocumentPathBytes);
    ASSERT_GT(path.size(), kMaxDocumentPathBytes);
    Game game = makeSmallGame();
    const FileResult saved = SaveGame(game, path);
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.error.find("a game keeps at most 259"), std::string::npos) << saved.error;
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(cut));
    // A file put there by other means is not opened either, so it can never be saved under the cut path.
    Game small = makeSmallGame();
    ASSERT_TRUE(SaveGame(small, dir.file("short.gam")));
    // A valid game copied under the long path outside of SaveGame is still refused on opening.
    std::filesystem::copy_file(dir.file("short.gam"), path);
    Game loaded;
    const FileResult opened = LoadGame(loaded, path);
    EXPECT_FALSE(opened);
    EXPECT_NE(opened.error.find("move or rename the file"), std::string::npos) << opened.error;
    Team team = makeTeam("Herons", 3, true);
    // Team saving and loading apply the same path limit.
    EXPECT_FALSE(SaveTeam(team, deep + "a-team-with-a-long-name.tem"));
    Team read;
    EXPECT_FALSE(LoadTeam(read, path));
}

TEST(GameFileOperations, ReloadGoesBackToTheLastSaveAndAFailedLoadChangesNothing)
{
    TempDir dir;
    Game game = makeSmallGame();
    ASSERT_TRUE(SaveGame(game, dir.file("g.gam")));
    const std::string saved = gameBytes(game);
    // These changes after the save, to a half-inning and to the header, must be thrown away by
    // ReloadGame.
    game.innings[3].top.atBats.push_back(emptyAtBat());
    setText(game.header.field, "Changed");
    ASSERT_TRUE(ReloadGame(game));
    // The expected result is the saved image read into a cleared game, and the reloaded game must
    // match it byte for byte.
    Game expected;
    ClearGame(expected);
    ASSERT_TRUE(readGameBytes(bytesOf(saved), expected, "g.gam"));
    EXPECT_EQ(gameBytes(game), gameBytes(expected));

    Game other = makeSmallGame();
    setText(other.filePath, dir.file("missing.gam"));
    const std::string before = gameBytes(other);
    // Loading a missing file and reloading from a filePath that names it both fail and leave the
    // game, isNew included, as it was.
    EXPECT_FALSE(LoadGame(other, dir.file("missing.gam")));
    EXPECT_FALSE(ReloadGame(other));
    EXPECT_EQ(gameBytes(other), before);
    EXPECT_EQ(other.isNew, 1);
}

TEST(GameFileOperations, NewGameFromTeamsLoadsBothTeamsWithoutTheirAddressLists)
{
    TempDir dir;
    Team home = makeTeam("Herons", 3, true);
    Team visitors = makeTeam("Otters", 2, true);
    visitors.usesDH = 0;
    ASSERT_TRUE(SaveTeam(home, dir.file("home.tem")));
    ASSERT_TRUE(SaveTeam(visitors, dir.file("visitors.tem")));

    // Starting from a played game shows that the earlier at-bats, notes, score and position are
    // all reset.
    Game game = makeSmallGame();
    ASSERT_TRUE(NewGameFromTeams(game, dir.file("home.tem"), dir.file("visitors.tem")));
    EXPECT_EQ(textOf(game.home.name), "Herons");
    EXPECT_EQ(textOf(game.visitors.name), "Otters");
    EXPECT_EQ(textOf(game.home.filePath), dir.file("home.tem"));
    EXPECT_EQ(game.home.players.size(), 3u);
    EXPECT_TRUE(game.home.inGame);
    EXPECT_EQ(game.home.personalInfo[0].phone[0], 0);
    // The game's own DH flags take each team's usesDH.
    EXPECT_EQ(game.homeUsesDH, 1);
    EXPECT_EQ(game.visitorsUsesDH, 0);
    EXPECT_EQ(game.isNew, 1);
    EXPECT_EQ(game.currentInning, 0);
    EXPECT_EQ(game.topHalf, 1);
    EXPECT_EQ(game.currentAtBat, 0);
    EXPECT_EQ(game.currentBattingSpot, 1);
    EXPECT_EQ(game.homeRuns + game.visitorRuns, 0);
    EXPECT_TRUE(game.innings[0].top.atBats.empty());
    EXPECT_TRUE(game.notes.empty());

    const std::string before = gameBytes(game);
    // A missing visitors file fails the whole call, so the home team that was already read is not
    // kept either.
    EXPECT_FALSE(NewGameFromTeams(game, dir.file("home.tem"), dir.file("nobody.tem")));
    EXPECT_EQ(gameBytes(game), before);
}

TEST(GameFileOperations, SettingATeamReplacesThatTeamWholeAndNothingElse)
{
    TempDir dir;
    Game game = makeSmallGame();
    // A scratch name and a logo are set on the visitors to show that they are replaced, not kept.
    setText(game.visitors.scratch.name, "Work");
    setText(game.visitors.logoFile, "otters.bmp");
    const std::string homeBefore = teamBytes(game.home);

    // An old file lacks the logo and the designated-hitter data: they come from a cleared team, not from the
    // team it replaces.
    const std::string oldPath = testing::dataFile("files/team-v17.tem");
    ScriptedPrompter prompter;
    // With a prompter given, the version 1.7 team file is announced in exactly one message.
    ASSERT_TRUE(SetGameTeam(game, false, oldPath, &prompter));
    EXPECT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(textOf(game.visitors.name), "Old Timers");
    EXPECT_EQ(textOf(game.visitors.filePath), oldPath);
    EXPECT_EQ(textOf(game.visitors.logoFile), "logo.bmp");
    EXPECT_EQ(game.visitors.usesDH, 0);
    EXPECT_EQ(game.visitorsUsesDH, 0);
    EXPECT_TRUE(textIsEmpty(game.visitors.designatedHitter.name));
    EXPECT_TRUE(textIsEmpty(game.visitors.scratch.name));
    EXPECT_EQ(game.visitors.players.size(), 2u);
    EXPECT_TRUE(game.visitors.inGame);
    // The other team, the at-bats and the notes stay as they were.
    EXPECT_EQ(teamBytes(game.home), homeBefore);
    EXPECT_EQ(game.innings[0].top.atBats.size(), 2u);
    EXPECT_EQ(game.notes.size(), 1u);

    // A stand-alone file's address list stays out of the game; the game's second DH flag follows the team.
    Team herons = makeTeam("Kingfishers", 4, true);
    herons.usesDH = 0;
    ASSERT_TRUE(SaveTeam(herons, dir.file("home.tem")));
    ASSERT_EQ(game.homeUsesDH, 1);
    ASSERT_TRUE(SetGameTeam(game, true, dir.file("home.tem")));
    EXPECT_EQ(textOf(game.home.name), "Kingfishers");
    ASSERT_EQ(game.home.players.size(), 4u);
    EXPECT_TRUE(textIsEmpty(game.home.personalInfo[0].phone));
    EXPECT_TRUE(game.home.inGame);
    EXPECT_EQ(game.homeUsesDH, 0);

    const std::string before = gameBytes(game);
    // A failed replacement names the missing file and leaves the current team in place.
    const FileResult r = SetGameTeam(game, true, dir.file("nobody.tem"));
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("nobody.tem"), std::string::npos);
    EXPECT_EQ(gameBytes(game), before);
    EXPECT_EQ(textOf(game.home.name), "Kingfishers");
}

TEST(GameFileOperations, CaptionAfterSaveKeepsOneTimeSuffix)
{
    // Caption before the save, the time of the save, and the caption expected after it.
    struct Row
    {
        const char* caption;
        int hour, minute, second;
        const char* expected;
    };
    // The hour takes two places padded with a blank, and minutes and seconds take two digits
    // padded with zeros. An earlier " -- Last saved at" suffix is replaced, not added a second
    // time.
    const Row rows[] = {
        {"Tallyvane - Game.gam", 9, 5, 3, "Tallyvane - Game.gam -- Last saved at  9:05:03"},
        {"Tallyvane - Game.gam -- Last saved at  9:05:03", 14, 0, 59, "Tallyvane - Game.gam -- Last saved at 14:00:59"},
        // The search starts at the third character, and the character before the dashes goes with them.
        {"--x", 1, 2, 3, "--x -- Last saved at  1:02:03"},
        {"ab--old", 1, 2, 3, "a -- Last saved at  1:02:03"},
        {"A--B--C", 0, 0, 0, "A-- -- Last saved at  0:00:00"},
    };
    // For "A--B--C", the search from index 2 finds the "--" at 4, and the "B" before it is cut
    // too, leaving "A--" followed by the new suffix.
    for (const Row& row : rows)
        EXPECT_EQ(CaptionAfterSave(row.caption, row.hour, row.minute, row.second), row.expected) << row.caption;
}

TEST(GameFileOperations, OldTeamFilesInANewGameAreAnnounced)
{
    TempDir dir;
    // A current-format home team and a version 1.7 visitors file: only the old file produces the
    // message.
    Team home = makeTeam("Herons", 1, false);
    ASSERT_TRUE(SaveTeam(home, dir.file("home.tem")));
    ScriptedPrompter prompter;
    Game game;
    ASSERT_TRUE(NewGameFromTeams(game, dir.file("home.tem"), testing::dataFile("files/team-v17.tem"), &prompter));
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].caption, "Version 1.7 Team file detected");
    EXPECT_EQ(textOf(game.visitors.name), "Old Timers");
}

} // namespace
} // namespace tallyvane
