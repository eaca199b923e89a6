/*
 * Paints a game's scorecard printout from the pages that paginateScorecard lays out. The
 * constructor recomputes the score and every half inning's totals on its own copy of the game, so
 * the const painting methods read settled figures. geometryFor turns a page size into fonts,
 * margins, the lineup column's width and each side's heading positions, and passes the part
 * pagination needs as ScorecardPrintMetrics. pagesFor caches that layout per size, so pageCount
 * and paintPage read the same pages. paintPage draws the frame, then either one half's lineup and
 * at-bat cells or the notes.
 */
#include "print/ScorecardPrintJob.h"

#include "model/Innings.h"
#include "model/TextCodec.h"
#include "model/Vocabulary.h"
#include "reports/PrintedLists.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace tallyvane {

namespace {

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// Takes the whole fixed-size array, so fieldUtf8 sees all N bytes of the stored field.
template <std::size_t N>
QString field(const char (&bytes)[N])
{
    return text(fieldUtf8(bytes));
}

QString uniformOf(const PLAYER& player)
{
    return text(uniformText(player.uniform));
}

} // namespace

// For example, startHour 7 with startMinute 5 gives "7:05", and startMinute 10 gives "7:10".
QString gameDateLine(const GAME_HEADER& header)
{
    const int minute = header.startMinute;
    return QStringLiteral("%1/%2/%3 %4:%5 at %6")
        .arg(header.month)
        .arg(header.day)
        .arg(header.year)
        .arg(header.startHour)
        .arg(minute <= 9 ? QStringLiteral("0%1").arg(minute) : QString::number(minute))
        .arg(field(header.field));
}

// Layout values for one page size. The two-element arrays are indexed 0 for a visitors' page and 1
// for a home page.
struct ScorecardPrintJob::Geometry
{
    QFont main, small, bold;
    double width = 0, height = 0;
    double L = 0; // line
    double M = 0; // margin
    double lineupRight = 0;
    double numberWidth = 0;         // "No. "
    double posWidth = 0;            // "Pos"
    double headingLine[2] = {0, 0}; // the lineup's heading line on a visitors' [0] and a home [1] page
    double logoTop[2] = {0, 0};
    ScorecardPrintMetrics metrics;
};

ScorecardPrintJob::ScorecardPrintJob(ScorecardPrintInput input, PageFrameStyle style)
    : m_in(std::move(input)), m_style(std::move(style))
{
    // Recomputed once on the copy held in m_in, so pagination and painting both read these totals.
    RecomputeScore(m_in.game);
    for (INNING& inning : m_in.game.innings) {
        HalfTotals(inning.top);
        HalfTotals(inning.bottom);
    }
}

ScorecardPrintJob::Geometry ScorecardPrintJob::geometryFor(const QSizeF& page) const
{
    Geometry g;
    g.width = page.width();
    g.height = page.height();
    g.main = pageFont(m_style, g.width, 60);
    g.small = pageFont(m_style, g.width, 90);
    g.bold = pageFont(m_style, g.width, 60, false, QFont::Bold);
    g.L = lineHeightOf(g.main);
    g.M = 3 * letterWidthOf(g.main);
    // The lineup column ends, after the margin, at the width of 38 digits in the main font.
    g.lineupRight = g.M + textWidth(g.main, QStringLiteral("12345678901234567890123456789012345678"));
    g.numberWidth = textWidth(g.main, QStringLiteral("No. "));
    g.posWidth = textWidth(g.main, QStringLiteral("Pos"));
    const QRectF rect(QPointF(0, 0), page);
    const double top = pageHeaderBottom(rect, m_style);
    for (int side = 0; side < 2; ++side) {
        double line = top + g.L; // the attendance line
        const QSizeF logo = logoSize(side == 0 ? m_in.visitorsLogo : m_in.homeLogo, g.width);
        // The logos' tops two lines above, but never over the header's page number and date.
        g.logoTop[side] = std::max(line - 2 * g.L, top);
        if (!logo.isEmpty())
            line = std::max(line, g.logoTop[side] + logo.height());
        line += g.L; // the team line
        g.headingLine[side] = line;
        g.metrics.rowsTop[side] = line + g.L;
    }
    const double logos =
        std::max(logoSize(m_in.visitorsLogo, g.width).height(), logoSize(m_in.homeLogo, g.width).height());
    // Notes start below the taller of the two logos, or one line below the header when neither
    // team has a picture.
    g.metrics.notesTop = top + (logos > 0 ? logos : g.L);
    g.metrics.pageHeight = g.height;
    g.metrics.lineHeight = g.L;
    // Cells fill the width from the lineup column's right edge to the right margin.
    g.metrics.cellsWidth = g.width - g.M - g.lineupRight;
    g.metrics.noteLineHeight = lineHeightOf(g.bold);
    g.metrics.letterWidth = letterWidthOf(g.main);
    return g;
}

