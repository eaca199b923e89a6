/*
 * Checks the JSON conversion of the packed records. Seeded random games and teams go through JSON
 * text and back, and their file bytes must come out unchanged. The streamed game writer must print
 * exactly the text of the whole document. Empty objects must fill in default records, and
 * malformed documents must be refused with an error starting with the fault's JSON path. Pitch
 * speeds must print readably yet keep every float bit, and settings and column layouts must
 * round-trip. Each parameterised table names its generated tests by the name field of its cases.
 */
#include "RecordJson.h"

#include "files/GameFile.h"
#include "files/TeamFile.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <memory>
#include <random>
#include <sstream>
#include <string>

namespace tallyvane::cli {
namespace {

// Every byte of a packed record random: texts with leftovers after their terminator or none at all, any flag
// value, floats that are not finite.
template <class Record>
void randomize(Record& record, std::mt19937& rng)
{
    // Writing raw bytes over an object with memcpy is only defined for trivially copyable types,
    // and that is checked at compile time.
    static_assert(std::is_trivially_copyable_v<Record>);
    unsigned char bytes[sizeof(Record)];
    // Each rng() call gives 32 bits, and the cast keeps the low 8, so every byte value from 0 to
    // 255 can occur, including ones that make texts lack a terminator and floats NaN or infinite.
    for (auto& b : bytes)
        b = static_cast<unsigned char>(rng());
    std::memcpy(static_cast<void*>(&record), bytes, sizeof(Record));
}

template <class Record>
std::vector<Record> randomRecords(std::size_t count, std::mt19937& rng)
{
    std::vector<Record> records(count);
    for (auto& r : records)
        randomize(r, rng);
    return records;
}

// inGame is left as the caller set it, and it decides the personal info list: none for a team
// inside a game, one random record per player otherwise, the pairing the stand-alone team format
// needs.
void randomizeTeam(Team& team, std::mt19937& rng, std::size_t players)
{
    randomize(team.filePath, rng);
    randomize(team.name, rng);
    randomize(team.coach, rng);
    randomize(team.manager, rng);
    randomize(team.logoFile, rng);
    team.reserved1 = static_cast<int32_t>(rng());
    team.battersInLineup = static_cast<int32_t>(rng());
    team.reserved2 = static_cast<int32_t>(rng());
    team.usesDH = static_cast<uint8_t>(rng());
    randomize(team.designatedHitter, rng);
    randomize(team.dhBatsFor, rng);
    team.players = randomRecords<PLAYER>(players, rng);
    team.personalInfo = randomRecords<PERSONAL_INFO>(team.inGame ? 0 : players, rng);
}

// Home gets three players and visitors none, so both a filled and an empty roster are covered.
// Only innings 0, 1, 17 and 39 are filled, so the first, a middle and the last of the 40 innings
// carry random data while the rest keep their defaults.
std::unique_ptr<Game> randomGame(std::mt19937& rng)
{
    auto game = std::make_unique<Game>();
    randomize(game->header, rng);
    randomizeTeam(game->home, rng, 3);
    randomizeTeam(game->visitors, rng, 0);
    game->currentInning = static_cast<int32_t>(rng());
    game->currentAtBat = static_cast<int32_t>(rng());
    game->topHalf = static_cast<uint8_t>(rng());
    game->currentBattingSpot = static_cast<int32_t>(rng());
    randomize(game->winningPitcher, rng);
    randomize(game->savingPitcher, rng);
    randomize(game->losingPitcher, rng);
    game->homeUsesDH = static_cast<uint8_t>(rng());
    game->visitorsUsesDH = static_cast<uint8_t>(rng());
    for (int i : {0, 1, 17, 39}) {
        for (HALF_INNING* half : {&game->innings[i].top, &game->innings[i].bottom}) {
            half->runs = static_cast<int32_t>(rng());
            half->hits = static_cast<int32_t>(rng());
            half->errors = static_cast<int32_t>(rng());
            half->leftOnBase = static_cast<int32_t>(rng());
            // rng() % 4 and % 5 give lists of 0 to 3 at-bats and 0 to 4 lineup players, so empty
            // lists occur too.
            half->atBats = randomRecords<AT_BAT>(rng() % 4, rng);
            half->battingLineup = randomRecords<PLAYER>(rng() % 5, rng);
            half->fieldingLineup = randomRecords<PLAYER>(rng() % 5, rng);
        }
    }
    game->notes = randomRecords<NOTE>(3, rng);
    return game;
}

// Through JSON text, as the command line passes it.
Json viaText(const Json& json)
{
    return Json::parse(json.dump(2));
}

class RandomRecords : public ::testing::TestWithParam<unsigned>
{
};

TEST_P(RandomRecords, GameComesBackByteForByte)
{
    std::mt19937 rng(GetParam());
    const auto game = randomGame(rng);
    const auto back = std::make_unique<Game>(gameFromJson(viaText(gameToJson(*game))));
    // On failure the message is a JSON patch from the original game to the rebuilt one, so the
    // field that differs is named instead of two byte dumps.
    EXPECT_TRUE(gameBytes(*back) == gameBytes(*game)) << Json::diff(gameToJson(*game), gameToJson(*back)).dump(1);
}

TEST_P(RandomRecords, AGameWrittenAnInningAtATimeIsTheWholeDocument)
{
    std::mt19937 rng(GetParam());
    const auto game = randomGame(rng);
    std::ostringstream streamed;
    writeGameJson(streamed, *game);
    // The streamed output must equal dump(2) of the whole document character for character,
    // indentation included.
    EXPECT_EQ(streamed.str(), gameToJson(*game).dump(2));
}

TEST_P(RandomRecords, StandAloneTeamComesBackByteForByte)
{
    std::mt19937 rng(GetParam());
    Team team;
    randomizeTeam(team, rng, 4);
    // The Stored form keeps the personal info area, and a team read back from JSON must come out
    // stand-alone, not in a game.
    const Team back = teamFromJson(viaText(teamToJson(team, PersonalInfoArea::Stored)));
    EXPECT_FALSE(back.inGame);
    EXPECT_TRUE(teamBytes(back) == teamBytes(team))
        << Json::diff(teamToJson(team, PersonalInfoArea::Stored), teamToJson(back, PersonalInfoArea::Stored)).dump(1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomRecords, ::testing::Values(1u, 2u, 3u, 42u, 2026u));

TEST(TeamJson, PersonalInfoAreaIsShownAndBuiltAsStored)
{
    Team team;
    AddRosterPlayer(team, defaultPlayer(), newPersonalInfo(1999, 3, 14));
    // NotStored shows the area as null, and building from that gives a file of the fixed block
    // plus one PLAYER only; Stored adds one PERSONAL_INFO per player.
    EXPECT_TRUE(teamToJson(team, PersonalInfoArea::NotStored)["personalInfo"].is_null());
    EXPECT_EQ(teamToJson(team, PersonalInfoArea::Stored)["personalInfo"].size(), 1u);

    const Team withoutArea = teamFromJson(teamToJson(team, PersonalInfoArea::NotStored));
    EXPECT_EQ(teamBytes(withoutArea).size(), kTeamBlockFixedSize + sizeof(PLAYER));
    const Team withArea = teamFromJson(teamToJson(team, PersonalInfoArea::Stored));
    EXPECT_EQ(teamBytes(withArea).size(), kTeamBlockFixedSize + sizeof(PLAYER) + sizeof(PERSONAL_INFO));

    // Dropping the key from a document that had the area still yields one personal info record per
    // player, a default one whose birth year is 0.
    Json missing = teamToJson(team, PersonalInfoArea::Stored);
    missing.erase("personalInfo");
    const Team defaulted = teamFromJson(missing);
    ASSERT_EQ(defaulted.personalInfo.size(), 1u);
    // Unary + promotes the field to int, so if it is char-sized gtest prints a failure as a number
    // instead of a character.
    EXPECT_EQ(+defaulted.personalInfo[0].birthYear, 0);
}

TEST(TeamJson, TeamsInsideAGameHaveNoPersonalInfoKey)
{
    Game game;
    AddRosterPlayer(game.home, defaultPlayer(), PERSONAL_INFO{});
    const Json json = gameToJson(game);
    EXPECT_FALSE(json["home"].contains("personalInfo"));
    EXPECT_FALSE(json["visitors"].contains("personalInfo"));
}

TEST(RecordDefaults, MissingKeysKeepTheEmptyRecords)
{
    // A game needs exactly kMaxInnings innings, so the list starts empty and the loop fills it
    // with empty objects; only innings[5].top is given content.
    Json doc = Json::parse(R"({"innings": [], "notes": [{}]})");
    for (int i = 0; i < kMaxInnings; ++i)
        doc["innings"].push_back(Json::object());
    doc["innings"][5]["top"] = Json::parse(R"({"atBats": [{}, {"batter": {"name": "Kim"}, "pitches": [{"x": 4}]}],
                                               "battingLineup": [{}]})");
    const auto game = std::make_unique<Game>(gameFromJson(doc));

    const HALF_INNING& half = game->innings[5].top;
    ASSERT_EQ(half.atBats.size(), 2u);
    const AT_BAT empty = emptyAtBat();
    // memcmp compares every byte, padding and text leftovers included, so the at-bat must match
    // emptyAtBat exactly and not just field by field.
    EXPECT_EQ(std::memcmp(&half.atBats[0], &empty, sizeof empty), 0) << "an at-bat given as {} is the empty at-bat";

    AT_BAT expected = emptyAtBat();
    setText(expected.batter.name, "Kim");
    // The second at-bat sets one nested key in batter and one in the first pitch; everything else
    // must keep the empty at-bat's values.
    expected.pitches[0].x = 4;
    EXPECT_EQ(std::memcmp(&half.atBats[1], &expected, sizeof expected), 0)
        << "given keys overlay the empty at-bat, nested records included";

    const PLAYER player = defaultPlayer();
    ASSERT_EQ(half.battingLineup.size(), 1u);
    EXPECT_EQ(std::memcmp(&half.battingLineup[0], &player, sizeof player), 0);
    ASSERT_EQ(game->notes.size(), 1u);
    // A note given as {} has topHalf 1, so the default note is not all zeros.
    EXPECT_EQ(game->notes[0].topHalf, 1);

    // Nothing depends on the day the fixture is built.
    EXPECT_EQ(+game->header.year, 0);
    EXPECT_EQ(+game->header.season, 0);
}

// --- faults, each named by its JSON path -----------------------------------------------------------------------

enum class Kind
{
    Team,
    Game,
    Settings,
    Layout
};

struct FaultCase
{
    const char* name;
    Kind kind;
    // An empty pointer replaces the whole document rather than one key in it.
    const char* pointer; // where the fault goes into an otherwise good document
    Json value;
    const char* message; // the start of the one line reported
};

// The smallest document each converter accepts that still has the paths the faults write into: two
// players with two personal info records; 40 innings with one at-bat of two pitches and one note;
// an empty settings object; and a layout of kBattingLayoutColumns empty objects.
Json goodDocument(Kind kind)
{
    switch (kind) {
    case Kind::Team:
        return Json::parse(R"({"players": [{}, {}], "personalInfo": [{}, {}]})");
    case Kind::Game: {
        Json doc = Json::object();
        doc["innings"] = Json::array();
        for (int i = 0; i < kMaxInnings; ++i)
            doc["innings"].push_back(Json::object());
        doc["innings"][0]["top"]["atBats"] = Json::parse(R"([{"pitches": [{}, {}]}])");
        doc["notes"] = Json::parse(R"([{}])");
        return doc;
    }
    case Kind::Settings:
        return Json::object();
    case Kind::Layout:
        return Json(std::vector<Json>(kBattingLayoutColumns, Json::object()));
    }
    // Reached only for a value outside the enum.
    return {};
}

// The converted result is discarded; the cases only test whether and how conversion throws.
void convert(Kind kind, const Json& doc)
{
    switch (kind) {
    case Kind::Team:
        teamFromJson(doc);
        break;
    case Kind::Game:
        gameFromJson(doc);
        break;
    case Kind::Settings:
        settingsFromJson(doc);
        break;
    case Kind::Layout:
        layoutFromJson(doc, kBattingLayoutColumns);
        break;
    }
}

class Faults : public ::testing::TestWithParam<FaultCase>
{
};

TEST_P(Faults, AreRefusedNamingTheirPath)
{
    const FaultCase& c = GetParam();
    Json doc = goodDocument(c.kind);
    // Converting the untouched document first proves a later refusal comes from the inserted fault
    // and not from the base document.
    ASSERT_NO_THROW(convert(c.kind, doc)) << "the document must be good before the fault goes in";
    // Assigning through a JSON pointer creates a missing key, and an array index past the end pads
    // the array with nulls up to it: pitches/25 on two pitches gives 26 entries, innings/40 on 40
    // gives 41.
    doc[Json::json_pointer(c.pointer)] = c.value;
    try {
        convert(c.kind, doc);
        FAIL() << "accepted " << c.pointer << " = " << c.value.dump();
    } catch (const JsonError& error) {
        // Only the start of the message is compared, so a case may give just enough to identify
        // it.
        EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
    }
}

// 26 is one byte over the 25-byte name field and 46 one character over the 45 of the font face
// name.
const std::string kLong26(26, 'x');
const std::string kLong301(301, 'y');
const std::string kLong46(46, 'z');

// Paths are written as JSON pointers, but messages name them in dotted form with bracketed
// indexes, as innings[0].top, or document for the whole. The 32-bit limits are probed one past
// each end, 2147483648 and -2147483649, and byte fields at 256 and -1.
INSTANTIATE_TEST_SUITE_P(
    Documents, Faults,
    ::testing::Values(
        FaultCase{"UnknownKeyDeepInside", Kind::Game, "/innings/0/top/atBats/0/pitches/1/spede", 80,
                  "innings[0].top.atBats[0].pitches[1].spede: unknown key"},
        FaultCase{"UnknownTopKey", Kind::Game, "/currentInnings", 1, "currentInnings: unknown key"},
        FaultCase{"TextForNumber", Kind::Game, "/innings/2/bottom/runs", "two",
                  "innings[2].bottom.runs: expected an integer, got a string"},
        FaultCase{"FractionForInteger", Kind::Game, "/header/year", 2026.5,
                  "header.year: expected an integer, got a fractional number"},
        FaultCase{"Int32TooLarge", Kind::Game, "/currentInning", 2147483648u,
                  "currentInning: 2147483648 is out of range -2147483648 to 2147483647"},
        FaultCase{"Int32TooSmall", Kind::Game, "/innings/0/top/atBats/0/hitX", -2147483649LL,
                  "innings[0].top.atBats[0].hitX: -2147483649 is out of range"},
        FaultCase{"ByteTooLarge", Kind::Game, "/topHalf", 256, "topHalf: 256 is out of range 0 to 255"},
        FaultCase{"ByteNegative", Kind::Game, "/header/day", -1, "header.day: -1 is out of range 0 to 255"},
        FaultCase{"TextTooLong", Kind::Game, "/home/name", kLong26,
                  "home.name: text of 26 bytes does not fit in a field of 25 bytes"},
        FaultCase{"NoteTooLong", Kind::Game, "/notes/0/text", kLong301, "notes[0].text: text of 301 bytes"},
        // Nine CJK characters take 27 bytes as UTF-8.
        FaultCase{"WideTextTooLong", Kind::Game, "/home/name", "\u5927\u8c37\u7fd4\u5e73\u5927\u8c37\u7fd4\u5e73\u5927",
                  "home.name: text of 27 bytes does not fit in a field of 25 bytes"},
        // The raw form (a leading U+0000) holds one byte per character.
        FaultCase{"RawCharacterAbove8Bits", Kind::Game, "/visitors/players/0/name", std::string("\0\xc4\xb2", 3),
                  "visitors.players[0].name: character U+0132 cannot be stored"},
        FaultCase{"PersonalInfoInsideGame", Kind::Game, "/home/personalInfo", Json::array(),
                  "home.personalInfo: unknown key"},
        FaultCase{"TooManyPitches", Kind::Game, "/innings/0/top/atBats/0/pitches/25", Json::object(),
                  "innings[0].top.atBats[0].pitches: has 26 entries, at most 25 fit"},
        FaultCase{"TooManyAdvanceKinds", Kind::Game, "/innings/0/top/atBats/0/advanceKinds/3", 0,
                  "innings[0].top.atBats[0].advanceKinds: has 4 entries, at most 3 fit"},
        FaultCase{"SpeedTooLarge", Kind::Game, "/innings/0/top/atBats/0/pitches/0/speed", 3.5e38,
                  "innings[0].top.atBats[0].pitches[0].speed: 3.5e+38 is out of range of a 32-bit float"},
        FaultCase{"SpeedBitsNotNaN", Kind::Game, "/innings/0/top/atBats/0/pitches/0/speed", "nan:3f800000",
                  "innings[0].top.atBats[0].pitches[0].speed: \"nan:3f800000\" is not"},
        FaultCase{"SpeedShortBits", Kind::Game, "/innings/0/top/atBats/0/pitches/0/speed", "nan:7fc0000",
                  "innings[0].top.atBats[0].pitches[0].speed: \"nan:7fc0000\" is not"},
        FaultCase{"SpeedAsFlag", Kind::Game, "/innings/0/top/atBats/0/pitches/0/speed", true,
                  "innings[0].top.atBats[0].pitches[0].speed: expected a number or a text"},
        FaultCase{"InningNotAnObject", Kind::Game, "/innings/7", Json::array(),
                  "innings[7]: expected an object, got an array"},
        FaultCase{"InningsTooFew", Kind::Game, "/innings", Json(std::vector<Json>(39, Json::object())),
                  "innings: has 39 entries, a game has exactly 40"},
        FaultCase{"InningsTooMany", Kind::Game, "/innings/40", Json::object(),
                  "innings: has 41 entries, a game has exactly 40"},
        FaultCase{"LineupNotAList", Kind::Game, "/innings/3/top/battingLineup", Json::object(),
                  "innings[3].top.battingLineup: expected a list, got an object"},
        FaultCase{"DocumentNotAnObject", Kind::Game, "", Json::array(), "document: expected an object"},
        FaultCase{"PersonalInfoShort", Kind::Team, "/personalInfo", Json::parse("[{}]"),
                  "personalInfo: has 1 entries, players has 2"},
        FaultCase{"NullText", Kind::Team, "/coach", nullptr, "coach: expected a text, got a null"},
        FaultCase{"UnknownPersonalInfoKey", Kind::Team, "/personalInfo/1/birthdate", 1,
                  "personalInfo[1].birthdate: unknown key"},
        FaultCase{"FlagAsNumber", Kind::Settings, "/Sound Is On", 1,
                  "Sound Is On: expected true or false, got a number"},
        FaultCase{"NegativeColour", Kind::Settings, "/Lineup Text Color", -1,
                  "Lineup Text Color: -1 is out of range 0 to 4294967295"},
        FaultCase{"LineBreakInSetting", Kind::Settings, "/Upload Dir", "a\nb",
                  "Upload Dir: a line break cannot be stored"},
        FaultCase{"SettingTooLong", Kind::Settings, "/Server Name", std::string(260, 'z'),
                  "Server Name: text of 260 characters is longer than the 259"},
        FaultCase{"FaceNameTooLong", Kind::Settings, "/HTML Font Face Name", kLong46,
                  "HTML Font Face Name: text of 46 characters is longer than the 45"},
        FaultCase{"RuleOutOfRange", Kind::Settings, "/Balls Per Walk", 5000,
                  "document: Balls Per Walk 5000 is outside 1 to 4: 4 is used"},
        FaultCase{"MisspeltLabel", Kind::Settings, "/Sound is on", true, "Sound is on: unknown key"},
        FaultCase{"LayoutTooShort", Kind::Layout, "", Json(std::vector<Json>(28, Json::object())),
                  "document: has 28 columns, this layout file has 37"},
        FaultCase{"AlignmentAsWord", Kind::Layout, "/3/alignment", "Left",
                  "[3].alignment: expected an integer, got a string"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- pitch speed ------------------------------------------------------------------------------------------------

struct SpeedCase
{
    const char* name;
    uint32_t bits;
    const char* text; // as printed
};

class Speeds : public ::testing::TestWithParam<SpeedCase>
{
};

// The printed form must match exactly, and parsing that text back must give the same 32 bits; NaN
// payloads, signalling NaNs and infinities are spelt as texts with their bit pattern in hex
// because JSON numbers cannot hold them.
TEST_P(Speeds, PrintReadablyAndComeBackBitForBit)
{
    const SpeedCase& c = GetParam();
    const Json printed = speedToJson(std::bit_cast<float>(c.bits));
    EXPECT_EQ(printed.dump(), c.text);
    const float back = speedFromJson(Json::parse(printed.dump()), "speed");
    EXPECT_EQ(std::bit_cast<uint32_t>(back), c.bits);
}

// Finite values are expected as the shortest decimal that reads back to the same float, such as
// 0.1 and 90.3, with whole values keeping a .0 and negative zero keeping its sign.
INSTANTIATE_TEST_SUITE_P(Floats, Speeds,
                         ::testing::Values(SpeedCase{"Tenth", 0x3dcccccd, "0.1"},
                                           SpeedCase{"Fastball", std::bit_cast<uint32_t>(90.3f), "90.3"},
                                           SpeedCase{"Half", std::bit_cast<uint32_t>(87.5f), "87.5"},
                                           SpeedCase{"Whole", std::bit_cast<uint32_t>(81.0f), "81.0"},
                                           SpeedCase{"NegativeZero", 0x80000000, "-0.0"},
                                           SpeedCase{"Largest", 0x7f7fffff, "3.4028235e+38"},
                                           SpeedCase{"SmallestDenormal", 0x00000001, "1e-45"},
                                           SpeedCase{"QuietNaN", 0x7fc00000, "\"nan:7fc00000\""},
                                           SpeedCase{"NaNWithPayload", 0xffc00123, "\"nan:ffc00123\""},
                                           SpeedCase{"SignallingNaN", 0x7f800001, "\"nan:7f800001\""},
                                           SpeedCase{"Infinity", 0x7f800000, "\"inf:7f800000\""},
                                           SpeedCase{"MinusInfinity", 0xff800000, "\"-inf:ff800000\""}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- settings and layouts ---------------------------------------------------------------------------------------

Settings unusualSettings()
{
    // Every field is set away from its default so EveryLabelComesBack can check each label is
    // exercised, and the font face name holds a Windows-1252 byte that JSON must show as UTF-8.
    Settings s;
    s.soundIsOn = false;
    s.recordPitchData = false;
    s.recordHitToData = false;
    s.promptForInningAdvance = true;
    s.strikesPerOut = 2;
    s.ballsPerWalk = 1;
    s.outsPerInning = 4;
    s.inningsPerGame = 7;
    s.lineupFirstPlayerBkgdColor = 4294967295u;
    s.lineupHighlightColor = 1;
    s.lineupSecondPlayerBkgdColor = 2;
    s.lineupTextColor = 3;
    s.hitToLineColor = 4;
    s.pitchDataCurrentBallColor = 5;
    s.pitchDataStrikeBallColor = 6;
    s.pitchDataNotStrikeBallColor = 7;
    s.pitchDataHitBallColor = 8;
    s.htmlPageBgColor = 9;
    s.htmlHeaderColor = 10;
    s.htmlPrimaryRowColor = 11;
    s.htmlAlternateRowColor = 12;
    s.htmlFontColor = 13;
    s.htmlHeaderFontColor = 14;
    s.htmlFontFaceName = "Caf\xe9 Sans";
    s.htmlBodyFontSize = 5;
    s.htmlHeaderFontSize = 6;
    s.serverName = "ftp.example.org";
    s.userName = "scorer";
    s.uploadDir = "/live";
    s.timeDelay = 15;
    s.password = "hunter2";
    return s;
}

TEST(SettingsJson, EveryLabelComesBack)
{
    const Json json = settingsToJson(unusualSettings());
    const Json defaults = settingsToJson(Settings{});
    // Password is skipped in the check because it is always shown empty, whatever the settings
    // hold.
    ASSERT_EQ(json.size(), 31u);
    for (const auto& item : json.items()) {
        if (item.key() != "Password") {
            EXPECT_NE(item.value(), defaults[item.key()]) << item.key() << " is not exercised";
        }
    }
    // Settings read back from the JSON text must print the same document again.
    EXPECT_EQ(settingsToJson(settingsFromJson(viaText(json))), json);
    EXPECT_EQ(json["HTML Font Face Name"], "Caf\xc3\xa9 Sans");
}

TEST(SettingsJson, PasswordIsNeverShownNorTaken)
{
    const Json json = settingsToJson(unusualSettings());
    EXPECT_EQ(json["Password"], "");
    EXPECT_EQ(json.dump().find("hunter2"), std::string::npos);

    Json given = json;
    given["Password"] = "letmein";
    // A given password is ignored when read, so the read settings hold an empty one.
    EXPECT_EQ(settingsFromJson(given).password, "");
}

TEST(LayoutJson, EntriesComeBackForBothFiles)
{
    // Both layout sizes are tried, and each entry's values come from i % 2, 10 * i - 5 and i % 3,
    // so neighbours differ and the first entry holds -5.
    for (const int columns : {kPitchingLayoutColumns, kBattingLayoutColumns}) {
        std::vector<ColumnLayout> entries(static_cast<std::size_t>(columns));
        for (int i = 0; i < columns; ++i)
            entries[static_cast<std::size_t>(i)] = ColumnLayout{static_cast<uint8_t>(i % 2), 10 * i - 5, i % 3};
        EXPECT_EQ(layoutFromJson(viaText(layoutToJson(entries)), entries.size()), entries);
    }
}

} // namespace
} // namespace tallyvane::cli
