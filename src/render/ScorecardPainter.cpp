/*
 * Paints the scorecard's parts: the lineup pane, the grid of at-bat cells, the inning totals band
 * with its labels and the pitchers' table. paintWholeScorecard puts them together into one card.
 * The at-bat grid takes cell positions from a ScorecardLayout and diagrams from the stored at-bats
 * or the working one, drawing only inside the exposed area. The lineup pane finds who holds each
 * batting spot through the lineup helpers. Each painting function saves the painter on entry and
 * restores it on exit, so callers may translate and clip before each call.
 */
#include "render/ScorecardPainter.h"

#include "render/DiagramText.h"
#include "files/Settings.h"
#include "model/Game.h"
#include "model/Lineup.h"
#include "model/TextCodec.h"
#include "model/Vocabulary.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <memory>

namespace tallyvane {

namespace {

const QColor kCream(255, 251, 240);
const QColor kGridLine(150, 150, 150);
const QColor kIdleCell(224, 224, 224);
const QColor kDiamondLine(190, 190, 190);
const QColor kMarkGrey(64, 64, 64);

constexpr double kHalfRow = kScorecardCellHeight / 2.0;

// Red is in the low byte, then green, then blue; the top byte is ignored. For example, 0x00FF0000
// gives (0, 0, 255).
QColor colorOf(uint32_t value)
{
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

DiagramText lineupText(const ScorecardStyle& style)
{
    return DiagramText(style.fontFamily, 14, QFont::DemiBold);
}

QString uniformOf(const PLAYER& player)
{
    // A negative uniform number shows as "00".
    return player.uniform < 0 ? QStringLiteral("00") : QString::number(player.uniform);
}

// ---- lineup ----

// The player now holding a spot and the one he replaced, as the pane shows them for the current half.
struct SpotHolders
{
    const PLAYER* holder = nullptr;
    const PLAYER* replaced = nullptr;
};

// In the bottom half, the replaced player is the last one replaced at the spot. In the top half,
// he is the first earlier holder, shown only when the spot has had more than one.
SpotHolders holdersOf(const Game& game, int spot)
{
    SpotHolders result;
    result.holder = CurrentHolderOfSpot(game, spot);
    if (!game.topHalf) {
        result.replaced = LastReplacedAtSpot(game, spot);
        return result;
    }
    const EarlierHolders earlier = EarlierHoldersOfSpot(game, spot);
    if (earlier.moreThanOneHolder)
        result.replaced = earlier.first;
    // Someone who came in while his side was fielding is not shown batting before his turn.
    const PLAYER* holder = result.holder;
    // enteredInning is compared with currentInning + 1, so it counts from 1. A holder who entered
    // in the bottom of the current inning gives way to the earlier holders: the first becomes the
    // holder and the second the replaced player.
    if (holder && !holder->enteredTop && holder->enteredInning == game.currentInning + 1) {
        result.holder = earlier.first;
        result.replaced = earlier.first ? earlier.second : nullptr;
    }
    return result;
}

void drawArrow(QPainter& painter, QPointF at)
{
    // A right-pointing arrow 14 x 13.
    QPolygonF arrow;
    // A shaft 7 wide from y = 4 to 9, then a head from x = 7 to 14 with its tip at mid-height,
    // 6.5.
    arrow << at + QPointF(0, 4) << at + QPointF(7, 4) << at + QPointF(7, 0) << at + QPointF(14, 6.5)
          << at + QPointF(7, 13) << at + QPointF(7, 9) << at + QPointF(0, 9);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(200, 0, 0));
    painter.drawPolygon(arrow);
}

void drawSubstitutionMark(QPainter& painter, const DiagramText& text, const PLAYER& player, double top,
                          double lineHeight, const LineupColumns& columns, const ScorecardStyle& style)
{
    const double left = columns.substitution;
    const double width = columns.right - left;
    painter.setPen(style.text);
    // The text top is 3 pixels below the line's top, or less when a short line leaves too little
    // room.
    text.drawCentred(painter, left + width / 2, top + std::min(3.0, (lineHeight - text.height()) / 2),
                     QString::number(player.enteredInning));
    // The triangle's legs are a third of the line high and a third of the column wide. An entry in
    // the bottom half puts it in the bottom-left corner, an entry in the top half in the top-right
    // corner.
    const double sixth = lineHeight / 3.0;
    QPolygonF mark;
    if (!player.enteredTop) {
        const double bottom = top + lineHeight;
        mark << QPointF(left, bottom - sixth) << QPointF(left + width / 3, bottom) << QPointF(left, bottom);
    } else {
        const double right = columns.right;
        mark << QPointF(right, top + sixth) << QPointF(right - width / 3, top) << QPointF(right, top);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMarkGrey);
    painter.drawPolygon(mark);
}

void drawPlayerLine(QPainter& painter, const DiagramText& text, const PLAYER& player, double top, double lineHeight,
                    bool current, const LineupColumns& columns, const ScorecardStyle& style,
                    const QString& positions = {})
{
    // The highlight is inset one pixel so the row's drawn border stays visible.
    if (current)
        painter.fillRect(QRectF(1, top + 1, columns.right - 2, lineHeight - 1), style.highlight);
    painter.setPen(style.text);
    const double textTop = top + std::min(3.0, (lineHeight - text.height()) / 2);
    text.drawCentred(painter, (columns.number + columns.name) / 2, textTop, uniformOf(player));
    double nameLeft = columns.name + 3;
    // The arrow is 14 wide; with its 3-pixel gap it pushes the name 17 pixels right.
    if (current) {
        drawArrow(painter, QPointF(columns.name + 3, top + 5));
        nameLeft += 17;
    }
    painter.setPen(style.text);
    // A long name stops at the Pos column.
    painter.save();
    // IntersectClip keeps any clip the caller set. The width never goes negative, even when the
    // arrow pushes the name past the Pos column.
    painter.setClipRect(QRectF(nameLeft, top, std::max(0.0, columns.position - nameLeft - 1), lineHeight),
                        Qt::IntersectClip);
    text.draw(painter, QPointF(nameLeft, textTop), QString::fromLatin1(textOf(player.name)));
    painter.restore();
    // "PH/3B" may be wider than the column: it shrinks to fit.
    const QString position = positions.isEmpty() ? QString::fromStdString(PositionAbbrev(player.position)) : positions;
    const double room = columns.substitution - columns.position - 2;
    const double wide = text.width(position);
    // The face is rebuilt at height text.height() * room / wide. For example, 60 pixels of text in
    // 40 of room gives a face two thirds as high.
    if (wide > room)
        DiagramText(style.fontFamily, text.height() * room / wide, QFont::DemiBold)
            .drawCentred(painter, (columns.position + columns.substitution) / 2, textTop, position);
    else
        text.drawCentred(painter, (columns.position + columns.substitution) / 2, textTop, position);
    // Every line gets the entry inning and its half-inning triangle, including the line of a
    // replaced player.
    drawSubstitutionMark(painter, text, player, top, lineHeight, columns, style);
}

// ---- cells ----

QPointF diamondPoint(const QRectF& cell, double x, double y)
{
    // The diagram's origin: one pixel right of and two above the cell's corner.
    return QPointF(cell.left() + 1 + x * cell.width() / kDiamondWidth,
                   cell.top() - 2 + y * cell.height() / kDiamondHeight);
}

// The blank cell picture: a framed diamond with the count grid at the top right.
void drawCellPicture(QPainter& painter, const QRectF& cell, const QColor& fill)
{
    painter.fillRect(cell, fill);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kDiamondLine, 1));
    QPolygonF diamond;
    // Corner points in diagram coordinates, home plate at (83, 117), mapped into the cell by
    // diamondPoint.
    diamond << diamondPoint(cell, 83, 117) << diamondPoint(cell, 106, 94) << diamondPoint(cell, 83, 71)
            << diamondPoint(cell, 60, 94);
    painter.drawPolygon(diamond);
    // Count grid off the diagram's origin: strikes in the left column, balls in the right, 4 pixels a box.
    painter.setPen(QPen(kGridLine, 0.6));
    const double x = cell.left() + 1;
    const double y = cell.top() - 2;
    for (int column = 0; column < 3; ++column)
        painter.drawLine(QPointF(x + 40 + 4 * column, y + 2), QPointF(x + 40 + 4 * column, y + 14));
    for (int row = 0; row < 4; ++row)
        painter.drawLine(QPointF(x + 40, y + 2 + 4 * row), QPointF(x + 48, y + 2 + 4 * row));
    // The frame: right and bottom edges, so tiled cells share one line.
    painter.setPen(QPen(kGridLine, 1));
    // The half-pixel offset puts each 1-pixel line on the last column and row inside the cell, so
    // neighbouring cells never double it.
    painter.drawLine(QPointF(cell.right() - 0.5, cell.top()), QPointF(cell.right() - 0.5, cell.bottom()));
    painter.drawLine(QPointF(cell.left(), cell.bottom() - 0.5), QPointF(cell.right(), cell.bottom() - 0.5));
}

