#pragma once

// The application: start-up (splash, main window, settings) and shut-down (settings written when the main
// window's client is destroyed).

#include <QApplication>

#include <memory>

namespace tallyvane {

class MainWindow;
class ShellContext;

class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    ~Application() override;

    // Splash, main window, message loop; returns the exit code.
    int run();

    // Whether a display is there to open windows on; checked before any Qt object is made.
    static bool displayAvailable();

private:
    std::unique_ptr<ShellContext> m_shell;
    std::unique_ptr<MainWindow> m_window;
};

} // namespace tallyvane
