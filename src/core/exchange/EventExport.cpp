/*
 * Converts scored games into a play-by-play event notation made of comma-separated records such as
 * id, info, start, sub, play, com and data. EventExporter keeps its state across addGame calls:
 * clubs by name and season with their codes, players with their ids, the event lines of each
 * club's home games, counters for ids and for games of a day, and the remarks. For each game,
 * addGame writes the header, the starters and then each half, ordering each turn's runner moves
 * into moments with orderHalf and mixing in lineup changes, pitching changes and notes. It then
 * checks that the text reads back through importEventGames with the same runs in every half, and
 * on any refusal it rolls the state back. files() turns the kept state into event, roster and team
 * files, so it is meant to be called after the games have been added.
 */
#include "exchange/EventExport.h"

#include "exchange/EventFile.h"
#include "exchange/EventImport.h"
#include "exchange/EventNotation.h"
#include "exchange/PlayOrder.h"
#include "files/Settings.h"
#include "model/TextCodec.h"
#include "model/Vocabulary.h"
#include "scoring/ScoringRules.h"
#include "stats/Plots.h"
#include "stats/Stat.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <set>
#include <tuple>

namespace tallyvane {

namespace {

std::string lowerLetters(std::string_view text)
{
    // Keeps only letters and lowercases them; spaces, digits, punctuation and, in the default C
    // locale, bytes above ASCII are dropped.
    std::string out;
    for (char c : text)
        if (std::isalpha(static_cast<unsigned char>(c)))
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// "First Last" as first and last name: the last word is the last name.
std::pair<std::string, std::string> splitName(std::string_view name)
{
    // Trailing spaces are dropped first, so the name still splits at its inner space.
    while (!name.empty() && name.back() == ' ')
        name.remove_suffix(1);
    const std::size_t space = name.rfind(' ');
    // A single word is taken as the last name, with an empty first name.
    if (space == std::string_view::npos)
        return {std::string(), std::string(name)};
    std::string first(name.substr(0, space));
    // Extra spaces between the words are trimmed from the end of the first name: "A  B  C" gives
    // "A  B" and "C".
    while (!first.empty() && first.back() == ' ')
        first.pop_back();
    return {first, std::string(name.substr(space + 1))};
}

std::string trimmed(std::string_view text)
{
    // Trims spaces and tabs at both ends; a text that is blank throws nothing and gives an empty
    // string.
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// The fielder nearest to where the ball was hit; 0 when no point was marked.
int hitFielder(const AT_BAT& atBat)
{
    // A hit point left at home plate means that no point was marked.
    if (atBat.hitX == kHomePlatePoint.x && atBat.hitY == kHomePlatePoint.y)
        return 0;
    int best = 0;
    long bestDistance = 0;
    // Squared distances to the default spots of positions 1 to 9; with the strict comparison, a
    // tie keeps the lower position number.
    for (int position = 1; position <= 9; ++position) {
        const FieldPoint p = *defaultFielderPoint(position);
        const long dx = p.x - atBat.hitX, dy = p.y - atBat.hitY;
        const long distance = dx * dx + dy * dy;
        if (best == 0 || distance < bestDistance) {
            best = position;
            bestDistance = distance;
        }
    }
    return best;
}

std::string digits(const std::vector<int>& fielders)
{
    // Positions outside 1 to 9 are dropped, so {6, 4, 3} gives "643".
    std::string out;
    for (int f : fielders)
        if (f >= 1 && f <= 9)
            out += static_cast<char>('0' + f);
    return out;
}

std::vector<int> fielderPositions(const FIELDER_ENTRY* entries, int count)
{
    std::vector<int> out;
    // The count is clamped to the array, so a negative count gives an empty list.
    for (int i = 0; i < std::clamp(count, 0, kMaxFielders); ++i)
        out.push_back(int{entries[i].position});
    return out;
}

char baseChar(int base)
{
    // 0 is the batter ('B'), 1 to 3 are the bases themselves, and 4 or more is home ('H').
    return base >= 4 ? 'H' : base == 0 ? 'B' : static_cast<char>('0' + base);
}

} // namespace

// Builds a five-character id stem: "First Last" gives "last" plus "f" = "lastf"; a short last name
// is padded with '-', and no first name gives a '-' initial.
std::string eventPlayerIdStem(std::string_view name)
{
    const auto [first, last] = splitName(name);
    std::string stem = lowerLetters(last).substr(0, 4);
    stem.resize(4, '-');
    const std::string initial = lowerLetters(first);
    stem += initial.empty() ? '-' : initial[0];
    return stem;
}

// Takes the first three letters of the name, uppercased and padded with 'X': "Oak Hill" gives
// "OAK", and "Ox" gives "OXX".
std::string eventClubCodeStem(std::string_view name)
{
    std::string code;
    for (char c : name)
        if (std::isalpha(static_cast<unsigned char>(c)) && code.size() < 3)
            code += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    code.resize(3, 'X');
    return code;
}

// A season of 0 lets each game take its own year in addGame.
EventExporter::EventExporter(int season) : m_season(season) {}

// One Club exists per name and season. A name seen before in another season reuses its code; a new
// name gets its stem, renumbered while the code is taken: with "OAK" in use, the new club becomes
// "OA1", then "OA2". The reference returned points into m_clubs and stays valid only until the
// next club is added, which is why addGame copies codes and fetches a club again each time it
// needs one.
EventExporter::Club& EventExporter::clubFor(const Team& team, int season)
{
    const std::string name = fieldUtf8(team.name);
    for (Club& club : m_clubs)
        if (club.name == name && club.season == season)
            return club;
    std::string code;
    for (const Club& club : m_clubs)
        if (club.name == name)
            code = club.code;
    if (code.empty()) {
        code = eventClubCodeStem(name);
        for (int n = 1; std::any_of(m_clubs.begin(), m_clubs.end(), [&](const Club& c) { return c.code == code; }); ++n)
            code = code.substr(0, 2) + static_cast<char>('0' + n % 10);
    }
    Club club;
    club.code = code;
    club.name = name;
    club.season = season;
    m_clubs.push_back(std::move(club));
    return m_clubs.back();
}

// Players are matched by name within a club. A player already known under the same club name in
// another season keeps that id; otherwise the stem gets a three-digit number from a counter shared
// by every club, so the second "lastf" becomes "lastf002".
std::string EventExporter::playerId(Club& club, const PLAYER& player)
{
    const std::string name = fieldUtf8(player.name);
    for (const Player& p : club.players)
        if (p.name == name)
            return p.id;
    // The same name in another club or season of this export keeps its id within the club's name.
    std::string id;
    for (const Club& other : m_clubs)
        if (other.name == club.name)
            for (const Player& p : other.players)
                if (p.name == name)
                    id = p.id;
    if (id.empty()) {
        const std::string stem = eventPlayerIdStem(name);
        const int n = ++m_idCounts[stem];
        char number[8];
        // The number wraps after 999, so that it stays three digits.
        std::snprintf(number, sizeof number, "%03d", n % 1000);
        id = stem + number;
    }
    // The PLAYER record is kept for the hands and position in the roster file.
    club.players.push_back({id, name, player});
    return id;
}

namespace {

// ---- a play's text ----

bool countsAsBall(char c)
{
    // The pitch letters that this export counts as balls.
    return c == 'B' || c == 'I' || c == 'P' || c == 'V';
}
bool countsAsStrike(char c)
{
    // Letters that always count as strikes; foul letters are handled by countBefore.
    return c == 'C' || c == 'S' || c == 'K' || c == 'T' || c == 'L' || c == 'M' || c == 'O' || c == 'Q';
}

std::string countBefore(std::string_view pitches, bool lastIsThePlay)
{
    // When the last pitch is the play itself, it is left out, so the count is the one before that
    // pitch.
    if (lastIsThePlay && !pitches.empty())
        pitches.remove_suffix(1);
    int balls = 0, strikes = 0;
    for (char c : pitches) {
        // Balls stop at 3 and strikes at 2, and fouls ('F', 'R') count only below two strikes:
        // "BKFF" gives "12".
        if (countsAsBall(c))
            balls = std::min(balls + 1, 3);
        else if (countsAsStrike(c) || ((c == 'F' || c == 'R') && strikes < 2))
            strikes = std::min(strikes + 1, 2);
    }
    return std::to_string(balls) + std::to_string(strikes);
}

// The pitches of a turn from its actions: up to and including the result, or all of them when it has none;
// actions [from, to) only when asked.
std::string pitchesOf(const AT_BAT& ab, int to = kMaxActions)
{
    std::string out;
    // The last index is bounded by the turn's last action, by the array and by to, so a smaller to
    // gives only the actions before it.
    const int last = std::min({static_cast<int>(ab.lastAction), kMaxActions - 1, to - 1});
    int strikesSeen = 0;
    // Strikes are counted over the whole turn, not only up to to, so in a cut string no strike
    // reaches the total and each is written 'K'.
    const int totalStrikes = [&] {
        int n = 0;
        for (int i = 0; i <= std::min<int>(int{ab.lastAction}, kMaxActions - 1); ++i)
            n += ab.actions[i] == action::Strike ? 1 : 0;
        return n;
    }();
    for (int i = 0; i <= last; ++i) {
        switch (ab.actions[i]) {
        case action::Strike:
            ++strikesSeen;
            // Only the final strike of a strikeout in which the batter did not reach base is
            // written as the called or swinging third strike.
            if (strikesSeen == totalStrikes && isStrikeOut(ab.outKind) && !ab.reachedBase)
                out += ab.outKind == OutKind::StrikeOutLooking ? 'C' : 'S';
            else
                out += 'K';
            break;
        case action::Ball:
            // On an intentional walk every ball is written 'I'.
            out += ab.onBaseKind == OnBaseKind::IntentionalWalk ? 'I' : 'B';
            break;
        case action::Foul:
            out += 'F';
            break;
        case action::OnBase:
            if (ab.onBaseKind == OnBaseKind::HitByPitch)
                out += 'H';
            else if (isDroppedThirdStrike(ab.onBaseKind))
                out += 'S';
            else if (isPutInPlay(ab.onBaseKind))
                out += 'X';
            // The result ends the pitches: a hit batter gives 'H', a dropped third strike 'S' and
            // a ball in play 'X', while other results add no letter.
            return out;
        case action::Out:
            if (ab.outKind == OutKind::DroppedThirdStrike)
                out += 'S';
            else if (lastPitchInPlay(OnBaseKind::None, ab.outKind))
                out += 'X';
            // An out likewise ends the string, with 'S' for a dropped third strike and 'X' for an
            // out on a ball in play.
            return out;
        default:
            break;
        }
    }
    return out;
}

struct Advance
{
    // The base the runner started from, with 0 for the batter; the advances of a play are sorted
    // by it, lead runner first.
    int from = 0;
    std::string text;
    // Whether the move brings the runner home without an out.
    bool scores = false;
    bool credited = false; // by default
};

} // namespace

namespace {

struct SubEntry
{
    // Whether the change belongs to the home club.
    bool home = false;
    PLAYER player;
    // Set once its sub record is written, so that each change appears once.
    bool emitted = false;
};

std::string inningWords(int inning, bool top)
{
    // The inning is zero-based and printed one higher, so inning 2 in the top half reads "top of
    // the 3" with its ordinal suffix.
    return std::string(top ? "top" : "bottom") + " of the " + std::to_string(inning + 1) + OrdinalSuffix(inning + 1);
}

// The text of one runner's moves at a moment: "1-3", "2XH(92)", "3-H(E6)(UR)".
Advance advanceText(const Turn& t, int firstStep, int count, int fromBase)
{
    // Covers count steps of one runner starting at firstStep, written from fromBase to the base of
    // the last step; an out writes 'X' in place of '-'.
    const AT_BAT& ab = *t.atBat;
    Advance a;
    a.from = fromBase;
    const Step& last = t.steps[static_cast<std::size_t>(firstStep + count - 1)];
    int errorFielder = 0;
    // The error fielder comes from any step of the range that is an error kind and starts on a
    // base with a charged error; a later step overrides an earlier one.
    for (int k = firstStep; k < firstStep + count; ++k) {
        const Step& s = t.steps[static_cast<std::size_t>(k)];
        if (!s.out && s.from >= 1 && s.from <= 3 && errorCharged(ab.errorFielders[s.from]) &&
            ab.errorFielders[s.from].position >= 1 && ab.errorFielders[s.from].position <= 9 &&
            isOneOf(s.kind, {AdvanceKind::Error, AdvanceKind::PrevError, AdvanceKind::AssistWithError}))
            errorFielder = ab.errorFielders[s.from].position;
    }
    a.text = std::string(1, baseChar(fromBase)) + (last.out ? 'X' : '-') + baseChar(last.to);
    if (last.out) {
        // An out lists the fielders of the turn's out in parentheses.
        const std::string by = digits(fielderPositions(ab.outFielders, ab.outFielderCount));
        if (!by.empty())
            a.text += "(" + by + ")";
    }
    if (errorFielder)
        a.text += "(E" + std::to_string(errorFielder) + ")";
    a.scores = !last.out && last.to == 4;
    // A run that is not earned is marked (UR).
    if (a.scores && !ab.earned)
        a.text += "(UR)";
    // A run is credited by default only when no error moved the runner.
    a.credited = a.scores && errorFielder == 0;
    return a;
}

} // namespace

bool EventExporter::addGame(const Game& game, const std::string& gameName, std::string& reason)
{
    // The season is the exporter's when it is set, else the game's year, else a fixed fallback
    // year.
    const int season = m_season ? m_season : (game.header.year > 0 ? game.header.year : 2000);
    std::vector<std::string> remarks;
    // Remarks are kept once each per game, in the order they first arise.
    auto remark = [&](std::string text) {
        if (std::find(remarks.begin(), remarks.end(), text) == remarks.end())
            remarks.push_back(std::move(text));
    };
    // A refused game leaves the clubs, ids and game numbers as they were.
    const std::size_t clubsBefore = m_clubs.size();
    std::vector<std::pair<std::size_t, std::size_t>> sizesBefore;
    for (const Club& club : m_clubs)
        sizesBefore.push_back({club.players.size(), club.eventLines.size()});
    const auto idCountsBefore = m_idCounts;
    const auto gameIdsBefore = m_gameIds;
    auto refuse = [&](std::string why) {
        // Clubs added by this game are dropped and the players and event lines added to older
        // clubs are cut back; m_clubs only grows, so resizing to the old sizes restores it.
        m_clubs.resize(clubsBefore);
        for (std::size_t c = 0; c < clubsBefore; ++c) {
            m_clubs[c].players.resize(sizesBefore[c].first);
            m_clubs[c].eventLines.resize(sizesBefore[c].second);
        }
        m_idCounts = idCountsBefore;
        m_gameIds = gameIdsBefore;
        reason = std::move(why);
        return false;
    };
    // The visitors are registered first, so when both clubs' names give the same stem, the
    // visitors keep it and the home club is renumbered.
    clubFor(game.visitors, season);
    const std::string homeCode = clubFor(game.home, season).code;
    const std::string visitorsCode = clubFor(game.visitors, season).code;
    auto idOf = [&](bool home, const PLAYER& p) {
        return playerId(clubFor(home ? game.home : game.visitors, season), p);
    };
    // Every rostered player gets an id up front, so the ids follow roster order, visitors first.
    for (bool home : {false, true})
        for (const PLAYER& p : (home ? game.home : game.visitors).players)
            idOf(home, p);

    std::vector<std::vector<std::string>> records;
    char buffer[64];
    // The game key is the home code with the season's year and the month and day, each clamped
    // into its field width.
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", std::clamp(season, 0, 9999),
                  std::clamp<int>(int{game.header.month}, 0, 12), std::clamp<int>(int{game.header.day}, 0, 31));
    const std::string dateKey = homeCode + buffer;
    // The counter of games already written under this key for this club and day.
    const int number = m_gameIds[dateKey]++;
    // A club's second game of a day is game 2 (the first keeps 0: nobody knew of the second when it was written).
    const int gameNumber = number == 0 ? 0 : std::min(number + 1, 9);
    records.push_back({"id", dateKey + std::to_string(gameNumber)});
    records.push_back({"version", "2"});
    records.push_back({"info", "visteam", visitorsCode});
    records.push_back({"info", "hometeam", homeCode});
    if (const std::string site = trimmed(fieldUtf8(game.header.field)); !site.empty())
        records.push_back({"info", "site", site});
    std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d", std::clamp<int>(int{game.header.year}, 0, 9999),
                  std::clamp<int>(int{game.header.month}, 0, 12), std::clamp<int>(int{game.header.day}, 0, 31));
    records.push_back({"info", "date", buffer});
    records.push_back({"info", "number", std::to_string(gameNumber)});
    const int hour = std::clamp<int>(int{game.header.startHour}, 0, 23);
    const int minute = std::clamp<int>(int{game.header.startMinute}, 0, 59);
    // Twelve-hour time: hour 0 gives 12 AM, and 13:05 gives "1:05PM".
    std::snprintf(buffer, sizeof buffer, "%d:%02d%s", hour % 12 == 0 ? 12 : hour % 12, minute, hour < 12 ? "AM" : "PM");
    records.push_back({"info", "starttime", buffer});
    // Games starting before 17:00 count as day games.
    records.push_back({"info", "daynight", hour < 17 ? "day" : "night"});
    // The designated hitter is marked as used when either club uses it.
    records.push_back({"info", "usedh", game.home.usesDH || game.visitors.usesDH ? "true" : "false"});
    const std::pair<const char*, std::string> umpires[] = {{"umphome", fieldUtf8(game.header.umpire1)},
                                                           {"ump1b", fieldUtf8(game.header.umpire2)},
                                                           {"ump2b", fieldUtf8(game.header.umpire3)},
                                                           {"ump3b", fieldUtf8(game.header.umpire4)}};
    // Blank umpire names are left out.
    for (const auto& [key, name] : umpires)
        if (!trimmed(name).empty())
            records.push_back({"info", key, trimmed(name)});
    // Attendance and game time are clamped to zero or more; the game time is given in minutes.
    records.push_back({"info", "attendance", std::to_string(std::max<int>(int{game.header.attendance}, 0))});
    records.push_back({"info", "timeofgame",
                       std::to_string(std::max(0, game.header.durationHours * 60 + game.header.durationMinutes))});
    const std::pair<const char*, const PLAYER*> decisions[] = {
        {"wp", &game.winningPitcher}, {"lp", &game.losingPitcher}, {"save", &game.savingPitcher}};
    // A decision without a pitcher still writes its record with an empty value. FindRosterPlayer
    // decides the club: the home club when the name is on its roster, otherwise the visitors.
    for (const auto& [key, pitcher] : decisions) {
        PLAYER found;
        if (textIsEmpty(pitcher->name))
            records.push_back({"info", key, ""});
        else
            records.push_back({"info", key, idOf(FindRosterPlayer(game.home, textOf(pitcher->name), found), *pitcher)});
    }
    // Remarks are only known at the end; they are inserted here, after the info records.
    const std::size_t remarksAt = records.size();

