#include "views/ScoreboardWindow.h"

#include "common/GameDocument.h"
#include "render/DiagramText.h"
#include "render/FloatingPlacement.h"
#include "stats/ScoreboardCounts.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace tallyvane {

namespace {

const QColor kBoard(18, 64, 36);
const QColor kDarkGreen(0, 47, 0);
const QColor kTotalGreen(0, 255, 150);
const QString kFamily = QStringLiteral("Liberation Sans");

Qt::WindowFlags floatingFlags()
{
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

void ScoreboardWindow::placeFloatingPair(QWidget* scoreboard, QWidget* inningStats, const QWidget* mainWindow,
                                         const QWidget* panel)
{
    const QScreen* screen =
        mainWindow && mainWindow->screen() ? mainWindow->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Before the window manager has framed a window its frame is its client area; move() places the frame.
    const auto frameSize = [](const QWidget* window) {
        return window->frameGeometry().size().expandedTo(window->size());
    };
    const QRect mainFrame = mainWindow ? mainWindow->frameGeometry() : QRect();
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
        setWindowTitle(QStringLiteral("V: %1 H: %2").arg(score.visitorTotal).arg(score.homeTotal));
        update();
    }
}

void ScoreboardWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(230, 226, 210));
    // The board: a dark green panel with rows for the visitors and the home team.
    painter.fillRect(QRectF(6, 56, 254, 90), kBoard);
    painter.setPen(QPen(QColor(240, 240, 240), 1));
    painter.drawRect(QRectF(6.5, 56.5, 253, 89));
    if (!m_document.scoring())
        return;
    const Game& game = m_document.game();
    const AT_BAT& working = m_document.workingAtBat();

    const DiagramText heading(kFamily, 14, QFont::DemiBold);
    painter.setPen(kDarkGreen);
    heading.drawCentred(painter, width() / 2.0, 39 - heading.height(),
                        QString::fromStdString(situationLine(game, working)));
    heading.drawCentred(painter, width() / 2.0, 51 - heading.height() + 3, QString::fromStdString(batterLine(working)));

    const LineScore score = lineScoreOf(game, working);
    const DiagramText digits(kFamily, 13, QFont::DemiBold);
    painter.setPen(Qt::white);
    digits.draw(painter, QPointF(12, 91 - digits.height() + 4), QStringLiteral("Visitor"));
    digits.draw(painter, QPointF(12, 120 - digits.height() + 4), QStringLiteral("Home"));
    const auto twoWide = [](std::optional<int> runs) {
        return runs ? QStringLiteral("%1").arg(*runs, 2) : QStringLiteral("  ");
    };
    for (std::size_t i = 0; i < score.visitors.size(); ++i) {
        const double x = 75 + 18.0 * static_cast<double>(i);
        painter.setPen(Qt::white);
        digits.draw(painter, QPointF(x, 60), QStringLiteral("%1").arg(score.firstInning + static_cast<int>(i), 2));
        digits.draw(painter, QPointF(x, 91 - digits.height() + 4), twoWide(score.visitors[i]));
        digits.draw(painter, QPointF(x, 120 - digits.height() + 4), twoWide(score.home[i]));
    }
    const double totalX = 75 + 18.0 * static_cast<double>(score.visitors.size());
    painter.setPen(Qt::white);
    digits.draw(painter, QPointF(totalX, 60), QStringLiteral(" T"));
    painter.setPen(kTotalGreen);
    digits.draw(painter, QPointF(totalX, 91 - digits.height() + 4), QStringLiteral("%1").arg(score.visitorTotal, 2));
    digits.draw(painter, QPointF(totalX, 120 - digits.height() + 4), QStringLiteral("%1").arg(score.homeTotal, 2));
}

} // namespace tallyvane