const AT_BAT* atBatOf(const CellPlace& cell, const AtBatsView& view)
{
    // The current cell shows the working at-bat whenever one is given, in place of the stored
    // slot.
    if (cell.current && view.working)
        return view.working;
    if (!cell.stored)
        return nullptr;
    const HALF_INNING& half = view.game->half(cell.inning, view.topHalf);
    // A new cell with no working at-bat, or a slot outside the list, draws no diagram.
    if (cell.slot < 0 || static_cast<std::size_t>(cell.slot) >= half.atBats.size())
        return nullptr;
    return &half.atBats[static_cast<std::size_t>(cell.slot)];
}

} // namespace

ScorecardStyle scorecardStyle(const Settings& settings)
{
    ScorecardStyle style;
    // Each colour comes from its setting, unpacked by colorOf.
    style.firstPlayerBackground = colorOf(settings.lineupFirstPlayerBkgdColor);
    style.secondPlayerBackground = colorOf(settings.lineupSecondPlayerBkgdColor);
    style.highlight = colorOf(settings.lineupHighlightColor);
    style.text = colorOf(settings.lineupTextColor);
    style.diagram.variant = DiagramVariant::Cell;
    style.diagram.hitLineColor = colorOf(settings.hitToLineColor);
    style.diagram.fontFamily = style.fontFamily;
    style.diagram.drawField = false; // the cell picture is drawn here, also under empty cells
    return style;
}

