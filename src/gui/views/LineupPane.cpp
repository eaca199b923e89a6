/*
 * Paints the batting side's lineup, with the totals labels under it, and owns the vertical scroll
 * bar and the zoom shortcuts that the at-bats pane follows through the shared ScorecardViewState.
 * Scrolling runs in a loop: the bar's value sets the state's row, and the state's
 * verticalRowChanged moves the bar back only when the two differ, then repaints. refreshLayout has
 * to run after any change of size, zoom or document, because the scroll range depends on the
 * zoomed height and the number of batters; it also pulls the shared row back into the new range.
 */
#include "views/LineupPane.h"

#include "common/GameDocument.h"
#include "files/Settings.h"
#include "model/RosterRules.h"
#include "render/ScorecardLayout.h"
#include "render/ScorecardPainter.h"

#include <QKeySequence>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QWheelEvent>

#include <algorithm>

namespace tallyvane {

namespace {

// Width of the vertical bar in device pixels; paintEvent narrows the client area by it only while
// the bar is visible.
constexpr int kBarWidth = 15;

} // namespace

LineupPane::LineupPane(QWidget* parent)
    : QWidget(parent), m_state(new ScorecardViewState(this)), m_bar(new QScrollBar(Qt::Vertical, this))
{
    setObjectName(QStringLiteral("LineupPane"));
    setMinimumWidth(120);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_bar->setSingleStep(1);
    // The bar stays hidden and disabled until refreshLayout finds a positive range.
    m_bar->hide();
    m_bar->setEnabled(false);
    connect(m_bar, &QScrollBar::valueChanged, m_state, &ScorecardViewState::setVerticalRow);
    connect(m_state, &ScorecardViewState::verticalRowChanged, this, [this](int row) {
        // The bar is set only when it differs, so a change that started at the bar is not pushed
        // back into it.
        if (m_bar->value() != row)
            m_bar->setValue(row);
        update();
    });
    connect(m_state, &ScorecardViewState::zoomChanged, this, [this] {
        // A new zoom changes how many unzoomed units the rows have, so the range and page step
        // must be recomputed before painting.
        refreshLayout();
        update();
    });
    // Zoom of both panes; the shortcuts work wherever the focus is in the main window.
    for (const QKeySequence& keys : {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)}) {
        // Ctrl+= is bound in addition to the platform's standard zoom-in sequence; each shortcut
        // is parented to this pane and fires anywhere in the window.
        auto* zoomIn = new QShortcut(keys, this, nullptr, nullptr, Qt::WindowShortcut);
        connect(zoomIn, &QShortcut::activated, m_state, &ScorecardViewState::zoomIn);
    }
    auto* zoomOut = new QShortcut(QKeySequence(QKeySequence::ZoomOut), this, nullptr, nullptr, Qt::WindowShortcut);
    connect(zoomOut, &QShortcut::activated, m_state, &ScorecardViewState::zoomOut);
}

void LineupPane::setSettings(const Settings* settings)
{
    m_settings = settings;
    update();
}

void LineupPane::setDocument(GameDocument* document)
{
    // Dropping every connection from the old document stops its changes from reaching this pane
    // after it is replaced.
    if (m_document)
        disconnect(m_document, nullptr, this, nullptr);
    m_document = document;
    if (m_document)
        connect(m_document, &GameDocument::changed, this,
                [this](GameDocument::Changes what) { documentChanged(static_cast<int>(what)); });
    refreshLayout();
    update();
}

bool LineupPane::showsGame() const
{
    return m_document && m_document->scoring();
}

int LineupPane::batters() const
{
    if (!showsGame())
        return 0;
    const Game& game = m_document->game();
    // topHalf set means the visitors bat. The count is clamped to 1..kMaxBattingOrder, so a lineup
    // stored as 0 or too large still gives a usable row count.
    return std::clamp(game.battingTeam(game.topHalf != 0).battersInLineup, 1, kMaxBattingOrder);
}

void LineupPane::documentChanged(int what)
{
    // Only these changes can alter the row count or the range; other changes, such as a pitch,
    // cause neither a relayout nor a repaint here.
    if (what & (GameDocument::Opened | GameDocument::Closed | GameDocument::Position | GameDocument::Lineup |
                GameDocument::SettingsChanged)) {
        // Closing returns the shared scroll to the first row, so the next game starts at the top
        // in both panes.
        if (what & GameDocument::Closed)
            m_state->setVerticalRow(0);
        refreshLayout();
        update();
    }
}

void LineupPane::refreshLayout()
{
    const double zoom = m_state->zoom();
    // The rows' area is in unzoomed units: the height divided by the zoom, less the totals band.
    // For example, height 600 at zoom 2 leaves 300 minus kTotalsBandHeight.
    const double rows = height() / zoom - kTotalsBandHeight;
    const int range = showsGame() ? verticalScrollRange(batters(), rows) : 0;
    m_bar->setGeometry(width() - kBarWidth, 0, kBarWidth, height());
    m_bar->setRange(0, range);
    // The page step is the number of whole rows that fit below the header, and at least 1 so
    // paging always moves.
    m_bar->setPageStep(std::max(1, static_cast<int>((rows - kScorecardHeaderHeight) / kScorecardCellHeight)));
    m_bar->setVisible(range > 0);
    m_bar->setEnabled(range > 0);
    // The shared row is pulled back into range, either to 0 when nothing scrolls or to the new
    // maximum, so the at-bats pane never shows rows past the end.
    if (range == 0)
        m_state->setVerticalRow(0);
    else if (m_state->verticalRow() > range)
        m_state->setVerticalRow(range);
}

void LineupPane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    refreshLayout();
    update();
}

void LineupPane::wheelEvent(QWheelEvent* event)
{
    // angleDelta counts 120 per wheel notch; integer division gives 0 steps for any smaller delta
    // in a single event.
    const int steps = event->angleDelta().y() / 120;
    if (event->modifiers() & Qt::ControlModifier) {
        for (int i = 0; i < std::abs(steps); ++i)
            steps > 0 ? m_state->zoomIn() : m_state->zoomOut();
    } else if (m_bar->isVisible()) {
        // A positive delta (wheel away from the user) lowers the row, moving toward the top; the
        // bar keeps the value within its range.
        m_bar->setValue(m_bar->value() - steps);
    }
    event->accept();
}

void LineupPane::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().window());
    const double zoom = m_state->zoom();
    // Without the bar's width subtracted, the lineup would paint under the visible bar.
    const double clientWidth = width() - (m_bar->isVisible() ? kBarWidth : 0);
    painter.setClipRect(QRect(0, 0, static_cast<int>(clientWidth), height()));
    // The clip is set before scaling, so it stays in device pixels while the drawing below is in
    // unzoomed units.
    painter.scale(zoom, zoom);
    const ScorecardStyle style = m_settings ? scorecardStyle(*m_settings) : ScorecardStyle{};
    LineupView view;
    view.game = showsGame() ? &m_document->game() : nullptr;
    view.verticalOffset = m_state->verticalOffset();
    // The value is kept at 0 or above so that a pane shorter than the totals band gets no negative
    // size.
    const double rows = std::max(0.0, height() / zoom - kTotalsBandHeight);
    paintLineup(painter, QSizeF(clientWidth / zoom, rows), view, style);
    // The labels of the innings' totals the at-bats pane shows beside them.
    painter.translate(0, rows);
    paintTotalsLabels(painter, QSizeF(clientWidth / zoom, kTotalsBandHeight), style);
}

} // namespace tallyvane
