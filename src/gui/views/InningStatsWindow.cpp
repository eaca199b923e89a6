/*
 * Shows the current pitcher's and half inning's counts in a fixed-size floating window and raises
 * pitch-count alerts. The document's change signal drives documentChanged, which shows the window
 * when a game opens and hides it when the game closes. While a game is scored, it re-evaluates the
 * alerts and then schedules a repaint. paintEvent rebuilds the view from the game and the working
 * at-bat each time, then adds the warning flag that checkAlerts stored. The alert settings are
 * read once at construction unless setPitchAlerts replaces them.
 */
#include "views/InningStatsWindow.h"

#include "common/GameDocument.h"
#include "common/MessageBox.h"
#include "render/ScoreboardPicture.h"
#include "stats/ScoreboardCounts.h"
#include "views/ScoreboardWindow.h"

#include <QPainter>
#include <QTimer>

namespace tallyvane {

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
        // The zero-delay timer moves the message box to the event loop, so its modal loop does not
        // run inside the document's change notification.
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
    // Emptying the set of pitchers already told lets each pitcher raise the limit signal again in
    // a newly opened game.
    if (what & GameDocument::Opened) {
        m_told.clear();
        show();
    }
    // When Opened and Closed arrive in the same mask, the window is shown and then hidden, and the
    // early return skips the alert check and the repaint.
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
    // The warning flag is recomputed on every change, so it drops again when the count falls below
    // the warning level, for example after a pitching change.
    m_warning = m_alerts.warns(counts.pitches);
    // insert(...).second is true only the first time a pitcher's name goes into the set, so the
    // signal goes out once per pitcher, however many more pitches follow.
    if (m_alerts.limitReached(counts.pitches) && m_told.insert(counts.pitcher).second)
        emit pitchLimitReached(QString::fromStdString(counts.pitcher), counts.pitches);
}

void InningStatsWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    InningStatsView view;
    // Without a game being scored, the default-constructed view is painted.
    if (m_document.scoring()) {
        view = inningStatsView(m_document.game(), m_document.workingAtBat(), m_settings);
        view.pitchCountWarning = m_warning;
    }
    paintInningStats(painter, rect(), view);
}

} // namespace tallyvane
