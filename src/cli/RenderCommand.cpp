/*
 * Adds a "render" subcommand that reads a game file, picks one stored at-bat by inning, half and
 * position, and draws it into a picture file without a display. addRenderCommand binds the parsed
 * options into a shared RenderOptions and returns the subcommand with a callback that runs render
 * after parsing. render makes an offscreen Qt application when none exists, loads the diagram
 * fonts, turns the variant name into a diagram style and writes the picture. Builds without
 * TV_HAVE_RENDER still parse the options, but render always throws.
 */
#include "RenderCommand.h"

#include "FileFaults.h"

#include "model/Game.h"

#ifdef TV_HAVE_RENDER
#include "render/DiagramFonts.h"
#include "render/DiagramImage.h"

#include "files/Settings.h"

#include <QGuiApplication>
#endif

#include <cstdio>
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

namespace tallyvane::cli {

namespace {

// Filled by the option parser; inning and atBat count from 1, and half is "top" or "bottom".
struct RenderOptions
{
    std::string game;
    int inning = 1;
    std::string half = "top";
    int atBat = 1;
    std::string variant = "cell";
    std::string out;
    double scale = 1.0;
};

// The stored at-bat the options name, with one line saying what is missing when there is none.
AT_BAT storedAtBat(const RenderOptions& options)
{
    const std::unique_ptr<Game> game = readGameFile(options.game);
    // The 1-based inning becomes a 0-based index, and true selects the top half.
    const HALF_INNING& half = game->half(options.inning - 1, options.half == "top");
    const int stored = static_cast<int>(half.atBats.size());
    // Only the upper bound needs checking because the parser already keeps --at-bat positive; for
    // example 3 asked of 2 stored gives "...holds 2 at-bats, not 3".
    if (options.atBat > stored)
        throw std::runtime_error(options.game + ": the " + options.half + " of inning " +
                                 std::to_string(options.inning) + " holds " + std::to_string(stored) + " at-bat" +
                                 (stored == 1 ? "" : "s") + ", not " + std::to_string(options.atBat));
    // Returned by value, so the at-bat stays usable after the game read here is freed.
    return half.atBats[static_cast<std::size_t>(options.atBat - 1)];
}

#ifdef TV_HAVE_RENDER
// The platform's start-up chatter (runtime directory, fonts) would break the one-line-per-failure output; only
// Qt's critical messages get through.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "tallyvane-cli: %s\n", qPrintable(message));
}

void render(const RenderOptions& options, std::ostream& err)
{
    const AT_BAT atBat = storedAtBat(options);
    std::unique_ptr<QGuiApplication> app;
    // The application made here lives only until render returns.
    if (!QGuiApplication::instance()) {
        // A platform chosen by the user is kept; otherwise offscreen drawing needs no display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(quietQtMessages);
        // Static because Qt keeps using argc and argv for the application's whole life.
        static int argc = 1;
        static char name[] = "tallyvane-cli";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    QString missing;
    // Missing fonts only give a warning, and drawing goes on with another face.
    if (!loadDiagramFonts(&missing))
        err << "tallyvane-cli: Liberation Sans not found (" << missing.toStdString()
            << "); drawing with a system face\n";

    static const std::map<std::string, DiagramVariant> variants = {
        {"panel", DiagramVariant::Panel}, {"cell", DiagramVariant::Cell}, {"print", DiagramVariant::Print}};
    // Drawing uses default Settings, not a settings file. at() cannot miss because --variant
    // accepts only these three names.
    const AtBatDiagramStyle style = atBatDiagramStyle(Settings(), variants.at(options.variant));
    QString error;
    if (!writeDiagramPicture(QString::fromStdString(options.out), atBat, style, options.scale, error))
        throw std::runtime_error(error.toStdString());
}
#else
void render(const RenderOptions&, std::ostream&)
{
    throw std::runtime_error("render: this build has no drawing (built without Qt, TV_CORE_ONLY)");
}
#endif

} // namespace

std::pair<CLI::App*, std::function<void()>> addRenderCommand(CLI::App& app, std::ostream& err)
{
    auto* sub = app.add_subcommand("render", "Draw one stored at-bat of a game file as PNG or SVG, without a display");
    auto options = std::make_shared<RenderOptions>();
    sub->add_option("GAME", options->game, "Game file (.gam)")->required();
    sub->add_option("--inning", options->inning, "Inning, from 1")->required()->check(CLI::Range(1, kMaxInnings));
    sub->add_option("--half", options->half, "top (visitors bat) or bottom")
        ->required()
        ->check(CLI::IsMember({"top", "bottom"}));
    sub->add_option("--at-bat", options->atBat, "At-bat of the half inning, from 1")
        ->required()
        ->check(CLI::PositiveNumber);
    sub->add_option("--variant", options->variant, "panel, cell or print")
        ->required()
        ->check(CLI::IsMember({"panel", "cell", "print"}));
    sub->add_option("--out", options->out, "Picture to write: .png or .svg")->required();
    sub->add_option("--scale", options->scale,
                    "Scale of the picture (1: panel 231 x 152, cell 50 x 48, print "
                    "167 x 145)")
        ->check(CLI::Range(0.01, 100.0));
    // The shared options outlive this function for the callback, and err must outlive the
    // callback.
    return {sub, [options, &err] { render(*options, err); }};
}

} // namespace tallyvane::cli
