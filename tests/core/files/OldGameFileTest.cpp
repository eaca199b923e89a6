// Version 1.7 game files, written by tests/cli/old_game_writer.py straight from the old byte layout: converted
// field by field, their substitutions replayed into the lineups, and every damaged or cut file refused.

#include "files/OldGameFile.h"

#include "FilesTestSupport.h"
#include "ScriptedPrompter.h"
#include "files/GameFile.h"
#include "model/Lineup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace tallyvane {
namespace {

using testing::bytesOf;
using testing::dataFile;
using testing::readFile;
using testing::ScriptedPrompter;
using testing::TempDir;
using testing::writeFile;

// Where the old fixture keeps what the tests change (see old_game_writer.py).
constexpr std::size_t kHomeRosterCountAt = 195 + 161;
// Offsets of 16-bit fields in the fixture: the top at-bat count at 2369, the home and visitors DH
// flags at 2373 and 2375, and the first at-bat at 2377. The roster count lies 161 bytes into the
// home team block, which starts at 195. Old at-bats are 525 bytes each, as the count 30000 needing
// 15750000 bytes shows.
constexpr std::size_t kTopCountAt = 2369;
constexpr std::size_t kHomeDHAt = 2373;
constexpr std::size_t kVisitorsDHAt = 2375;
constexpr std::size_t kFirstOldAtBat = 2377;

// Little-endian, like the old format: -1 writes FF FF and 256 writes 00 01.
void putInt16(std::string& data, std::size_t offset, int16_t v)
{
    data.at(offset) = static_cast<char>(static_cast<uint16_t>(v) & 0xFF);
    data.at(offset + 1) = static_cast<char>(static_cast<uint16_t>(v) >> 8);
}

// A fresh copy of the version 1.7 fixture for each caller to damage.
std::string oldGame()
{
    return readFile(dataFile("files/game-v17.gam"));
}

// Converts through the same reader that version 2.0 files use. A failure is reported, but the game
// is still returned so the test goes on.
Game converted(const std::string& data)
{
    Game game;
    const FileResult r = readGameBytes(bytesOf(data), game, "game-v17.gam");
    EXPECT_TRUE(r) << r.error;
    return game;
}

// A lineup entry reduced to what the substitution tests compare, including the inning, at-bat and
// half stamped when it entered.
struct LineupEntry
{
    std::string name;
    int32_t spot;
    uint8_t active;
    int32_t inning; // the stamp
    int32_t atBat;
    uint8_t top;
};

// Returns every entry at the given batting spot in lineup order, replaced ones too, so a starter
// and the substitute both show.
std::vector<LineupEntry> entriesAt(const std::vector<PLAYER>& lineup, int32_t spot)
{
    std::vector<LineupEntry> out;
    for (const PLAYER& p : lineup)
        if (p.battingOrder == spot)
            out.push_back(
                {std::string(textOf(p.name)), p.battingOrder, p.active, p.enteredInning, p.enteredAtBat, p.enteredTop});
    return out;
}

bool operator==(const LineupEntry& a, const LineupEntry& b)
{
    return a.name == b.name && a.spot == b.spot && a.active == b.active && a.inning == b.inning && a.atBat == b.atBat &&
           a.top == b.top;
}

// Prints, for example, "Val Two spot 2 replaced stamp 0/0T".
void PrintTo(const LineupEntry& e, std::ostream* os)
{
    *os << e.name << " spot " << e.spot << (e.active ? " active" : " replaced") << " stamp " << e.inning << "/"
        << e.atBat << (e.top ? "T" : "B");
}

TEST(OldGameFile, OpeningAnnouncesTheConversionOnceAfterTheQuestionSound)
{
    // Both the played and the unstarted fixture are announced.
    for (const char* name : {"files/game-v17.gam", "files/game-v17-unstarted.gam"}) {
        SCOPED_TRACE(name);
        ScriptedPrompter prompter;
        Game game;
        const FileResult r = LoadGame(game, dataFile(name), &prompter);
        ASSERT_TRUE(r) << r.error;
        // Exactly two events: the one carrying 501 with no message, then one information box with
        // an OK button.
        const std::vector<ScriptedPrompter::Event> expected{
            {501, {}},
            {0,
             {"Converting Game to Version 2.0 Format?", "Version 1.7 Game file detected", Icon::Information,
              Buttons::Ok}}};
        EXPECT_EQ(prompter.events(), expected); // the team blocks inside are not announced again
        // A converted game counts as loaded, not new, and keeps the old file's path.
        EXPECT_EQ(game.isNew, 0);
        EXPECT_EQ(textOf(game.filePath), dataFile(name));
    }
}

TEST(OldGameFile, HeaderTeamsAndPitchersConvertFieldByField)
{
    const Game game = converted(oldGame());
    const GAME_HEADER& h = game.header;
    EXPECT_EQ(textOf(h.field), "Old Park");
    EXPECT_EQ(textOf(h.umpire2), "Ump Two");
    EXPECT_EQ(h.umpire2[8], 0); // copied as a string: what followed the text stays behind
    EXPECT_EQ(textOf(h.umpire4), "Ump Four");
    EXPECT_EQ(textOf(h.homeTeamName), "Herons");
    EXPECT_EQ(textOf(h.visitingTeamName), "Otters of the River Side");
    EXPECT_EQ(+h.year, 1997);
    EXPECT_EQ(h.day, 14);
    EXPECT_EQ(h.month, 6);
    EXPECT_EQ(+h.startMinute, 35);
    EXPECT_EQ(+h.startHour, 19);
    EXPECT_EQ(+h.legacyTime1, 40000); // unsigned 16 bits
    EXPECT_EQ(+h.legacyTime2, 7);
    EXPECT_EQ(+h.durationMinutes, 0);
    EXPECT_EQ(+h.durationHours, 3);
    EXPECT_EQ(+h.reserved1 + h.reserved2 + h.reserved3 + h.attendance, 0);
    EXPECT_EQ(+h.season, 1997);

    EXPECT_EQ(textOf(game.home.name), "Herons");
    EXPECT_EQ(textOf(game.home.coach), "Hal Coach");
    EXPECT_EQ(textOf(game.home.manager), "Mo Manager");
    EXPECT_EQ(textOf(game.home.filePath), "A:\\HERONS.TEM");
    EXPECT_EQ(game.home.reserved2, 0xFFFE);
    EXPECT_EQ(game.home.battersInLineup, 3);
    EXPECT_EQ(textOf(game.home.logoFile), "logo.bmp");
    ASSERT_EQ(game.home.players.size(), 6u);
    ASSERT_EQ(game.visitors.players.size(), 4u);
    EXPECT_EQ(textOf(game.visitors.name), "Otters");
    // Wes Sub, the visitors' fourth player, is converted as inactive.
    const PLAYER& wes = game.visitors.players[3];
    EXPECT_EQ(textOf(wes.name), "Wes Sub");
    EXPECT_EQ(+wes.uniform, 13);
    EXPECT_EQ(+wes.position, 7);
    EXPECT_EQ(wes.active, 0);
    EXPECT_EQ(wes.batsRight + wes.throwsRight, 2);

    EXPECT_EQ(textOf(game.winningPitcher.name), "Dan Pitch");
    EXPECT_EQ(textOf(game.savingPitcher.name), "None");
    EXPECT_EQ(textOf(game.losingPitcher.name), "Vic One");
    EXPECT_EQ(+game.losingPitcher.battingOrder, 1);
    EXPECT_EQ(textOf(game.home.scratch.name), "Work Home");
    EXPECT_EQ(textOf(game.visitors.scratch.name), "Work Away");
    // The home DH flag reaches both the team and the game's own field.
    EXPECT_EQ(game.homeUsesDH, 1);
    EXPECT_EQ(game.home.usesDH, 1);
    EXPECT_EQ(game.visitorsUsesDH, 0);
    EXPECT_TRUE(game.notes.empty());
}

TEST(OldGameFile, AtBatsGoToTheHalvesTheirInningFieldsName)
{
    const Game game = converted(oldGame());
    const struct
    {
        int inning;
        bool top;
        std::vector<std::string> batters;
    } halves[] = {
        {0, true, {"Vic One", "Val Two"}},
        {0, false, {"Ann Home"}},
        {1, true, {"Van Three"}},
        {1, false, {"Bo Home"}},
        {2, true, {"Van Three"}},
        {2, false, {"Cal Home"}},
        {3, true, {"Vic One"}},
        {3, false, {"Bo Home", "Cal Home"}},
        {4, true, {}},
    };
    // Halves are filled by each at-bat's own inning field, not by file order, so out-of-order
    // records still land in their halves.
    for (const auto& h : halves) {
        SCOPED_TRACE(std::to_string(h.inning) + (h.top ? " top" : " bottom"));
        std::vector<std::string> batters;
        for (const AT_BAT& ab : game.half(h.inning, h.top).atBats)
            batters.emplace_back(textOf(ab.batter.name));
        EXPECT_EQ(batters, h.batters);
    }
    // The home run listed before the error is in inning 2, the error in inning 1.
    EXPECT_EQ(static_cast<int>(game.innings[2].top.atBats[0].onBaseKind), 4);
    EXPECT_EQ(static_cast<int>(game.innings[1].top.atBats[0].onBaseKind), 6);
}

TEST(OldGameFile, AtBatFieldsConvertAndTheRestStaysEmpty)
{
    const Game game = converted(oldGame());
    const AT_BAT& single = game.innings[0].top.atBats[0];
    EXPECT_EQ(textOf(single.batter.name), "Vic One");
    EXPECT_EQ(textOf(single.runner.name), "Vic One");
    EXPECT_EQ(+single.strikes, 2);
    EXPECT_EQ(+single.balls, 3);
    EXPECT_EQ(+single.pitchCount, 7);
    EXPECT_EQ(single.reachedBase, 1);
    EXPECT_EQ(static_cast<int>(single.onBaseKind), 1);
    EXPECT_EQ(+single.base, 1);
    EXPECT_EQ(+single.hitX, 120);
    EXPECT_EQ(+single.hitY, 40);
    EXPECT_EQ(+single.lastAction, 2);
    EXPECT_EQ(+single.actions[2], 9);
    EXPECT_EQ(textOf(single.pitchers[0].pitcher.name), "Dan Pitch");
    EXPECT_EQ(+single.pitchers[0].lastAction, -1);
    EXPECT_TRUE(textIsEmpty(single.pitchers[1].pitcher.name));
    EXPECT_TRUE(textIsEmpty(single.outPitcher.name)); // not out
    // Pitch records are not filled from the old file: every slot stays unused.
    for (const PITCH& pitch : single.pitches)
        EXPECT_EQ(pitch.inUse, 0);

    const AT_BAT& out = game.innings[0].top.atBats[1];
    EXPECT_EQ(out.isOut, 1);
    EXPECT_EQ(static_cast<int>(out.outKind), 2);
    EXPECT_EQ(+out.outNumber, 1);
    EXPECT_EQ(textOf(out.outPitcher.name), "Dan Pitch");
    EXPECT_EQ(+out.outPitcher.uniform, 4);
    EXPECT_EQ(+out.outFielderCount, 2);
    EXPECT_EQ(+out.outFielders[0].position, 6);
    EXPECT_EQ(textOf(out.outFielders[1].name), "Bo Home");
    EXPECT_EQ(static_cast<int>(out.advanceKinds[0]), 4);

    const AT_BAT& homer = game.innings[2].top.atBats[0];
    EXPECT_EQ(homer.scored, 1);
    EXPECT_EQ(homer.earned, 1);
    EXPECT_EQ(+homer.rbi, 1);
    const AT_BAT& onError = game.innings[1].top.atBats[0];
    EXPECT_EQ(textOf(onError.errorFielders[0].name), "Eli Bench");
    EXPECT_EQ(+onError.errorFielders[0].position, 5);
    // Error kinds stay 0 on all four paths, though the fielder is converted.
    for (int path = 0; path < 4; ++path)
        EXPECT_EQ(static_cast<int>(onError.errorKinds[path]), 0);
    const AT_BAT& double_ = game.innings[0].bottom.atBats[0];
    EXPECT_EQ(+double_.playFielderCount, 1);
    EXPECT_EQ(textOf(double_.playFielders[0].name), "Van Three");
}

TEST(OldGameFile, TotalsScoreAndPositionOfPlayComeFromTheAtBats)
{
    const Game game = converted(oldGame());
    // The stored totals of the first inning are not what its at-bats say; the at-bats win.
    EXPECT_EQ(game.innings[0].top.runs, 0);
    EXPECT_EQ(game.innings[0].top.hits, 1);
    EXPECT_EQ(game.innings[1].top.errors, 1);
    EXPECT_EQ(game.innings[0].bottom.hits, 1);
    EXPECT_EQ(game.innings[0].bottom.leftOnBase, 1);
    EXPECT_EQ(game.visitorRuns, 1);
    EXPECT_EQ(game.homeRuns, 1);
    // Play rests on the last at-bat of the last half that holds any.
    EXPECT_EQ(game.currentInning, 3);
    EXPECT_EQ(game.topHalf, 0);
    // currentAtBat is the index of the last at-bat in that half (1, of two), and the batting spot
    // is that batter's: Cal Home's 3.
    EXPECT_EQ(game.currentAtBat, 1);
    EXPECT_EQ(game.currentBattingSpot, 3);
    EXPECT_EQ(LastInningInUse(game), 3);
}

TEST(OldGameFile, SubstitutionsAreReplayedIntoTheLineupsFromTheirInningOn)
{
    const Game game = converted(oldGame());
    // Stamps count innings from 1 while the lists are indexed from 0: Wes, stamped 2, first
    // appears at index 1, and Fay, stamped 3, at index 2.
    const LineupEntry val{"Val Two", 2, 1, 0, 0, 1};
    const LineupEntry valReplaced{"Val Two", 2, 0, 0, 0, 1};
    const LineupEntry wes{"Wes Sub", 2, 1, 2, 0, 1}; // old inning 1, replayed in the second inning's top half
    const LineupEntry ann{"Ann Home", 1, 1, 0, 0, 1};
    const LineupEntry annReplaced{"Ann Home", 1, 0, 0, 0, 1};
    const LineupEntry fay{"Fay Sub", 1, 1, 3, 0, 0}; // old inning 2, bottom half
    const struct
    {
        int inning;
        std::vector<LineupEntry> visitorsSpot2; // batting in the top half, fielding in the bottom half
        std::vector<LineupEntry> homeSpot1;     // batting in the bottom half, fielding in the top half
    } innings[] = {
        {0, {val}, {ann}},
        {1, {valReplaced, wes}, {ann}},
        {2, {valReplaced, wes}, {annReplaced, fay}},
        {3, {valReplaced, wes}, {annReplaced, fay}},
    };
    // From the substitution's inning on, the starter stays in the list as inactive and the
    // substitute follows at the same spot; earlier innings are untouched.
    for (const auto& i : innings) {
        SCOPED_TRACE("inning index " + std::to_string(i.inning));
        const INNING& inning = game.innings[i.inning];
        EXPECT_EQ(entriesAt(inning.top.battingLineup, 2), i.visitorsSpot2);
        EXPECT_EQ(entriesAt(inning.bottom.fieldingLineup, 2), i.visitorsSpot2);
        EXPECT_EQ(entriesAt(inning.bottom.battingLineup, 1), i.homeSpot1);
        EXPECT_EQ(entriesAt(inning.top.fieldingLineup, 1), i.homeSpot1);
    }
    // Inning index 4 holds no at-bats, and no lineup is copied into it.
    EXPECT_FALSE(game.innings[4].top.inUse());
    EXPECT_TRUE(game.innings[4].bottom.fieldingLineup.empty());
}

TEST(OldGameFile, LineupStartersAndDesignatedHitterComeFromTheRoster)
{
    const struct
    {
        const char* what;
        int16_t homeDH;
        int16_t visitorsDH;
        const char* homeDesignatedHitter; // empty: the team's defaults stay
        const char* homeBatsFor;
        const char* visitorsDesignatedHitter;
        const char* visitorsBatsFor;
    } cases[] = {
        {"home team with a designated hitter", 1, 0, "Cal Home", "Dan Pitch", "", ""},
        {"neither team", 0, 0, "", "", "", ""},
        // The visitors' last lineup entry is their substitute: the rule takes it as it stands.
        {"both teams, any non-zero flag", -7, 256, "Cal Home", "Dan Pitch", "Van Three", "Wes Sub"},
    };
    // -7 and 256 both count as set. 256 writes a zero low byte, so the whole 16-bit value is
    // tested.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string data = oldGame();
        putInt16(data, kHomeDHAt, c.homeDH);
        putInt16(data, kVisitorsDHAt, c.visitorsDH);
        const Game game = converted(data);
        // The home flag is checked on the team, and the visitors' flag on the game's own field.
        EXPECT_EQ(game.home.usesDH, c.homeDH != 0 ? 1 : 0);
        EXPECT_EQ(game.visitorsUsesDH, c.visitorsDH != 0 ? 1 : 0);
        EXPECT_EQ(textOf(game.home.designatedHitter.name), c.homeDesignatedHitter);
        EXPECT_EQ(textOf(game.home.dhBatsFor.name), c.homeBatsFor);
        EXPECT_EQ(textOf(game.visitors.designatedHitter.name), c.visitorsDesignatedHitter);
        EXPECT_EQ(textOf(game.visitors.dhBatsFor.name), c.visitorsBatsFor);
        if (c.homeDH != 0) {
            // The roster's records, not the lineup's (whose uniform numbers differ).
            EXPECT_EQ(+game.home.designatedHitter.uniform, 3);
            EXPECT_EQ(+game.home.dhBatsFor.uniform, 4);
            // The pitcher the DH bats for still fields position 1 for the home side in the top
            // half.
            EXPECT_EQ(textOf(FielderAtPosition(game.innings[0].top, 1).name), "Dan Pitch");
        } else {
            EXPECT_EQ(+game.home.dhBatsFor.position, 1); // the default player
        }
    }

