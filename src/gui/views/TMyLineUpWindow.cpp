/*
 * Paints the idle lineup pane from the colours in the shared program settings. They are read from
 * ShellContext at every paint, so a change in the settings shows at the next repaint.
 */
#include "views/TMyLineUpWindow.h"

#include "shell/ShellContext.h"
#include "views/PaneColors.h"

#include <QPainter>

namespace tallyvane {

TMyLineUpWindow::TMyLineUpWindow(QWidget* parent) : QWidget(parent)
{
    setMinimumWidth(120);
}

void TMyLineUpWindow::paintEvent(QPaintEvent*)
{
    const Settings& s = ShellContext::instance().settings;
    QPainter painter(this);
    // Each row holds two lines of the widget's font plus 8 pixels, split between the first-player
    // and second-player colours.
    const int rowHeight = 2 * fontMetrics().height() + 8;
    // Empty lineup rows in the two row colours, as the pane looks before a game is opened.
    for (int y = 0, row = 0; y < height(); y += rowHeight, ++row) {
        painter.fillRect(0, y, width(), rowHeight / 2, colorFromSetting(s.lineupFirstPlayerBkgdColor));
        // The lower half gets rowHeight - rowHeight / 2, so an odd height leaves no gap: 37 is
        // split into 18 and 19.
        painter.fillRect(0, y + rowHeight / 2, width(), rowHeight - rowHeight / 2,
                         colorFromSetting(s.lineupSecondPlayerBkgdColor));
        painter.setPen(Qt::gray);
        painter.drawLine(0, y + rowHeight - 1, width(), y + rowHeight - 1);
    }
    painter.setPen(colorFromSetting(s.lineupTextColor));
    painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignTop | Qt::AlignHCenter | Qt::TextWordWrap,
                     tr("Lineup\n\nNo game is being scored."));
}

} // namespace tallyvane
