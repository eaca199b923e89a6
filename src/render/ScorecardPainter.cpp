#include "render/ScorecardPainter.h"

#include "render/DiagramText.h"
#include "files/Settings.h"
#include "model/Game.h"
#include "model/Lineup.h"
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
constexpr double kHeadingTextHeight = 12;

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
    return player.uniform < 0 ? QStringLiteral("00") : QString::number(player.uniform);
}

// ---- lineup ----

// The player now holding a spot and the one he replaced, as the pane shows them for the current half.
struct SpotHolders
{
    const PLAYER* holder = nullptr;
    const PLAYER* replaced = nullptr;
};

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
    text.drawCentred(painter, left + width / 2, top + std::min(3.0, (lineHeight - text.height()) / 2),
                     QString::number(player.enteredInning));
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
                    bool current, const LineupColumns& columns, const ScorecardStyle& style)
{
    if (current)
        painter.fillRect(QRectF(1, top + 1, columns.right - 2, lineHeight - 1), style.highlight);
    painter.setPen(style.text);
    const double textTop = top + std::min(3.0, (lineHeight - text.height()) / 2);
    text.drawCentred(painter, (columns.number + columns.name) / 2, textTop, uniformOf(player));
    double nameLeft = columns.name + 3;
    if (current) {
        drawArrow(painter, QPointF(columns.name + 3, top + 5));
        nameLeft += 17;
    }
    painter.setPen(style.text);
    // A long name stops at the Pos column.
    painter.save();
    painter.setClipRect(QRectF(nameLeft, top, std::max(0.0, columns.position - nameLeft - 1), lineHeight),
                        Qt::IntersectClip);
    text.draw(painter, QPointF(nameLeft, textTop), QString::fromLatin1(textOf(player.name)));
    painter.restore();
    text.drawCentred(painter, (columns.position + columns.substitution) / 2, textTop,
                     QString::fromStdString(PositionAbbrev(player.position)));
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
    painter.drawLine(QPointF(cell.right() - 0.5, cell.top()), QPointF(cell.right() - 0.5, cell.bottom()));
    painter.drawLine(QPointF(cell.left(), cell.bottom() - 0.5), QPointF(cell.right(), cell.bottom() - 0.5));
}

const AT_BAT* atBatOf(const CellPlace& cell, const AtBatsView& view)
{
    if (cell.current && view.working)
        return view.working;
    if (!cell.stored)
        return nullptr;
    const HALF_INNING& half = view.game->half(cell.inning, view.topHalf);
    if (cell.slot < 0 || static_cast<std::size_t>(cell.slot) >= half.atBats.size())
        return nullptr;
    return &half.atBats[static_cast<std::size_t>(cell.slot)];
}

} // namespace

