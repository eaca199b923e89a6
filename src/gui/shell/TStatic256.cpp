/*
 * Loads numbered SVG pictures from the Qt resources into pixmaps, and shows a pixmap in a widget
 * either at its natural size from the top-left corner or stretched over the whole widget.
 * setResource and setFile both replace the picture, ask for a new layout size and repaint; only
 * setResource also tells the user when the picture cannot be had.
 */
#include "shell/TStatic256.h"

#include "shell/MessageBox.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace tallyvane {

// Returns a null pixmap when the resource is missing or not valid SVG; otherwise it renders at the
// SVG's default size on a transparent background, e.g. number 501 reads :/pictures/501.svg.
QPixmap programPicture(int number)
{
    const QString path = QStringLiteral(":/pictures/%1.svg").arg(number);
    if (!QFile::exists(path))
        return {};
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QPixmap pixmap(renderer.defaultSize());
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

TStatic256::TStatic256(QWidget* parent, bool stretch) : QWidget(parent), m_stretch(stretch) {}

bool TStatic256::setResource(int number)
{
    m_picture = programPicture(number);
    updateGeometry();
    update();
    if (m_picture.isNull()) {
        MessageBox::show(this, Message{"Cannot access bitmap resource", "", Icon::None, Buttons::Ok});
        return false;
    }
    return true;
}

bool TStatic256::setFile(const QString& path)
{
    // An empty path gives a null picture without any attempt to load.
    m_picture = path.isEmpty() ? QPixmap() : QPixmap(path);
    updateGeometry();
    update();
    return !m_picture.isNull();
}

void TStatic256::clear()
{
    m_picture = QPixmap();
    update();
}

QSize TStatic256::sizeHint() const
{
    // With no picture the hint is a fixed 32 x 32.
    return m_picture.isNull() ? QSize(32, 32) : m_picture.size();
}

void TStatic256::paintEvent(QPaintEvent*)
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
