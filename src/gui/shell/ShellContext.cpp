#include "shell/ShellContext.h"

#include "shell/KeychainCredentialStore.h"
#include "common/MessageBox.h"

#include <QDir>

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
    MessageBox::setSoundHook([](int soundId) { ShellContext::instance().playSound(soundId); });
}

ShellContext::~ShellContext()
{
    if (g_current == this)
        g_current = m_previous;
}

ShellContext& ShellContext::instance()
{
    if (!g_current) {
        static ShellContext fallback;
        return fallback;
    }
    return *g_current;
}

void ShellContext::playSound(int soundId)
{
    sounds.setEnabled(settings.soundIsOn);
    sounds.play(soundId);
}

void ShellContext::readSettings()
{
    ReadSettings(settings, programDir.toStdString(), credentials.get());
    if (settings.password.empty() && credentials && !settings.serverName.empty()) {
        if (auto stored = credentials->password(settings.serverName, settings.userName))
            settings.password = *stored;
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
