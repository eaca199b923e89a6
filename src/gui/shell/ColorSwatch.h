#pragma once

#include <QWidget>

namespace tallyvane {

// A swatch of one colour: fills itself, less a one-pixel border, with its colour.
class ColorSwatch : public QWidget
{
    Q_OBJECT
public:
    explicit ColorSwatch(QWidget* parent = nullptr);

    void setColor(const QColor& color);
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color = Qt::white;
};

} // namespace tallyvane
