#include "files/OldGameFile.h"

#include "files/ByteIO.h"
#include "files/SaveFile.h"
#include "files/StoredValueChecks.h"
#include "files/TeamFile.h"
#include "model/Game.h"
#include "model/Innings.h"
#include "model/Lineup.h"
#include "model/Substitutions.h"
#include "model/Vocabulary.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace tallyvane {

namespace {

constexpr std::size_t kSkippedAfterStarted = 214;
constexpr std::size_t kOldInningSize = 32;
constexpr std::size_t kOldDayAt = 181;

struct OldText
{
    std::size_t offset;
    std::size_t size;
    const char* what;
};

constexpr OldText kHeaderTexts[] = {
    {0, 25, "field name"},      {25, 25, "first umpire"},    {50, 25, "second umpire"},      {75, 25, "third umpire"},
    {100, 25, "fourth umpire"}, {125, 25, "home team name"}, {150, 29, "visiting team name"}};
constexpr OldText kTeamTexts[] = {
    {0, 80, "team file path"}, {80, 25, "team name"}, {105, 25, "coach"}, {130, 25, "manager"}};

[[noreturn]] void failNotAGame(const ByteReader& in, const std::string& why)
{
    in.fail("not a game file: no version 2.0 mark 512, and " + why);
}

// The old program wrote every text through a field-sized edit box, so each ends inside its field. Random bytes
// almost never do; checking them refuses such files before anything is announced as a conversion.
void requireTexts(const ByteReader& in, std::span<const uint8_t> bytes, std::size_t base,
                  std::span<const OldText> texts, const char* owner)
{
    for (const OldText& text : texts) {
        const std::size_t at = base + text.offset;
        if (at + text.size > bytes.size())
            return; // a cut file: the read itself says where it ends
        if (!std::memchr(bytes.data() + at, 0, text.size))
            failNotAGame(in, std::string("no version 1.7 ") + owner + text.what + " at offset " + std::to_string(at));
    }
}

void checkPlausible(const ByteReader& in, std::span<const uint8_t> bytes)
{
    if (bytes.size() < kOldGameHeaderSize)
        failNotAGame(in, "at " + std::to_string(bytes.size()) + " bytes too short for a version 1.7 game");
    requireTexts(in, bytes, 0, kHeaderTexts, "");
    // Every old game was dated (a new one took today's date).
    const uint8_t day = bytes[kOldDayAt];
    const uint8_t month = bytes[kOldDayAt + 1];
    if (day < 1 || day > 31 || month < 1 || month > 12)
        failNotAGame(in, "no version 1.7 game date at offset " + std::to_string(kOldDayAt));
    requireTexts(in, bytes, kOldGameHeaderSize, kTeamTexts, "home ");
}

void skip(ByteReader& in, std::size_t n, const char* what)
{
    in.need(n, what);
    in.seek(in.offset() + n, what);
}

uint8_t flag(int16_t value)
{
    return value != 0 ? 1 : 0;
}

void copyOldText(ByteReader& in, char* field, std::size_t fieldSize, std::size_t oldSize, const char* what)
{
    char raw[32]{};
    in.readBytes(raw, oldSize, what);
    // Copied as a string: the text up to its end, the rest of the wider field zero.
    const std::size_t length = strnlen(raw, std::min(oldSize, fieldSize - 1));
    std::memset(field, 0, fieldSize);
    std::memcpy(field, raw, length);
}

void readOldHeader(ByteReader& in, GAME_HEADER& header)
{
    in.need(kOldGameHeaderSize, "version 1.7 game header");
    GAME_HEADER h{};
    copyOldText(in, h.field, sizeof h.field, 25, "field name");
    for (char* umpire : {h.umpire1, h.umpire2, h.umpire3, h.umpire4})
        copyOldText(in, umpire, sizeof h.umpire1, 25, "umpire");
    copyOldText(in, h.homeTeamName, sizeof h.homeTeamName, 25, "home team name");
    copyOldText(in, h.visitingTeamName, sizeof h.visitingTeamName, 29, "visiting team name");
    h.year = in.readInt16("year");
    h.day = in.readByte("day");
    h.month = in.readByte("month");
    // Read one by one into the packed header: no pointer to its fields.
    h.startMinute = static_cast<uint16_t>(in.readInt16("start time"));
    h.startHour = static_cast<uint16_t>(in.readInt16("start time"));
    h.legacyTime1 = static_cast<uint16_t>(in.readInt16("start time"));
    h.legacyTime2 = static_cast<uint16_t>(in.readInt16("start time"));
    skip(in, 4, "unused header bytes");
    h.durationMinutes = 0;
    h.durationHours = 3;
    h.reserved1 = h.reserved2 = h.reserved3 = 0;
    h.attendance = 0;
    // The old header has no season; the game counts for the year it was played in.
    h.season = h.year;
    header = h;
}

void readFielders(ByteReader& in, FIELDER_ENTRY (&entries)[kMaxFielders], const char* what)
{
    for (FIELDER_ENTRY& entry : entries) {
        entry.position = in.readInt16(what);
        in.readBytes(entry.name, sizeof entry.name, what);
    }
}

constexpr std::size_t kOldInningOffset = 463; // where an old at-bat names its inning

// One old at-bat over ab, which starts as the empty at-bat.
void readOldAtBat(ByteReader& in, AT_BAT& ab)
{
    const std::size_t at = in.offset();
    in.need(kOldAtBatSize, "version 1.7 at-bat");
    ab.batter = convertOldPlayer(in);
    const PLAYER pitcher = convertOldPlayer(in);
    ab.runner = convertOldPlayer(in);
    ab.strikes = in.readInt16("strikes");
    ab.balls = in.readInt16("balls");
    ab.pitchCount = in.readInt16("pitch count");
    ab.reachedBase = flag(in.readInt16("reached base"));
    ab.onBaseKind = OnBaseKind{in.readInt16("on-base kind")};
    ab.base = in.readInt16("base");
    ab.rbi = in.readInt16("RBI");
    ab.isOut = flag(in.readInt16("out flag"));
    ab.outKind = OutKind{in.readInt16("out kind")};
    ab.scored = flag(in.readInt16("scored flag"));
    ab.earned = flag(in.readInt16("earned flag"));
    ab.outNumber = in.readInt16("out number");
    ab.outFielderCount = in.readInt16("out fielder count");
    readFielders(in, ab.outFielders, "out fielders");
    ab.playFielderCount = in.readInt16("play fielder count");
    readFielders(in, ab.playFielders, "play fielders");
    readFielders(in, ab.errorFielders, "error fielders");
    // Assigned by index: the record is packed, so no reference to its fields.
    for (std::size_t path = 0; path < 3; ++path)
        ab.advanceKinds[path] = AdvanceKind{in.readInt16("advance kind")};
    skip(in, 2 + 4, "inning and unused at-bat bytes"); // the inning was read before
    ab.hitX = in.readInt16("hit location");
    ab.hitY = in.readInt16("hit location");
    ab.lastAction = in.readInt16("last action");
    for (std::size_t i = 0; i < static_cast<std::size_t>(kMaxActions); ++i)
        ab.actions[i] = in.readInt16("action");
    ab.pitchers[0].pitcher = pitcher;
    if (ab.isOut)
        ab.outPitcher = pitcher;
    checkAtBat(in, ab, at);
}

std::size_t readOldCount(ByteReader& in, const char* what, std::size_t recordSize)
{
    const std::size_t at = in.offset();
    const int16_t count = in.readInt16(what);
    in.checkCount(count, at, what, recordSize);
    return static_cast<std::size_t>(count);
}

// Each record names the inning whose half receives it. The halves are sized first, so that every at-bat is built
// once, in its place.
void readOldAtBats(ByteReader& in, Game& game, std::size_t count, bool top)
{
    static const AT_BAT kEmpty = emptyAtBat();
    std::vector<int> innings(count);
    std::array<std::size_t, kMaxInnings> perHalf{};
    ByteReader probe = in;
    const std::size_t start = in.offset();
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = start + i * kOldAtBatSize + kOldInningOffset;
        probe.seek(at, "inning of the at-bat");
        const int inning = probe.readInt16("inning of the at-bat");
        if (inning < 0 || inning >= kMaxInnings)
            in.fail("damaged: inning of the at-bat at offset " + std::to_string(at) + " is " + std::to_string(inning) +
                    ", outside 0 to " + std::to_string(kMaxInnings - 1));
        if (++perHalf[static_cast<std::size_t>(inning)] > kMaxOldAtBatsInHalf)
            in.fail("damaged: the at-bat at offset " + std::to_string(at - kOldInningOffset) +
                    " is one more than a half-inning holds (" + std::to_string(kMaxOldAtBatsInHalf) + ")");
        innings[i] = inning;
    }
    for (int inning = 0; inning < kMaxInnings; ++inning)
        game.half(inning, top).atBats.reserve(perHalf[static_cast<std::size_t>(inning)]);
    for (const int inning : innings)
        readOldAtBat(in, game.half(inning, top).atBats.emplace_back(kEmpty));
}

