/*
 * Keeps a spin box at 0 to 59 and always shows two digits (7 shows as 07). A single typed digit is
 * padded when the mouse enters or moves over the box, which mouse tracking delivers without a
 * button held, or after a key release.
 */
#include "scoring/MinuteSpinBox.h"

#include <QLineEdit>

namespace tallyvane {

MinuteSpinBox::MinuteSpinBox(QWidget* parent) : QSpinBox(parent)
{
    setRange(0, 59);
    setMouseTracking(true);
}

QString MinuteSpinBox::textFromValue(int value) const
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

void MinuteSpinBox::padSingleDigit()
{
    const QString text = lineEdit()->text();
    if (text.size() == 1 && text[0].isDigit())
        lineEdit()->setText(QLatin1Char('0') + text);
}

void MinuteSpinBox::enterEvent(QEnterEvent* event)
{
    padSingleDigit();
    QSpinBox::enterEvent(event);
}

void MinuteSpinBox::mouseMoveEvent(QMouseEvent* event)
{
    padSingleDigit();
    QSpinBox::mouseMoveEvent(event);
}

void MinuteSpinBox::keyReleaseEvent(QKeyEvent* event)
{
    // The base class runs first so the released key's digit is already in the text when padding
    // looks at it.
    QSpinBox::keyReleaseEvent(event);
    padSingleDigit();
}

} // namespace tallyvane
