#pragma once

// "Current Pitcher/Inning Stats": the current pitcher's pitch count, strike-outs, walks, strikes and balls, and
// the half inning's and the game's runs, hits, errors and runners left on base for the side at bat. It observes
// the game document like the scoreboard, beside which it sits. With pitch-count alerts on (the program's own
// settings file), the count turns to the warning colour at the warning level and the scorer is told once, with
// sound 503, when the daily limit is reached.

#include "views/ViewPreferences.h"

#include <QWidget>

#include <set>
#include <string>

namespace tallyvane {

class GameDocument;
struct Settings;

class InningStatsWindow : public QWidget
{
    Q_OBJECT
public:
    InningStatsWindow(GameDocument& document, const Settings& settings, QWidget* parent = nullptr);

    void setPitchAlerts(const PitchAlerts& alerts) { m_alerts = alerts; }
    // Whether the pitch count is shown in the warning colour now.
    bool warning() const { return m_warning; }

signals:
    // The current pitcher has reached the daily limit (sent once per pitcher and game).
    void pitchLimitReached(const QString& pitcher, int pitches);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void documentChanged(int what);
    void checkAlerts();

    GameDocument& m_document;
    const Settings& m_settings;
    PitchAlerts m_alerts;
    bool m_warning = false;
    std::set<std::string> m_told;
};

} // namespace tallyvane