std::vector<PLAYER> readOldLineup(ByteReader& in, const char* countName)
{
    const std::size_t at = in.offset();
    const std::size_t count = readOldCount(in, countName, kOldPlayerSize);
    if (count > kMaxOldLineupEntries)
        in.fail(std::string("damaged: ") + countName + " " + std::to_string(count) + " at offset " +
                std::to_string(at) + " is more than a game's lineup holds (" + std::to_string(kMaxOldLineupEntries) +
                ")");
    std::vector<PLAYER> lineup;
    lineup.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        lineup.push_back(convertOldPlayer(in));
    return lineup;
}

std::size_t startersIn(const Team& team, const std::vector<PLAYER>& lineup)
{
    return std::min(lineup.size(), static_cast<std::size_t>(std::max(team.battersInLineup, 0)));
}

// The starters mark their roster players active at their spots; with a designated hitter the last entry names the
// player he bats for and the first entry at the designated hitter's position names him.
void applyStarters(Team& team, const std::vector<PLAYER>& lineup)
{
    const std::size_t starters = startersIn(team, lineup);
    for (std::size_t i = 0; i < starters; ++i) {
        for (PLAYER& player : team.players) {
            if (textOf(player.name) == textOf(lineup[i].name)) {
                player.active = 1;
                player.battingOrder = lineup[i].battingOrder;
                break;
            }
        }
    }
    if (!team.usesDH || lineup.empty())
        return;
    FindRosterPlayer(team, textOf(lineup.back().name), team.dhBatsFor);
    const auto dh =
        std::find_if(lineup.begin(), lineup.end(), [](const PLAYER& p) { return p.position == pos::DesignatedHitter; });
    if (dh != lineup.end())
        FindRosterPlayer(team, textOf(dh->name), team.designatedHitter);
}

