#pragma once

// The lineup pane, left of the splitter: the batting side of the current half, two lines per batting spot (the
// replaced player above the one now holding the spot), the current batter highlighted with an arrow. Its
// vertical scroll bar moves its rows and the at-bats pane's rows together through the shared view state, which
// also holds the zoom of both panes. It observes the game document and repaints on its change signal.

#include "views/ScorecardViewState.h"

#include <QWidget>

class QScrollBar;

namespace tallyvane {

class GameDocument;
struct Settings;

class LineupPane : public QWidget
{
    Q_OBJECT
public:
    explicit LineupPane(QWidget* parent = nullptr);

    // The program's settings (colours), read at each paint; nothing is drawn in colour without them.
    void setSettings(const Settings* settings);
    void setDocument(GameDocument* document);
    // The state shared with the at-bats pane (created by this pane, which owns the vertical scroll).
    ScorecardViewState* viewState() const { return m_state; }

    // Places the scroll bar and recomputes its range.
    void refreshLayout();

    QScrollBar* verticalBar() const { return m_bar; }
    bool showsGame() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void documentChanged(int what);
    int batters() const;

    const Settings* m_settings = nullptr;
    GameDocument* m_document = nullptr;
    ScorecardViewState* m_state;
    QScrollBar* m_bar;
};

} // namespace tallyvane
