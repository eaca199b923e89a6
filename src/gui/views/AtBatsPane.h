#pragma once

// The at-bats pane, right of the splitter: the batting side's paper scorecard, one row per batting spot and one
// column per time through the order, innings side by side. Its rows follow the lineup pane's vertical scroll
// (through the shared view state); it scrolls horizontally by columns with its own bar. It observes the game
// document: after a pitch only the current cell is repainted, a move to another at-bat or half inning rebuilds
// the columns and keeps the current column in view. A double-click on a stored at-bat of this side makes it
// current.

#include "model/Innings.h"
#include "render/ScorecardLayout.h"

#include <QWidget>

class QScrollBar;

namespace tallyvane {

class GameDocument;
class ScorecardViewState;
struct Settings;

class AtBatsPane : public QWidget
{
    Q_OBJECT
public:
    explicit AtBatsPane(QWidget* parent = nullptr);

    void setSettings(const Settings* settings);
    void setDocument(GameDocument* document);
    // The lineup pane's state: vertical scroll and zoom shared by both panes.
    void setViewState(ScorecardViewState* state);
    ScorecardViewState* viewState() const { return m_state; }

    // Recomputes the columns and the scroll range; with scrollToCurrent, brings the current column into view.
    void rebuild(bool scrollToCurrent);
    // Repaints only the cell of the current at-bat.
    void repaintCurrentCell();

    const ScorecardLayout& layout() const { return m_layout; }
    int firstColumn() const;
    QScrollBar* horizontalBar() const { return m_bar; }
    // Where a cell is on the widget (device-independent pixels), for the tests and the repaint of one cell.
    QRect widgetRectOf(const CellPlace& cell) const;

signals:
    // A stored at-bat was double-clicked (0-based inning and slot); the document has been asked to go there.
    void atBatActivated(int inning, int slot);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void documentChanged(int what);
    bool showsGame() const;
    double clientWidth() const;
    double clientHeight() const;
    // The part of the client the rows take, above the innings' totals.
    double rowsHeight() const;
    std::vector<HalfTotalCounts> currentTotals() const;
    QRect totalsRect() const;

    const Settings* m_settings = nullptr;
    GameDocument* m_document = nullptr;
    ScorecardViewState* m_state = nullptr;
    ScorecardViewState* m_ownState;
    QScrollBar* m_bar;
    ScorecardLayout m_layout;
    std::vector<HalfTotalCounts> m_totals; // as last painted
};

} // namespace tallyvane
