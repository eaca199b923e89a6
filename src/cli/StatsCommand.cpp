#include "StatsCommand.h"

#include "RecordJson.h"

#include "files/SaveFile.h"
#include "files/Settings.h"
#include "model/TextCodec.h"
#include "stats/Stat.h"
#include "stats/StatsCsv.h"

#include <charconv>
#include <cstring>
#include <cstdlib>
#include <map>
#include <iostream>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tallyvane::cli {

namespace {

struct StatsOptions
{
    std::vector<std::string> games;
    std::string team;
    bool allTeams = false;
    std::string side = "own";
    std::string battingSplit = "all";
    std::string pitchingSplit = "all";
    std::string format = "json";
    std::string page = "batting";
    std::string settingsFile;
    int inningsPerGame = 0; // 0: from the settings
    std::string sort;
    bool ascending = false;
};

const std::map<std::string, int>& splits()
{
    static const std::map<std::string, int> table = {{"right", 0}, {"left", 1}, {"all", 2}};
    return table;
}

// The float as the shortest decimal that reads back as the same float, so 0.333 is not 0.33300000429153442.
Json floatJson(float value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::strtod(std::string(buffer, result.ptr).c_str(), nullptr);
}

Json batterJson(const BATTER_STATS& b)
{
    Json j;
    j["name"] = fieldUtf8(b.name);
    Json positions = Json::array();
    for (int i = 0; i < b.positionCount && i < 4; ++i)
        positions.push_back(b.positions[i]);
    j["positions"] = positions;
    j["gamesPlayed"] = b.gamesPlayed;
    j["inningsPlayed"] = b.inningsPlayed;
    j["plateAppearances"] = b.plateAppearances;
    j["officialAtBats"] = b.officialAtBats;
    j["hits"] = b.hits;
    j["singles"] = b.singles;
    j["doubles"] = b.doubles;
    j["triples"] = b.triples;
    j["homeRuns"] = b.homeRuns;
    j["average"] = floatJson(b.average);
    j["slugging"] = floatJson(b.slugging);
    j["onBaseAverage"] = floatJson(b.onBaseAverage);
    j["walks"] = b.walks;
    j["hitByPitch"] = b.hitByPitch;
    j["reachedOnError"] = b.reachedOnError;
    j["otherSacrifices"] = b.otherSacrifices;
    j["sacrificeBunts"] = b.sacrificeBunts;
    j["sacrificeFlies"] = b.sacrificeFlies;
    j["sacrifices"] = b.sacrifices;
    j["strikeouts"] = b.strikeouts;
    j["runs"] = b.runs;
    j["rbi"] = b.rbi;
    j["stolenBases"] = b.stolenBases;
    j["stealAttempts"] = b.stealAttempts;
    j["stealPercent"] = floatJson(b.stealPercent);
    j["putoutsAssisted"] = b.putoutsAssisted;
    j["putoutsUnassisted"] = b.putoutsUnassisted;
    j["putouts"] = b.putouts;
    j["assists"] = b.assists;
    j["errors"] = b.errors;
    j["fieldingErrors"] = b.fieldingErrors;
    j["throwingErrors"] = b.throwingErrors;
    j["bobbles"] = b.bobbles;
    j["passedBalls"] = b.passedBalls;
    j["fieldingPercent"] = floatJson(b.fieldingPercent);
    double cpe = 0;
    j["chancesPerError"] = chancesPerError(b, cpe) ? Json(cpe) : Json(nullptr);
    j["fieldersChoice"] = b.fieldersChoice;
    return j;
}

Json pitcherJson(const PITCHER_STATS& p, int32_t outsPerInning)
{
    Json j;
    j["name"] = fieldUtf8(p.name);
    j["gamesStarted"] = p.gamesStarted;
    j["completeGames"] = p.completeGames;
    j["saves"] = p.saves;
    j["battersFaced"] = p.battersFaced;
    j["hits"] = p.hits;
    j["singles"] = p.singles;
    j["doubles"] = p.doubles;
    j["triples"] = p.triples;
    j["homeRuns"] = p.homeRuns;
    j["runs"] = p.runs;
    j["walks"] = p.walks;
    j["hitBatters"] = p.hitBatters;
    j["balks"] = p.balks;
    j["wildPitches"] = p.wildPitches;
    j["strikeouts"] = p.strikeouts;
    j["wins"] = p.wins;
    j["losses"] = p.losses;
    j["winPercent"] = floatJson(p.winPercent);
    j["pitchCount"] = p.pitchCount;
    j["totalStrikes"] = p.totalStrikes;
    j["totalBalls"] = p.totalBalls;
    j["firstPitchStrikes"] = p.firstPitchStrikes;
    j["firstPitchBalls"] = p.firstPitchBalls;
    j["firstStrikePercent"] = floatJson(p.firstStrikePercent);
    j["outs"] = p.outs;
    j["inningsPitched"] = inningsPitched(p, outsPerInning);
    j["earnedRuns"] = p.earnedRuns;
    j["era"] = floatJson(p.era);
    j["opponentAtBats"] = p.opponentAtBats;
    j["onBaseAverage"] = floatJson(p.onBaseAverage);
    return j;
}

// The column of a table by its name ("HR", "ERA", "Name"); -1 when the page has no such column.
int columnNamed(const std::string& name, bool batting)
{
    static const char* const battingNames[] = {"Name", "GP",  "IP",   "PA",  "OAB", "H",   "1B",  "2B",   "3B",
                                               "HR",   "Avg", "Slug", "OBA", "BB",  "HBP", "RE",  "S",    "BS",
                                               "SF",   "SO",  "R",    "RBI", "SB",  "SBA", "SB%", "PO-A", "PO-U",
                                               "PO",   "A",   "E",    "FE",  "TE",  "B",   "PB",  "F%",   "CPE"};
    static const char* const pitchingNames[] = {"Name", "GS", "GC", "SA", "BF",   "H",  "1B", "2B",  "3B",
                                                "HR",   "R",  "BB", "HB", "BK",   "WP", "SO", "W",   "L",
                                                "PCT",  "PC", "TS", "TB", "FPS%", "IP", "ER", "ERA", "OBA"};
    if (batting) {
        for (int i = 0; i < static_cast<int>(std::size(battingNames)); ++i)
            if (name == battingNames[i])
                return i;
    } else {
        for (int i = 0; i < static_cast<int>(std::size(pitchingNames)); ++i)
            if (name == pitchingNames[i])
                return i;
    }
    return -1;
}

// One computation of the club's records for one side, every game read; throws naming the first bad file.
std::unique_ptr<Stat> compute(const StatsOptions& options, const Settings& settings, StatSide side)
{
    auto stat = std::make_unique<Stat>();
    ClearStats(*stat, settings);
    if (options.inningsPerGame > 0)
        stat->inningsPerGame = options.inningsPerGame;
    setText(stat->teamName, options.team);
    stat->allTeams = options.allTeams ? 1 : 0;
    for (const std::string& path : options.games)
        AddGameFile(*stat, path);
    ComputeStats(*stat, static_cast<PitchingSplit>(splits().at(options.pitchingSplit)),
                 static_cast<BattingSplit>(splits().at(options.battingSplit)), side);
    if (!stat->fileErrors.empty()) {
        std::string message = stat->fileErrors.front();
        if (stat->fileErrors.size() > 1)
            message += " (and " + std::to_string(stat->fileErrors.size() - 1) + " more unreadable game files)";
        throw std::runtime_error(message);
    }
    return stat;
}

void runStats(const StatsOptions& options, std::ostream& out)
{
    if (options.allTeams == !options.team.empty())
        throw std::runtime_error("stats: give either --team NAME or --all-teams");
    // A longer name would be cut to fit the field and could then match another club whose name it begins with.
    if (constexpr std::size_t field = sizeof(Stat::teamName); options.team.size() > field - 1)
        throw std::runtime_error("stats: --team \"" + options.team + "\" is " + std::to_string(options.team.size()) +
                                 " bytes long; a club's name holds at most " + std::to_string(field - 1));
    if (options.games.size() > kMaxStatGames)
        throw std::runtime_error("stats: at most " + std::to_string(kMaxStatGames) + " games, " +
                                 std::to_string(options.games.size()) + " given");
    Settings settings;
    if (!options.settingsFile.empty()) {
        std::string text;
        if (const FileResult result = readWholeFile(options.settingsFile, text, kMaxTextFileBytes); !result)
            throw std::runtime_error(result.error);
        // Rules the program would bring into range are used as it would use them, and named.
        for (const std::string& line : readSettingsText(settings, text).adjusted)
            std::cerr << "tallyvane-cli: " << options.settingsFile << ": " << line << '\n';
    }

    // The window's tabs: the club, its opponents, and the opponents then the club merged under "TOTALS".
    std::unique_ptr<Stat> shown;
    if (options.side == "combined") {
        auto own = compute(options, settings, StatSide::Own);
        auto opponents = compute(options, settings, StatSide::Opponents);
        shown = std::make_unique<Stat>();
        ClearStats(*shown, settings);
        shown->inningsPerGame = own->inningsPerGame;
        std::memcpy(shown->teamName, own->teamName, sizeof shown->teamName);
        MergeStats(*opponents, *shown);
        MergeStats(*own, *shown);
    } else {
        shown = compute(options, settings, options.side == "own" ? StatSide::Own : StatSide::Opponents);
    }

    if (!options.sort.empty()) {
        const int battingColumn = columnNamed(options.sort, true);
        const int pitchingColumn = columnNamed(options.sort, false);
        if (battingColumn < 0 && pitchingColumn < 0)
            throw std::runtime_error("stats: no column named '" + options.sort + "'");
        if (battingColumn >= 0)
            SortStats(*shown, true, battingColumn, !options.ascending);
        if (pitchingColumn >= 0)
            SortStats(*shown, false, pitchingColumn, !options.ascending);
    }

    std::string text;
    if (options.format == "csv") {
        text = fullStatsCsv(*shown, options.page == "batting") + "\n";
    } else {
        Json j;
        j["team"] = fieldUtf8(shown->teamName);
        j["side"] = options.side;
        j["battingSplit"] = options.battingSplit;
        j["pitchingSplit"] = options.pitchingSplit;
        j["inningsPerGame"] = shown->inningsPerGame;
        j["outsPerInning"] = shown->outsPerInning;
        j["games"] = options.games;
        Json batting = Json::array();
        for (const BATTER_STATS& b : shown->batters)
            batting.push_back(batterJson(b));
        Json pitching = Json::array();
        for (const PITCHER_STATS& p : shown->pitchers)
            pitching.push_back(pitcherJson(p, shown->outsPerInning));
        j["batting"] = std::move(batting);
        j["pitching"] = std::move(pitching);
        text = j.dump(2) + "\n";
    }
    out << text;
    out.flush();
}

} // namespace

