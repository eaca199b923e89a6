/*
 * Computes and prints the statistics of one club, or of every club, over any number of game files.
 * The same options serve the stats command and, through addPrintStatsOptions, the print path;
 * CLI11 fills a shared StatsOptions while parsing, and the returned action reads it afterwards.
 * computeShown validates the options, loads settings and layout, computes the tabs through
 * GameFileSource and picks and sorts the tab to show. runStats then formats that tab as JSON, full
 * CSV, layout CSV or an HTML page and writes it in one piece.
 */
#include "StatsCommand.h"

#include "PageClock.h"
#include "RecordJson.h"
#include "SettingsOption.h"

#include "files/GameFileSource.h"
#include "files/LayoutFile.h"
#include "files/SaveFile.h"
#include "files/Settings.h"
#include "model/TextCodec.h"
#include "reports/StatsExport.h"
#include "stats/Stat.h"
#include "stats/StatColumns.h"
#include "stats/StatsSheet.h"

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tallyvane::cli {

namespace {

// The defaults match what the command means when an option is left out; an inningsPerGame of 0
// keeps the settings' value.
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
    std::string layoutFile;
    int inningsPerGame = 0; // 0: from the settings
    std::string sort;
    bool ascending = false;
};

// Split names map to the integer that is cast to BattingSplit or PitchingSplit and used as a
// heading's split; at() would throw on any other name, and the option checks admit only these
// three.
const std::map<std::string, int>& splits()
{
    static const std::map<std::string, int> table = {{"right", 0}, {"left", 1}, {"all", 2}};
    return table;
}

// The float as the shortest decimal that reads back as the same float, so 0.333 is not 0.33300000429153442.
Json floatJson(float value)
{
    // Thirty-two bytes hold any shortest float text; to_chars does not terminate the text, so the
    // string is built from the range up to result.ptr.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::strtod(std::string(buffer, result.ptr).c_str(), nullptr);
}

// A record as JSON: every column of the page that has a key.
template <typename Record>
Json recordJson(std::span<const StatColumn<Record>> columns, const Record& record, const Stat& stat)
{
    Json j;
    for (const StatColumn<Record>& column : columns) {
        // Columns without a key are left out of the JSON.
        if (column.key.empty())
            continue;
        const std::string key(column.key);
        // The name column is text, converted to UTF-8 instead of being read as a number.
        if (column.kind == CellKind::Name) {
            j[key] = fieldUtf8(record.name);
            continue;
        }
        const std::optional<double> value = column.value(record, stat);
        // A column without a value becomes null; Integer columns are truncated to a whole number
        // and Float columns go through floatJson.
        if (!value)
            j[key] = nullptr;
        else if (column.form == NumberForm::Integer)
            j[key] = static_cast<long long>(*value);
        else if (column.form == NumberForm::Float)
            j[key] = floatJson(static_cast<float>(*value));
        else
            j[key] = *value;
    }
    return j;
}

Json batterJson(const BATTER_STATS& b, const Stat& stat)
{
    Json j = recordJson(battingColumns(), b, stat);
    Json positions = Json::array();
    // At most four positions are listed, even when positionCount is larger.
    for (int i = 0; i < b.positionCount && i < 4; ++i)
        positions.push_back(b.positions[i]);
    j["positions"] = positions;
    return j;
}

// The table the options ask for: the tabs computed, the one shown sorted.
struct ShownStats
{
    Settings settings;
    StatsPage page = StatsPage::Batting;
    std::vector<ColumnLayout> layout;
    StatsTabs tabs;
    StatsTab tab = StatsTab::Club;

    // Returns a reference into tabs, so it stays valid only as long as this ShownStats does.
    Stat& shown()
    {
        return tab == StatsTab::Club ? tabs.club : tab == StatsTab::Opponents ? tabs.opponents : tabs.combined;
    }
};

std::unique_ptr<ShownStats> computeShown(const StatsOptions& options, bool tableForm)
{
    // Kept on the heap and returned by pointer, so the references that callers take into it stay
    // valid.
    auto result = std::make_unique<ShownStats>();
    // The two sides compare equal when both options or neither were given, and exactly one of them
    // is required.
    if (options.allTeams == !options.team.empty())
        throw std::runtime_error("stats: give either --team NAME or --all-teams");
    // A longer name would be cut to fit the field and could then match another club whose name it begins with.
    if (constexpr std::size_t field = sizeof(Stat::teamName); encodeText(options.team).size() > field - 1)
        throw std::runtime_error("stats: --team \"" + options.team + "\" is " +
                                 std::to_string(encodeText(options.team).size()) +
                                 " bytes long; a club's name holds at most " + std::to_string(field - 1));
    // The print path always passes tableForm true, so --layout is refused only for json and csv.
    if (!options.layoutFile.empty() && !tableForm)
        throw std::runtime_error("stats: --layout shapes the layout-csv and html forms only");
    result->settings = settingsOption(options.settingsFile);
    const Settings& settings = result->settings;
    // Any page other than "batting" means pitching; the option check admits only the two.
    const StatsPage page = result->page = options.page == "batting" ? StatsPage::Batting : StatsPage::Pitching;
    // The layout starts as the default for the page, which shows every column, and a layout file
    // is read over it.
    std::vector<ColumnLayout>& layout = result->layout = defaultLayout(page);
    if (!options.layoutFile.empty()) {
        std::string text;
        if (const FileResult result = readWholeFile(options.layoutFile, text, kMaxTextFileBytes); !result)
            throw std::runtime_error(result.error);
        readLayoutText(layout, text);
    }

    // The window's tabs: the club, its opponents, and the opponents then the club merged under "TOTALS". The
    // command line takes any number of games.
    StatsQuery query = statsQuery(settings);
    query.club = encodeText(options.team);
    query.allTeams = options.allTeams;
    query.battingSplit = static_cast<BattingSplit>(splits().at(options.battingSplit));
    query.pitchingSplit = static_cast<PitchingSplit>(splits().at(options.pitchingSplit));
    if (options.inningsPerGame > 0)
        query.inningsPerGame = options.inningsPerGame;
    GameFileSource games(options.games);
    StatsTabs& tabs = result->tabs;
    // Only the club tab is computed for the own side or for every club; the other sides need all
    // three tabs.
    if (options.side == "own" || options.allTeams) {
        tabs.club = ComputeStats(games, query);
    } else {
        tabs = ComputeStatsTabs(games, query);
    }
    // Only the club tab's file errors are checked: the first error is quoted and the rest are
    // counted. With three errors the message ends in "(and 2 more unreadable game files)". Nothing
    // has been written at this point.
    if (const auto& errors = tabs.club.fileErrors; !errors.empty()) {
        std::string message = errors.front();
        if (errors.size() > 1)
            message += " (and " + std::to_string(errors.size() - 1) + " more unreadable game files)";
        throw std::runtime_error(message);
    }
    // --all-teams shows the club tab whatever --side says.
    result->tab = options.side == "own" || options.allTeams ? StatsTab::Club
                  : options.side == "opponents"             ? StatsTab::Opponents
                                                            : StatsTab::Combined;
    Stat& shown = result->shown();

    // A heading is looked up on both pages; when both pages have it, both lists are sorted, and
    // the sort is greatest first unless --ascending is given.
    if (!options.sort.empty()) {
        const int battingColumn = columnOfHeading(StatsPage::Batting, options.sort);
        const int pitchingColumn = columnOfHeading(StatsPage::Pitching, options.sort);
        if (battingColumn < 0 && pitchingColumn < 0)
            throw std::runtime_error("stats: no column named '" + options.sort + "'");
        if (battingColumn >= 0)
            SortStats(shown, true, battingColumn, !options.ascending);
        if (pitchingColumn >= 0)
            SortStats(shown, false, pitchingColumn, !options.ascending);
    }

    return result;
}

// Builds the title data shared by the HTML page and the printout: the all-teams name when
// --all-teams is given, and the split of the page shown.
StatsPageHeading headingOf(const StatsOptions& options, const ShownStats& result)
{
    StatsPageHeading heading;
    heading.tab = result.tab;
    heading.club = options.allTeams ? std::string(kAllTeamsName) : options.team;
    heading.split = splits().at(result.page == StatsPage::Batting ? options.battingSplit : options.pitchingSplit);
    return heading;
}

void runStats(const StatsOptions& options, std::ostream& out)
{
    // The layout-csv and html forms go through a StatsSheet built from the layout; csv writes
    // every column of the records whatever the layout.
    const bool tableForm = options.format == "layout-csv" || options.format == "html";
    const std::unique_ptr<ShownStats> result = computeShown(options, tableForm);
    const Settings& settings = result->settings;
    const StatsPage page = result->page;
    const std::vector<ColumnLayout>& layout = result->layout;
    Stat& shown = result->shown();
    std::string text;
    if (options.format == "csv") {
        text = fullStatsCsv(shown, page) + "\n";
    } else if (tableForm) {
        const StatsSheet sheet(shown, page, layout);
        if (options.format == "html") {
            WriteStatsPage(text, sheet, headingOf(options, *result), settings, PageMode{}, pageClock());
        } else {
            text = statsLayoutCsv(sheet);
        }
    } else {
        // JSON form: "games" is the list of file paths as given, and each batter also carries his
        // positions.
        Json j;
        j["team"] = fieldUtf8(shown.teamName);
        j["side"] = options.side;
        j["battingSplit"] = options.battingSplit;
        j["pitchingSplit"] = options.pitchingSplit;
        j["inningsPerGame"] = shown.inningsPerGame;
        j["outsPerInning"] = shown.outsPerInning;
        j["games"] = options.games;
        Json batting = Json::array();
        for (const BATTER_STATS& b : shown.batters)
            batting.push_back(batterJson(b, shown));
        Json pitching = Json::array();
        for (const PITCHER_STATS& p : shown.pitchers)
            pitching.push_back(recordJson(pitchingColumns(), p, shown));
        j["batting"] = std::move(batting);
        j["pitching"] = std::move(pitching);
        text = j.dump(2) + "\n";
    }
    // The text is built completely before anything is written, so an exception thrown earlier
    // leaves the output untouched.
    out << text;
    out.flush();
}

// With printing set, --format is left out, because the printout always uses the table sheet, and
// the help text of --page changes to match.
void addStatsOptions(CLI::App* sub, StatsOptions& options, bool printing)
{
    sub->add_option("games", options.games, "Game files (.gam), any number")->required();
    sub->add_option("--team", options.team, "The club analysed, as named in the games");
    sub->add_flag("--all-teams", options.allTeams, "Every club of every game in one table");
    sub->add_option("--side", options.side, "own (default), opponents, or combined (opponents, club, TOTALS)")
        ->check(CLI::IsMember({"own", "opponents", "combined"}));
    sub->add_option("--batting-split", options.battingSplit,
                    "Batting and running vs right-handed, left-handed or all pitchers")
        ->check(CLI::IsMember({"right", "left", "all"}));
    sub->add_option("--pitching-split", options.pitchingSplit, "Pitching vs right-handed, left-handed or all batters")
        ->check(CLI::IsMember({"right", "left", "all"}));
    if (!printing)
        sub->add_option("--format", options.format,
                        "json (default); csv (every column, the numbers of the records); layout-csv (the columns of "
                        "the layout as the window shows them); html (the page the window exports and sends)")
            ->check(CLI::IsMember({"json", "csv", "layout-csv", "html"}));
    sub->add_option("--page", options.page,
                    printing ? "batting (default) or pitching"
                             : "With csv, layout-csv and html: batting (default) or pitching")
        ->check(CLI::IsMember({"batting", "pitching"}));
    sub->add_option("--layout", options.layoutFile,
                    "With layout-csv and html: a column layout file (blayout.qvl for the batting page, playout.qvl "
                    "for pitching); every column when not given");
    sub->add_option("--settings", options.settingsFile,
                    "Settings file (plavo.ini) for Strikes Per Out, Balls Per Walk, Outs Per Inning, Innings Per Game");
    // CLI11 checks only values that were given, so the default of 0 passes and means that the
    // settings' value is used.
    sub->add_option("--innings-per-game", options.inningsPerGame, "Regulation innings for the ERA")
        ->check(CLI::Range(1, 40));
    // Matched by columnOfHeading against the headings of both pages.
    sub->add_option("--sort", options.sort, "Sort by a table column (\"HR\", \"ERA\", \"Name\"), greatest first");
    sub->add_flag("--ascending", options.ascending, "With --sort: the other direction");
}

} // namespace