    // Starters: the first inning's entries that came in with the game.
    for (bool home : {false, true}) {
        // Starters are the first inning's entries made at the start of the game: the batting
        // lineup, plus fielders who do not bat (batting order 0), so nobody is listed twice.
        const HALF_INNING& batting = home ? game.innings[0].bottom : game.innings[0].top;
        const HALF_INNING& fielding = home ? game.innings[0].top : game.innings[0].bottom;
        auto start = [&](const PLAYER& p) {
            records.push_back({"start", idOf(home, p), fieldUtf8(p.name), home ? "1" : "0",
                               std::to_string(std::max<int>(int{p.battingOrder}, 0)),
                               std::to_string(notationPosition(p.position))});
            if (notationPosition(p.position) == 0)
                remark(fieldUtf8(p.name) + " plays " + PositionName(p.position) +
                       ", a position the notation has no number for");
        };
        for (const PLAYER& p : batting.battingLineup)
            if (p.enteredInning == 0)
                start(p);
        for (const PLAYER& p : fielding.fieldingLineup)
            if (p.enteredInning == 0 && p.battingOrder == 0)
                start(p);
    }

    // Every lineup change once, with the moment it was made.
    std::vector<SubEntry> subs;
    auto addSub = [&](bool home, const PLAYER& p) {
        // Entries from the start of the game are starters, not changes.
        if (p.enteredInning <= 0)
            return;
        // Each half repeats the lineup, so an entry with the same name, position, spot and moment
        // is taken only once.
        for (const SubEntry& s : subs)
            if (s.home == home && textOf(s.player.name) == textOf(p.name) && s.player.position == p.position &&
                s.player.battingOrder == p.battingOrder && s.player.enteredInning == p.enteredInning &&
                s.player.enteredTop == p.enteredTop && s.player.enteredAtBat == p.enteredAtBat)
                return;
        subs.push_back({home, p});
    };
    // The batting lineups first: they keep the changes of one spot in the order they were made.
    for (int i = 0; i < kMaxInnings; ++i)
        for (bool top : {true, false})
            for (const PLAYER& p : game.half(i, top).battingLineup)
                addSub(!top, p);
    // In the top half the home club fields, so a fielding lineup of a top half holds home players.
    for (int i = 0; i < kMaxInnings; ++i)
        for (bool top : {true, false})
            for (const PLAYER& p : game.half(i, top).fieldingLineup)
                addSub(top, p);
    auto subRecord = [&](SubEntry& s) {
        s.emitted = true;
        // Positions without a number in the notation are written as 0 and raise a remark.
        const PLAYER& p = s.player;
        if (notationPosition(p.position) == 0)
            remark(fieldUtf8(p.name) + " plays " + PositionName(p.position) +
                   ", a position the notation has no number for");
        return std::vector<std::string>{"sub",
                                        idOf(s.home, p),
                                        fieldUtf8(p.name),
                                        s.home ? "1" : "0",
                                        std::to_string(std::max<int>(int{p.battingOrder}, 0)),
                                        std::to_string(notationPosition(p.position))};
    };

