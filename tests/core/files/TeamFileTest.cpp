/*
 * Checks the binary team format: a fixed 714-byte part holding the tag, stored path, names, logo,
 * lineup data, designated hitter and a roster count at offset 710, then 49 bytes per player and,
 * for a stand-alone team, 331 bytes of personal info per player. teamBytes writes this layout,
 * readTeamBytes parses it, and LoadTeam, SaveTeam and SetTeam apply the same layout to files.
 * Version 1.7 files are converted with one prompter message. Broken input is refused with an error
 * that names the file, and the team is left byte for byte as it was.
 */
#include "files/TeamFile.h"

#include "FilesTestSupport.h"
#include "ScriptedPrompter.h"
#include "files/ByteIO.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace tallyvane {
namespace {

using testing::bytesOf;
using testing::dataFile;
using testing::makeTeam;
using testing::readFile;
using testing::ScriptedPrompter;
using testing::TempDir;
using testing::writeFile;

// Reads four bytes in host byte order. putInt32 writes the low byte first, so the two agree on a
// little-endian host.
int32_t int32At(const std::string& data, std::size_t offset)
{
    int32_t v;
    std::memcpy(&v, data.data() + offset, 4);
    return v;
}

void putInt32(std::string& data, std::size_t offset, int32_t v)
{
    // data.at throws std::out_of_range if the field would run past the end, rather than writing
    // past it.
    for (std::size_t i = 0; i < 4; ++i)
        data.at(offset + i) = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
}

bool sameRecords(const auto& a, const auto& b)
{
    // Compares whole records with memcmp, so padding and bytes after text terminators must match
    // too. Both vectors empty counts as equal.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0);
}

TEST(TeamFileFormat, EmptyTeamIsTheFixedPartWithItemsAtTheirOffsets)
{
    Team team;
    setText(team.name, "Herons");
    team.battersInLineup = 9;
    team.usesDH = 1;
    const std::string data = teamBytes(team);
    ASSERT_EQ(data.size(), 714u);
    // The first int32 is the tag 512. With no players the roster count at 710 is 0, and the logo
    // defaults to "logo.bmp".
    EXPECT_EQ(int32At(data, 0), 512);
    EXPECT_STREQ(data.c_str() + 264, "Herons");
    EXPECT_STREQ(data.c_str() + 339, "logo.bmp");
    EXPECT_EQ(int32At(data, 603), 9);
    EXPECT_EQ(data[611], 1);
    EXPECT_EQ(int32At(data, 710), 0);
}

TEST(TeamFileFormat, FixtureWrittenFromTheLayoutReadsAndWritesBackByteForByte)
{
    const std::string path = dataFile("files/team-v2.tem");
    const std::string original = readFile(path);
    // 714 fixed bytes + 3 players × 49 + 3 personal records × 331 = 1854 bytes.
    ASSERT_EQ(original.size(), 714u + 3 * 49 + 3 * 331);

    Team team;
    ASSERT_TRUE(readTeamBytes(bytesOf(original), team, "team-v2.tem"));
    EXPECT_EQ(textOf(team.filePath), "C:\\teams\\herons.tem");
    EXPECT_EQ(textOf(team.name), "Herons");
    EXPECT_EQ(textOf(team.logoFile), "herons.bmp");
    EXPECT_EQ(team.reserved1, 11);
    EXPECT_EQ(team.battersInLineup, 9);
    EXPECT_EQ(team.reserved2, 22);
    EXPECT_EQ(team.usesDH, 1);
    EXPECT_EQ(textOf(team.designatedHitter.name), "Dee Hitter");
    // Unary + turns the narrow field into an int, so gtest prints a number rather than a
    // character.
    EXPECT_EQ(+team.dhBatsFor.uniform, -1);
    ASSERT_EQ(team.players.size(), 3u);
    EXPECT_EQ(team.players[1].batsRight, 0);
    EXPECT_EQ(+team.players[2].position, 10);
    ASSERT_EQ(team.personalInfo.size(), 3u);
    EXPECT_EQ(textOf(team.personalInfo[0].city), "Riverton");
    EXPECT_EQ(+team.personalInfo[1].birthYear, 2001);
    EXPECT_EQ(team.personalInfo[1].birthDay, 31);
    EXPECT_EQ(team.personalInfo[1].birthMonth, 12);
    EXPECT_EQ(textOf(team.personalInfo[2].note), "left early");
    // fileLength is the number of bytes read, here 1854.
    EXPECT_EQ(team.fileLength, static_cast<int32_t>(original.size()));

    // Writing back must give the same bytes, reserved fields included.
    EXPECT_EQ(teamBytes(team), original);
}

TEST(TeamFileFormat, TwelvePlayersWithPersonalInfoRoundTripThroughAFile)
{
    TempDir dir;
    Team team = makeTeam("Otters", 12, true);
    const std::string path = dir.file("otters.tem");
    ASSERT_TRUE(SaveTeam(team, path));
    const std::string saved = readFile(path);
    // 714 + 12 × 49 + 12 × 331 = 5274 bytes.
    EXPECT_EQ(saved.size(), 714u + 12 * 49 + 12 * 331);

    Team loaded;
    ASSERT_TRUE(LoadTeam(loaded, path));
    EXPECT_TRUE(sameRecords(loaded.players, team.players));
    EXPECT_TRUE(sameRecords(loaded.personalInfo, team.personalInfo));
    EXPECT_EQ(std::memcmp(loaded.name, team.name, sizeof team.name), 0); // bytes after the terminator too
    EXPECT_EQ(teamBytes(loaded), saved);
}

TEST(TeamFileFormat, PersonalInfoLoadsOnlyWhenTheRestIsExactlyOneRecordPerPlayer)
{
    const Team team = makeTeam("Otters", 12, true);
    const std::string full = teamBytes(team);
    // When personal info is not loaded, the expected value is one default record per player, not
    // an empty vector.
    const std::vector<PERSONAL_INFO> empty(12, PERSONAL_INFO{});
    struct Case
    {
        const char* name;
        std::string data;
        bool inGame;
        bool expectInfo;
    };
    // Personal info loads only when exactly players × 331 bytes follow the players and the team is
    // not in a game. One byte short or extra, a file with players only, or inGame set, each give
    // default records, yet the read still succeeds.
    const Case cases[] = {
        {"whole file", full, false, true},
        {"one byte cut", full.substr(0, full.size() - 1), false, false},
        {"one byte added", full + '\0', false, false},
        {"players only", full.substr(0, 714 + 12 * 49), false, false},
        {"team inside a game", full, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Team loaded;
        loaded.inGame = c.inGame;
        ASSERT_TRUE(readTeamBytes(bytesOf(c.data), loaded, "otters.tem"));
        EXPECT_TRUE(sameRecords(loaded.players, team.players));
        EXPECT_TRUE(sameRecords(loaded.personalInfo, c.expectInfo ? team.personalInfo : empty));
    }
}

TEST(TeamFileFormat, StoredPathIsTakenOnlyWhenTheTeamHasNone)
{
    Team source = makeTeam("Herons", 1, false);
    setText(source.filePath, "C:\\stored.tem");
    // Writing "tail" after the terminator lets the whole-field compare show that the stored field
    // is copied in full, not just its text.
    std::memcpy(source.filePath + 20, "tail", 4);
    const std::string data = teamBytes(source);

    // A current path of "" or "x" is replaced by the stored field. "ab" is kept, as checked below.
    for (const char* current : {"", "x"}) {
        SCOPED_TRACE(current);
        Team team;
        setText(team.filePath, current);
        ASSERT_TRUE(readTeamBytes(bytesOf(data), team, "t.tem"));
        EXPECT_EQ(std::memcmp(team.filePath, source.filePath, sizeof team.filePath), 0); // whole field
    }
    Team named;
    setText(named.filePath, "ab");
    ASSERT_TRUE(readTeamBytes(bytesOf(data), named, "t.tem"));
    EXPECT_EQ(textOf(named.filePath), "ab");

    TempDir dir;
    const std::string path = dir.file("moved.tem");
    writeFile(path, data);
    Team loaded;
    // LoadTeam sets filePath to the path it loaded from, not to the stored path.
    ASSERT_TRUE(LoadTeam(loaded, path));
    EXPECT_EQ(textOf(loaded.filePath), path);
}

TEST(TeamFileVersion17, ConvertsWithOneMessageAndDefaultsForWhatItLacks)
{
    const std::string path = dataFile("files/team-v17.tem");
    ScriptedPrompter prompter;
    Team team;
    ASSERT_TRUE(LoadTeam(team, path, &prompter));

    const std::vector<Message> expected{
        {"Converting Team to Version 2.0 Format?", "Version 1.7 Team file detected", Icon::Information, Buttons::Ok}};
    EXPECT_EQ(prompter.messages(), expected);
    EXPECT_TRUE(prompter.sounds().empty());

    EXPECT_EQ(textOf(team.filePath), path); // the load path, not the stored one
    EXPECT_EQ(textOf(team.name), "Old Timers");
    EXPECT_EQ(textOf(team.coach), "Old Coach");
    EXPECT_EQ(textOf(team.manager), "Old Manager");
    EXPECT_EQ(team.reserved1, 5);
    EXPECT_EQ(team.battersInLineup, 0xFFFE); // the old value fills the low half only
    EXPECT_EQ(team.reserved2, 7);
    EXPECT_EQ(textOf(team.logoFile), "logo.bmp");
    EXPECT_EQ(team.usesDH, 0);
    ASSERT_EQ(team.players.size(), 2u);
    const PLAYER& gus = team.players[0];
    EXPECT_EQ(textOf(gus.name), "Gus Early");
    EXPECT_EQ(+gus.uniform, -1);
    EXPECT_EQ(+gus.position, 2);
    EXPECT_EQ(+gus.battingOrder, 1);
    EXPECT_EQ(gus.active, 1);
    EXPECT_EQ(gus.enteredTop, 1);
    EXPECT_EQ(gus.batsRight, 1);
    EXPECT_EQ(gus.throwsRight, 1);
    const PLAYER& hal = team.players[1];
    EXPECT_EQ(+hal.uniform, 44);
    EXPECT_EQ(+hal.enteredInning, 3);
    EXPECT_EQ(hal.enteredTop, 0);
    EXPECT_EQ(hal.active, 0);
    EXPECT_EQ(+hal.enteredAtBat, 0);
    EXPECT_EQ(team.personalInfo.size(), 2u);

    // A stand-alone read with no path of its own takes the 80-byte stored path.
    Team fresh;
    const std::string data = readFile(path);
    ASSERT_TRUE(readTeamBytes(bytesOf(data), fresh, "old.tem"));
    EXPECT_EQ(textOf(fresh.filePath), "A:\\OLD.TEM");
}

TEST(TeamFileVersion17, InsideAnOldGameTheTeamConversionIsNotAnnounced)
{
    const std::string data = readFile(dataFile("files/team-v17.tem"));
    ScriptedPrompter prompter;
    Team team;
    ByteReader in(bytesOf(data), "old.gam");
    // With the third argument true, the block is read as part of an old game. No prompter event
    // comes out, and the whole block is consumed, so nothing remains.
    readTeamBlock(in, team, true, &prompter);
    EXPECT_TRUE(prompter.events().empty());
    EXPECT_EQ(team.players.size(), 2u);
    EXPECT_EQ(in.remaining(), 0u);
}

struct BrokenTeam
{
    const char* defect;
    std::function<void(std::string&)> damage;
    const char* expectedInMessage;
};

TEST(TeamFileBroken, EachDefectIsRefusedNamingTheFileAndTheTeamStaysAsItWas)
{
    const std::string good = teamBytes(makeTeam("Herons", 3, true));
    const std::string old = readFile(dataFile("files/team-v17.tem"));
    // cut(n) shortens the good version 2.0 bytes to n. oldCut(n) swaps in the first n bytes of the
    // version 1.7 file.
    auto cut = [](std::size_t n) { return [n](std::string& d) { d.resize(n); }; };
    auto oldCut = [&](std::size_t n) { return [&old, n](std::string& d) { d = old.substr(0, n); }; };
    const BrokenTeam cases[] = {
        {"empty file", cut(0), "truncated"},
        {"shorter than the tag", cut(3), "truncated"},
        {"cut inside the names", cut(300), "truncated"},
        {"cut before the count", cut(712), "truncated"},
        {"cut inside the players", cut(714 + 49 + 10), "roster count 3 needs 147 bytes"},
        {"negative count", [](std::string& d) { putInt32(d, 710, -1); }, "negative roster count -1"},
        {"absurd count", [](std::string& d) { putInt32(d, 710, 0x7FFFFFFF); }, "roster count 2147483647"},
        {"version 1.7 cut inside a player", oldCut(old.size() - 5), "roster count 2 needs 70 bytes"},
        {"version 1.7 negative count",
         [&](std::string& d) {
             d = old;
             // Setting both bytes at 161 and 162 to 0xFF makes the old roster count read as -1.
             d[161] = '\xff';
             d[162] = '\xff';
         },
         "negative roster count -1"},
        {"version 1.7 cut inside the names", oldCut(100), "truncated"},
        {"batters in lineup past any lineup", [](std::string& d) { putInt32(d, 603, 0x10000); },
         "batters in lineup at offset 603 is 65536, outside 0 to 65535"},
        {"negative batters in lineup", [](std::string& d) { putInt32(d, 603, -1); }, "batters in lineup"},
        {"roster player's batting order", [](std::string& d) { putInt32(d, 714 + 49 + 33, 0x7FFFFFFF); },
         "batting order of the roster player at offset 796"},
        {"designated hitter's batting order", [](std::string& d) { putInt32(d, 612 + 33, INT32_MIN); },
         "batting order of the designated hitter at offset 645"},
    };
    for (const BrokenTeam& c : cases) {
        SCOPED_TRACE(c.defect);
        // The team is different from the good data, so comparing teamBytes before and after shows
        // that a failed read changes nothing.
        Team team = makeTeam("Keep", 2, true);
        setText(team.filePath, "keep.tem");
        const std::string before = teamBytes(team);
        std::string data = good;
        c.damage(data);
        ScriptedPrompter prompter;
        const FileResult r = readTeamBytes(bytesOf(data), team, "broken.tem", &prompter);
        ASSERT_FALSE(r);
        // rfind at position 0 tests that the error starts with the file name and ": ".
        EXPECT_EQ(r.error.rfind("broken.tem: ", 0), 0u) << r.error;
        EXPECT_NE(r.error.find(c.expectedInMessage), std::string::npos) << r.error;
        EXPECT_EQ(teamBytes(team), before);
    }
}

TEST(TeamFileOperations, SettingAStandAloneTeamLoadsItWithItsAddressList)
{
    TempDir dir;
    Team saved = makeTeam("Herons", 3, true);
    ASSERT_TRUE(SaveTeam(saved, dir.file("herons.tem")));

    Team team = makeTeam("Other", 5, false);
    // A scratch name that SetTeam must clear.
    setText(team.scratch.name, "Work");
    // SetTeam replaces the whole team with the loaded one. It clears inGame and the scratch name,
    // loads personal info, and sets fileLength to the file's size.
    ASSERT_TRUE(SetTeam(team, dir.file("herons.tem")));
    EXPECT_FALSE(team.inGame);
    EXPECT_EQ(textOf(team.name), "Herons");
    EXPECT_EQ(textOf(team.filePath), dir.file("herons.tem"));
    ASSERT_EQ(team.players.size(), 3u);
    EXPECT_EQ(textOf(team.personalInfo[2].phone), "555-012");
    EXPECT_TRUE(textIsEmpty(team.scratch.name));
    EXPECT_EQ(static_cast<std::size_t>(team.fileLength), readFile(dir.file("herons.tem")).size());

    const std::string before = teamBytes(team);
    // A failed SetTeam leaves the team and its path as they were.
    EXPECT_FALSE(SetTeam(team, dir.file("missing.tem")));
    EXPECT_EQ(teamBytes(team), before);
    EXPECT_EQ(textOf(team.filePath), dir.file("herons.tem"));
}

TEST(TeamFileBroken, MissingFileAndUnwritablePlaceFail)
{
    TempDir dir;
    Team team = makeTeam("Keep", 1, false);
    const std::string before = teamBytes(team);
    const FileResult r = LoadTeam(team, dir.file("missing.tem"));
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("missing.tem"), std::string::npos);
    EXPECT_EQ(teamBytes(team), before);

    // A path below a regular file cannot be created, so SaveTeam must fail.
    writeFile(dir.file("plain"), "x");
    EXPECT_FALSE(SaveTeam(team, dir.file("plain") + "/team.tem"));
}

} // namespace
} // namespace tallyvane