ScorecardPrintMetrics ScorecardPrintJob::metricsFor(const QSizeF& page) const
{
    return geometryFor(page).metrics;
}

const std::vector<ScorecardPrintPage>& ScorecardPrintJob::pagesFor(const QSizeF& page) const
{
    // The layout is redone when nothing is cached or the size differs. The members are mutable
    // because pageCount and paintPage are const.
    if (m_pages.empty() || m_laidOutFor != page) {
        m_pages = paginateScorecard(m_in.game, m_in.options, metricsFor(page));
        m_laidOutFor = page;
    }
    return m_pages;
}

int ScorecardPrintJob::pageCount(const QSizeF& page) const
{
    // At least one page, so an empty layout still prints a frame. paintPage draws only the frame
    // for an index past the pages.
    return std::max(1, static_cast<int>(pagesFor(page).size()));
}

double ScorecardPrintJob::paintFrame(QPainter& painter, const QRectF& page, int index, bool notes) const
{
    // Transparent mode keeps text from filling a background box behind it.
    painter.setBackgroundMode(Qt::TransparentMode);
    const double line = paintPageHeader(painter, page, index + 1, text(gamePrintTitle(m_in.game)), m_in.date, m_style);
    // Notes pages carry their own second footer line; scorecard pages show the game's date, start
    // time and field.
    paintPageFooter(painter, page, notes ? QStringLiteral("Notes Entered During Game") : gameDateLine(m_in.game.header),
                    m_style);
    return line;
}

void ScorecardPrintJob::paintPage(QPainter& painter, const QRectF& page, int index) const
{
    const std::vector<ScorecardPrintPage>& pages = pagesFor(page.size());
    // Everything below is drawn from (0, 0), the origin geometryFor and the cached layout measure
    // from.
    painter.translate(page.topLeft());
    const QRectF local(QPointF(0, 0), page.size());
    if (index < 0 || index >= static_cast<int>(pages.size())) {
        paintFrame(painter, local, index, false);
        return;
    }
    const ScorecardPrintPage& printed = pages[static_cast<std::size_t>(index)];
    const double line = paintFrame(painter, local, index, printed.notes);
    if (printed.notes)
        paintNotesPage(painter, local, printed);
    else
        paintScorecardPage(painter, local, printed, line);
}