    for (int i = 0; i < kMaxInnings; ++i) {
        for (bool top : {true, false}) {
            const HALF_INNING& half = game.half(i, top);
            std::size_t count = half.atBats.size();
            // Trailing turns with no action, neither on base nor out, are left out of the half.
            while (count > 0 && half.atBats[count - 1].lastAction < 0 && !half.atBats[count - 1].reachedBase &&
                   !half.atBats[count - 1].isOut)
                --count;
            const bool battingHome = !top;
            // A change made in this half (at turn, when given).
            auto madeIn = [&](const SubEntry& s, std::optional<int> turn = std::nullopt) {
                // enteredInning is one-based while i is zero-based.
                return s.player.enteredInning == i + 1 && (s.player.enteredTop != 0) == top &&
                       (!turn || s.player.enteredAtBat == *turn);
            };
            auto halfSubs = [&](auto keep) {
                for (SubEntry& s : subs)
                    if (!s.emitted && madeIn(s) && keep(s))
                        records.push_back(subRecord(s));
            };
            // A half with no turns still writes the changes made in it.
            if (count == 0) {
                halfSubs([](const SubEntry&) { return true; });
                continue;
            }
            std::vector<Turn> turns;
            for (std::size_t j = 0; j < count; ++j)
                turns.push_back(turnOf(half.atBats[j]));
            std::vector<Moment> moments;
            // When the moves of the half cannot be ordered, the game is refused and the exporter's
            // state restored.
            if (!orderHalf(turns, moments))
                return refuse(gameName + ": the plays of the " + inningWords(i, top) +
                              " cannot be put in an order the notation can follow");
            const std::string inning = std::to_string(i + 1), side = top ? "0" : "1";
            // For each turn, the number of its steps already written.
            std::vector<int> taken(turns.size(), 0);

            auto batterId = [&](int turn) {
                // A turn past the last one is the pass for moves after the last batter's play.
                if (turn < static_cast<int>(count))
                    return idOf(battingHome, half.atBats[static_cast<std::size_t>(turn)].batter);
                // Moves after the last batter's play happen while the next one is up.
                if (!turns[count - 1].result)
                    return idOf(battingHome, half.atBats[count - 1].batter);
                // The next spot wraps around: with 9 batters, spot 9 is followed by spot 1, and
                // spot 4 by spot 5.
                const int spots = std::max<int>(1, (battingHome ? game.home : game.visitors).battersInLineup);
                const int spot = half.atBats[count - 1].batter.battingOrder % spots + 1;
                // Who held the spot then: the last of its entries made by that moment.
                const auto stamp = [](int inning, bool inTop, int atBat) {
                    // Orders moments by inning, half and at-bat: inning 3, bottom, at-bat 2 gives
                    // (6 + 1) * 1000 + 2 = 7002.
                    return (inning * 2 + (inTop ? 0 : 1)) * 1000 + atBat;
                };
                const PLAYER* holder = nullptr;
                // The last entry of the spot made by that moment wins, since later entries come
                // later in the lineup.
                for (const PLAYER& p : half.battingLineup)
                    if (p.battingOrder == spot &&
                        (p.enteredInning == 0 ||
                         stamp(p.enteredInning, p.enteredTop != 0, p.enteredAtBat) <= stamp(i + 1, top, turn)))
                        holder = &p;
                if (holder)
                    return idOf(battingHome, *holder);
                return idOf(battingHome, half.atBats[count - 1].batter);
            };
            auto isMidTurnPitcher = [&](const SubEntry& s, int turn) {
                // A pitcher entry named in any slot after the first of the turn's pitchers came in
                // during that turn.
                if (turn >= static_cast<int>(count) || s.player.position != pos::Pitcher)
                    return false;
                const AT_BAT& ab = half.atBats[static_cast<std::size_t>(turn)];
                for (int k = 1; k < kMaxPitchers; ++k)
                    if (!textIsEmpty(ab.pitchers[k].pitcher.name) &&
                        textOf(ab.pitchers[k].pitcher.name) == textOf(s.player.name))
                        return true;
                return false;
            };
            auto isRunnerFor = [&](const SubEntry& s, int turn) {
                // A pinch runner named as the runner of a turn that reached base replaced that
                // batter on the bases.
                return turn < static_cast<int>(count) && s.player.position == pos::PinchRunner &&
                       half.atBats[static_cast<std::size_t>(turn)].reachedBase &&
                       textOf(half.atBats[static_cast<std::size_t>(turn)].runner.name) == textOf(s.player.name);
            };
            auto notesOf = [&](int turn) {
                for (const NOTE& note : game.notes)
                    if (note.inning == i && (note.topHalf != 0) == top && note.atBat == turn &&
                        !textIsEmpty(note.text)) {
                        std::string text = fieldUtf8(note.text);
                        // Line breaks and double quotes become spaces, so that the comment stays
                        // one field on one line.
                        for (char& c : text)
                            if (c == '\r' || c == '\n' || c == '"')
                                c = ' ';
                        records.push_back({"com", text});
                    }
            };

            std::size_t next = 0;
            int outsSoFar = 0;
            // The loop runs one pass past the last turn, to write the moves that follow the last
            // batter's play.
            for (int turn = 0; turn <= static_cast<int>(count); ++turn) {
                // Changes made at this turn, except pitchers who came in during it (written among
                // its pitches) and pinch runners (written after the play).
                halfSubs([&](const SubEntry& s) {
                    return s.player.enteredAtBat == turn && !isMidTurnPitcher(s, turn) && !isRunnerFor(s, turn);
                });
                const AT_BAT* ab =
                    turn < static_cast<int>(count) ? &half.atBats[static_cast<std::size_t>(turn)] : nullptr;
                const std::string batter = batterId(turn);
                const std::string turnPitches = ab ? pitchesOf(*ab) : std::string();
                // A turn without a result is one the half ended in, for instance on a runner's
                // out.
                const bool hasResult = ab && turns[static_cast<std::size_t>(turn)].result;
                // Plays while he bats, and the slot of the pitcher each one's out was charged to.
                std::vector<std::pair<std::string, int>> during;
                auto slotOf = [&](const PLAYER& pitcher) {
                    // Slot 0 is never matched, so an out charged to the starting pitcher of the
                    // turn gives slot 0.
                    for (int k = 1; ab && k < kMaxPitchers; ++k)
                        if (!textIsEmpty(pitcher.name) && textOf(ab->pitchers[k].pitcher.name) == textOf(pitcher.name))
                            return k;
                    return 0;
                };
                // The moments of this batter other than his own play: steals, wild pitches,
                // pickoffs and the like.
                while (next < moments.size() && moments[next].batter == turn && !moments[next].play) {
                    const Moment& m = moments[next++];
                    // The out that ends the half comes after the moves beside it.
                    int outsInMoment = 0;
                    // Outs are counted from the steps this moment is about to take.
                    for (const auto& [r, steps] : m.moves)
                        for (int k = 0; k < steps; ++k)
                            outsInMoment +=
                                turns[static_cast<std::size_t>(r)]
                                        .steps[static_cast<std::size_t>(taken[static_cast<std::size_t>(r)] + k)]
                                        .out
                                    ? 1
                                    : 0;
                    // When this moment completes the half, its out-bearing plays are held back
                    // until its other plays are written.
                    const bool outsLast = outsInMoment > 0 && outsSoFar + outsInMoment >= kOutsInHalf;
                    outsSoFar += outsInMoment;
                    std::vector<std::pair<std::string, int>> deferred;
                    // Rounds: each runner's k-th base of the moment together, the lead runner first.
                    int round = 0;
                    // Each round takes one more step from each runner who has steps left; the loop
                    // ends after a round in which no runner moved.
                    for (bool more = true; more; ++round) {
                        more = false;
                        // Plays of a round are grouped by family; each group holds its advances
                        // and its basic code.
                        std::vector<std::tuple<std::string, std::vector<Advance>, std::string>> groups;
                        std::map<std::string, int> serials;
                        std::map<std::string, int> slots;
                        std::set<std::string> outFamilies;
                        for (const auto& [r, steps] : m.moves) {
                            if (round >= steps)
                                continue;
                            more = true;
                            const Turn& t = turns[static_cast<std::size_t>(r)];
                            const int k = taken[static_cast<std::size_t>(r)];
                            const Step& s = t.steps[static_cast<std::size_t>(k)];
                            const AT_BAT& rab = *t.atBat;
                            // Moves that fit no play share the family "OA".
                            std::string family = "OA", basic = "OA";
                            // Each wild pitch, passed ball or balk is one play; the runners it also moved join it.
                            auto event = [&](const char* code, bool primary) {
                                // A primary event starts a new numbered play, so two wild pitches
                                // are two plays; a runner moved by an earlier one joins the
                                // current play of that code.
                                int& serial = serials[code];
                                if (primary || serial == 0)
                                    ++serial;
                                family = code + std::to_string(serial);
                                basic = code;
                            };
                            const std::string by = digits(fielderPositions(rab.outFielders, rab.outFielderCount));
                            // Each caught stealing or pickoff is its own play, keyed by the
                            // runner's turn; caught stealing names the base the runner was going
                            // for, a pickoff the base he was on.
                            if (s.out && rab.outKind == OutKind::CaughtStealing && s.from < 4) {
                                family = "CS" + std::to_string(r);
                                basic = std::string("CS") + baseChar(s.from + 1) + (by.empty() ? "" : "(" + by + ")");
                            } else if (s.out && rab.outKind == OutKind::PickedOff) {
                                family = "PO" + std::to_string(r);
                                basic = std::string("PO") + baseChar(s.from) + (by.empty() ? "" : "(" + by + ")");
                            } else if (s.out) {
                                // Any other out is a play of its own: it may have to come last.
                                family = "OX" + std::to_string(r);
                            } else {
                                switch (s.kind) {
                                case AdvanceKind::StolenBase:
                                    // Every steal of the round shares one "SB" play: runners
                                    // stealing third and second give "SB3;SB2" when the lead
                                    // runner comes first.
                                    family = basic = "SB";
                                    break;
                                case AdvanceKind::WildPitch:
                                case AdvanceKind::PassedBall:
                                case AdvanceKind::Balk:
                                    event(s.kind == AdvanceKind::WildPitch    ? "WP"
                                          : s.kind == AdvanceKind::PassedBall ? "PB"
                                                                              : "BK",
                                          true);
                                    break;
                                case AdvanceKind::PrevWildPitch:
                                case AdvanceKind::PrevPassedBall:
                                case AdvanceKind::PrevBalk: {
                                    // Moved by one charged before: with it when it is in this round.
                                    const char* code = s.kind == AdvanceKind::PrevWildPitch    ? "WP"
                                                       : s.kind == AdvanceKind::PrevPassedBall ? "PB"
                                                                                               : "BK";
                                    // Joins only when a play of that code is already open in this
                                    // round; otherwise the move stays with the others.
                                    if (serials[code] > 0)
                                        event(code, false);
                                    break;
                                }
                                default:
                                    break;
                                }
                            }
                            const Advance a = advanceText(t, k, 1, s.from);
                            auto it = std::find_if(groups.begin(), groups.end(),
                                                   [&](const auto& g) { return std::get<0>(g) == family; });
                            if (it == groups.end()) {
                                groups.push_back({family, {}, basic});
                                it = groups.end() - 1;
                            } else if (family == "SB") {
                                std::get<2>(*it) += ";SB" + std::string(1, baseChar(s.to));
                            }
                            if (family == "SB" && std::get<1>(*it).empty() && std::get<2>(*it) == "SB")
                                std::get<2>(*it) = "SB" + std::string(1, baseChar(s.to));
                            // A steal says its runner's move; an out by its code says his.
                            const bool said = family == "SB" || family.starts_with("CS") || family.starts_with("PO");
                            if (!said || a.text.find('(') != std::string::npos)
                                std::get<1>(*it).push_back(a);
                            ++taken[static_cast<std::size_t>(r)];
                            if (s.out) {
                                // The group keeps the latest pitcher slot charged with any of its
                                // outs, so pitching changes up to that slot are written before it.
                                slots[family] = std::max(slots[family], slotOf(rab.outPitcher));
                                if (s.outNumber >= kOutsInHalf)
                                    outFamilies.insert(family);
                            }
                        }
                        for (auto& [family, advances, basic] : groups) {
                            std::string text = basic;
                            // Outs among the advances of steal, caught-stealing and pickoff plays
                            // are dropped, since the code states them.
                            if (family.starts_with("CS") || family.starts_with("PO") || family == "SB")
                                advances.erase(std::remove_if(advances.begin(), advances.end(),
                                                              [](const Advance& a) {
                                                                  return a.text.find('X') != std::string::npos;
                                                              }),
                                               advances.end());
                            // Advances follow a '.' and are separated by ';', as in "WP.2-3;1-2".
                            if (!advances.empty()) {
                                text += '.';
                                for (std::size_t n = 0; n < advances.size(); ++n)
                                    text += (n ? ";" : "") + advances[n].text;
                            }
                            const bool hasOut = outFamilies.contains(family);
                            (outsLast && hasOut ? deferred : during).push_back({text, slots[family]});
                        }
                    }
                    // Held-back plays that end the half go after all the other plays of the
                    // moment.
                    during.insert(during.end(), deferred.begin(), deferred.end());
                }
                // A reliever who came in while he batted: the pitches before him, then the change. Plays while he
                // bats carry the pitches thrown so far; those of a turn the half ended in, all of them.
                int changesDone = 0;
                std::string issued;
                auto changesUpTo = [&](int upTo) {
                    // Stops at the first empty slot. For each reliever change found, it writes an
                    // NP play carrying the pitches thrown up to the previous pitcher's last
                    // action, then the sub record.
                    for (int k = changesDone + 1; ab && k <= upTo && k < kMaxPitchers; ++k) {
                        if (textIsEmpty(ab->pitchers[k].pitcher.name))
                            break;
                        changesDone = k;
                        for (SubEntry& s : subs)
                            if (!s.emitted && madeIn(s, turn) && isMidTurnPitcher(s, turn) &&
                                textOf(s.player.name) == textOf(ab->pitchers[k].pitcher.name)) {
                                issued = pitchesOf(*ab, ab->pitchers[k - 1].lastAction + 1);
                                records.push_back(
                                    {"play", inning, side, batter, countBefore(issued, false), issued, "NP"});
                                records.push_back(subRecord(s));
                            }
                    }
                };
                for (std::size_t d = 0; d < during.size(); ++d) {
                    // The last play of a turn that ended the half is written after every pitching
                    // change, and with all of the turn's pitches.
                    const bool endsHalf = !hasResult && d + 1 == during.size();
                    changesUpTo(endsHalf ? kMaxPitchers : during[d].second);
                    if (endsHalf)
                        issued = turnPitches;
                    records.push_back(
                        {"play", inning, side, batter, countBefore(issued, false), issued, during[d].first});
                }
                // The pass past the last turn has no batter's play of its own.
                if (!ab)
                    break;
                changesUpTo(kMaxPitchers);
                const Turn& t = turns[static_cast<std::size_t>(turn)];
                if (!hasResult) {
                    // A turn without a result writes its pitches in an NP play, unless the last
                    // play already carried them.
                    if (!turnPitches.empty() && issued != turnPitches)
                        records.push_back(
                            {"play", inning, side, batter, countBefore(turnPitches, false), turnPitches, "NP"});
                    notesOf(turn);
                    continue;
                }
                // His own play.
                const Moment* play = next < moments.size() && moments[next].batter == turn && moments[next].play
                                         ? &moments[next++]
                                         : nullptr;
                // The runner placed on base by the tie-break rule is written as a runner
                // adjustment to second base, not as a play.
                if (ab->onBaseKind == OnBaseKind::TieBreaker && ab->reachedBase) {
                    records.push_back({"radj", batter, "2"});
                } else {
                    std::string basic;
                    std::vector<std::string> modifiers;
                    // The hit fielder stands in for the fielder of a hit, and elsewhere when the
                    // record names none.
                    const int hf = hitFielder(*ab);
                    const std::string hit = hf ? std::to_string(hf) : "";
                    const auto outBy = fielderPositions(ab->outFielders, ab->outFielderCount);
                    const auto playBy = fielderPositions(ab->playFielders, ab->playFielderCount);
                    const int errorBy = ab->errorFielders[0].position >= 1 && ab->errorFielders[0].position <= 9
                                            ? ab->errorFielders[0].position
                                            : 0;
                    std::string batterMove;
                    const std::string who = fieldUtf8(ab->batter.name) + " in the " + inningWords(i, top);
                    if (ab->reachedBase) {
                        switch (ab->onBaseKind) {
                        case OnBaseKind::Single:
                            basic = "S" + hit;
                            break;
                        case OnBaseKind::Bunt:
                            basic = "S" + hit;
                            modifiers.push_back("BG");
                            break;
                        case OnBaseKind::Double:
                            basic = "D" + hit;
                            break;
                        case OnBaseKind::GroundRuleDouble:
                            basic = "DGR" + hit;
                            break;
                        case OnBaseKind::Triple:
                            basic = "T" + hit;
                            break;
                        case OnBaseKind::HomeRun:
                            basic = "HR" + hit;
                            break;
                        case OnBaseKind::InsideParkHR:
                            basic = "HR" + hit;
                            modifiers.push_back("IPHR");
                            break;
                        case OnBaseKind::BaseOnBalls:
                            basic = "W";
                            break;
                        case OnBaseKind::IntentionalWalk:
                            basic = "IW";
                            break;
                        case OnBaseKind::HitByPitch:
                            basic = "HP";
                            break;
                        // Interference and an awarded base are both written as catcher's
                        // interference with an error on 2.
                        case OnBaseKind::Interference:
                            basic = "C";
                            modifiers.push_back("E2");
                            break;
                        case OnBaseKind::AwardedBase:
                            basic = "C";
                            modifiers.push_back("E2");
                            remark(who + ": a base awarded to the batter is written as catcher's interference");
                            break;
                        case OnBaseKind::FieldersChoice:
                        case OnBaseKind::SacrificeFC: {
                            // The fielder of a fielder's choice is the first of the play fielders,
                            // else of the out fielders, else the hit fielder.
                            const std::string f = digits(!playBy.empty() ? playBy : outBy);
                            basic = "FC" + (f.empty() ? hit : f.substr(0, 1));
                            if (ab->onBaseKind == OnBaseKind::SacrificeFC)
                                modifiers.push_back("SH");
                            break;
                        }
                        case OnBaseKind::ReachedOnError:
                        case OnBaseKind::AssistWithError:
                        case OnBaseKind::SacrificeWithError:
                            // The error goes to the charged fielder, else the hit fielder, else 1,
                            // and a remark notes the case.
                            basic = "E" + std::to_string(errorBy ? errorBy : (hf ? hf : 1));
                            if (!errorBy)
                                remark(who + ": an error with no fielder charged is written against " +
                                       basic.substr(1));
                            if (ab->errorKinds[0] == ErrorKind::Throwing)
                                modifiers.push_back("TH");
                            if (ab->onBaseKind == OnBaseKind::SacrificeWithError)
                                modifiers.push_back("SH");
                            if (ab->onBaseKind == OnBaseKind::AssistWithError)
                                remark(who + ": an error after an assist is written as a plain error");
                            break;
                        // The batter's move to first is stated, since the batter reached on the
                        // strikeout.
                        case OnBaseKind::DroppedThirdStrikeWP:
                            basic = "K+WP";
                            batterMove = "B-1";
                            break;
                        case OnBaseKind::DroppedThirdStrikePB:
                            basic = "K+PB";
                            batterMove = "B-1";
                            break;
                        default:
                            basic = "W";
                            remark(who + ": a result the notation has no code for is written as a walk");
                            break;
                        }
                    } else {
                        std::string by = digits(outBy);
                        // An out with no fielders listed is credited to the hit fielder, or to 2
                        // when no point was marked either.
                        if (by.empty())
                            by = hit.empty() ? "2" : hit;
                        switch (ab->outKind) {
                        case OutKind::StrikeOutSwinging:
                        case OutKind::StrikeOutLooking:
                        case OutKind::BuntedFoul:
                            basic = "K";
                            break;
                        case OutKind::DroppedThirdStrike:
                            // A dropped third strike with the batter out lists the fielders who
                            // made the out, as in "K23".
                            basic = "K" + digits(outBy);
                            break;
                        case OutKind::GroundOut:
                            basic = by;
                            modifiers.push_back("G");
                            break;
                        case OutKind::FliedOut:
                            basic = by;
                            modifiers.push_back("F");
                            break;
                        case OutKind::FouledOut:
                            basic = by;
                            modifiers.push_back("FL");
                            break;
                        case OutKind::LineDrive:
                            basic = by;
                            modifiers.push_back("L");
                            break;
                        case OutKind::InfieldFly:
                            basic = by;
                            modifiers.push_back("IF");
                            break;
                        case OutKind::BuntOut:
                            basic = by;
                            modifiers.push_back("BG");
                            break;
                        case OutKind::SacrificeFly:
                            basic = by;
                            modifiers.push_back("SF");
                            break;
                        case OutKind::SacrificeBunt:
                            basic = by;
                            modifiers.push_back("SH");
                            break;
                        case OutKind::Sacrifice:
                            basic = by;
                            modifiers.push_back("SH");
                            remark(who + ": a sacrifice other than a bunt or fly is written as a sacrifice bunt");
                            break;
                        case OutKind::DoublePlay:
                            basic = by;
                            modifiers.push_back("DP");
                            break;
                        case OutKind::GroundedIntoDP:
                            basic = by;
                            modifiers.push_back("GDP");
                            break;
                        case OutKind::TriplePlay:
                            basic = by;
                            modifiers.push_back("TP");
                            break;
                        case OutKind::ForceOut:
                            basic = by;
                            modifiers.push_back("FO");
                            break;
                        case OutKind::Interference:
                            basic = by;
                            modifiers.push_back("BINT");
                            break;
                        // Out kinds without a code are written as batter's interference, with a
                        // remark.
                        default:
                            basic = by;
                            modifiers.push_back("BINT");
                            remark(who + ": \"" + OutName(ab->outKind) +
                                   "\" has no code in the notation and is written as batter's interference");
                            break;
                        }
                    }
                    std::vector<Advance> advances;
                    if (play)
                        for (const auto& [r, steps] : play->moves) {
                            const Turn& rt = turns[static_cast<std::size_t>(r)];
                            const int k = taken[static_cast<std::size_t>(r)];
                            advances.push_back(advanceText(rt, k, steps, rt.steps[static_cast<std::size_t>(k)].from));
                            taken[static_cast<std::size_t>(r)] += steps;
                            outsSoFar += rt.steps[static_cast<std::size_t>(k + steps - 1)].out ? 1 : 0;
                        }
                    // Errors, strikeouts with a wild pitch or passed ball, and double plays credit
                    // no runs batted in by default.
                    const bool noneByDefault =
                        basic[0] == 'E' || basic.find('+') != std::string::npos ||
                        std::find(modifiers.begin(), modifiers.end(), "GDP") != modifiers.end() ||
                        std::find(modifiers.begin(), modifiers.end(), "DP") != modifiers.end();
                    if (noneByDefault)
                        for (Advance& a : advances)
                            a.credited = false;
                    if (!batterMove.empty())
                        advances.push_back({0, batterMove});
                    // A home run here is the batter reaching home on his own play.
                    const bool homeRun = ab->reachedBase && t.firstBase == 4;
                    int credited = homeRun && !noneByDefault ? 1 : 0;
                    for (const Advance& a : advances)
                        credited += a.credited ? 1 : 0;
                    // Runs batted in are brought to the count the scorer gave. Too many are marked
                    // (NR) from the end of the advance list; too few are marked (RBI) on runs not
                    // credited; the batter's own run is adjusted through an added B-H advance.
                    // With 1 wanted and two credited runs scoring on a single, the later advance
                    // gets (NR).
                    int wanted = t.ownRbi;
                    // Too many by default: (NR) from the last run back; too few: (RBI) on runs not credited.
                    for (auto it = advances.rbegin(); it != advances.rend() && credited > wanted; ++it)
                        if (it->credited) {
                            it->text += "(NR)";
                            --credited;
                        }
                    if (credited > wanted && homeRun) {
                        advances.push_back({0, "B-H(NR)"});
                        --credited;
                    }
                    for (Advance& a : advances)
                        if (credited < wanted && a.scores && !a.credited) {
                            a.text += "(RBI)";
                            ++credited;
                        }
                    if (credited < wanted && homeRun && noneByDefault) {
                        advances.push_back({0, "B-H(RBI)"});
                        ++credited;
                    }
                    // A difference left over after both passes is kept as a remark.
                    if (credited != wanted)
                        remark(who + ": " + std::to_string(wanted) + " runs batted in where " +
                               std::to_string(credited) + " scored on his play");
                    // An unearned home run by the batter is marked with its own B-H(UR) advance.
                    if (ab->reachedBase && t.firstBase == 4 && !ab->earned)
                        advances.push_back({0, "B-H(UR)"});
                    // Lead runner first, with the batter's moves (from 0) last.
                    std::sort(advances.begin(), advances.end(),
                              [](const Advance& a, const Advance& b) { return a.from > b.from; });
                    std::string text = basic;
                    for (const std::string& m : modifiers)
                        text += "/" + m;
                    if (!advances.empty()) {
                        text += '.';
                        for (std::size_t n = 0; n < advances.size(); ++n)
                            text += (n ? ";" : "") + advances[n].text;
                    }
                    // The count is the one before the last pitch, the ball in play: "BBKX" gives
                    // "21".
                    records.push_back(
                        {"play", inning, side, batter, countBefore(turnPitches, true), turnPitches, text});
                    outsSoFar += t.outAtTurn ? 1 : 0;
                }
                // Runs batted in credited to the batter while he was a runner cannot be written;
                // they are kept only as a remark.
                if (t.laterRbi > 0)
                    remark(fieldUtf8(ab->batter.name) + " in the " + inningWords(i, top) + ": " +
                           std::to_string(t.laterRbi) +
                           " runs batted in credited to him as a runner; the notation credits only the batter");
                // A runner who is not the batter and is not covered by a pinch-runner change is
                // written as a comment.
                if (ab->reachedBase && textOf(ab->runner.name) != textOf(ab->batter.name) &&
                    !std::any_of(subs.begin(), subs.end(),
                                 [&](const SubEntry& s) { return madeIn(s, turn) && isRunnerFor(s, turn); })) {
                    remark(fieldUtf8(ab->runner.name) + " ran for " + fieldUtf8(ab->batter.name) + " in the " +
                           inningWords(i, top) +
                           " as a courtesy runner, kept in a comment that other programs pass over");
                    records.push_back({"com", "courtesy runner " + fieldUtf8(ab->runner.name) + " for " +
                                                  fieldUtf8(ab->batter.name)});
                }
                // Pinch runners go in after the play that put the batter on base.
                halfSubs([&](const SubEntry& s) { return s.player.enteredAtBat == turn && isRunnerFor(s, turn); });
                notesOf(turn);
            }
            // Changes of the half still unwritten go in at its end.
            halfSubs([](const SubEntry&) { return true; });
        }
    }

