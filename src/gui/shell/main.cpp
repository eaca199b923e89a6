/*
 * Starts the application, but first quits with status 1 and a message on standard error when no
 * display is available.
 */
#include "shell/Application.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (!tallyvane::Application::displayAvailable()) {
        std::fputs("tallyvane: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n",
                   stderr);
        return 1;
    }
    tallyvane::Application app(argc, argv);
    return app.run();
}
