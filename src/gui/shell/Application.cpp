#include "shell/Application.h"

#include "common/MessageBox.h"
#include "net/CurlUploader.h"
#include "shell/KeychainCredentialStore.h"
#include "shell/MainWindow.h"
#include "shell/SampleFiles.h"
#include "shell/ShellContext.h"
#include "shell/SplashWindow.h"

#include <QDir>
#include <QProxyStyle>
#include <QStatusBar>

#include <cstdlib>

namespace tallyvane {

namespace {

// Grayed menu items can be highlighted, so that their status-bar hint shows.
class MenuHintStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_Menu_AllowActiveAndDisabled)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

bool Application::displayAvailable()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Quarnel Tallyvane"));
    // No display name: Qt would append it to every caption ("Edit Game Information — Quarnel Tallyvane"), and twice
    // to the main window's once a save has added its time.
    setApplicationVersion(QStringLiteral(TV_VERSION));
    setDesktopFileName(QStringLiteral("tallyvane"));
    setStyle(new MenuHintStyle);
    initGuiResources();
}

Application::~Application()
{
    m_window.reset();
    m_shell.reset();
}

int Application::run()
{
    SplashWindow splash;
    splash.showForStartUp();
    // Before the settings are read (and later written): the samples only come on the very first start.
    const QStringList samples = createSampleFilesIfFirstRun(QDir::currentPath());
    m_shell = std::make_unique<ShellContext>();
    m_shell->credentials = std::make_unique<KeychainCredentialStore>();
    m_window = std::make_unique<MainWindow>(*m_shell);
    connect(m_window.get(), &MainWindow::closed, this, &QCoreApplication::quit);
    m_window->show();
    if (!samples.isEmpty())
        m_window->statusBar()->showMessage(
            tr("Two sample teams and a sample game are here: Game > Edit, open \"%1\", then Start to score it")
                .arg(QString::fromLatin1(kSampleGameFile)));
    splash.close();
    // The transfer layer for the publishing windows, for the whole run.
    const bool uploads = startUploadLayer();
    if (!uploads)
        MessageBox::warning(m_window.get(),
                            Message{"Can't start the file transfer layer (libcurl).  Pages cannot be sent to a web "
                                    "server in this run.",
                                    "Error", Icon::Error, Buttons::Ok});
    const int code = exec();
    // Destroying the window destroys its client, which writes the settings file.
    m_window.reset();
    if (uploads)
        releaseUploadLayer();
    return code;
}

} // namespace tallyvane
