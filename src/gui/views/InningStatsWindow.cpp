#include "views/InningStatsWindow.h"

#include "common/GameDocument.h"
#include "common/MessageBox.h"
#include "model/Vocabulary.h"
#include "render/DiagramText.h"
#include "stats/ScoreboardCounts.h"
#include "views/ScoreboardWindow.h"

#include <QPainter>
#include <QTimer>

namespace tallyvane {

namespace {

const QColor kDarkGreen(0, 47, 0);
const QColor kWarning(200, 0, 0);
const QString kFamily = QStringLiteral("Liberation Sans");

} // namespace

InningStatsWindow::InningStatsWindow(GameDocument& document, const Settings& settings, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      m_document(document), m_settings(settings), m_alerts(readPitchAlerts())
{
    setObjectName(QStringLiteral("InningStatsWindow"));
    setWindowTitle(QStringLiteral("Current Pitcher/Inning Stats"));
    setFixedSize(ScoreboardWindow::clientSize());
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&m_document, &GameDocument::changed, this,
            [this](GameDocument::Changes what) { documentChanged(static_cast<int>(what)); });
    // Told after the command that reached the limit has finished, not in the middle of it.
    connect(this, &InningStatsWindow::pitchLimitReached, this, [this](const QString& pitcher, int pitches) {
        QTimer::singleShot(0, this, [this, pitcher, pitches] {
            const QString text = QStringLiteral("%1 has thrown %2 pitches: the daily limit of %3 is reached.")
                                     .arg(pitcher)
                                     .arg(pitches)
                                     .arg(m_alerts.dailyLimit);
            MessageBox::warning(this, Message{text.toStdString(), "Pitch Count", Icon::Warning, Buttons::Ok});
        });
    });
}

void InningStatsWindow::documentChanged(int what)
{
    if (what & GameDocument::Opened) {
        m_told.clear();
        show();
    }
    if (what & GameDocument::Closed) {
        hide();
        return;
    }
    if (m_document.scoring()) {
        checkAlerts();
        update();
    }
}

void InningStatsWindow::checkAlerts()
{
    const PitcherCounts counts = currentPitcherCounts(m_document.game(), m_document.workingAtBat(), m_settings);
    m_warning = m_alerts.warns(counts.pitches);
    if (m_alerts.limitReached(counts.pitches) && m_told.insert(counts.pitcher).second)
        emit pitchLimitReached(QString::fromStdString(counts.pitcher), counts.pitches);
}

void InningStatsWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pale baseball-leather ground.
    painter.fillRect(rect(), QColor(246, 240, 226));
    painter.setPen(QPen(QColor(200, 60, 60), 1, Qt::DashLine));
    painter.drawArc(QRectF(-60, -20, 120, 190), -70 * 16, 140 * 16);
    painter.drawArc(QRectF(width() - 60, -20, 120, 190), 110 * 16, 140 * 16);
    if (!m_document.scoring())
        return;
    const Game& game = m_document.game();
    const AT_BAT& working = m_document.workingAtBat();
    const PitcherCounts pitcher = currentPitcherCounts(game, working, m_settings);
    const DiagramText text(kFamily, 16, QFont::DemiBold);
    const double line = text.height();
    const double middle = width() / 2.0;

    painter.setPen(kDarkGreen);
    text.drawCentred(painter, middle, 2, QStringLiteral("Current Pitcher, ") + QString::fromStdString(pitcher.pitcher));
    painter.setPen(m_warning ? kWarning : kDarkGreen);
    text.drawCentred(painter, middle, 2 + line,
                     QStringLiteral("Pitch Count: %1, Ks: %2, BBs: %3,")
                         .arg(pitcher.pitches)
                         .arg(pitcher.strikeOuts)
                         .arg(pitcher.walks));
    painter.setPen(kDarkGreen);
    text.drawCentred(painter, middle, 2 + 2 * line,
                     QStringLiteral(" Total Strikes: %1, Total Balls: %2").arg(pitcher.strikes).arg(pitcher.balls));
    const double rule = 4 + 3 * line;
    painter.drawLine(QPointF(0, rule), QPointF(width(), rule));

    // The table: labels at the left margin, the half inning's column and the game's.
    const double labelX = 15;
    const double halfX = 110;
    const double gameX = 200;
    const int inning = game.currentInning + 1;
    double y = rule + 2;
    text.draw(painter, QPointF(halfX - 20, y), QString::fromLatin1(game.topHalf ? "  Top of the" : "Bottom of the"));
    text.draw(painter, QPointF(gameX, y), QStringLiteral("Game"));
    y += line;
    text.draw(painter, QPointF(halfX - 20, y),
              QStringLiteral("  %1%2 inning").arg(inning).arg(QString::fromStdString(OrdinalSuffix(inning))));
    text.draw(painter, QPointF(gameX, y), QStringLiteral("Totals"));
    const HalfCounts half = currentHalfCounts(game, working);
    const HalfCounts total = battingTeamGameCounts(game, working);
    const std::pair<const char*, std::pair<int, int>> rows[] = {{"Runs:", {half.runs, total.runs}},
                                                                {"Hits:", {half.hits, total.hits}},
                                                                {"Errors:", {half.errors, total.errors}},
                                                                {"LOB:", {half.leftOnBase, total.leftOnBase}}};
    const DiagramText small(kFamily, 13, QFont::DemiBold);
    y += line;
    for (const auto& [label, values] : rows) {
        small.draw(painter, QPointF(labelX, y), QString::fromLatin1(label));
        small.draw(painter, QPointF(halfX + 10, y), QStringLiteral("%1").arg(values.first, 2));
        small.draw(painter, QPointF(gameX + 10, y), QStringLiteral("%1").arg(values.second, 2));
        y += small.height();
    }
}

} // namespace tallyvane