    // The home roster had no batting order at all: the lineup's starters give it, and only to them.
    const Game game = converted(oldGame());
    const struct
    {
        const char* name;
        uint8_t active;
        int32_t spot;
    } roster[] = {{"Ann Home", 1, 1},  {"Bo Home", 1, 2},   {"Cal Home", 1, 3},
                  {"Dan Pitch", 0, 0}, {"Eli Bench", 0, 0}, {"Fay Sub", 0, 0}};
    // Roster order is kept, so player i matches row i.
    ASSERT_EQ(game.home.players.size(), std::size(roster));
    for (std::size_t i = 0; i < std::size(roster); ++i) {
        SCOPED_TRACE(roster[i].name);
        EXPECT_EQ(textOf(game.home.players[i].name), roster[i].name);
        EXPECT_EQ(game.home.players[i].active, roster[i].active);
        EXPECT_EQ(+game.home.players[i].battingOrder, roster[i].spot);
    }
    // The first bottom half's batting lineup holds the three starters; Ann is at spot 1, stamped
    // 0/0 with the top flag set.
    const std::vector<LineupEntry> firstBottom{{"Ann Home", 1, 1, 0, 0, 1}};
    EXPECT_EQ(entriesAt(game.innings[0].bottom.battingLineup, 1), firstBottom);
    EXPECT_EQ(game.innings[0].bottom.battingLineup.size(), 3u);
}