LineupColumns lineupColumns(double width, const ScorecardStyle& style)
{
    const DiagramText text = lineupText(style);
    LineupColumns columns;
    columns.right = width;
    // Column edges are measured from the padded captions in the lineup face. Name starts after "
    // No. ", while S and Pos are measured back from the right edge, so only the name column grows
    // with the pane's width.
    columns.name = text.width(QStringLiteral(" No. "));
    columns.substitution = width - text.width(QStringLiteral("  S  "));
    columns.position = columns.substitution - text.width(QStringLiteral(" Pos "));
    return columns;
}

void paintLineup(QPainter& painter, const QSizeF& area, const LineupView& view, const ScorecardStyle& style)
{
    painter.save();
    painter.setClipRect(QRectF(QPointF(0, 0), area));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const DiagramText text = lineupText(style);
    const LineupColumns columns = lineupColumns(area.width(), style);
    // The heading band scrolls with the rows, so everything is drawn at a negative verticalOffset.
    const double headerTop = -view.verticalOffset;

    painter.fillRect(QRectF(0, headerTop, area.width(), kScorecardHeaderHeight), kCream);
    painter.setPen(style.text);
    const double headerTextTop = headerTop + (kScorecardHeaderHeight - text.height()) / 2;
    for (const auto& [left, caption] : {std::pair{columns.number, " No. "}, std::pair{columns.name, " Name"},
                                        std::pair{columns.position, " Pos "}, std::pair{columns.substitution, "  S  "}})
        text.draw(painter, QPointF(left, headerTextTop), QString::fromLatin1(caption));

    const double firstTop = headerTop + kScorecardHeaderHeight;
    // With rows unset (negative), the pane fills its height with as many rows as fit, the last one
    // possibly cut.
    const int rows =
        view.rows >= 0 ? view.rows : static_cast<int>(std::ceil((area.height() - firstTop) / kScorecardCellHeight));
    painter.setPen(QPen(Qt::black, 1));
    for (int row = 0; row < rows; ++row) {
        const double top = firstTop + row * kScorecardCellHeight;
        // Rows entirely above the pane are skipped.
        if (top + kScorecardCellHeight < 0)
            continue;
        painter.setBrush(style.firstPlayerBackground);
        // Each row is two half-rows: the first player's background on top, the second's below.
        painter.drawRect(QRectF(0.5, top + 0.5, columns.right - 1, kHalfRow));
        painter.setBrush(style.secondPlayerBackground);
        painter.drawRect(QRectF(0.5, top + kHalfRow + 0.5, columns.right - 1, kHalfRow - 1));
    }

    if (view.game) {
        const Game& game = *view.game;
        // The lineup shown is the team batting in the game's current half.
        const int lineup = game.battingTeam(game.topHalf != 0).battersInLineup;
        // Spots stop at both the lineup size and the number of rows drawn.
        for (int spot = 1; spot <= lineup && spot - 1 < rows; ++spot) {
            const double top = firstTop + (spot - 1) * kScorecardCellHeight;
            if (top + kScorecardCellHeight < 0)
                continue;
            const bool current = view.markCurrentBatter && spot == game.currentBattingSpot;
            const std::vector<const PLAYER*> all = HoldersOfSpot(game, spot);
            if (all.size() > 2) {
                // Three or more entries at the spot (a pinch hitter, then a defensive substitute): each player
                // keeps a line, the row split evenly, the one holding it now last. A player listed again when he
                // took a position (the pinch hitter who stays in the game) keeps his one line: "PH/3B".
                struct Line
                {
                    const PLAYER* player;
                    QString positions;
                };
                std::vector<Line> lines;
                for (const PLAYER* p : all) {
                    const QString position = QString::fromStdString(PositionAbbrev(p->position));
                    // Consecutive entries with the same name merge into one line. The new position
                    // is appended unless the list already ends with it, and the later entry's
                    // player is kept.
                    if (!lines.empty() && textOf(lines.back().player->name) == textOf(p->name)) {
                        if (!lines.back().positions.endsWith(position))
                            lines.back().positions += QLatin1Char('/') + position;
                        lines.back().player = p;
                    } else {
                        lines.push_back({p, position});
                    }
                }
                // At least two lines, so the row splits like the ordinary case. For example, three
                // lines give 16 pixels each and a 14-pixel face.
                const std::size_t count = std::max<std::size_t>(lines.size(), 2);
                const double line = static_cast<double>(kScorecardCellHeight) / static_cast<double>(count);
                const DiagramText small(style.fontFamily, std::min(14.0, line - 2), QFont::DemiBold);
                painter.setPen(QPen(Qt::black, 1));
                // The first line gets the first player's background; all later lines get the
                // second's.
                for (std::size_t i = 0; i < count; ++i) {
                    painter.setBrush(i == 0 ? style.firstPlayerBackground : style.secondPlayerBackground);
                    painter.drawRect(QRectF(0.5, top + i * line + 0.5, columns.right - 1, line - 1));
                }
                // Only the last line, the current holder, can get the arrow and highlight.
                for (std::size_t i = 0; i < lines.size(); ++i)
                    drawPlayerLine(painter, small, *lines[i].player, top + i * line, line,
                                   current && i + 1 == lines.size(), columns, style, lines[i].positions);
                continue;
            }
            // With fewer than three entries: the replaced player in the top half-row and the
            // holder below him, or the holder alone in the top half-row.
            const SpotHolders holders = holdersOf(game, spot);
            if (holders.replaced) {
                drawPlayerLine(painter, text, *holders.replaced, top, kHalfRow, false, columns, style);
                if (holders.holder)
                    drawPlayerLine(painter, text, *holders.holder, top + kHalfRow, kHalfRow, current, columns, style);
            } else if (holders.holder) {
                drawPlayerLine(painter, text, *holders.holder, top, kHalfRow, current, columns, style);
            }
        }
    }

    painter.setPen(QPen(Qt::black, 1));
    const double bottom = firstTop + rows * kScorecardCellHeight;
    // Separators are rounded to whole pixels plus 0.5 so the 1-pixel lines fill one column each.
    // They run from the heading band to the bottom of the last row.
    for (double x : {columns.name, columns.position, columns.substitution})
        painter.drawLine(QPointF(std::round(x) + 0.5, headerTop), QPointF(std::round(x) + 0.5, bottom));
    painter.restore();
}

