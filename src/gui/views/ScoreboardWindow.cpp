/*
 * A floating top-level window that draws the line score, plus a helper that places it and the
 * inning statistics window together on screen. The window follows the game document: opening shows
 * it, closing hides it, and every change while scoring puts the visitors' and home totals into the
 * title and repaints. The picture is recomputed from the game and the working at-bat at each
 * paint, so no score is stored here.
 */
#include "views/ScoreboardWindow.h"

#include "common/GameDocument.h"
#include "render/FloatingPlacement.h"
#include "render/ScoreboardPicture.h"
#include "stats/ScoreboardCounts.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace tallyvane {

namespace {

Qt::WindowFlags floatingFlags()
{
    // A separate window with a title bar, system menu, minimize and close buttons, and no maximize
    // button, in line with its fixed size.
    return Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
           Qt::WindowCloseButtonHint;
}

} // namespace

ScoreboardWindow::ScoreboardWindow(GameDocument& document, QWidget* parent)
    : QWidget(parent, floatingFlags()), m_document(document)
{
    setObjectName(QStringLiteral("ScoreboardWindow"));
    setFixedSize(clientSize());
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&m_document, &GameDocument::changed, this,
            [this](GameDocument::Changes what) { documentChanged(static_cast<int>(what)); });
}

QSize ScoreboardWindow::clientSize()
{
    // The picture's dimensions are truncated to whole pixels; the inning statistics window uses
    // the same size.
    return QSize(static_cast<int>(kScoreboardWidth), static_cast<int>(kScoreboardHeight));
}

void ScoreboardWindow::placeFloatingPair(QWidget* scoreboard, QWidget* inningStats, const QWidget* mainWindow,
                                         const QWidget* panel)
{
    const QScreen* screen =
        mainWindow && mainWindow->screen() ? mainWindow->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Before the window manager has framed a window its frame is its client area; move() places the frame.
    const auto frameSize = [](const QWidget* window) {
        // Each dimension takes the larger of frame and client, so an unframed window never gets
        // less room than its contents.
        return window->frameGeometry().size().expandedTo(window->size());
    };
    const QRect mainFrame = mainWindow ? mainWindow->frameGeometry() : QRect();
    // A missing or hidden panel is passed as an empty rectangle, so the placement need not keep it
    // uncovered.
    const QRect panelFrame = panel && panel->isVisible() ? panel->frameGeometry() : QRect();
    const FloatingPlacement placed = placeFloatingWindows(screen->availableGeometry(), mainFrame, panelFrame,
                                                          frameSize(scoreboard), frameSize(inningStats));
    scoreboard->move(placed.scoreboard);
    inningStats->move(placed.inningStats);
}

void ScoreboardWindow::documentChanged(int what)
{
    if (what & GameDocument::Opened) {
        show();
    }
    if (what & GameDocument::Closed) {
        hide();
        return;
    }
    if (m_document.scoring()) {
        const LineScore score = lineScoreOf(m_document.game(), m_document.workingAtBat());
        // The title shows the running score, for example "V: 3 H: 5", even while the window is
        // minimized.
        setWindowTitle(QStringLiteral("V: %1 H: %2").arg(score.visitorTotal).arg(score.homeTotal));
        update();
    }
}

void ScoreboardWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const ScoreboardView view =
        m_document.scoring() ? scoreboardView(m_document.game(), m_document.workingAtBat()) : ScoreboardView{};
    paintScoreboard(painter, rect(), view);
}

} // namespace tallyvane
