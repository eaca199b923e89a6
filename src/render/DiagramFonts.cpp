/*
 * Registers the font files with the application's font database, trying each directory from
 * diagramFontDirs in turn, and judges success only by the first file, the regular sans face; the
 * other files are added when found and skipped quietly otherwise.
 */
#include "DiagramFonts.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

namespace tallyvane {

namespace {

// The printouts add the italic footer and the fixed-width lists.
const char* const kFontFiles[] = {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSans-Italic.ttf",
                                  "LiberationMono-Regular.ttf"};

} // namespace

QStringList diagramFontDirs()
{
    QStringList dirs;
    // An empty or unset variable adds no directory.
    if (const QString own = qEnvironmentVariable("TV_FONT_DIR"); !own.isEmpty())
        dirs << own;
    dirs << QStringLiteral("/usr/share/fonts/truetype/liberation2")
         << QStringLiteral("/usr/share/fonts/truetype/liberation");
    return dirs;
}

bool loadDiagramFonts(QString* missing)
{
    // Set only on success, so a failed load is tried again on the next call.
    static bool loaded = false;
    if (loaded)
        return true;
    bool regular = false;
    QStringList lookedFor;
    for (const char* file : kFontFiles) {
        bool found = false;
        for (const QString& dir : diagramFontDirs()) {
            const QString path = QDir(dir).filePath(QString::fromLatin1(file));
            if (QFileInfo::exists(path) && QFontDatabase::addApplicationFont(path) >= 0) {
                found = true;
                break;
            }
            // Paths that were absent or refused are kept for every file, so missing can list more
            // than the regular face.
            lookedFor << path;
        }
        if (file == kFontFiles[0])
            regular = found;
    }
    if (!regular && missing)
        *missing = lookedFor.join(QStringLiteral(", "));
    loaded = regular;
    return regular;
}

} // namespace tallyvane