std::pair<CLI::App*, std::function<void()>> addStatsCommand(CLI::App& app, std::ostream& out)
{
    auto options = std::make_shared<StatsOptions>();
    CLI::App* sub = app.add_subcommand("stats", "Batting, fielding, running and pitching statistics of one club over "
                                                "game files, as JSON or comma-separated");
    sub->add_option("games", options->games, "Game files (.gam), at most 1000")->required();
    sub->add_option("--team", options->team, "The club analysed, as named in the games");
    sub->add_flag("--all-teams", options->allTeams, "Every club of every game in one table");
    sub->add_option("--side", options->side, "own (default), opponents, or combined (opponents, club, TOTALS)")
        ->check(CLI::IsMember({"own", "opponents", "combined"}));
    sub->add_option("--batting-split", options->battingSplit,
                    "Batting and running vs right-handed, left-handed or all pitchers")
        ->check(CLI::IsMember({"right", "left", "all"}));
    sub->add_option("--pitching-split", options->pitchingSplit, "Pitching vs right-handed, left-handed or all batters")
        ->check(CLI::IsMember({"right", "left", "all"}));
    sub->add_option("--format", options->format, "json (default) or csv (the full column set of the exports)")
        ->check(CLI::IsMember({"json", "csv"}));
    sub->add_option("--page", options->page, "With csv: batting (default) or pitching")
        ->check(CLI::IsMember({"batting", "pitching"}));
    sub->add_option("--settings", options->settingsFile,
                    "Settings file (plavo.ini) for Strikes Per Out, Balls Per Walk, Outs Per Inning, Innings Per Game");
    sub->add_option("--innings-per-game", options->inningsPerGame, "Regulation innings for the ERA")
        ->check(CLI::Range(1, 40));
    sub->add_option("--sort", options->sort, "Sort by a table column (\"HR\", \"ERA\", \"Name\"), greatest first");
    sub->add_flag("--ascending", options->ascending, "With --sort: the other direction");
    return {sub, [options, &out] { runStats(*options, out); }};
}

} // namespace tallyvane::cli
