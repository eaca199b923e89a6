/*
 * Writes a game on behalf of the shell's dialogs. Unless the caller already holds the game's
 * document lock, the function first takes it. Each refusal is shown in a warning box: a lock held
 * by another program through tellGameInUse, and a failed write with SaveGame's error.
 */
#include "shell/GameSaving.h"

#include "common/MessageBox.h"
#include "files/DocumentLock.h"
#include "files/GameFile.h"

namespace tallyvane {

bool saveGameReporting(QWidget* parent, Game& game, const std::string& path, bool lockedHere)
{
    DocumentLock lock;
    if (!lockedHere) {
        // acquire returns the holder's name when another program holds the lock, and nothing when
        // this one gets it; the game is then not written.
        if (const auto holder = lock.acquire(path)) {
            tellGameInUse(parent, path, *holder);
            return false;
        }
    }
    const FileResult saved = SaveGame(game, path);
    if (!saved)
        MessageBox::warning(
            parent, Message{"The game could not be saved.\n" + saved.error, "Cannot Save", Icon::Warning, Buttons::Ok});
    return saved.ok;
}

void tellGameInUse(QWidget* parent, const std::string& path, const std::string& holder)
{
    MessageBox::warning(parent, Message{"The game " + path + " is being scored by " + holder +
                                            ".\n\nA game can be scored in one program at a time.",
                                        "Game In Use", Icon::Warning, Buttons::Ok});
}

} // namespace tallyvane