// Runs after parsing; the shared options object lives on inside the action for as long as the
// action does.
std::pair<CLI::App*, std::function<void()>> addStatsCommand(CLI::App& app, std::ostream& out)
{
    auto options = std::make_shared<StatsOptions>();
    CLI::App* sub = app.add_subcommand("stats", "Batting, fielding, running and pitching statistics of one club over "
                                                "game files, as JSON, comma-separated values or an HTML page");
    addStatsOptions(sub, *options, false);
    return {sub, [options, &out] { runStats(*options, out); }};
}

// Adds the stats options to an existing subcommand, returning a function that yields the title and
// the table lines.
StatsPrintout addPrintStatsOptions(CLI::App* sub)
{
    auto options = std::make_shared<StatsOptions>();
    addStatsOptions(sub, *options, true);
    return [options] {
        // tableForm is true here, so --layout is accepted on the print path.
        const std::unique_ptr<ShownStats> result = computeShown(*options, true);
        const StatsSheet sheet(result->shown(), result->page, result->layout);
        const StatsPageHeading heading = headingOf(*options, *result);
        std::string title = statsPrintTitle(statsTabName(result->tab, heading.club), result->page, heading.split);
        return std::make_pair(std::move(title), statsTableLines(sheet));
    };
}

} // namespace tallyvane::cli
