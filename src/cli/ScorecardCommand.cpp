/*
 * Draws one team's whole scorecard from a game file into a picture. writeScorecard reads the game,
 * builds the settings and the scorecard style, and hands writePicture both the card's size and a
 * painting callback. addScorecardCommand binds the command-line options into a shared
 * ScorecardOptions, and the action it returns passes those options to runScorecard once parsing is
 * done.
 */
#include "ScorecardCommand.h"

#include "FileFaults.h"
#include "PictureOutput.h"

#include "files/Settings.h"
#include "render/ScorecardPainter.h"

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

namespace tallyvane::cli {

namespace {

struct ScorecardOptions
{
    std::string game;
    std::string team;
    std::string out;
    double scale = 1.0;
};

void runScorecard(const ScorecardOptions& options, std::ostream& out)
{
    // Any --team value other than "home" draws the visitors; the option check admits only the two
    // names.
    writeScorecard(options.game, options.team == "home", options.out, options.scale);
    // The path is printed only after the picture was written, because any failure throws first.
    out << options.out << '\n';
}

} // namespace

void writeScorecard(const std::string& gamePath, bool homeTeam, const std::string& outPath, double scale)
{
    const std::unique_ptr<Game> game = readGameFile(gamePath);
    const Settings settings;
    const ScorecardStyle style = scorecardStyle(settings);
    // The visitors bat in the top halves, so their card is drawn from the top halves.
    const bool topHalf = !homeTeam;
    writePicture(outPath, wholeScorecardSize(*game, topHalf, settings), scale, QStringLiteral("Scorecard"),
                 [&](QPainter& painter) { paintWholeScorecard(painter, *game, topHalf, settings, style); });
}

std::pair<CLI::App*, std::function<void()>> addScorecardCommand(CLI::App& app, std::ostream& out)
{
    // Held in a shared_ptr so that the option bindings and the returned action reach the same
    // object after this function has returned.
    auto options = std::make_shared<ScorecardOptions>();
    CLI::App* command = app.add_subcommand("scorecard", "Draw one team's scorecard of a game as PNG, SVG or PDF");
    command->add_option("game", options->game, "Game file (.gam)")->required();
    command->add_option("--team", options->team, "The team whose at-bats are drawn")
        ->required()
        ->check(CLI::IsMember({"home", "visitors"}));
    command->add_option("--out", options->out, "Picture to write: .png, .svg or .pdf")->required();
    command->add_option("--scale", options->scale, "Scale of the drawing (1 is 50 x 48 pixels a cell)")
        ->check(CLI::Range(0.25, 8.0));
    return {command, [options, &out] { runScorecard(*options, out); }};
}

} // namespace tallyvane::cli
