#pragma once

// Preferences of the scorecard views that plavo.ini does not hold (other programs may read its fixed lines): kept
// in the program's own Qt settings file.

#include <QString>

#include <algorithm>
#include <memory>

class QSettings;

namespace tallyvane {

// The program's own settings file (an ini file in the user's configuration directory).
std::unique_ptr<QSettings> programSettings();

inline constexpr double kMinZoom = 1.0;
inline constexpr double kMaxZoom = 4.0;
inline constexpr double kZoomStep = 0.25;

// The zoom of the two scorecard panes (1 is 100%), kept within 1 to 4.
double readScorecardZoom();
void writeScorecardZoom(double zoom);

// Pitch-count alerts for leagues with a daily pitch limit. Off unless the scorer turns them on.
struct PitchAlerts
{
    bool enabled = false;
    int dailyLimit = 85;
    int warningLevel = 70;

    // The pitch count reaches the warning level (or the limit).
    bool warns(int pitches) const { return enabled && pitches >= std::min(warningLevel, dailyLimit); }
    bool limitReached(int pitches) const { return enabled && pitches >= dailyLimit; }
};
PitchAlerts readPitchAlerts();
void writePitchAlerts(const PitchAlerts& alerts);

// The box score window's form: the program's own (the default) or the newspapers' conventional one.
bool readConventionalBoxScore();
void writeConventionalBoxScore(bool conventional);

} // namespace tallyvane
