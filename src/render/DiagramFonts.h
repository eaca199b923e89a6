#pragma once

// Loads the faces the drawings use (Liberation Sans, regular and bold) from their files, so that a picture does
// not depend on what the font configuration would pick. The command line and the golden-image tests call it.

#include <QString>
#include <QStringList>

namespace tallyvane {

// Directories searched for the font files: $TV_FONT_DIR first, then the Debian package's.
QStringList diagramFontDirs();

// Registers the faces with the application's font database (needs a QGuiApplication). Returns false, with the
// files looked for in missing, when the regular face was not found; drawing then falls back to a system face.
bool loadDiagramFonts(QString* missing = nullptr);

} // namespace tallyvane
