/*
 * Reads and writes the view preferences in an ini file under the user scope through QSettings.
 * Each call opens its own QSettings object and drops it on return, so nothing is held between
 * calls. Values read back are checked: the zoom is clamped and the pitch-alert numbers are raised
 * to at least 1.
 */
#include "views/ViewPreferences.h"

#include <QSettings>

#include <algorithm>
#include <cmath>

namespace tallyvane {

std::unique_ptr<QSettings> programSettings()
{
    // The organisation and application names passed here decide the ini file's name and folder.
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tallyvane"),
                                       QStringLiteral("tallyvane"));
}

double readScorecardZoom()
{
    bool ok = false;
    const double zoom = programSettings()->value(QStringLiteral("scorecard/zoom"), 1.0).toDouble(&ok);
    // A value that is not a number, or is infinite or NaN, gives 1.0; a stored 6 is read as 4.
    return ok && std::isfinite(zoom) ? std::clamp(zoom, kMinZoom, kMaxZoom) : 1.0;
}

void writeScorecardZoom(double zoom)
{
    programSettings()->setValue(QStringLiteral("scorecard/zoom"), std::clamp(zoom, kMinZoom, kMaxZoom));
}

PitchAlerts readPitchAlerts()
{
    const auto settings = programSettings();
    PitchAlerts alerts;
    alerts.enabled = settings->value(QStringLiteral("pitchAlerts/enabled"), false).toBool();
    // toInt gives 0 for text that is not a number; that, like any 0 or negative value, is read as
    // 1.
    alerts.dailyLimit = std::max(1, settings->value(QStringLiteral("pitchAlerts/dailyLimit"), 85).toInt());
    alerts.warningLevel = std::max(1, settings->value(QStringLiteral("pitchAlerts/warningLevel"), 70).toInt());
    return alerts;
}

void writePitchAlerts(const PitchAlerts& alerts)
{
    const auto settings = programSettings();
    settings->setValue(QStringLiteral("pitchAlerts/enabled"), alerts.enabled);
    settings->setValue(QStringLiteral("pitchAlerts/dailyLimit"), alerts.dailyLimit);
    settings->setValue(QStringLiteral("pitchAlerts/warningLevel"), alerts.warningLevel);
}

bool readConventionalBoxScore()
{
    // Anything other than "conventional", including a missing key, selects the program's own form.
    return programSettings()->value(QStringLiteral("boxScore/form")).toString() == QStringLiteral("conventional");
}

void writeConventionalBoxScore(bool conventional)
{
    programSettings()->setValue(QStringLiteral("boxScore/form"),
                                conventional ? QStringLiteral("conventional") : QStringLiteral("standard"));
}

} // namespace tallyvane
