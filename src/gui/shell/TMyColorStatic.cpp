/*
 * A colour swatch: a one-pixel border in the palette's text colour around a fill of the colour
 * last set, repainted on each change.
 */
#include "shell/TMyColorStatic.h"

#include <QPainter>

namespace tallyvane {

TMyColorStatic::TMyColorStatic(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(48, 24);
}

void TMyColorStatic::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void TMyColorStatic::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::WindowText));
    painter.fillRect(rect().adjusted(1, 1, -1, -1), m_color);
}

} // namespace tallyvane
