/*
 * Draws a placeholder scorecard: light grey 64-pixel cells under a header row numbered from 1,
 * with a centred prompt about setting up a game. It uses no document; the drawing depends only on
 * the widget's size and font.
 */
#include "views/TMyAtBatsWindow.h"

#include <QPainter>

namespace tallyvane {

TMyAtBatsWindow::TMyAtBatsWindow(QWidget* parent) : QWidget(parent)
{
    setMinimumWidth(200);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void TMyAtBatsWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    constexpr int cell = 64;
    // The header is one line of the widget's font plus 6 pixels of padding.
    const int header = fontMetrics().height() + 6;
    painter.setPen(QColor(200, 200, 200));
    for (int x = 0; x < width(); x += cell)
        painter.drawLine(x, header, x, height());
    for (int y = header; y < height(); y += cell)
        painter.drawLine(0, y, width(), y);
    painter.setPen(Qt::black);
    // A column is numbered whenever its left edge is inside the widget, so a partly visible last
    // column still gets its number.
    for (int i = 0; i * cell < width(); ++i)
        painter.drawText(QRect(i * cell, 0, cell, header), Qt::AlignCenter, QString::number(i + 1));
    painter.setPen(Qt::darkGray);
    // The prompt is centred in the area under the header, over the grid.
    painter.drawText(rect().adjusted(0, header, 0, 0), Qt::AlignCenter,
                     tr("Choose Game > New or Game > Edit on the File menu to set up a game."));
}

} // namespace tallyvane
