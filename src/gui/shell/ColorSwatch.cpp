/*
 * Shows one colour as a swatch: setColor stores the colour and asks for a repaint, and paintEvent
 * fills the whole widget in the text colour, then the inside with the stored colour.
 */
#include "shell/ColorSwatch.h"

#include <QPainter>

namespace tallyvane {

ColorSwatch::ColorSwatch(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(48, 24);
}

void ColorSwatch::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void ColorSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::WindowText));
    painter.fillRect(rect().adjusted(1, 1, -1, -1), m_color);
}

} // namespace tallyvane
