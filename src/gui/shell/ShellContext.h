#pragma once

// What the whole run shares: the settings in memory, the program directory, the sound player, the credential
// store and whether a game is being scored. One instance for the run; tests make their own.

#include "files/CredentialStore.h"
#include "files/Settings.h"
#include "common/AppInfo.h"
#include "common/SoundPlayer.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace tallyvane {

class ShellContext
{
public:
    ShellContext();
    ~ShellContext();
    ShellContext(const ShellContext&) = delete;
    ShellContext& operator=(const ShellContext&) = delete;

    // The current instance: the most recently created one that still exists.
    static ShellContext& instance();

    Settings settings;
    QString programDir;
    SoundPlayer sounds;
    std::unique_ptr<CredentialStore> credentials;

    // Set by the main window: tells whether a game is being scored (commands run through its CommandTable).
    std::function<bool()> gameInProgress;

    // Plays a sound when "Sound Is On" is set; blocks until it has finished.
    void playSound(int soundId);
    bool inGame() const { return gameInProgress && gameInProgress(); }

    // Settings read from and written to the program directory; the password moves through the credential store.
    // Returns what the scorer is to be told (tellSettingsNotes says it).
    SettingsNotes readSettings();
    void tellSettingsNotes(const SettingsNotes& notes, QWidget* parent);
    bool writeSettings();
    // Keeps the password for the run and, when it or the account changed, in the credential store under the
    // server and user names; when no store answers, says so once.
    void setPassword(const std::string& password, QWidget* parent, bool accountChanged = false);

private:
    ShellContext* m_previous = nullptr;
    bool m_toldNoStore = false;
};

// Loads the picture, sound and help resources (needed once per process when the GUI is a static library).
void initGuiResources();

} // namespace tallyvane
