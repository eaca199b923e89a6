/*
 * Lays out and paints blank score sheets. sheetGeometry derives fonts, margins and the cell scale
 * from the page size alone, so cellScale and paintPage, which both call it, agree for the same
 * size. paintPage ignores the page index, so every page of the job is drawn the same way.
 */
#include "print/BlankSheetPrintJob.h"

#include "render/AtBatDiagram.h"
#include "reports/ScorecardPrintPages.h"

#include <QPainter>

#include <algorithm>

namespace tallyvane {

namespace {

// Sizes for one page, all in page units, recomputed from the page size on each call rather than
// stored in the job.
struct SheetGeometry
{
    QFont main, small;
    double C = 0, D = 0, F = 0; // small line, main line, main letter width
    // M is the left margin, five main-font letters wide; lineupRight is where the lineup column
    // ends and the grid of cells begins.
    double M = 0, lineupRight = 0;
    double E = 1;
};

SheetGeometry sheetGeometry(const QSizeF& page, const BlankSheetOptions& options, const PageFrameStyle& style)
{
    SheetGeometry g;
    const double W = page.width(), H = page.height();
    g.main = pageFont(style, W, 60);
    g.small = pageFont(style, W, 90);
    g.C = lineHeightOf(g.small);
    g.D = lineHeightOf(g.main);
    g.F = letterWidthOf(g.main);
    g.M = 5 * g.F;
    // The lineup column is as wide as 38 digits in the main font, a fixed width whatever names are
    // written in.
    const double lineupWidth = textWidth(g.main, QStringLiteral("12345678901234567890123456789012345678"));
    g.lineupRight = g.M + lineupWidth;
    // First fit the columns across the width left after ten letters of margin and the lineup
    // column: with 4500 units left and 9 columns, E = 500 / kPrintCellPixelsWide.
    g.E = (W - 10 * g.F - lineupWidth) / (options.columns * kPrintCellPixelsWide);
    // If the grid at that scale, with the heading rows above and the totals box below, is taller
    // than the page, the scale is taken from the height instead, which here always makes E
    // smaller.
    if (6 * g.D + options.positions * kPrintCellPixelsHigh * g.E + 4 * g.C > H)
        g.E = (H - 10 * g.D - g.D - 4 * g.C) / (options.positions * kPrintCellPixelsHigh);
    g.E = std::max(g.E, 0.01); // a page too small for any grid still prints, tiny
    return g;
}

} // namespace

BlankSheetPrintJob::BlankSheetPrintJob(BlankSheetOptions options, PageFrameStyle style)
    : m_options(options), m_style(std::move(style))
{
    // Clamped so the geometry never divides by zero columns or rows and the page count stays
    // bounded.
    m_options.columns = std::clamp(m_options.columns, 1, kMaxPrintColumns);
    m_options.positions = std::clamp(m_options.positions, 1, 15);
    m_options.pages = std::clamp(m_options.pages, 1, 100);
}

double BlankSheetPrintJob::cellScale(const QSizeF& page) const
{
    // Rebuilt from the page size on each call, so it matches what paintPage draws on a page of
    // that size.
    return sheetGeometry(page, m_options, m_style).E;
}

void BlankSheetPrintJob::paintPage(QPainter& painter, const QRectF& page, int) const
{
    painter.translate(page.topLeft());
    const QRectF local(QPointF(0, 0), page.size());
    const SheetGeometry g = sheetGeometry(local.size(), m_options, m_style);
    paintPageFooter(painter, local, {}, m_style);
    const QPen thin(Qt::black, std::max(1.0, local.width() / 2000));
    painter.setPen(thin);
    const QString teams = QStringLiteral("______________________________ vs. ______________________________ "
                                         "Date:____/_____/____ Time:_____________");
    const QString officials = QStringLiteral("Field: _________________  Umpires: _________________ _________________ "
                                             "_________________ _________________");
    // The blanks are wider than a page at the main font's size: they shrink to the margins.
    painter.setFont(
        shrunkToFit(shrunkToFit(g.main, teams, local.width() - 2 * g.M), officials, local.width() - 2 * g.M));
    drawTextAt(painter, teams, g.M, g.D);
    drawTextAt(painter, officials, g.M, 2 * g.D);
    painter.setFont(g.main);

    // Headings sit on the fifth main line, and the grid starts one line lower at 6 * D, the offset
    // sheetGeometry assumed.
    const double heading = 5 * g.D;
    const double posWidth = textWidth(g.main, QStringLiteral("Pos"));
    const double posLeft = g.lineupRight - 2 * posWidth;
    const double subLeft = g.lineupRight - posWidth;
    const double numberRight = g.M + textWidth(g.main, QStringLiteral("No. "));
    drawTextAt(painter, QStringLiteral("No."), g.M, heading);
    drawTextAt(painter, QStringLiteral(" Player's Name"), numberRight, heading);
    drawTextCentred(painter, QStringLiteral("Pos"), (posLeft + subLeft) / 2, heading);
    drawTextAt(painter, QStringLiteral("  S "), subLeft, heading);

    const double cellWidth = kPrintCellPixelsWide * g.E;
    const double cellHeight = kPrintCellPixelsHigh * g.E;
    const double gridTop = 6 * g.D;
    const double gridBottom = gridTop + m_options.positions * cellHeight;
    // Room for the four total labels at small-line spacing, plus half a line.
    const double totalsHeight = 4 * g.C + g.C / 2;
    // As many cells as the page holds across, up to the columns asked for.
    const int across = std::max(
        1, std::min(m_options.columns, static_cast<int>((local.width() - g.M - g.lineupRight) / cellWidth + 1e-9)));
    for (int row = 0; row < m_options.positions; ++row) {
        const double top = gridTop + row * cellHeight;
        const QRectF band(g.M, top, g.lineupRight - g.M, cellWidth * 3 / 8);
        painter.fillRect(band, QColor(210, 210, 210));
        painter.setPen(thin);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(band);
        for (int column = 0; column < across; ++column) {
            const QRectF cell(g.lineupRight + column * cellWidth, top, cellWidth, cellHeight);
            paintFieldPicture(painter, cell, DiagramVariant::Print);
            // The pen is set again after each picture, so the cell border is drawn thin whatever
            // pen the picture left.
            painter.setPen(thin);
            painter.drawRect(cell);
        }
    }
    painter.setFont(g.small);
    for (int column = 0; column < across; ++column) {
        const double left = g.lineupRight + column * cellWidth;
        painter.drawRect(QRectF(left, heading, cellWidth, g.D));
        painter.drawRect(QRectF(left, gridBottom, cellWidth, totalsHeight));
        const char* const labels[4] = {"Runs:", "Hits:", "Errors:", "LOB:"};
        for (int k = 0; k < 4; ++k)
            drawTextAt(painter, QString::fromLatin1(labels[k]), left + 2, gridBottom + g.C / 4 + k * g.C);
    }
    painter.setFont(g.main);
    painter.drawRect(QRectF(g.M, gridTop, g.lineupRight - g.M, gridBottom - gridTop));
    painter.drawRect(QRectF(g.M, heading, g.lineupRight - g.M, gridBottom + totalsHeight - heading));
    for (const double x : {numberRight, posLeft, subLeft})
        painter.drawLine(QPointF(x, heading), QPointF(x, gridBottom));
}

} // namespace tallyvane