    // Earned runs by pitcher, as the statistics count them.
    Settings settings;
    // Earned runs per pitcher come from the club statistics of this game; a pitcher who is not
    // found on his club's roster is skipped.
    for (bool home : {false, true}) {
        const Team& fielding = home ? game.home : game.visitors;
        const Stat stat = ComputeClubStats(game, textOf(fielding.name), settings);
        for (const PITCHER_STATS& p : stat.pitchers) {
            PLAYER found;
            if (!FindRosterPlayer(fielding, textOf(p.name), found))
                continue;
            records.push_back({"data", "er", idOf(home, found), std::to_string(p.earnedRuns)});
        }
    }
    std::vector<std::vector<std::string>> remarkRecords;
    // Remarks also go to m_remarks with the game's name, for reporting outside the file.
    for (const std::string& r : remarks) {
        remarkRecords.push_back({"com", "remark: " + r});
        m_remarks.push_back(gameName + ": " + r);
    }
    records.insert(records.begin() + static_cast<std::ptrdiff_t>(remarksAt), remarkRecords.begin(),
                   remarkRecords.end());
    // What is written must read back, through the same strict reader, to the same score.
    std::string text;
    for (const auto& record : records)
        text += eventRecordLine(record) + "\n";
    std::vector<ImportedGame> back;
    EventFault fault;
    // The written text must read back as exactly one game; the reader's line and reason are quoted
    // when it does not.
    if (!importEventGames(text, gameName, EventLibrary{}, "", back, fault) || back.size() != 1)
        return refuse(gameName + ": the plays written would not read back (line " + std::to_string(fault.line) + ": " +
                      fault.reason + ")");
    const auto runsOf = [](const HALF_INNING& half) {
        // Runs are counted as at-bats marked scored, compared half by half over every inning slot.
        return std::count_if(half.atBats.begin(), half.atBats.end(), [](const AT_BAT& ab) { return ab.scored != 0; });
    };
    for (int i = 0; i < kMaxInnings; ++i)
        for (bool top : {true, false})
            if (runsOf(back[0].game.half(i, top)) != runsOf(game.half(i, top)))
                return refuse(gameName + ": the plays written would not give the runs of the " + inningWords(i, top));
    // An accepted game goes into the home club's event file; clubFor returns the club that already
    // exists.
    Club& home = clubFor(game.home, season);
    for (const auto& record : records)
        home.eventLines.push_back(eventRecordLine(record));
    return true;
}

// One event file per club and season with lines (home games only), one roster file per club and
// season, and one team file per season listing every club.
std::vector<ExportedEventFile> EventExporter::files() const
{
    std::vector<ExportedEventFile> out;
    std::map<int, std::string> teamFiles;
    for (const Club& club : m_clubs) {
        const std::string year = std::to_string(club.season);
        if (!club.eventLines.empty()) {
            ExportedEventFile f{year + club.code + ".EVA", {}};
            for (const std::string& line : club.eventLines)
                f.text += line + "\n";
            out.push_back(std::move(f));
        }
        // The last word of a club's name becomes the nickname and the rest the city.
        const auto [city, nickname] = splitName(club.name);
        teamFiles[club.season] += eventRecordLine({club.code, "A", city, nickname}) + "\n";
        ExportedEventFile roster{club.code + year + ".ROS", {}};
        for (const Player& p : club.players) {
            const auto [first, last] = splitName(p.name);
            const int position = p.record.position;
            roster.text +=
                eventRecordLine({p.id, last, first, p.record.batsRight ? "R" : "L", p.record.throwsRight ? "R" : "L",
                                 club.code, position >= 1 && position <= 9 ? PositionAbbrev(position) : "X"}) +
                "\n";
        }
        out.push_back(std::move(roster));
    }
    // Team files come out in season order, since the map is sorted.
    for (const auto& [season, text] : teamFiles)
        out.push_back({"TEAM" + std::to_string(season), text});
    return out;
}

} // namespace tallyvane
