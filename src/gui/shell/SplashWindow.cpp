/*
 * Shows a borderless, always-on-top start-up picture centred on the primary screen, and holds the
 * caller in a local event loop until three seconds pass or a mouse press hides it.
 */
#include "shell/SplashWindow.h"

#include "common/PictureLabel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace tallyvane {

SplashWindow::SplashWindow()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_picture(programPicture(1000))
{
    setFixedSize(384, 300);
    setWindowTitle(QStringLiteral("Quarnel Tallyvane starting"));
    // The top-left is moved by the gap between the screen's centre and the widget's own centre;
    // with no primary screen the window stays where Qt places it.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void SplashWindow::showForStartUp()
{
    show();
    raise();
    QElapsedTimer clock;
    clock.start();
    // Only input and painting are served while the splash is up; start-up goes on after it.
    while (!m_clicked && clock.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

void SplashWindow::mousePressEvent(QMouseEvent*)
{
    // The flag is never reset, so once clicked any later showForStartUp call returns right after
    // showing.
    m_clicked = true;
    hide();
}

} // namespace tallyvane
