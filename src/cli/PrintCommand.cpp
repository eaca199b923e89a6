#include "PrintCommand.h"

#include "PictureOutput.h"
#include "SettingsOption.h"

#include "files/GameFile.h"
#include "print/ScorecardPrintJob.h"
#include "render/AtBatDiagram.h"

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tallyvane::cli {

namespace {

struct PrintOptions
{
    std::string paper = "letter";
    std::string out;
    std::string settingsFile;
    // game
    std::string game;
    std::string side = "visitors";
    int columns = 9;
    bool fit = false;
    bool noNotes = false;
    bool noEmptyFields = false;
};

std::string withPath(const std::string& path, const std::string& error)
{
    return error.find(path) == std::string::npos ? path + ": " + error : error;
}

std::unique_ptr<Game> readGame(const std::string& path)
{
    auto game = std::make_unique<Game>();
    if (const FileResult result = LoadGame(*game, path); !result)
        throw std::runtime_error(withPath(path, result.error));
    return game;
}

Paper paperOf(const PrintOptions& options)
{
    return options.paper == "a4" ? Paper::A4 : Paper::Letter;
}

void printGame(const PrintOptions& options)
{
    const std::unique_ptr<Game> game = readGame(options.game);
    ScorecardPrintInput input{*game, {}, {}, {}, Qt::blue, QDate::currentDate()};
    input.options.side = options.side == "home"   ? PrintSide::Home
                         : options.side == "both" ? PrintSide::Both
                                                  : PrintSide::Visitors;
    input.options.fitToPageWidth = options.fit;
    input.options.columns = options.columns;
    input.options.notesOnSeparatePage = !options.noNotes;
    input.options.printEmptyFields = !options.noEmptyFields;
    input.hitLineColor = atBatDiagramStyle(settingsOption(options.settingsFile), DiagramVariant::Print).hitLineColor;
    // Logos load once a GUI application exists, so the job is made inside the drawing.
    writePrintout(
        options.out,
        [&]() -> std::unique_ptr<PrintJob> {
            input.visitorsLogo = loadTeamLogo(game->visitors);
            input.homeLogo = loadTeamLogo(game->home);
            return std::make_unique<ScorecardPrintJob>(std::move(input));
        },
        paperOf(options));
}

void addCommon(CLI::App* sub, PrintOptions& options)
{
    sub->add_option("--out", options.out, "PDF file to write")->required();
    sub->add_option("--paper", options.paper, "letter (default) or a4")->check(CLI::IsMember({"letter", "a4"}));
}

} // namespace

std::pair<CLI::App*, std::function<void()>> addPrintCommand(CLI::App& app, std::ostream& out)
{
    auto options = std::make_shared<PrintOptions>();
    CLI::App* print = app.add_subcommand("print", "Print a scorecard, blank sheets, a roster, an address list, a "
                                                  "schedule, statistics, a box score or the plots to a PDF file");
    print->require_subcommand(1);
    std::vector<std::pair<CLI::App*, std::function<void()>>> kinds;

    CLI::App* game = print->add_subcommand("game", "The scorecard of a game, with its notes");
    game->add_option("GAME", options->game, "Game file (.gam)")->required();
    game->add_option("--side", options->side, "visitors (default), home or both")
        ->check(CLI::IsMember({"visitors", "home", "both"}));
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

    return {print, [options, kinds, &out] {
                for (const auto& [sub, action] : kinds)
                    if (sub->parsed()) {
                        action();
                        out << options->out << '\n';
                        return;
                    }
            }};
}

} // namespace tallyvane::cli
