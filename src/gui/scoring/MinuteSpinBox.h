#pragma once

#include <QSpinBox>

namespace tallyvane {

// A minute box: shows two digits, and a single typed digit gets its leading "0" as soon as the mouse moves over
// the box or a key is released in it.
class MinuteSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit MinuteSpinBox(QWidget* parent = nullptr);

    // Adds the leading "0" to a single digit.
    void padSingleDigit();

protected:
    QString textFromValue(int value) const override;
    void enterEvent(QEnterEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

} // namespace tallyvane