TEST(OldGameFile, WithoutTheStartedFlagOnlyTheHeaderAndTeamsAreRead)
{
    // The unstarted fixture lacks the started flag, so nothing after the teams is read.
    const Game game = converted(readFile(dataFile("files/game-v17-unstarted.gam")));
    EXPECT_EQ(textOf(game.header.field), "Old Park");
    EXPECT_EQ(textOf(game.visitors.name), "Otters");
    EXPECT_EQ(game.home.players.size(), 6u);
    EXPECT_EQ(game.isNew, 0);
    // This file sets neither DH flag.
    EXPECT_EQ(game.home.usesDH + game.homeUsesDH, 0);
    for (const INNING& inning : game.innings)
        for (const HALF_INNING* half : {&inning.top, &inning.bottom})
            EXPECT_TRUE(half->atBats.empty() && half->battingLineup.empty() && half->fieldingLineup.empty());
    EXPECT_EQ(game.currentInning, 0);
    EXPECT_EQ(game.topHalf, 1);
    EXPECT_EQ(game.currentAtBat, 0);
    // The fresh game's pitchers stay as they were.
    EXPECT_EQ(std::string(textOf(game.winningPitcher.name)), std::string(textOf(Game().winningPitcher.name)));
}

TEST(OldGameFile, EveryCutOfTheFileIsRefusedInOneLineAndChangesNothing)
{
    const std::string full = oldGame();
    Game game = testing::makeSmallGame();
    setText(game.filePath, "keep.gam");
    const std::string before = gameBytes(game);
    // Every cut from 0 bytes to one short of the whole fixture must fail with a one-line error
    // naming the file, with no announcement and without touching the game.
    for (std::size_t size = 0; size < full.size(); ++size) {
        ScriptedPrompter prompter;
        const FileResult r = readGameBytes(bytesOf(full.substr(0, size)), game, "cut.gam", &prompter);
        ASSERT_FALSE(r) << "a cut after " << size << " bytes was read";
        ASSERT_EQ(r.error.rfind("cut.gam: ", 0), 0u) << r.error;
        ASSERT_EQ(r.error.find('\n'), std::string::npos) << r.error;
        // A refused file is never announced, so the announcement comes only once the file has been
        // read through.
        ASSERT_TRUE(prompter.events().empty()) << size;
        ASSERT_EQ(gameBytes(game), before) << size;
    }
    EXPECT_EQ(textOf(game.filePath), "keep.gam");
    // The same game then accepts the complete file.
    EXPECT_TRUE(readGameBytes(bytesOf(full), game, "whole.gam"));
}