void ScorecardPrintJob::paintScorecardPage(QPainter& painter, const QRectF& page, const ScorecardPrintPage& printed,
                                           double line) const
{
    // Recomputed from the same size as the layout's metrics, so the row tops from pagination line
    // up with these columns.
    const Geometry g = geometryFor(page.size());
    const Game& game = m_in.game;
    const bool top = printed.topHalf;
    const int side = top ? 0 : 1;
    const Team& team = top ? game.visitors : game.home;
    const std::vector<PLAYER>& lineup = printedLineup(game, top);
    // The pen is at least one device unit wide, or the width / 2000 when that is larger; a page
    // 4800 wide gets 2.4.
    const QPen thin(Qt::black, std::max(1.0, g.width / 2000));
    painter.setPen(thin);
    painter.setFont(g.main);

    drawTextCentred(painter,
                    QStringLiteral("Attendance: %1   Game Duration: %2 hrs %3 min")
                        .arg(game.header.attendance)
                        .arg(game.header.durationHours)
                        .arg(game.header.durationMinutes),
                    g.width / 2, line);
    line += g.L;
    const QImage& logo = top ? m_in.visitorsLogo : m_in.homeLogo;
    // The page's own team logo goes in both corners.
    paintCornerLogos(painter, page, g.M, g.logoTop[side], logo, logo);
    drawTextAt(
        painter,
        QStringLiteral("%1 : %2").arg(field(team.name), top ? QStringLiteral("Visitor") : QStringLiteral("Home")), g.M,
        g.headingLine[side] - g.L);

    // The lineup's heading line.
    const double heading = g.headingLine[side];
    // The Pos column takes the second Pos-width from the lineup's right edge, and the S column
    // takes the last one.
    const double posLeft = g.lineupRight - 2 * g.posWidth;
    const double subLeft = g.lineupRight - g.posWidth;
    drawTextAt(painter, QStringLiteral("No."), g.M, heading);
    drawTextAt(painter, QStringLiteral(" Player's Name"), g.M + g.numberWidth, heading);
    drawTextCentred(painter, QStringLiteral("Pos"), (posLeft + subLeft) / 2, heading);
    drawTextAt(painter, QStringLiteral("  S "), subLeft, heading);

    // Cell size follows the scale pagination chose for this page.
    const double cellWidth = kPrintCellPixelsWide * printed.scale;
    const double cellHeight = kPrintCellPixelsHigh * printed.scale;
    AtBatDiagramStyle diagram;
    diagram.variant = DiagramVariant::Print;
    diagram.hitLineColor = m_in.hitLineColor;
    diagram.fontFamily = m_style.family;
    // The field is left out because each cell's field picture is painted before its diagram.
    diagram.drawField = false;

    for (const PrintedRow& row : printed.rows) {
        // A row holds more than one player when a slot was shared. Each player gets an L-high
        // line, and only the first is shaded.
        const bool shared = row.players.size() > 1;
        for (std::size_t k = 0; k < row.players.size(); ++k) {
            const PLAYER& player = lineup[static_cast<std::size_t>(row.players[k])];
            const QRectF lineRect(g.M, row.top + k * g.L, g.lineupRight - g.M, g.L);
            if (k == 0)
                painter.fillRect(lineRect, QColor(210, 210, 210));
            painter.setPen(thin);
            painter.drawRect(lineRect);
            painter.setFont(g.main);
            drawTextAt(painter, uniformOf(player), g.M + g.numberWidth * 0.1, lineRect.top());
            drawTextAt(painter, field(player.name), g.M + g.numberWidth + textWidth(g.main, QStringLiteral(" ")),
                       lineRect.top());
            drawTextCentred(painter, text(PositionAbbrev(player.position)), (posLeft + subLeft) / 2, lineRect.top());
            // Only shared rows show the entry inning, printed when above 0, and the corner
            // triangle. The triangle's legs are 45% of the smaller of the Pos width and L.
            if (shared) {
                painter.setFont(g.small);
                if (player.enteredInning > 0)
                    drawTextAt(painter, QString::number(player.enteredInning), subLeft + g.posWidth * 0.1,
                               lineRect.top() + (g.L - lineHeightOf(g.small)) / 2);
                // The half he came in: a triangle in the upper right corner for a top half, lower left for a bottom.
                const double t = std::min(g.posWidth, g.L) * 0.45;
                QPainterPath triangle;
                if (player.enteredTop) {
                    const QPointF corner(g.lineupRight, lineRect.top());
                    triangle.moveTo(corner);
                    triangle.lineTo(corner - QPointF(t, 0));
                    triangle.lineTo(corner + QPointF(0, t));
                } else {
                    const QPointF corner(subLeft, lineRect.bottom());
                    triangle.moveTo(corner);
                    triangle.lineTo(corner + QPointF(t, 0));
                    triangle.lineTo(corner - QPointF(0, t));
                }
                painter.fillPath(triangle, QColor(64, 64, 64));
                painter.setFont(g.main);
            }
        }
        for (const PrintedCell& cell : row.cells) {
            const QRectF box(g.lineupRight + cell.column * cellWidth, row.top, cellWidth, cellHeight);
            // A negative slot means no at-bat. Its field is painted only with printEmptyFields,
            // but its outline is always drawn.
            if (cell.slot >= 0 || m_in.options.printEmptyFields)
                paintFieldPicture(painter, box, DiagramVariant::Print);
            painter.setPen(thin);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box);
            if (cell.slot < 0)
                continue;
            const AT_BAT& atBat = game.half(cell.inning, top).atBats[static_cast<std::size_t>(cell.slot)];
            paintAtBatDiagram(painter, box, atBat, diagram);
            // A red slash 5 * scale thick runs through the cell's bottom-right corner, from 15 *
            // scale left and below it to 15 * scale right and above it.
            if (cell.closesHalf) {
                const double e = printed.scale;
                painter.save();
                painter.setPen(QPen(Qt::red, 5 * e, Qt::SolidLine, Qt::FlatCap));
                painter.drawLine(box.bottomRight() + QPointF(-15 * e, 15 * e),
                                 box.bottomRight() + QPointF(15 * e, -15 * e));
                painter.restore();
            }
        }
    }

    // The lineup column's frame and its column lines.
    painter.setPen(thin);
    painter.setBrush(Qt::NoBrush);
    // The frame runs from the heading to the last row and is drawn after the rows so the outline
    // lies over the shading.
    painter.drawRect(QRectF(g.M, heading, g.lineupRight - g.M, printed.rowsBottom - heading));
    for (const double x : {g.M + g.numberWidth, posLeft, subLeft})
        painter.drawLine(QPointF(x, heading), QPointF(x, printed.rowsBottom));

    // Inning labels over their columns and the half's totals under them.
    const double boxHeight = 4.5 * g.L;
    painter.setFont(g.small);
    for (const PrintedInning& inning : printed.innings) {
        const double left = g.lineupRight + inning.firstColumn * cellWidth;
        const double width = inning.columnCount * cellWidth;
        painter.drawRect(QRectF(left, heading, width, g.L));
        // Innings are stored from 0 and labelled from 1.
        drawTextCentred(painter, QStringLiteral("Inning %1").arg(inning.inning + 1), left + width / 2,
                        heading + 0.15 * g.L);
        painter.drawRect(QRectF(left, printed.rowsBottom, width, boxHeight));
        const HALF_INNING& half = game.half(inning.inning, top);
        const QString totals[4] = {QStringLiteral("Runs: %1").arg(half.runs), QStringLiteral("Hits: %1").arg(half.hits),
                                   QStringLiteral("Errors: %1").arg(half.errors),
                                   QStringLiteral("LOB: %1").arg(half.leftOnBase)};
        for (int k = 0; k < 4; ++k)
            drawTextAt(painter, totals[k], left + 2, printed.rowsBottom + g.L / 4 + k * g.L);
    }

    // The final score under the lineup column.
    painter.drawRect(QRectF(g.M, printed.rowsBottom, g.lineupRight - g.M, boxHeight));
    const QString finalScore = QStringLiteral("Final Score:");
    drawTextAt(painter, finalScore, g.M + 2, printed.rowsBottom + 2);
    // Scores start after the width of "Final Score:" in the small font, with home above visitors.
    const double scoreLeft = g.M + textWidth(g.small, finalScore);
    painter.setFont(g.main);
    drawTextAt(painter, QStringLiteral("%1 : %2").arg(field(game.home.name)).arg(game.homeRuns), scoreLeft,
               printed.rowsBottom + g.L / 2);
    drawTextAt(painter, QStringLiteral("%1 : %2").arg(field(game.visitors.name)).arg(game.visitorRuns), scoreLeft,
               printed.rowsBottom + 1.5 * g.L);

    // The pitchers and umpires appear only on a page marked sideComplete, one line below the
    // totals box.
    if (printed.sideComplete) {
        const double below = printed.rowsBottom + boxHeight + g.L;
        drawTextAt(
            painter,
            QStringLiteral("Winning Pitcher: %1, Saving Pitcher: %2, Losing Pitcher: %3")
                .arg(field(game.winningPitcher.name), field(game.savingPitcher.name), field(game.losingPitcher.name)),
            g.M, below);
        drawTextAt(painter,
                   QStringLiteral("Umpires: %1, %2, %3, %4")
                       .arg(field(game.header.umpire1), field(game.header.umpire2), field(game.header.umpire3),
                            field(game.header.umpire4)),
                   g.M, below + g.L);
    }
}

