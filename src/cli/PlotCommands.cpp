/*
 * Registers the spray and pitchplot subcommands and runs them over a list of game files. Each
 * command's options live in a PlotOptions shared between the CLI11 parser, which fills it, and the
 * returned callback, which reads it after parsing. A run collects points or pitch marks from a
 * GameFileSource and stops if any file was unreadable. It then writes one output: JSON on the
 * given stream, a picture file, or in printing mode a printed page as PDF. Player names are
 * encoded to the games' 8-bit form for filtering and decoded back for JSON.
 */
#include "PlotCommands.h"

#include "PictureOutput.h"
#include "SettingsOption.h"

#include "files/GameFileSource.h"
#include "files/Settings.h"
#include "model/TextCodec.h"
#include "print/PlotPages.h"
#include "render/PlotPictures.h"
#include "stats/Plots.h"

#include <QPainter>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tallyvane::cli {

namespace {

using nlohmann::json;

// One set per subcommand, filled during parsing, so the defaults hold for options not given;
// batter, pitcher and type default to the kAll values.
struct PlotOptions
{
    std::vector<std::string> games;
    std::string batter{kAllBatters};
    std::string pitcher{kAllPitchers};
    std::string type{kAllPitchTypes};
    std::vector<std::string> hide;
    std::string settingsFile;
    bool json = false;
    std::string out;
    // The parser limits it to 0.25 to 8; the printing paths never read it.
    double scale = 2.0;
    bool printing = false; // print spray / print pitchplot: the printed page as a PDF
    // Read only in printing mode, where the parser limits it to letter or a4.
    std::string paper = "letter";
};

// The game paths as given, for the list on a printed page.
std::vector<QString> gameNames(const std::vector<std::string>& games)
{
    std::vector<QString> names;
    for (const std::string& game : games)
        names.push_back(QString::fromStdString(game));
    return names;
}

// Stops the command at the first unreadable file and counts the rest, e.g. three errors give the
// first message plus "(and 2 more unreadable game files)".
void refuseUnread(const std::vector<std::string>& errors)
{
    if (errors.empty())
        return;
    std::string message = errors.front();
    if (errors.size() > 1)
        message += " (and " + std::to_string(errors.size() - 1) + " more unreadable game files)";
    throw std::runtime_error(message);
}

void requireOneOutput(const PlotOptions& options, const char* command)
{
    // A printed page always goes to --out, which the parser makes required in that mode.
    if (options.printing)
        return;
    // Outside printing, exactly one of --json and --out must be given: both, or neither, make the
    // two sides equal and throw.
    if (options.json == !options.out.empty())
        throw std::runtime_error(std::string(command) + ": give either --json or --out FILE");
}

// Names as the games store them; "ALL ..." stays as it is.
std::string storedName(const std::string& utf8, std::string_view all)
{
    // Other names go through the file codec, so a name typed in UTF-8 compares with the 8-bit
    // names in the games.
    return utf8 == all ? utf8 : encodeText(utf8);
}

json namesOf(const std::vector<std::string>& stored)
{
    // Each stored name goes through decodeText, so the JSON carries UTF-8.
    json names = json::array();
    for (const std::string& name : stored)
        names.push_back(decodeText(name));
    return names;
}

json pointsOf(const std::vector<FieldPoint>& points)
{
    // Each point becomes a two-element array [x, y].
    json out = json::array();
    for (const FieldPoint& p : points)
        out.push_back({p.x, p.y});
    return out;
}

void runSpray(const PlotOptions& options, std::ostream& out)
{
    // Checked before any file is read, so a bad combination fails before any work.
    requireOneOutput(options, "spray");
    GameFileSource games(options.games);
    const PlotFilter filter{storedName(options.batter, kAllBatters), storedName(options.pitcher, kAllPitchers)};
    // The player lists come from every game, independent of the filter, and their read errors stop
    // the command before points are collected.
    const PlotPlayers players = sprayPlayers(games);
    refuseUnread(players.errors);
    const SprayPoints points = collectSprayPoints(games, filter);
    refuseUnread(points.errors);
    if (options.json) {
        // The JSON echoes batter and pitcher as given on the command line, not the encoded forms
        // used for filtering.
        const json doc = {{"batter", options.batter},
                          {"pitcher", options.pitcher},
                          {"hits", pointsOf(points.hits)},
                          {"outs", pointsOf(points.outs)},
                          {"batters", namesOf(players.batters)},
                          {"pitchers", namesOf(players.pitchers)}};
        out << doc.dump(2) << '\n';
        return;
    }
    if (options.printing) {
        SprayChartPage page;
        page.batter = QString::fromStdString(options.batter);
        page.pitcher = QString::fromStdString(options.pitcher);
        page.points = points;
        for (const QString& game : gameNames(options.games))
            page.games << game;
        // The page carries today's date from the system clock, so a printout made on two days
        // differs.
        page.date = QDate::currentDate();
        // The job is built inside writePrintout, once the GUI application exists; page is captured
        // by reference and lives until the call returns.
        writePrintout(
            options.out, [&] { return std::make_unique<SprayChartPrintJob>(page); }, paperNamed(options.paper));
        // Each output path echoes the written file's name on the output stream.
        out << options.out << '\n';
        return;
    }
    const QString title = QString::fromStdString(options.batter + " vs. " + options.pitcher);
    // Drawn at scale 1 in the chart's own size and enlarged by --scale; the chart's title reads
    // "batter vs. pitcher".
    writePicture(options.out, sprayChartSize(), options.scale, QStringLiteral("Scatter Plots"), [&](QPainter& painter) {
        paintSprayChart(painter, QRectF(QPointF(0, 0), sprayChartSize()), title, points);
    });
    out << options.out << '\n';
}

// Ball, and any value outside the enum, fall through to "ball".
const char* categoryName(PitchCategory category)
{
    switch (category) {
    case PitchCategory::Strike:
        return "strike";
    case PitchCategory::Hit:
        return "hit";
    case PitchCategory::Ball:
        break;
    }
    return "ball";
}

void runPitchPlot(const PlotOptions& options, std::ostream& out)
{
    requireOneOutput(options, "pitchplot");
    PitchFilter filter;
    filter.players = {storedName(options.batter, kAllBatters), storedName(options.pitcher, kAllPitchers)};
    const std::vector<std::string> types = pitchTypeNames();
    // The type must equal one of pitchTypeNames exactly, case included.
    const auto type = std::find(types.begin(), types.end(), options.type);
    if (type == types.end())
        throw std::runtime_error("pitchplot: no pitch type \"" + options.type + "\" (FastBall ... Other, All Pitches)");
    // The last name in the list becomes -1; any other becomes its index, e.g. the first gives 0.
    filter.pitchKind = type + 1 == types.end() ? -1 : static_cast<int>(type - types.begin());
    // Each --hide word turns one category off; repeats are harmless, and an unknown word throws.
    for (const std::string& hidden : options.hide) {
        if (hidden == "strikes")
            filter.strikes = false;
        else if (hidden == "balls")
            filter.balls = false;
        else if (hidden == "hits")
            filter.hits = false;
        else
            throw std::runtime_error("pitchplot: --hide takes strikes, balls and hits, not \"" + hidden + "\"");
    }
    // The settings are loaded before the games, even when JSON output never uses their colours.
    const Settings settings = settingsOption(options.settingsFile);
    GameFileSource games(options.games, true);
    const PitchMarks marks = collectPitchMarks(games, filter);
    refuseUnread(marks.errors);
    // f refers into marks, which lives to the end of the function.
    const PitchFigures& f = marks.figures;
    if (options.json) {
        json list = json::array();
        for (const PitchMark& m : marks.marks)
            list.push_back({{"x", m.x},
                            {"y", m.y},
                            {"side", m.batterBatsRight ? "right" : "left"},
                            {"category", categoryName(m.category)}});
        const json doc = {
            {"pitcher", options.pitcher},   {"batter", options.batter},       {"type", options.type},
            {"pitches", f.pitches},         {"averageSpeed", f.averageSpeed}, {"strikePercent", f.strikePercent},
            {"ballPercent", f.ballPercent}, {"hitPercent", f.hitPercent},     {"marks", list}};
        out << doc.dump(2) << '\n';
        return;
    }
    // The settings' colours serve both the printed page and the picture.
    const PitchColors colors = pitchColorsOf(settings);
    if (options.printing) {
        PitchPlotPage page;
        page.pitcher = QString::fromStdString(options.pitcher);
        page.batter = QString::fromStdString(options.batter);
        page.pitchType = QString::fromStdString(options.type);
        // The page keeps its own copies of the filter, marks and colours.
        page.filter = filter;
        page.marks = marks;
        page.colors = colors;
        for (const QString& game : gameNames(options.games))
            page.games << game;
        page.date = QDate::currentDate();
        writePrintout(
            options.out, [&] { return std::make_unique<PitchPlotPrintJob>(page); }, paperNamed(options.paper));
        out << options.out << '\n';
        return;
    }
    writePicture(options.out, pitchPlotSize(), options.scale, QStringLiteral("Pitching Plots"), [&](QPainter& painter) {
        paintPitchPlots(painter, QRectF(QPointF(0, 0), pitchPlotSize()), marks, colors);
    });
    out << options.out << '\n';
}

// Printing mode gets a required --out and --paper and nothing else. Otherwise it gets --json, an
// optional --out and --scale, so requireOneOutput checks the one-of rule at run time.
void addCommon(CLI::App* sub, PlotOptions& options)
{
    sub->add_option("games", options.games, "Game files (.gam), any number")->required();
    sub->add_option("--batter", options.batter, "The batter as the games name him (default: ALL BATTERS)");
    sub->add_option("--pitcher", options.pitcher, "The pitcher as the games name him (default: ALL PITCHERS)");
    if (options.printing) {
        sub->add_option("--out", options.out, "PDF file to write")->required();
        sub->add_option("--paper", options.paper, "letter (default) or a4")->check(CLI::IsMember({"letter", "a4"}));
        return;
    }
    sub->add_flag("--json", options.json, "Write the points as JSON on standard output");
    sub->add_option("--out", options.out, "Picture to write: .png, .svg or .pdf");
    sub->add_option("--scale", options.scale, "Scale of the picture (1 is the window's own pixels; default 2)")
        ->check(CLI::Range(0.25, 8.0));
}

} // namespace

