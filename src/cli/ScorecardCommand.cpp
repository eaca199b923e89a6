#include "ScorecardCommand.h"

#include "files/GameFile.h"
#include "files/SaveFile.h"
#include "files/Settings.h"
#include "render/DiagramFonts.h"
#include "render/ScorecardPainter.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

namespace tallyvane::cli {

namespace {

namespace fs = std::filesystem;

struct ScorecardOptions
{
    std::string game;
    std::string team;
    std::string out;
    double scale = 1.0;
};

enum class Picture
{
    Png,
    Svg,
    Pdf
};

Picture pictureOf(const std::string& path)
{
    std::string extension = fs::path(path).extension().string();
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static const std::map<std::string, Picture> kinds = {
        {".png", Picture::Png}, {".svg", Picture::Svg}, {".pdf", Picture::Pdf}};
    const auto it = kinds.find(extension);
    if (it == kinds.end())
        throw std::runtime_error(path + ": unknown kind of picture (expected .png, .svg or .pdf)");
    return it->second;
}

// Fonts and painting need a GUI application; without a display the offscreen platform serves. Returns the
// application it had to create (none when one exists).
std::unique_ptr<QGuiApplication> guiApplication()
{
    if (QCoreApplication::instance())
        return nullptr;
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tallyvane-cli";
    static char* argv[] = {name, nullptr};
    // The platform's start-up notes (a missing runtime directory) are no business of a batch command.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(previous);
    return app;
}

QByteArray pictureBytes(const Game& game, bool topHalf, Picture kind, double scale)
{
    const Settings settings;
    const ScorecardStyle style = scorecardStyle(settings);
    const QSizeF card = wholeScorecardSize(game, topHalf, settings);
    // A damaged game (thousands of at-bats in a half) must not ask for a picture no memory holds.
    constexpr double kMaxSide = 30000;
    if (card.width() * scale > kMaxSide || card.height() * scale > kMaxSide)
        throw std::runtime_error("the picture would be " + std::to_string(static_cast<long>(card.width() * scale)) +
                                 " x " + std::to_string(static_cast<long>(card.height() * scale)) +
                                 " pixels; a scorecard picture is at most 30000 a side");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    switch (kind) {
    case Picture::Png: {
        QImage image(static_cast<int>(std::ceil(card.width() * scale)),
                     static_cast<int>(std::ceil(card.height() * scale)), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.scale(scale, scale);
            paintWholeScorecard(painter, game, topHalf, settings, style);
        }
        if (!image.save(&buffer, "PNG"))
            throw std::runtime_error("the PNG picture could not be encoded");
        break;
    }
    case Picture::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(QSize(static_cast<int>(std::ceil(card.width() * scale)),
                          static_cast<int>(std::ceil(card.height() * scale))));
        svg.setViewBox(QRectF(QPointF(0, 0), card * scale));
        svg.setTitle(QStringLiteral("Scorecard"));
        QPainter painter(&svg);
        painter.scale(scale, scale);
        paintWholeScorecard(painter, game, topHalf, settings, style);
        break;
    }
    case Picture::Pdf: {
        // One page the size of the card, one point per scorecard pixel times the scale.
        QPdfWriter pdf(&buffer);
        pdf.setResolution(72);
        pdf.setPageSize(QPageSize(card * scale, QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setTitle(QStringLiteral("Scorecard"));
        QPainter painter(&pdf);
        painter.scale(scale, scale);
        paintWholeScorecard(painter, game, topHalf, settings, style);
        break;
    }
    }
    return bytes;
}

void runScorecard(const ScorecardOptions& options, std::ostream& out)
{
    writeScorecard(options.game, options.team == "home", options.out, options.scale);
    out << options.out << '\n';
}

} // namespace

void writeScorecard(const std::string& gamePath, bool homeTeam, const std::string& outPath, double scale)
{
    const Picture kind = pictureOf(outPath);
    auto game = std::make_unique<Game>();
    if (const FileResult result = LoadGame(*game, gamePath); !result)
        throw std::runtime_error(result.error.find(gamePath) == std::string::npos ? gamePath + ": " + result.error
                                                                                  : result.error);
    const auto app = guiApplication();
    // The faces from their files, so that the picture is the same wherever it is drawn.
    loadDiagramFonts();
    // Whatever Qt has to say while drawing (a painter warning per cell of a damaged card) is one line at the most.
    static int warnings = 0;
    static std::string firstWarning;
    warnings = 0;
    firstWarning.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
            if (warnings++ == 0)
                firstWarning = message.toStdString();
        });
    QByteArray bytes;
    try {
        bytes = pictureBytes(*game, !homeTeam, kind, scale);
    } catch (...) {
        qInstallMessageHandler(previous);
        throw;
    }
    qInstallMessageHandler(previous);
    if (warnings > 0)
        std::fprintf(stderr, "%s: %d drawing warning%s, the first: %s\n", outPath.c_str(), warnings,
                     warnings == 1 ? "" : "s", firstWarning.c_str());
    if (bytes.isEmpty())
        throw std::runtime_error(outPath + ": the picture could not be drawn");
    const std::string_view data(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // A picture is regenerated output: replaced in one step, not forced to disk.
    if (const FileResult result = writeFileSafely(outPath, data, Durability::Atomic); !result)
        throw std::runtime_error(result.error.find(outPath) == std::string::npos ? outPath + ": " + result.error
                                                                                 : result.error);
}

std::pair<CLI::App*, std::function<void()>> addScorecardCommand(CLI::App& app, std::ostream& out)
{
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