ScorecardStyle scorecardStyle(const Settings& settings)
{
    ScorecardStyle style;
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
    const double headerTop = -view.verticalOffset;

    painter.fillRect(QRectF(0, headerTop, area.width(), kScorecardHeaderHeight), kCream);
    painter.setPen(style.text);
    const double headerTextTop = headerTop + (kScorecardHeaderHeight - text.height()) / 2;
    for (const auto& [left, caption] : {std::pair{columns.number, " No. "}, std::pair{columns.name, " Name"},
                                        std::pair{columns.position, " Pos "}, std::pair{columns.substitution, "  S  "}})
        text.draw(painter, QPointF(left, headerTextTop), QString::fromLatin1(caption));

    const double firstTop = headerTop + kScorecardHeaderHeight;
    const int rows =
        view.rows >= 0 ? view.rows : static_cast<int>(std::ceil((area.height() - firstTop) / kScorecardCellHeight));
    painter.setPen(QPen(Qt::black, 1));
    for (int row = 0; row < rows; ++row) {
        const double top = firstTop + row * kScorecardCellHeight;
        if (top + kScorecardCellHeight < 0)
            continue;
        painter.setBrush(style.firstPlayerBackground);
        painter.drawRect(QRectF(0.5, top + 0.5, columns.right - 1, kHalfRow));
        painter.setBrush(style.secondPlayerBackground);
        painter.drawRect(QRectF(0.5, top + kHalfRow + 0.5, columns.right - 1, kHalfRow - 1));
    }

    if (view.game) {
        const Game& game = *view.game;
        const int lineup = game.battingTeam(game.topHalf != 0).battersInLineup;
        for (int spot = 1; spot <= lineup && spot - 1 < rows; ++spot) {
            const double top = firstTop + (spot - 1) * kScorecardCellHeight;
            if (top + kScorecardCellHeight < 0)
                continue;
            const bool current = view.markCurrentBatter && spot == game.currentBattingSpot;
            const std::vector<const PLAYER*> all = HoldersOfSpot(game, spot);
            if (all.size() > 2) {
                // Three or more players held the spot (a pinch hitter, then a defensive substitute): each keeps
                // a line, the row split evenly, the one holding it now last.
                const double line = static_cast<double>(kScorecardCellHeight) / static_cast<double>(all.size());
                const DiagramText small(style.fontFamily, std::min(14.0, line - 2), QFont::DemiBold);
                painter.setPen(QPen(Qt::black, 1));
                for (std::size_t i = 0; i < all.size(); ++i) {
                    painter.setBrush(i == 0 ? style.firstPlayerBackground : style.secondPlayerBackground);
                    painter.drawRect(QRectF(0.5, top + i * line + 0.5, columns.right - 1, line - 1));
                }
                for (std::size_t i = 0; i < all.size(); ++i)
                    drawPlayerLine(painter, small, *all[i], top + i * line, line, current && i + 1 == all.size(),
                                   columns, style);
                continue;
            }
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
    const int columns = static_cast<int>(std::ceil(area.width() / kScorecardCellWidth));
    const QColor blank = view.game ? QColor(Qt::white) : kIdleCell;
    const int firstRow = std::max(0, rowAt(std::max(0.0, exposed.top()), view.verticalOffset, 1 << 20));
    const int firstVisibleColumn = std::max(0, static_cast<int>(exposed.left() / kScorecardCellWidth));
    const int lastVisibleColumn = std::min(columns - 1, static_cast<int>(exposed.right() / kScorecardCellWidth));
    for (int row = firstRow; row < rows; ++row) {
        const int top = cellTop(row, view.verticalOffset);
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
        if (highlighted)
            drawCellPicture(painter, box, style.highlight);
        if (const AT_BAT* atBat = atBatOf(cell, view)) {
            paintAtBatDiagram(painter, box, *atBat, style.diagram);
        }
    }

    painter.setPen(QPen(Qt::red, 2));
    for (const InningMark& mark : layout.marks) {
        if (mark.row >= rows)
            continue;
        const QPointF corner(cellLeft(mark.column, view.firstColumn), cellTop(mark.row, view.verticalOffset));
        painter.drawLine(corner + QPointF(-5, 5), corner + QPointF(5, -5));
    }

    const DiagramText headingText(style.fontFamily, kHeadingTextHeight, QFont::DemiBold);
    for (const InningHeading& heading : layout.headings) {
        const double left = cellLeft(heading.firstColumn, view.firstColumn);
        const double width = heading.columnCount * kScorecardCellWidth;
        if (left + width < exposed.left() || left > exposed.right())
            continue;
        painter.setPen(Qt::black);
        // "Inning 10" is wider than one column: a heading shrinks to its columns, so the last one is never cut
        // at the card's edge nor runs into its neighbour.
        const QString caption = QStringLiteral("Inning %1").arg(heading.inning + 1);
        const double room = width - 2;
        const double natural = headingText.width(caption);
        if (natural > room)
            DiagramText(style.fontFamily, kHeadingTextHeight * room / natural, QFont::DemiBold)
                .drawCentred(painter, left + width / 2, headerTop + 2, caption);
        else
            headingText.drawCentred(painter, left + width / 2, headerTop + 2, caption);
        if (heading.current && view.markCurrent) {
            painter.setPen(view.game->topHalf ? QColor(Qt::red) : QColor(Qt::blue));
            headingText.draw(painter, QPointF(left + 3, headerTop + (view.game->topHalf ? 0 : 10)),
                             QStringLiteral("*"));
        }
    }
    painter.restore();
}

namespace {

// The game seen from the last half the side batted in, so that the lineup lookups describe its final lineup.
std::unique_ptr<Game> gameAtLastHalfOf(const Game& game, bool topHalf)
{
    auto copy = std::make_unique<Game>(game);
    int last = 0;
    for (int inning = 0; inning < kMaxInnings; ++inning)
        if (!game.half(inning, topHalf).atBats.empty() || !game.half(inning, topHalf).battingLineup.empty())
            last = inning;
    copy->currentInning = last;
    copy->topHalf = topHalf ? 1 : 0;
    copy->currentAtBat = 0;
    copy->currentBattingSpot = 0;
    return copy;
}

} // namespace

QSizeF wholeScorecardSize(const Game& game, bool topHalf)
{
    const ScorecardLayout layout = layoutScorecard(game, topHalf, std::nullopt);
    const int columns = std::max(layout.columns, game.battingTeam(topHalf).battersInLineup > 0 ? 9 : 1);
    return QSizeF(kWholeCardLineupWidth + columns * kScorecardCellWidth,
                  kScorecardHeaderHeight + layout.rows * kScorecardCellHeight);
}

void paintWholeScorecard(QPainter& painter, const Game& game, bool topHalf, const ScorecardStyle& style)
{
    const QSizeF size = wholeScorecardSize(game, topHalf);
    const ScorecardLayout layout = layoutScorecard(game, topHalf, std::nullopt);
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
    atBats.markCurrent = false;
    paintAtBats(painter, QSizeF(size.width() - kWholeCardLineupWidth, size.height()), layout, atBats, style);
    painter.restore();
}

} // namespace tallyvane
