#pragma once

// The pictures of the fielders dialog and the runner destination prompt, drawn in code in the 167 x 145 picture
// coordinates the controls are placed by, scaled up so the controls on them stay easy to hit.

#include <QPoint>
#include <QWidget>

namespace tallyvane {

class FieldPicture : public QWidget
{
    Q_OBJECT
public:
    enum class Kind
    {
        Field,  // the whole field with its fielding positions (fielders dialog)
        Infield // the diamond with the four bases (runner destination)
    };
    static constexpr int kScale = 2;
    static constexpr int kWidth = 167;
    static constexpr int kHeight = 145;

    explicit FieldPicture(Kind kind, QWidget* parent = nullptr);

    // The runner figure stands by this base (1 to 3); 0 draws none.
    void setRunnerBase(int base);
    // Places a child control with its 12 x 12 picture-coordinate box at x, y (centred on that box).
    void place(QWidget* control, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintField(class QPainter& painter) const;
    void paintInfield(class QPainter& painter) const;
    void paintRunner(class QPainter& painter) const;

    Kind m_kind;
    int m_runnerBase = 0;
};

} // namespace tallyvane
