/*
 * Loads a numbered SVG from the program's resources, or a bitmap from a file, into one pixmap. It
 * paints that pixmap at its natural size from the top-left corner, or stretched to the widget.
 * Each setter recomputes the size hint and repaints.
 */
#include "common/PictureLabel.h"

#include "common/MessageBox.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace tallyvane {

QPixmap programPicture(int number)
{
    const QString path = QStringLiteral(":/pictures/%1.svg").arg(number);
    if (!QFile::exists(path))
        return {};
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    // The SVG is rasterized once, at its default size, on a transparent background, so sizeHint
    // reports that size.
    QPixmap pixmap(renderer.defaultSize());
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

PictureLabel::PictureLabel(QWidget* parent, bool stretch) : QWidget(parent), m_stretch(stretch) {}

bool PictureLabel::setResource(int number)
{
    m_picture = programPicture(number);
    // Geometry and repaint come before the null check, so a failed load also clears the old
    // picture from view.
    updateGeometry();
    update();
    if (m_picture.isNull()) {
        MessageBox::show(this, Message{"Cannot access bitmap resource", "", Icon::None, Buttons::Ok});
        return false;
    }
    return true;
}

bool PictureLabel::setFile(const QString& path)
{
    m_picture = path.isEmpty() ? QPixmap() : QPixmap(path);
    updateGeometry();
    update();
    return !m_picture.isNull();
}

void PictureLabel::clear()
{
    m_picture = QPixmap();
    update();
}

QSize PictureLabel::sizeHint() const
{
    return m_picture.isNull() ? QSize(32, 32) : m_picture.size();
}

void PictureLabel::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    if (m_stretch)
        painter.drawPixmap(rect(), m_picture);
    else
        painter.drawPixmap(0, 0, m_picture);
}

} // namespace tallyvane
