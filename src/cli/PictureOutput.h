#pragma once

// Pictures the command line writes without a display (a scorecard, a spray chart, pitching plots): the kind chosen
// by the file's ending (.png, .svg, .pdf), the fonts loaded from their files, Qt's drawing warnings gathered into
// one line, and the file replaced only once the picture is complete.

#include <QSizeF>

#include <functional>
#include <memory>
#include <string>

class QPainter;

namespace tallyvane {
class PrintJob;
}

namespace tallyvane::cli {

// Paints the picture at scale 1 in a rectangle of the given size at the painter's origin.
using PicturePainter = std::function<void(QPainter&)>;

// Draws a picture of size (scale 1) times scale to path; throws std::runtime_error with one line naming the file
// on any failure (an unknown ending, a picture over 30000 pixels a side, a file that cannot be written).
void writePicture(const std::string& path, const QSizeF& size, double scale, const QString& title,
                  const PicturePainter& paint);

enum class Paper
{
    Letter,
    A4
};

// "a4" or anything else for letter (the commands check the name).
Paper paperNamed(const std::string& name);

// Every page of a print job into a PDF file of that paper, as a printer would print it. The job is made once the
// application that loads its fonts and pictures exists.
using PrintJobMaker = std::function<std::unique_ptr<PrintJob>()>;
void writePrintout(const std::string& path, const PrintJobMaker& makeJob, Paper paper);

} // namespace tallyvane::cli