QRectF cellRect(const CellPlace& cell, int firstColumn, int verticalOffset)
{
    return QRectF(cellLeft(cell.column, firstColumn), cellTop(cell.row, verticalOffset), kScorecardCellWidth,
                  kScorecardCellHeight);
}

void paintAtBats(QPainter& painter, const QSizeF& area, const ScorecardLayout& layout, const AtBatsView& view,
                 const ScorecardStyle& style)
{
    painter.save();
    const QRectF client(QPointF(0, 0), area);
    painter.setClipRect(client, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Only what the paint event exposed needs drawing; a repaint after a pitch touches one cell.
    const QRectF exposed = painter.hasClipping() ? painter.clipBoundingRect().intersected(client) : client;
    const double headerTop = -view.verticalOffset;

    painter.fillRect(QRectF(0, headerTop, area.width(), kScorecardHeaderHeight), kCream);

    const int rows =
        view.rows >= 0
            ? view.rows
            // The row just below the edge too: its diagrams reach two pixels up.
            : static_cast<int>((area.height() - headerTop - kScorecardHeaderHeight) / kScorecardCellHeight) + 1;
    // With columns unset, enough pane columns are drawn to cover the width, the last possibly cut.
    const int columns =
        view.columns >= 0 ? view.columns : static_cast<int>(std::ceil(area.width() / kScorecardCellWidth));
    // Without a game every cell is drawn in the idle grey.
    const QColor blank = view.game ? QColor(Qt::white) : kIdleCell;
    // A huge row count stops rowAt from rejecting rows past the end. The first row is therefore
    // the one under the exposed top, or 0 when that top is in the heading band.
    const int firstRow = std::max(0, rowAt(std::max(0.0, exposed.top()), view.verticalOffset, 1 << 20));
    // Blank cells are drawn at pane positions, not layout columns, so the grid covers the pane
    // whatever the scroll.
    const int firstVisibleColumn = std::max(0, static_cast<int>(exposed.left() / kScorecardCellWidth));
    const int lastVisibleColumn = std::min(columns - 1, static_cast<int>(exposed.right() / kScorecardCellWidth));
    for (int row = firstRow; row < rows; ++row) {
        const int top = cellTop(row, view.verticalOffset);
        // Rows are in order, so the first one starting below the exposed area ends the loop.
        if (top > exposed.bottom())
            break;
        for (int column = firstVisibleColumn; column <= lastVisibleColumn; ++column)
            drawCellPicture(
                painter, QRectF(column * kScorecardCellWidth, top, kScorecardCellWidth, kScorecardCellHeight), blank);
    }
    if (!view.game) {
        painter.restore();
        return;
    }

    for (const CellPlace& cell : layout.cells) {
        const QRectF box = cellRect(cell, view.firstColumn, view.verticalOffset);
        // The diagram's origin sits two pixels above the cell, and its marks may reach that far out.
        if (!box.adjusted(-2, -4, 2, 2).intersects(exposed) || cell.row >= rows)
            continue;
        const bool highlighted = cell.current && view.markCurrent;
        // A highlighted cell is redrawn in the highlight colour over its blank picture, before its
        // diagram.
        if (highlighted)
            drawCellPicture(painter, box, style.highlight);
        if (const AT_BAT* atBat = atBatOf(cell, view)) {
            paintAtBatDiagram(painter, box, *atBat, style.diagram);
        }
    }

    // A new pitcher's first batter: a thick line over the top of his cell, as scorers draw it.
    painter.setPen(QPen(style.pitchingChange, 3, Qt::SolidLine, Qt::FlatCap));
    // Change cells are matched to layout cells by inning and slot; the line runs 1.5 pixels below
    // the cell's top, inset one pixel at each end.
    for (const CellRef& change : PitchingChangeCells(*view.game, view.topHalf, view.working)) {
        for (const CellPlace& cell : layout.cells) {
            if (cell.inning != change.inning || cell.slot != change.slot || cell.row >= rows)
                continue;
            const QRectF box = cellRect(cell, view.firstColumn, view.verticalOffset);
            painter.drawLine(QPointF(box.left() + 1, box.top() + 1.5), QPointF(box.right() - 1, box.top() + 1.5));
        }
    }

    // Each closing mark is a red diagonal 10 pixels across, centred on the top-left corner of its
    // cell and rising to the right.
    painter.setPen(QPen(Qt::red, 2));
    for (const InningMark& mark : layout.marks) {
        if (mark.row >= rows)
            continue;
        const QPointF corner(cellLeft(mark.column, view.firstColumn), cellTop(mark.row, view.verticalOffset));
        painter.drawLine(corner + QPointF(-5, 5), corner + QPointF(5, -5));
    }

    const DiagramText headingText(style.fontFamily, 12, QFont::DemiBold);
    for (const InningHeading& heading : layout.headings) {
        const double left = cellLeft(heading.firstColumn, view.firstColumn);
        const double width = heading.columnCount * kScorecardCellWidth;
        // Headings wholly outside the exposed area are skipped.
        if (left + width < exposed.left() || left > exposed.right())
            continue;
        painter.setPen(Qt::black);
        headingText.drawCentred(painter, left + width / 2, headerTop + 2,
                                QStringLiteral("Inning %1").arg(heading.inning + 1));
        if (heading.current && view.markCurrent) {
            // The current inning gets a star: red at the top of the band in the top half, blue 10
            // pixels lower in the bottom half.
            painter.setPen(view.game->topHalf ? QColor(Qt::red) : QColor(Qt::blue));
            headingText.draw(painter, QPointF(left + 3, headerTop + (view.game->topHalf ? 0 : 10)),
                             QStringLiteral("*"));
        }
    }
    painter.restore();
}

namespace {

// The order matches the values array in paintInningTotals, row for row.
const char* const kTotalsLabels[] = {"Runs", "Hits", "Errors", "LOB"};

DiagramText totalsText(const ScorecardStyle& style)
{
    return DiagramText(style.fontFamily, 11, QFont::DemiBold);
}

// The band's ground and its top rule; the pen left for the text.
void beginTotalsBand(QPainter& painter, const QSizeF& area, const ScorecardStyle& style)
{
    // The clip and hints are not undone here; both callers save before calling and restore at the
    // end.
    painter.setClipRect(QRectF(QPointF(0, 0), area), Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(QRectF(0, 0, area.width(), area.height()), kCream);
    painter.setPen(QPen(kGridLine, 1));
    painter.drawLine(QPointF(0, 0.5), QPointF(area.width(), 0.5));
    painter.setPen(style.text);
}

} // namespace

void paintInningTotals(QPainter& painter, const QSizeF& area, const ScorecardLayout& layout,
                       const std::vector<HalfTotalCounts>& totals, int firstColumn, const ScorecardStyle& style)
{
    painter.save();
    beginTotalsBand(painter, area, style);
    const DiagramText text = totalsText(style);
    for (const InningHeading& heading : layout.headings) {
        // Innings without an entry in totals are skipped.
        if (heading.inning < 0 || static_cast<std::size_t>(heading.inning) >= totals.size())
            continue;
        const double left = cellLeft(heading.firstColumn, firstColumn);
        const double width = heading.columnCount * kScorecardCellWidth;
        if (left + width < 0 || left > area.width())
            continue;
        const HalfTotalCounts& t = totals[static_cast<std::size_t>(heading.inning)];
        const int values[] = {t.runs, t.hits, t.errors, t.leftOnBase};
        for (int row = 0; row < 4; ++row)
            text.drawCentred(painter, left + width / 2, 3 + row * kTotalsRowHeight, QString::number(values[row]));
        painter.save();
        painter.setPen(QPen(kGridLine, 1));
        // A separator at each inning's right edge, inside its last column.
        painter.drawLine(QPointF(left + width - 0.5, 0), QPointF(left + width - 0.5, area.height()));
        painter.restore();
    }
    painter.restore();
}

void paintTotalsLabels(QPainter& painter, const QSizeF& area, const ScorecardStyle& style)
{
    painter.save();
    beginTotalsBand(painter, area, style);
    const DiagramText text = totalsText(style);
    for (int row = 0; row < 4; ++row)
        text.draw(
            painter,
            QPointF(area.width() - 6 - text.width(QString::fromLatin1(kTotalsLabels[row])), 3 + row * kTotalsRowHeight),
            QString::fromLatin1(kTotalsLabels[row]));
    painter.restore();
}

namespace {

constexpr double kTableLine = 16;
constexpr double kTableWidth = 520;
// Left edges of the table's columns after the name: IP, H, R, ER, BB, SO, PC and the decision.
constexpr double kTableColumns[] = {230, 275, 310, 345, 380, 415, 450, 495};
const char* const kTableHeadings[] = {"IP", "H", "R", "ER", "BB", "SO", "PC", ""};

} // namespace

QSizeF pitchersTableSize(std::size_t pitchers)
{
    // The title line, the heading line and one line per pitcher, plus 4. For example, 3 pitchers
    // give 16 * 5 + 4 = 84.
    return QSizeF(kTableWidth, kTableLine * static_cast<double>(pitchers + 2) + 4);
}

void paintPitchersTable(QPainter& painter, const QRectF& target, const QString& title,
                        const std::vector<PitcherLine>& lines, const ScorecardStyle& style)
{
    painter.save();
    // The clip is set before the translate, in the caller's coordinates; everything after is drawn
    // from the table's own (0, 0).
    painter.setClipRect(target, Qt::IntersectClip);
    painter.translate(target.topLeft());
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QSizeF size = pitchersTableSize(lines.size());
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    const DiagramText bold(style.fontFamily, 12, QFont::DemiBold);
    const DiagramText plain(style.fontFamily, 12, QFont::Normal);
    painter.setPen(style.text);
    bold.draw(painter, QPointF(6, 2), title);
    // The headings and the figures end at the right of their column, as numbers line up.
    const auto right = [](std::size_t column) {
        // Column c ends 8 pixels before the next column's left edge, or 8 before the table's right
        // edge for the last. For example, IP ends at 267.
        return column + 1 < std::size(kTableColumns) ? kTableColumns[column + 1] - 8 : kTableWidth - 8;
    };
    double y = 2 + kTableLine;
    for (std::size_t c = 0; c < std::size(kTableHeadings); ++c) {
        const QString heading = QString::fromLatin1(kTableHeadings[c]);
        bold.draw(painter, QPointF(right(c) - bold.width(heading), y), heading);
    }
    painter.setPen(QPen(kGridLine, 1));
    painter.drawLine(QPointF(4, y + kTableLine - 1.5), QPointF(size.width() - 4, y + kTableLine - 1.5));
    painter.setPen(style.text);
    for (const PitcherLine& line : lines) {
        y += kTableLine;
        painter.save();
        // The name is clipped 6 pixels short of the IP column.
        painter.setClipRect(QRectF(0, y, kTableColumns[0] - 6, kTableLine), Qt::IntersectClip);
        plain.draw(painter, QPointF(6, y), QString::fromStdString(line.name));
        painter.restore();
        const QString cells[] = {QString::fromStdString(line.inningsPitched),
                                 QString::number(line.hits),
                                 QString::number(line.runs),
                                 QString::number(line.earnedRuns),
                                 QString::number(line.walks),
                                 QString::number(line.strikeOuts),
                                 QString::number(line.pitches),
                                 QString::fromStdString(line.decision)};
        for (std::size_t c = 0; c < std::size(cells); ++c)
            (c + 1 == std::size(cells) ? bold : plain)
                .draw(painter, QPointF(right(c) - plain.width(cells[c]), y), cells[c]);
    }
    painter.setPen(QPen(kGridLine, 1));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset keeps the 1-pixel frame inside the table.
    painter.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    painter.restore();
}

namespace {

// The game seen from the last half the side batted in, so that the lineup lookups describe its final lineup.
std::unique_ptr<Game> gameAtLastHalfOf(const Game& game, bool topHalf)
{
    // The whole game is copied, so the caller's game is not changed. last is the last inning where
    // this side has at-bats or a batting lineup, or 0 if there is none.
    auto copy = std::make_unique<Game>(game);
    int last = 0;
    for (int inning = 0; inning < kMaxInnings; ++inning)
        if (!game.half(inning, topHalf).atBats.empty() || !game.half(inning, topHalf).battingLineup.empty())
            last = inning;
    // holdersOf reads topHalf and currentInning, so this points its lookups at this side's last
    // half.
    copy->currentInning = last;
    copy->topHalf = topHalf ? 1 : 0;
    copy->currentAtBat = 0;
    copy->currentBattingSpot = 0;
    return copy;
}

} // namespace

namespace {

constexpr double kTableGap = 10;
// White right of the last column: a label drawn beside a base may reach past its cell, as it does into the next
// column elsewhere, and the card's edge must not cut it.
constexpr double kRightMargin = 12;

QSizeF gridSize(const Game& game, bool topHalf, const ScorecardLayout& layout)
{
    // At least 9 columns when the side has a lineup, else at least 1, so a card using fewer
    // columns still shows 9.
    const int columns = std::max(layout.columns, game.battingTeam(topHalf).battersInLineup > 0 ? 9 : 1);
    return QSizeF(kWholeCardLineupWidth + columns * kScorecardCellWidth,
                  kScorecardHeaderHeight + layout.rows * kScorecardCellHeight);
}

QString pitchingTitle(const Game& game, bool topHalf)
{
    // The side at bat in the top half faces the home team's pitchers, so the title names the other
    // team.
    return QString::fromStdString(fieldUtf8((topHalf ? game.home : game.visitors).name)) + QStringLiteral(" pitching");
}

} // namespace

QSizeF wholeScorecardSize(const Game& game, bool topHalf, const Settings& settings)
{
    // No position of play is given, so no new at-bat is added and no cell is current.
    const ScorecardLayout layout = layoutScorecard(game, topHalf, std::nullopt);
    const QSizeF grid = gridSize(game, topHalf, layout);
    const QSizeF table = pitchersTableSize(PitchersTable(game, topHalf, settings).size());
    // The width is the wider of the grid plus its right margin and the table plus 4. The height
    // stacks the grid, the totals band, the gap and the table, plus 2.
    return QSizeF(std::max(grid.width() + kRightMargin, table.width() + 4),
                  grid.height() + kTotalsBandHeight + kTableGap + table.height() + 2);
}

void paintWholeScorecard(QPainter& painter, const Game& game, bool topHalf, const Settings& settings,
                         const ScorecardStyle& style)
{
    const ScorecardLayout layout = layoutScorecard(game, topHalf, std::nullopt);
    const QSizeF size = gridSize(game, topHalf, layout);
    // Only the lineup reads the copy; the grid, totals and table use the game itself.
    const std::unique_ptr<Game> seen = gameAtLastHalfOf(game, topHalf);

    LineupView lineup;
    lineup.game = seen.get();
    lineup.markCurrentBatter = false;
    lineup.rows = layout.rows;
    paintLineup(painter, QSizeF(kWholeCardLineupWidth, size.height()), lineup, style);

    painter.save();
    painter.translate(kWholeCardLineupWidth, 0);
    AtBatsView atBats;
    atBats.game = &game;
    atBats.topHalf = topHalf;
    atBats.rows = layout.rows;
    // The column count comes from the grid width, so it covers the 9-column minimum from gridSize.
    atBats.columns = static_cast<int>((size.width() - kWholeCardLineupWidth) / kScorecardCellWidth);
    atBats.markCurrent = false;
    // The extra kRightMargin widens the clip only. The columns are fixed, so no further blank
    // column is drawn into the margin.
    paintAtBats(painter, QSizeF(size.width() - kWholeCardLineupWidth + kRightMargin, size.height()), layout, atBats,
                style);
    painter.restore();

    painter.save();
    painter.translate(0, size.height());
    paintTotalsLabels(painter, QSizeF(kWholeCardLineupWidth, kTotalsBandHeight), style);
    painter.translate(kWholeCardLineupWidth, 0);
    // firstColumn 0: the whole card is drawn unscrolled, so heading and totals columns line up
    // with the grid.
    paintInningTotals(painter, QSizeF(size.width() - kWholeCardLineupWidth, kTotalsBandHeight), layout,
                      InningTotals(game, topHalf), 0, style);
    painter.restore();

    const std::vector<PitcherLine> pitchers = PitchersTable(game, topHalf, settings);
    const QSizeF table = pitchersTableSize(pitchers.size());
    // The table sits under the totals band after kTableGap, 2 pixels in from the left.
    paintPitchersTable(painter, QRectF(QPointF(2, size.height() + kTotalsBandHeight + kTableGap), table),
                       pitchingTitle(game, topHalf), pitchers, style);
}

} // namespace tallyvane