TEST(OldGameFile, DamagedOrForeignFilesAreRefusedWithTheirReason)
{
    const std::string good = oldGame();
    std::string text;
    // More than 3000 bytes of text, so the refusal comes from content and not from length.
    while (text.size() < 3000)
        text += "Date,Time,Event,Home,Visitor,Field,Note\n";
    // The 25-byte note is 2 bytes plus 23 of text and fails both format checks. A name or coach
    // that fills its field with no terminating zero fails the old format's string check, and the
    // error gives the field's offset: 150 for the visitors, 195 + 105 = 300 for the home coach.
    // The inning error names the field itself, 2377 + 463 = 2840.
    const struct
    {
        const char* defect;
        std::function<void(std::string&)> damage;
        const char* expectedInMessage;
    } cases[] = {
        {"a comma-separated text", [&](std::string& d) { d = text; },
         "not a game file: no version 2.0 mark 512, and no version 1.7 field name at offset 0"},
        {"a short note", [](std::string& d) { d = "\x13\x37 this is no game at all"; },
         "not a game file: no version 2.0 mark 512, and at 25 bytes too short for a version 1.7 game"},
        {"visiting team name without its end", [](std::string& d) { std::memset(d.data() + 150, 'V', 29); },
         "no version 1.7 visiting team name at offset 150"},
        {"home team's coach without its end", [](std::string& d) { std::memset(d.data() + 195 + 105, 'C', 25); },
         "no version 1.7 home coach at offset 300"},
        {"no date", [](std::string& d) { d[182] = 13; }, "no version 1.7 game date at offset 181"},
        {"inning of an at-bat past the 40th", [](std::string& d) { putInt16(d, kFirstOldAtBat + 463, 40); },
         "inning of the at-bat at offset 2840 is 40, outside 0 to 39"},
        {"negative at-bat count", [](std::string& d) { putInt16(d, kTopCountAt, -1); }, "negative top at-bat count -1"},
        {"more at-bats than the file holds", [](std::string& d) { putInt16(d, kTopCountAt, 30000); },
         "top at-bat count 30000 needs 15750000 bytes"},
        {"base past home", [](std::string& d) { putInt16(d, kFirstOldAtBat + 115, 5); },
         "base reached of the at-bat at offset 2377 is 5, outside 0 to 4"},
        {"last action past the list", [](std::string& d) { putInt16(d, kFirstOldAtBat + 473, 25); },
         "last action of the at-bat"},
        {"a roster past any team's",
         [](std::string& d) {
             putInt16(d, kHomeRosterCountAt, 300);
             // Old player records are 35 bytes. After the six already there, 294 more are inserted
             // so that 300 entries really exist and only the limit on the count refuses the file.
             d.insert(kHomeRosterCountAt + 2 + 6 * 35, std::string(294 * 35, '\0'));
         },
         "the home roster lists 300 players, more than a game's team holds (255)"},
        {"a lineup past any game's",
         [](std::string& d) {
             // The home lineup count lies before its five 35-byte entries and a final block of a
             // 2-byte count with four entries.
             const std::size_t countAt = d.size() - (2 + 4 * 35) - 5 * 35 - 2;
             putInt16(d, countAt, 300);
             // 295 inserted entries make 300 present, so again only the count's limit refuses the
             // file.
             d.insert(countAt + 2 + 5 * 35, std::string(295 * 35, '\0'));
         },
         "home lineup count 300 at offset 7802 is more than a game's lineup holds (255)"},
        {"only zero bytes", [](std::string& d) { d.assign(d.size(), '\0'); },
         "not a game file: it holds only zero bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.defect);
        std::string data = good;
        c.damage(data);
        // A populated target shows that nothing from a refused file reaches the game.
        Game game = testing::makeSmallGame();
        const std::string before = gameBytes(game);
        ScriptedPrompter prompter;
        const FileResult r = readGameBytes(bytesOf(data), game, "broken.gam", &prompter);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error.rfind("broken.gam: ", 0), 0u) << r.error;
        EXPECT_NE(r.error.find(c.expectedInMessage), std::string::npos) << r.error;
        // Refused files are not announced.
        EXPECT_TRUE(prompter.events().empty());
        EXPECT_EQ(gameBytes(game), before);
    }
}