std::pair<CLI::App*, std::function<void()>> addSprayCommand(CLI::App& app, std::ostream& out, bool printing)
{
    // Shared so the callback keeps the options alive after this returns; out is captured by
    // reference and must outlive the callback.
    auto options = std::make_shared<PlotOptions>();
    options->printing = printing;
    CLI::App* sub = app.add_subcommand(
        "spray", "Where the balls were hit: hits and times on base, ground and fly outs, both (the spray chart)");
    addCommon(sub, *options);
    // The callback is meant to run once parsing has filled the options.
    return {sub, [options, &out] { runSpray(*options, out); }};
}

std::pair<CLI::App*, std::function<void()>> addPitchPlotCommand(CLI::App& app, std::ostream& out, bool printing)
{
    auto options = std::make_shared<PlotOptions>();
    options->printing = printing;
    CLI::App* sub = app.add_subcommand(
        "pitchplot", "Where the pitches crossed the plate, with average speed and shares of strikes, balls and hits");
    addCommon(sub, *options);
    sub->add_option("--type", options->type, "A pitch type (FastBall, Slider, ...; default: All Pitches)");
    // A comma list such as "balls,hits" splits into two values.
    sub->add_option("--hide", options->hide, "Leave out strikes, balls or hits (comma-separated)")->delimiter(',');
    sub->add_option("--settings", options->settingsFile, "Settings file (plavo.ini) for the pitch colours");
    return {sub, [options, &out] { runPitchPlot(*options, out); }};
}

} // namespace tallyvane::cli
