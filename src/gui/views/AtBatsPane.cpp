/*
 * Paints the at-bat cells of the scored game through paintAtBats, using the zoom and vertical row
 * of a ScorecardViewState. That state is either shared (so rows scroll with the lineup pane) or
 * the pane's own. rebuild recomputes m_layout and the horizontal scroll bar's range.
 * documentChanged picks the cheapest refresh: a full rebuild, a repaint of the current cell, or
 * the totals band. Drawing coordinates are widget pixels divided by the zoom.
 */
#include "views/AtBatsPane.h"

#include "common/GameDocument.h"
#include "files/Settings.h"
#include "render/ScorecardPainter.h"
#include "views/ScorecardViewState.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace tallyvane {

namespace {

// The scroll bar's height in pixels, taken off the drawing height only while the bar shows.
constexpr int kBarHeight = 15;

} // namespace

AtBatsPane::AtBatsPane(QWidget* parent)
    : QWidget(parent), m_ownState(new ScorecardViewState(this)), m_bar(new QScrollBar(Qt::Horizontal, this))
{
    setObjectName(QStringLiteral("AtBatsPane"));
    setMinimumWidth(200);
    // Qt does not erase the background first, so paintEvent must cover every pixel it is asked to
    // draw.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_bar->setSingleStep(1);
    // The bar stays hidden until rebuild finds more columns than fit.
    m_bar->hide();
    m_bar->setEnabled(false);
    connect(m_bar, &QScrollBar::valueChanged, this, [this] { update(); });
    setViewState(m_ownState);
}

void AtBatsPane::setViewState(ScorecardViewState* state)
{
    // Drops the old state's connections, so only one state drives repaints.
    if (m_state)
        disconnect(m_state, nullptr, this, nullptr);
    // A null state falls back to the pane's own state.
    m_state = state ? state : m_ownState;
    connect(m_state, &ScorecardViewState::verticalRowChanged, this, [this] { update(); });
    // A zoom change alters how many columns fit, so the pane rebuilds and scrolls to the current
    // cell.
    connect(m_state, &ScorecardViewState::zoomChanged, this, [this] { rebuild(true); });
    rebuild(false);
}

void AtBatsPane::setSettings(const Settings* settings)
{
    m_settings = settings;
    update();
}

void AtBatsPane::setDocument(GameDocument* document)
{
    if (m_document)
        disconnect(m_document, nullptr, this, nullptr);
    m_document = document;
    if (m_document)
        connect(m_document, &GameDocument::changed, this,
                [this](GameDocument::Changes what) { documentChanged(static_cast<int>(what)); });
    rebuild(true);
}

bool AtBatsPane::showsGame() const
{
    return m_document && m_document->scoring();
}

int AtBatsPane::firstColumn() const
{
    // A hidden bar means the first column is 0.
    return m_bar->isVisible() ? m_bar->value() : 0;
}

double AtBatsPane::clientWidth() const
{
    // For example, a 400-pixel width at zoom 2 is 200 units.
    return width() / m_state->zoom();
}

double AtBatsPane::clientHeight() const
{
    return (height() - (m_bar->isVisible() ? kBarHeight : 0)) / m_state->zoom();
}

std::vector<HalfTotalCounts> AtBatsPane::currentTotals() const
{
    if (!showsGame())
        return {};
    const Game& game = m_document->game();
    // Includes the working at-bat, so the totals reflect the play being entered.
    return InningTotals(game, game.topHalf != 0, &m_document->workingAtBat());
}

QRect AtBatsPane::totalsRect() const
{
    const double zoom = m_state->zoom();
    // The band directly under the rows, in widget pixels.
    return QRectF(0, rowsHeight() * zoom, width(), kTotalsBandHeight * zoom).toAlignedRect();
}

double AtBatsPane::rowsHeight() const
{
    // Never negative, even when the pane is shorter than the totals band.
    return std::max(0.0, clientHeight() - kTotalsBandHeight);
}

void AtBatsPane::documentChanged(int what)
{
    if (what & (GameDocument::Opened | GameDocument::Closed)) {
        // A whole new picture: after Stop Game the blank grid, never the stopped game's cells.
        m_bar->setValue(0);
        // Scrolls to the current cell only on Opened.
        rebuild(!(what & GameDocument::Closed));
        update();
        return;
    }
    if (what & (GameDocument::Position | GameDocument::Lineup | GameDocument::SettingsChanged)) {
        rebuild(true);
        return;
    }
    if (what & GameDocument::AtBat) {
        // A new cell may begin a column (the first pitch to a new batter changes nothing else).
        const ScorecardLayout before = m_layout;
        rebuild(false);
        if (before.columns != m_layout.columns || before.cells.size() != m_layout.cells.size()) {
            update();
        } else {
            // Otherwise only the current cell is redrawn.
            repaintCurrentCell();
            // The totals under the rows when a run, hit, error or runner left changed them.
            if (const auto totals = currentTotals(); totals != m_totals) {
                m_totals = totals;
                update(totalsRect());
            }
        }
    }
}

