#pragma once

// Blank score sheets for keeping a game by hand: the header lines with their blanks, the lineup column, a grid of
// empty cells with inning headings and totals boxes, shrunk to fit the page's height. Every page alike.

#include "print/PageFrame.h"
#include "print/PrintJob.h"

namespace tallyvane {

struct BlankSheetOptions
{
    int columns = 9;   // 1 to 15
    int positions = 9; // lineup rows, 1 to 15
    int pages = 1;     // 1 to 100
};

class BlankSheetPrintJob : public PrintJob
{
public:
    explicit BlankSheetPrintJob(BlankSheetOptions options, PageFrameStyle style = {});
    QString documentName() const override { return QStringLiteral("Blank Score Sheets"); }
    int pageCount(const QSizeF&) const override { return m_options.pages; }
    void paintPage(QPainter& painter, const QRectF& page, int index) const override;
    // E: the cell picture's pixels to page units, after shrinking to the page's height.
    double cellScale(const QSizeF& page) const;

private:
    BlankSheetOptions m_options;
    PageFrameStyle m_style;
};

} // namespace tallyvane
