#include "PictureOutput.h"

#include "FileFaults.h"

#include "files/SaveFile.h"
#include "print/PrintJob.h"
#include "render/DiagramFonts.h"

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
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

namespace tallyvane::cli {

namespace {

namespace fs = std::filesystem;

enum class Picture
{
    Png,
    Svg,
    Pdf
};

std::string lowerExtension(const std::string& path)
{
    std::string extension = fs::path(path).extension().string();
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

Picture pictureOf(const std::string& path)
{
    const std::string extension = lowerExtension(path);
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

QByteArray pictureBytes(const QSizeF& size, double scale, Picture kind, const QString& title,
                        const PicturePainter& paint)
{
    // A damaged game (thousands of at-bats in a half) must not ask for a picture no memory holds.
    constexpr double kMaxSide = 30000;
    if (size.width() * scale > kMaxSide || size.height() * scale > kMaxSide)
        throw std::runtime_error("the picture would be " + std::to_string(static_cast<long>(size.width() * scale)) +
                                 " x " + std::to_string(static_cast<long>(size.height() * scale)) +
                                 " pixels; a picture is at most 30000 a side");
    const QSize pixels(static_cast<int>(std::ceil(size.width() * scale)),
                       static_cast<int>(std::ceil(size.height() * scale)));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    switch (kind) {
    case Picture::Png: {
        QImage image(pixels, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.scale(scale, scale);
            paint(painter);
        }
        if (!image.save(&buffer, "PNG"))
            throw std::runtime_error("the PNG picture could not be encoded");
        break;
    }
    case Picture::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(pixels);
        svg.setViewBox(QRectF(QPointF(0, 0), size * scale));
        svg.setTitle(title);
        QPainter painter(&svg);
        painter.scale(scale, scale);
        paint(painter);
        break;
    }
    case Picture::Pdf: {
        // One page the size of the picture, one point per pixel times the scale.
        QPdfWriter pdf(&buffer);
        pdf.setResolution(72);
        pdf.setPageSize(QPageSize(size * scale, QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setTitle(title);
        QPainter painter(&pdf);
        painter.scale(scale, scale);
        paint(painter);
        break;
    }
    }
    return bytes;
}

} // namespace

namespace {

// Draws with the fonts loaded and Qt's warnings gathered into one line, then replaces the file in one step.
void writeDrawn(const std::string& path, const std::function<QByteArray()>& draw)
{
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
        bytes = draw();
    } catch (...) {
        qInstallMessageHandler(previous);
        throw;
    }
    qInstallMessageHandler(previous);
    if (warnings > 0)
        std::fprintf(stderr, "%s: %d drawing warning%s, the first: %s\n", path.c_str(), warnings,
                     warnings == 1 ? "" : "s", firstWarning.c_str());
    if (bytes.isEmpty())
        throw std::runtime_error(path + ": the picture could not be drawn");
    const std::string_view data(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // A picture is regenerated output: replaced in one step, not forced to disk.
    if (const FileResult result = writeFileSafely(path, data, Durability::Atomic); !result)
        throw std::runtime_error(faultOf(path, result.error));
}

} // namespace

void writePicture(const std::string& path, const QSizeF& size, double scale, const QString& title,
                  const PicturePainter& paint)
{
    const Picture kind = pictureOf(path);
    writeDrawn(path, [&] { return pictureBytes(size, scale, kind, title, paint); });
}

Paper paperNamed(const std::string& name)
{
    return name == "a4" ? Paper::A4 : Paper::Letter;
}

void writePrintout(const std::string& path, const PrintJobMaker& makeJob, Paper paper)
{
    if (lowerExtension(path) != ".pdf")
        throw std::runtime_error(path + ": a printout is written as a PDF file (.pdf)");
    writeDrawn(path, [&] {
        const std::unique_ptr<PrintJob> job = makeJob();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(300);
        pdf.setPageSize(QPageSize(paper == Paper::A4 ? QPageSize::A4 : QPageSize::Letter));
        // A printer's usual unprintable edge, so that the PDF prints as the page on paper would.
        pdf.setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
        pdf.setTitle(job->documentName());
        pdf.setCreator(QStringLiteral("Quarnel Tallyvane"));
        QString error;
        if (!printJob(*job, pdf, error))
            throw std::runtime_error(path + ": " + error.toStdString());
        buffer.close();
        return bytes;
    });
}

} // namespace tallyvane::cli