void AtBatsPane::rebuild(bool scrollToCurrent)
{
    if (showsGame()) {
        const Game& game = m_document->game();
        m_layout = layoutScorecard(game, game.topHalf != 0, playPositionOf(game));
    } else {
        m_layout = ScorecardLayout{};
    }
    const double zoom = m_state->zoom();
    // The range comes from the column count compared with the unzoomed width.
    const int range = horizontalScrollRange(m_layout.columns, width() / zoom);
    m_bar->setGeometry(0, height() - kBarHeight, width(), kBarHeight);
    const bool wasVisible = m_bar->isVisible();
    // Blocks valueChanged while the range is adjusted; whether to repaint is decided at the end.
    const QSignalBlocker block(m_bar);
    m_bar->setRange(0, range);
    m_bar->setPageStep(std::max(1, visibleColumns(width() / zoom)));
    m_bar->setVisible(range > 0);
    m_bar->setEnabled(range > 0);
    if (range == 0)
        m_bar->setValue(0);
    else if (scrollToCurrent)
        if (const CellPlace* current = m_layout.currentCell())
            m_bar->setValue(scrollToShowColumn(m_bar->value(), current->column, width() / zoom, range));
    // A bar that appears or disappears changes the drawing height, so the pane repaints.
    if (wasVisible != m_bar->isVisible() || scrollToCurrent)
        update();
}

QRect AtBatsPane::widgetRectOf(const CellPlace& cell) const
{
    const double zoom = m_state->zoom();
    const QRectF box = cellRect(cell, firstColumn(), m_state->verticalOffset());
    return QRectF(box.left() * zoom, box.top() * zoom, box.width() * zoom, box.height() * zoom)
        .toAlignedRect()
        .adjusted(-2, -4, 2, 2); // the diagram's origin sits above the corner; marks reach a little out
}

void AtBatsPane::repaintCurrentCell()
{
    // With no current cell, the whole widget is repainted.
    if (const CellPlace* current = m_layout.currentCell())
        update(widgetRectOf(*current));
    else
        update();
}

void AtBatsPane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A new width changes how many columns fit, so the range is recomputed.
    rebuild(false);
    update();
}

void AtBatsPane::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    if (event->modifiers() & Qt::ControlModifier) {
        // 120 angle units per notch: a delta of 240 zooms in twice. A delta smaller than 120 gives
        // 0 steps.
        const int steps = delta.y() / 120;
        for (int i = 0; i < std::abs(steps); ++i)
            steps > 0 ? m_state->zoomIn() : m_state->zoomOut();
    } else if (delta.x() != 0 || (event->modifiers() & Qt::ShiftModifier)) {
        // Uses the horizontal delta or, with Shift, the vertical one. Subtracting makes a downward
        // notch (-120) move one column right; QScrollBar clamps the value to its range.
        const int steps = (delta.x() != 0 ? delta.x() : delta.y()) / 120;
        m_bar->setValue(m_bar->value() - steps);
    } else {
        // Rows scroll with the lineup pane's bar.
        m_state->setVerticalRow(m_state->verticalRow() - delta.y() / 120);
    }
    event->accept();
}

void AtBatsPane::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !showsGame())
        return;
    const double zoom = m_state->zoom();
    // Converted to unzoomed units, matching columnAt and rowAt.
    const QPointF at = event->position() / zoom;
    if (at.y() >= rowsHeight())
        return; // the bar, or the innings' totals under the rows
    const int column = columnAt(at.x(), firstColumn());
    const int row = rowAt(at.y(), m_state->verticalOffset(), m_layout.rows);
    const CellPlace* cell = m_layout.cellAt(row, column);
    // Only cells the game has stored can be chosen; empty grid places are ignored.
    if (!cell || !cell->stored)
        return;
    const int inning = cell->inning;
    const int slot = cell->slot;
    // The document moves to that at-bat before the signal is emitted.
    m_document->goToAtBat(inning, slot);
    emit atBatActivated(inning, slot);
}

void AtBatsPane::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRect(event->rect());
    if (m_bar->isVisible())
        painter.setClipRect(QRect(0, 0, width(), height() - kBarHeight), Qt::IntersectClip);
    const double zoom = m_state->zoom();
    painter.scale(zoom, zoom);
    // Without settings, the default style is used.
    ScorecardStyle style = m_settings ? scorecardStyle(*m_settings) : ScorecardStyle{};
    AtBatsView view;
    // With no game, view.game stays null and only the blank grid is painted.
    if (showsGame()) {
        view.game = &m_document->game();
        view.topHalf = view.game->topHalf != 0;
        view.working = &m_document->workingAtBat();
    }
    view.firstColumn = firstColumn();
    view.verticalOffset = m_state->verticalOffset();
    paintAtBats(painter, QSizeF(clientWidth(), rowsHeight()), m_layout, view, style);
    // Under the rows, fixed while they scroll: each inning's runs, hits, errors and runners left.
    painter.translate(0, rowsHeight());
    // Refreshed on each paint, so documentChanged compares against the totals last drawn.
    m_totals = currentTotals();
    paintInningTotals(painter, QSizeF(clientWidth(), kTotalsBandHeight), m_layout, m_totals, view.firstColumn, style);
}

} // namespace tallyvane
