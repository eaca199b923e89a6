/*
 * Drives a PrintJob onto a paged device with one painter for the whole run, starting a new device
 * page before every page after the first.
 */
#include "print/PrintJob.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace tallyvane {

bool printJob(const PrintJob& job, QPagedPaintDevice& device, QString& error)
{
    QPainter painter;
    if (!painter.begin(&device)) {
        error = QStringLiteral("the printer could not be started");
        return false;
    }
    const QRectF page(0, 0, device.width(), device.height());
    // Printing gives at least one page even when the job reports none.
    const int pages = std::max(1, job.pageCount(page.size()));
    for (int n = 0; n < pages; ++n) {
        if (n > 0 && !device.newPage()) {
            error = QStringLiteral("page %1 could not be started").arg(n + 1);
            return false;
        }
        painter.save();
        // The save and restore keep one page's painter changes from reaching the next.
        job.paintPage(painter, page, n);
        painter.restore();
    }
    painter.end();
    return true;
}

} // namespace tallyvane
