/*
 * Writes two sample team files and a sample game between them into a directory, but only when the
 * directory holds no plavo.ini and no .tem or .gam file. The game comes from the simulator. Its
 * team file paths and header names are pointed at the files written here, and its date and season
 * are set to today. Success returns the three paths. Any failed save removes all three paths and
 * returns an empty list, so a later start sees the directory as empty again.
 */
#include "shell/SampleFiles.h"

#include "files/GameFile.h"
#include "files/TeamFile.h"
#include "scoring/GameSimulator.h"

#include <QDate>
#include <QDir>
#include <QFile>

namespace tallyvane {

QStringList createSampleFilesIfFirstRun(const QString& directory)
{
    const QDir dir(directory);
    if (dir.exists(QStringLiteral("plavo.ini")) ||
        !dir.entryList({QStringLiteral("*.tem"), QStringLiteral("*.gam")}, QDir::Files).isEmpty())
        return {};

    // The simulator's teams: nine-man lineups with a bench, made-up names, first inning prepared.
    Game game = simulatedGameSetup(2026);
    const QString visitorsPath = dir.filePath(QStringLiteral("Sample Visitors.tem"));
    const QString homePath = dir.filePath(QStringLiteral("Sample Home.tem"));
    const QString gamePath = dir.filePath(QString::fromLatin1(kSampleGameFile));
    setText(game.visitors.filePath, visitorsPath.toStdString());
    setText(game.home.filePath, homePath.toStdString());
    setText(game.header.visitingTeamName, textOf(game.visitors.name));
    setText(game.header.homeTeamName, textOf(game.home.name));
    setText(game.header.field, "Sample Field");
    const QDate today = QDate::currentDate();
    game.header.year = today.year();
    game.header.month = static_cast<uint8_t>(today.month());
    game.header.day = static_cast<uint8_t>(today.day());
    game.header.season = today.year();

    // The && chain short-circuits: if the visitors' save fails, neither the home team nor the game
    // is written. The removal loop below still deletes any file that was created.
    const bool written = SaveTeam(game.visitors, visitorsPath.toStdString()).ok &&
                         SaveTeam(game.home, homePath.toStdString()).ok && SaveGame(game, gamePath.toStdString()).ok;
    if (!written) {
        for (const QString& path : {visitorsPath, homePath, gamePath})
            QFile::remove(path);
        return {};
    }
    return {visitorsPath, homePath, gamePath};
}

} // namespace tallyvane
