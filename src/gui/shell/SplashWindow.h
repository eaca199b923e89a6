#pragma once

#include <QWidget>

namespace tallyvane {

// The start-up picture: 384 x 300, no border or caption; a click closes it.
class SplashWindow : public QWidget
{
    Q_OBJECT
public:
    SplashWindow();

    // Shows the picture at once and keeps it up for about three seconds or until it is clicked.
    void showForStartUp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPixmap m_picture;
    bool m_clicked = false;
};

} // namespace tallyvane
