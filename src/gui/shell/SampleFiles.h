#pragma once

// A first game at once: on the very first start in a program directory (no settings file, no team and no game
// file yet) two sample teams and a sample game between them are written there, ready for Game > Edit and Start.

#include <QString>
#include <QStringList>

namespace tallyvane {

inline constexpr const char* kSampleGameFile = "Sample Game.gam";

// Writes the samples when the directory holds no plavo.ini, no *.tem and no *.gam; returns the files written
// (none when the directory was not empty or a write failed, in which case nothing is left half written).
QStringList createSampleFilesIfFirstRun(const QString& directory);

} // namespace tallyvane