// Puts both teams' logos at the header's bottom, then gives each note on the page a bold heading
// at note.top. Below the heading comes a box of note.lines lines, each noteLineHeight high. The
// inning and the at-bat are shown from 1.
void ScorecardPrintJob::paintNotesPage(QPainter& painter, const QRectF& page, const ScorecardPrintPage& printed) const
{
    const Geometry g = geometryFor(page.size());
    paintCornerLogos(painter, page, g.M, pageHeaderBottom(page, m_style), m_in.visitorsLogo, m_in.homeLogo);

    painter.setPen(Qt::black);
    for (const PrintedNote& note : printed.notesOnPage) {
        const NOTE& stored = m_in.game.notes[static_cast<std::size_t>(note.index)];
        painter.setFont(g.bold);
        drawTextAt(painter,
                   QStringLiteral("%1 of the %2%3, %4%5 At Bat")
                       .arg(stored.topHalf ? QStringLiteral("Top") : QStringLiteral("Bottom"))
                       .arg(stored.inning + 1)
                       .arg(text(OrdinalSuffix(stored.inning + 1)))
                       .arg(stored.atBat + 1)
                       .arg(text(OrdinalSuffix(stored.atBat + 1))),
                   g.M, note.top);
        painter.setFont(g.main);
        const double boxTop = note.top + g.L;
        const QRectF box(g.M, boxTop, g.width - 2 * g.M, note.lines * g.metrics.noteLineHeight);
        painter.save();
        painter.setClipRect(box); // a line longer than the box is cut at its edge
        const std::vector<std::string> lines = noteLines(stored);
        // Stops at whichever is fewer, the lines pagination gave this note or the lines noteLines
        // returns.
        for (int k = 0; k < note.lines && k < static_cast<int>(lines.size()); ++k)
            drawTextAt(painter, text(lines[static_cast<std::size_t>(k)]), box.left(),
                       boxTop + k * g.metrics.noteLineHeight);
        painter.restore();
    }
}

} // namespace tallyvane
