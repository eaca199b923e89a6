/*
 * Builds the print subcommand and its nine kinds of printout, and each kind writes a PDF by
 * passing writePrintout a lambda that makes the print job. Parsing fills one shared PrintOptions.
 * Because exactly one kind is parsed, the kinds can bind the same fields (file, game, title, out,
 * paper) without clashing. The returned action runs the parsed kind and echoes the PDF path on the
 * output stream. The spray and pitchplot pages come from PlotCommands with printing switched on
 * and report their own file. Input files are read before writePrintout is called, so a bad team or
 * schedule file fails as std::runtime_error before any page is drawn.
 */
#include "PrintCommand.h"

#include "PictureOutput.h"
#include "SettingsOption.h"

#include "FileFaults.h"
#include "PlotCommands.h"
#include "StatsCommand.h"

#include "files/ScheduleFile.h"
#include "files/TeamFile.h"
#include "model/TextCodec.h"
#include "print/BlankSheetPrintJob.h"
#include "print/ListPrintJobs.h"
#include "print/ScorecardPrintJob.h"
#include "render/AtBatDiagram.h"
#include "reports/BoxScoreReport.h"
#include "reports/PrintedLists.h"

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tallyvane::cli {

namespace {

// CLI11 fills these fields while parsing. One instance serves every subcommand, so a field such as
// file means a team file or a schedule file depending on which kind was parsed.
struct PrintOptions
{
    // CLI11 limits this to "letter" or "a4" in addCommon, and paperNamed turns it into the page
    // size.
    std::string paper = "letter";
    std::string out;
    std::string settingsFile;
    // game
    std::string game;
    // printGame reads "home" and "both" and treats any other text as visitors. The CLI11 check
    // already limits the value to those three names.
    std::string side = "visitors";
    // This is used only when --fit is absent, because --fit excludes --columns. CLI11 keeps it
    // within 1 to 15.
    int columns = 9;
    bool fit = false;
    // The flag is stored negated, and printGame passes !noNotes to notesOnSeparatePage, so the
    // notes pages are on unless --no-notes is given.
    bool noNotes = false;
    // The same negation applies here: printEmptyFields is true unless --no-empty-fields is given.
    bool noEmptyFields = false;
    // blanks
    BlankSheetOptions blanks;
    // roster, addresses, schedule
    std::string file;
    std::string title;
};

// Reads the game, fills the scorecard options from the command line, and hands writePrintout a
// factory for the ScorecardPrintJob.
void printGame(const PrintOptions& options)
{
    const std::unique_ptr<Game> game = readGameFile(options.game);
    // The aggregate starts with empty options and logos, a blue hit line that the settings replace
    // below, and today's date for the page.
    ScorecardPrintInput input{*game, {}, {}, {}, Qt::blue, QDate::currentDate()};
    input.options.side = options.side == "home"   ? PrintSide::Home
                         : options.side == "both" ? PrintSide::Both
                                                  : PrintSide::Visitors;
    input.options.fitToPageWidth = options.fit;
    input.options.columns = options.columns;
    input.options.notesOnSeparatePage = !options.noNotes;
    input.options.printEmptyFields = !options.noEmptyFields;
    // The hit line colour comes from the print variant of the at-bat diagram style of the
    // --settings file, as settingsOption reads it.
    input.hitLineColor = atBatDiagramStyle(settingsOption(options.settingsFile), DiagramVariant::Print).hitLineColor;
    // Logos load once a GUI application exists, so the job is made inside the drawing.
    writePrintout(
        options.out,
        [&]() -> std::unique_ptr<PrintJob> {
            // The factory captures input by reference and moves it into the job, so writePrintout
            // must call it only once.
            input.visitorsLogo = loadTeamLogo(game->visitors);
            input.homeLogo = loadTeamLogo(game->home);
            return std::make_unique<ScorecardPrintJob>(std::move(input));
        },
        paperNamed(options.paper));
}

// Loads a team file into a new Team. A failed load becomes a runtime_error whose text faultOf
// builds from the path and the load's error.
std::unique_ptr<Team> readTeam(const std::string& path)
{
    auto team = std::make_unique<Team>();
    if (const FileResult result = LoadTeam(*team, path); !result)
        throw std::runtime_error(faultOf(path, result.error));
    return team;
}

void printRoster(const PrintOptions& options)
{
    const std::unique_ptr<Team> team = readTeam(options.file);
    // The roster's logo is loaded inside the factory, for the same reason the scorecard logos are.
    writePrintout(
        options.out, [&] { return std::make_unique<RosterPrintJob>(*team, loadTeamLogo(*team)); },
        paperNamed(options.paper));
}

void printAddresses(const PrintOptions& options)
{
    const std::unique_ptr<Team> team = readTeam(options.file);
    // An empty --title falls back to the title addressListTitle makes from the team.
    const QString title = QString::fromStdString(options.title.empty() ? addressListTitle(*team) : options.title);
    writePrintout(
        options.out, [&] { return std::make_unique<AddressListPrintJob>(*team, title); }, paperNamed(options.paper));
}

void printSchedule(const PrintOptions& options)
{
    Schedule schedule;
    // A schedule that fails to load is reported through faultOf, just as a bad team file is.
    if (const FileResult result = LoadSchedule(schedule, options.file); !result)
        throw std::runtime_error(faultOf(options.file, result.error));
    // Without --title, the default title is built from the schedule's file name.
    const QString title = QString::fromStdString(options.title.empty() ? scheduleTitle(options.file) : options.title);
    writePrintout(
        options.out, [&] { return std::make_unique<LinesPrintJob>(schedulePrintJob(schedule, title)); },
        paperNamed(options.paper));
}

void printBoxScore(const PrintOptions& options)
{
    const std::unique_ptr<Game> game = readGameFile(options.game);
    // The box score is built from the game and the settings before printing starts, and the job
    // only receives its lines and the game's title.
    BoxScoreReport report;
    report.build(*game, settingsOption(options.settingsFile));
    const QString title = QString::fromStdString(gamePrintTitle(*game));
    writePrintout(
        options.out,
        [&] { return std::make_unique<LinesPrintJob>(QStringLiteral("Box Score"), title, report.lines()); },
        paperNamed(options.paper));
}

// Both options are added to every kind that prints a page. --out is required, so a missing PDF
// path is a parse error, not a runtime one.
void addCommon(CLI::App* sub, PrintOptions& options)
{
    sub->add_option("--out", options.out, "PDF file to write")->required();
    sub->add_option("--paper", options.paper, "letter (default) or a4")->check(CLI::IsMember({"letter", "a4"}));
}

} // namespace

std::pair<CLI::App*, std::function<void()>> addPrintCommand(CLI::App& app, std::ostream& out)
{
    // The options live in a shared_ptr because every kind's closure and the returned action hold a
    // copy of it long after this function returns.
    auto options = std::make_shared<PrintOptions>();
    CLI::App* print = app.add_subcommand("print", "Print a scorecard, blank sheets, a roster, an address list, a "
                                                  "schedule, statistics, a box score or the plots to a PDF file");
    // Exactly one kind must follow "print", which is what lets all kinds share one PrintOptions.
    print->require_subcommand(1);
    std::vector<std::pair<CLI::App*, std::function<void()>>> kinds;
    // The plot pages print their file name themselves.
    std::vector<std::pair<CLI::App*, std::function<void()>>> plots;

    CLI::App* game = print->add_subcommand("game", "The scorecard of a game, with its notes");
    game->add_option("GAME", options->game, "Game file (.gam)")->required();
    game->add_option("--side", options->side, "visitors (default), home or both")
        ->check(CLI::IsMember({"visitors", "home", "both"}));
    // The columns option is kept so that --fit can be declared to exclude it, which makes CLI11
    // refuse "--fit --columns 5".
    CLI::Option* columns =
        game->add_option("--columns", options->columns, "At-bat columns per page, 1 to 15 (default 9)")
            ->check(CLI::Range(1, 15));
    game->add_flag("--fit", options->fit, "As many columns as the game needs, fitted to the page width")
        ->excludes(columns);
    game->add_flag("--no-notes", options->noNotes, "Leave out the notes pages");
    game->add_flag("--no-empty-fields", options->noEmptyFields, "Cells without an at-bat stay blank");
    game->add_option("--settings", options->settingsFile, "Settings file (plavo.ini) for the hit line colour");
    addCommon(game, *options);
    kinds.emplace_back(game, [options] { printGame(*options); });

    CLI::App* blanks = print->add_subcommand("blanks", "Blank score sheets for keeping a game by hand");
    blanks->add_option("--columns", options->blanks.columns, "At-bat columns per page, 1 to 15 (default 9)")
        ->check(CLI::Range(1, 15));
    blanks->add_option("--positions", options->blanks.positions, "Lineup rows, 1 to 15 (default 9)")
        ->check(CLI::Range(1, 15));
    blanks->add_option("--pages", options->blanks.pages, "Sheets, 1 to 100 (default 1)")->check(CLI::Range(1, 100));
    addCommon(blanks, *options);
    // Blank sheets need no input file, so the job comes straight from the parsed
    // BlankSheetOptions.
    kinds.emplace_back(blanks, [options] {
        writePrintout(
            options->out, [&] { return std::make_unique<BlankSheetPrintJob>(options->blanks); },
            paperNamed(options->paper));
    });

    CLI::App* roster = print->add_subcommand("roster", "A team's roster, with its manager and coach");
    roster->add_option("TEAM", options->file, "Team file (.tem)")->required();
    addCommon(roster, *options);
    kinds.emplace_back(roster, [options] { printRoster(*options); });

    CLI::App* addresses = print->add_subcommand("addresses", "A team's address list");
    addresses->add_option("TEAM", options->file, "Team file (.tem)")->required();
    addresses->add_option("--title", options->title, "Title of the pages (default: \"<team> Address List\")");
    addCommon(addresses, *options);
    kinds.emplace_back(addresses, [options] { printAddresses(*options); });

    CLI::App* schedule = print->add_subcommand("schedule", "A schedule, an event a line");
    schedule->add_option("SCHEDULE", options->file, "Schedule file (.sch)")->required();
    schedule->add_option("--title", options->title, "Title of the pages (default: \"Schedule: <file name>\")");
    addCommon(schedule, *options);
    kinds.emplace_back(schedule, [options] { printSchedule(*options); });

    CLI::App* boxScore = print->add_subcommand("boxscore", "The box score of a game");
    boxScore->add_option("GAME", options->game, "Game file (.gam)")->required();
    boxScore->add_option("--settings", options->settingsFile, "Settings file (plavo.ini)");
    addCommon(boxScore, *options);
    kinds.emplace_back(boxScore, [options] { printBoxScore(*options); });

    CLI::App* stats = print->add_subcommand("stats", "The statistics table of a club over game files");
    // addPrintStatsOptions registers the statistics options on the subcommand and returns a
    // callable that builds the title and lines at run time.
    const StatsPrintout table = addPrintStatsOptions(stats);
    addCommon(stats, *options);
    kinds.emplace_back(stats, [options, table] {
        // The table is computed before writePrintout, and its lines are moved into the job, so the
        // factory is meant to run once.
        auto [title, lines] = table();
        writePrintout(
            options->out,
            [&] {
                return std::make_unique<LinesPrintJob>(QStringLiteral("Statistics"), QString::fromStdString(title),
                                                       std::move(lines));
            },
            paperNamed(options->paper));
    });

    // printing=true makes the plot subcommands write their printed page as a PDF. They join plots,
    // not kinds, because they echo their own file.
    for (const auto& [sub, action] : {addSprayCommand(*print, out, true), addPitchPlotCommand(*print, out, true)})
        plots.emplace_back(sub, action);

    // out is captured by reference, so the caller's stream must outlive the returned action.
    return {print, [options, kinds, plots, &out] {
                // Only the first parsed kind runs. After it runs, the PDF path is written to out
                // and the loop returns, so the plot list is not consulted.
                for (const auto& [sub, action] : kinds)
                    if (sub->parsed()) {
                        action();
                        out << options->out << '\n';
                        return;
                    }
                // This is reached only when no ordinary kind was parsed. The plot actions echo
                // their own file, so no path is written here.
                for (const auto& [sub, action] : plots)
                    if (sub->parsed())
                        action();
            }};
}

} // namespace tallyvane::cli