struct OldSubstitute
{
    PLAYER entry;
    bool homeTeam;
};

// The substitutes of both lineups in the order they came in, replayed at the moments they were made.
void replaySubstitutions(Game& game, const std::vector<PLAYER>& homeLineup, const std::vector<PLAYER>& visitorLineup)
{
    CopyInningLineups(game, 1);
    std::vector<OldSubstitute> subs;
    PLAYER found;
    for (auto [team, lineup] : {std::pair{&game.home, &homeLineup}, std::pair{&game.visitors, &visitorLineup}})
        for (std::size_t i = startersIn(*team, *lineup); i < lineup->size(); ++i) {
            const PLAYER& entry = (*lineup)[i];
            subs.push_back({entry, FindRosterPlayer(game.home, textOf(entry.name), found)});
        }
    std::stable_sort(subs.begin(), subs.end(), [](const OldSubstitute& a, const OldSubstitute& b) {
        if (a.entry.enteredInning != b.entry.enteredInning)
            return a.entry.enteredInning < b.entry.enteredInning;
        return a.entry.enteredTop && !b.entry.enteredTop;
    });
    game.currentInning = 0;
    game.currentAtBat = 0;
    game.topHalf = 1;
    for (const OldSubstitute& sub : subs) {
        while (game.currentInning < sub.entry.enteredInning)
            if (!NextHalfInning(game))
                break;
        if ((game.topHalf != 0) != (sub.entry.enteredTop != 0))
            NextHalfInning(game);
        SubstituteAtSpot(game, sub.homeTeam, sub.entry.battingOrder, sub.entry);
    }
}

void setPosition(Game& game, int inning, bool top)
{
    const HALF_INNING& half = game.half(inning, top);
    game.currentInning = inning;
    game.topHalf = top ? 1 : 0;
    game.currentAtBat = static_cast<int32_t>(half.atBats.size()) - 1;
    const int32_t spot = half.atBats.back().batter.battingOrder;
    if (spot >= 1)
        game.currentBattingSpot = spot;
}

