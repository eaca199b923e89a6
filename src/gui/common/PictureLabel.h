#pragma once

// A label that shows one picture: a picture resource of the program by number or a bitmap file (a team logo),
// at its natural size from the top left corner or stretched to the label.

#include <QPixmap>
#include <QWidget>

namespace tallyvane {

class PictureLabel : public QWidget
{
    Q_OBJECT
public:
    explicit PictureLabel(QWidget* parent = nullptr, bool stretch = false);

    // A resource that cannot be loaded gives the message "Cannot access bitmap resource"; false then.
    bool setResource(int number);
    // A file that cannot be loaded leaves the label empty; false then.
    bool setFile(const QString& path);
    void clear();
    bool hasPicture() const { return !m_picture.isNull(); }
    const QPixmap& picture() const { return m_picture; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
    bool m_stretch;
};

// The resource picture by number (an SVG of the program's own), null when there is none.
QPixmap programPicture(int number);

} // namespace tallyvane
