#pragma once

// A printout: how many pages it takes on a page of a given size, and page n painted in that page's device units.
// The same job goes to a QPrinter (after the desktop's print dialog) or a QPdfWriter.

#include <QRectF>
#include <QString>

class QPagedPaintDevice;
class QPainter;

namespace tallyvane {

class PrintJob
{
public:
    virtual ~PrintJob() = default;
    virtual QString documentName() const = 0;
    // Pages for a printable area of this size (device units); at least 1.
    virtual int pageCount(const QSizeF& page) const = 0;
    // Page index (0-based) into page, the printable area with its top-left corner at the painter's origin.
    virtual void paintPage(QPainter& painter, const QRectF& page, int index) const = 0;
};

// Prints every page of the job on the device; false with a one-line error when the device cannot be painted on.
bool printJob(const PrintJob& job, QPagedPaintDevice& device, QString& error);

} // namespace tallyvane