TEST(OldGameFile, AConvertedGameSavesAsVersion2AndReadsBackUnchanged)
{
    TempDir dir;
    const std::string path = dir.file("old.gam");
    writeFile(path, oldGame());
    Game game;
    ScriptedPrompter prompter;
    ASSERT_TRUE(LoadGame(game, path, &prompter));
    const std::string convertedBytes = gameBytes(game);
    // Saving writes version 2.0 over the old file at the same path.
    ASSERT_TRUE(SaveGame(game, path));

    const std::string saved = readFile(path);
    int32_t tag = 0;
    std::memcpy(&tag, saved.data(), 4);
    EXPECT_EQ(tag, 512);
    // The saved image equals the converted one, so saving changes nothing.
    EXPECT_EQ(saved, convertedBytes);

    Game again;
    ScriptedPrompter quiet;
    // Reading it again is silent, since a version 2.0 file needs no conversion.
    ASSERT_TRUE(LoadGame(again, path, &quiet));
    EXPECT_TRUE(quiet.events().empty());
    EXPECT_EQ(gameBytes(again), saved);
    EXPECT_EQ(again.isNew, 0);
    // Converted values survive the round trip.
    EXPECT_EQ(again.currentInning, 3);
    EXPECT_EQ(again.homeRuns, 1);
}

} // namespace
} // namespace tallyvane