// Play moves on through the halves that hold at-bats, so their lineups exist, and rests on the last at-bat.
// Only the halves walked here would have their totals counted again; the caller counts all of them, so that the
// runs of the earlier innings are not lost from the score.
void settlePosition(Game& game)
{
    game.topHalf = 1;
    while (game.innings[game.currentInning].bottom.atBats.size() > 0) {
        if (!NextHalfInning(game))
            break;
        const int next = game.currentInning + 1;
        if (next >= kMaxInnings || game.innings[next].top.atBats.empty() || !NextHalfInning(game))
            break;
    }
    for (int i = game.currentInning; i < kMaxInnings; ++i) {
        INNING& inning = game.innings[i];
        if (inning.top.atBats.empty())
            break;
        setPosition(game, i, true);
        if (inning.bottom.atBats.empty())
            break;
        setPosition(game, i, false);
    }
}

// The stored totals go to the top halves as the old program kept them; every half's totals are counted again from
// its at-bats once the game is rebuilt.
void readInningTotals(ByteReader& in, Game& game)
{
    for (INNING& inning : game.innings) {
        in.need(kOldInningSize, "version 1.7 inning totals");
        skip(in, 4, "inning totals");
        for (int32_t* total : {&inning.top.runs, &inning.top.hits, &inning.top.errors, &inning.top.leftOnBase})
            *total = in.readInt16("inning total");
        skip(in, kOldInningSize - 12, "inning totals");
    }
}

} // namespace

Message oldGameConversionMessage()
{
    return {"Converting Game to Version 2.0 Format?", "Version 1.7 Game file detected", Icon::Information, Buttons::Ok};
}

void convertOldGame(std::span<const uint8_t> bytes, Game& game, const std::string& nameForMessages)
{
    ByteReader in(bytes, nameForMessages);
    checkPlausible(in, bytes);
    readOldHeader(in, game.header);
    readTeamBlock(in, game.home, true, nullptr);
    requireTexts(in, bytes, in.offset(), kTeamTexts, "visitors' ");
    readTeamBlock(in, game.visitors, true, nullptr);
    for (auto [team, what] : {std::pair{&game.home, "home"}, std::pair{&game.visitors, "visitors'"}})
        if (team->players.size() > kMaxOldRosterPlayers)
            in.fail(std::string("damaged: the ") + what + " roster lists " + std::to_string(team->players.size()) +
                    " players, more than a game's team holds (" + std::to_string(kMaxOldRosterPlayers) + ")");
    game.isNew = 0;
    if ((in.readInt16("started flag") & 0xFF) == 0)
        return;

    skip(in, kSkippedAfterStarted, "version 1.7 game state");
    readInningTotals(in, game);
    skip(in, 2, "version 1.7 game state");
    const std::size_t countsAt = in.offset();
    const std::size_t topCount = readOldCount(in, "top at-bat count", kOldAtBatSize);
    const std::size_t bottomCount = readOldCount(in, "bottom at-bat count", kOldAtBatSize);
    if ((topCount + bottomCount) * sizeof(AT_BAT) > kMaxGameFileBytes)
        in.fail("damaged: the at-bat counts at offset " + std::to_string(countsAt) + " (" + std::to_string(topCount) +
                " and " + std::to_string(bottomCount) + ") make a game larger than a game file may hold");
    game.setUsesDH(true, in.readInt16("home designated-hitter flag") != 0);
    game.setUsesDH(false, in.readInt16("visitors' designated-hitter flag") != 0);
    readOldAtBats(in, game, topCount, true);
    if (topCount > 0) {
        game.home.scratch = convertOldPlayer(in);
        game.visitors.scratch = convertOldPlayer(in);
    }
    game.winningPitcher = convertOldPlayer(in);
    game.savingPitcher = convertOldPlayer(in);
    game.losingPitcher = convertOldPlayer(in);
    readOldAtBats(in, game, bottomCount, false);
    const std::vector<PLAYER> homeLineup = readOldLineup(in, "home lineup count");
    std::vector<PLAYER> visitorLineup;
    if (!homeLineup.empty())
        visitorLineup = readOldLineup(in, "visitors' lineup count");

    applyStarters(game.home, homeLineup);
    applyStarters(game.visitors, visitorLineup);
    replaySubstitutions(game, homeLineup, visitorLineup);
    settlePosition(game);
    RecomputeAllTotals(game);
}

} // namespace tallyvane
