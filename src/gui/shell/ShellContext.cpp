/*
 * Keeps a stack of live ShellContext instances through a global pointer and each instance's
 * m_previous link, so instance() returns the newest one still alive. Reading settings fills the
 * password from the credential store when the file held none, and setPassword writes changes back
 * to the store. tellSettingsNotes and setPassword share m_toldNoStore, so after either has shown
 * its no-store notice setPassword shows none.
 */
#include "shell/ShellContext.h"

#include "shell/KeychainCredentialStore.h"
#include "common/MessageBox.h"

#include <QDir>

// Q_INIT_RESOURCE cannot be used inside a namespace, so this wrapper sits at global scope.
static void initResourcesOutsideNamespace()
{
    Q_INIT_RESOURCE(tallyvane);
}

namespace tallyvane {

namespace {
ShellContext* g_current = nullptr;
}

void initGuiResources()
{
    initResourcesOutsideNamespace();
}

ShellContext::ShellContext() : programDir(QDir::currentPath()), m_previous(g_current)
{
    g_current = this;
    // The hook looks up instance() at each call, so sounds go through whichever context is current
    // when a message box plays, not necessarily this one.
    MessageBox::setSoundHook([](int soundId) { ShellContext::instance().playSound(soundId); });
}

ShellContext::~ShellContext()
{
    // Only the current instance restores its predecessor; destroying an older one leaves g_current
    // alone.
    if (g_current == this)
        g_current = m_previous;
}

ShellContext& ShellContext::instance()
{
    if (!g_current) {
        // With no instance alive a static default-constructed one is returned; its constructor
        // makes it current.
        static ShellContext fallback;
        return fallback;
    }
    return *g_current;
}

void ShellContext::playSound(int soundId)
{
    // Enabling is reapplied on every call, so a changed Sound Is On setting takes effect at the
    // next sound.
    sounds.setEnabled(settings.soundIsOn);
    sounds.play(soundId);
}

SettingsNotes ShellContext::readSettings()
{
    const SettingsNotes notes = ReadSettings(settings, programDir.toStdString(), credentials.get());
    // The store is asked only when the file gave no password and a server is named.
    if (settings.password.empty() && credentials && !settings.serverName.empty()) {
        if (auto stored = credentials->password(settings.serverName, settings.userName))
            settings.password = *stored;
    }
    return notes;
}

void ShellContext::tellSettingsNotes(const SettingsNotes& notes, QWidget* parent)
{
    if (!notes.adjusted.empty()) {
        std::string text = std::string(kSettingsFileName) + " holds values the program cannot use:";
        for (const std::string& line : notes.adjusted)
            text += "\n" + line + ".";
        text += "\n\nThe settings are saved with these values when the program ends; Options changes them.";
        MessageBox::warning(parent, Message{text, "Settings Brought Into Range", Icon::Warning, Buttons::Ok});
    }
    if (notes.passwordForThisRunOnly) {
        m_toldNoStore = true;
        MessageBox::show(parent, Message{"The FTP password of the older settings file could not be put into a "
                                         "password store (none answers on this desktop). It is kept for this run "
                                         "only and is no longer in the settings file: enter it in Options again "
                                         "when a password store is running.",
                                         "Password Kept for This Run", Icon::Warning, Buttons::Ok});
    }
}

bool ShellContext::writeSettings()
{
    return WriteSettings(settings, programDir.toStdString());
}

void ShellContext::setPassword(const std::string& password, QWidget* parent, bool accountChanged)
{
    const bool changed = accountChanged || password != settings.password;
    settings.password = password;
    if (!changed || !credentials)
        return;
    // Removing a password always counts as stored, so only a failed store call can lead to the
    // notice.
    const bool stored = password.empty() ? (credentials->removePassword(settings.serverName, settings.userName), true)
                                         : credentials->storePassword(settings.serverName, settings.userName, password);
    if (!stored && !m_toldNoStore) {
        m_toldNoStore = true;
        MessageBox::show(parent, Message{"No password store answers on this desktop, so the FTP password is kept for "
                                         "this run only. It is never written to disk.",
                                         "", Icon::Information, Buttons::Ok});
    }
}

} // namespace tallyvane
