// Our own field picture under the at-bat marks: drawn in diamond coordinates, so the bases sit exactly on the
// base points whatever the scale.

#include "AtBatDiagram.h"

#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace tallyvane {

namespace {

const QPointF kHome(83, 117);
const QPointF kFirst(106, 94);
const QPointF kSecond(83, 71);
const QPointF kThird(60, 94);
const QPointF kMound(83, 95.5);

constexpr double kWallRadius = 112;
constexpr double kTrackRadius = 105;
constexpr double kInfieldArcRadius = 34;
constexpr double kFoulLineLength = 79; // along each axis, to the wall at 45 degrees

// Fair territory out to radius: the quarter circle between the foul lines, opening upward from home.
QPainterPath fairTerritory(double radius)
{
    QPainterPath path(kHome);
    path.arcTo(QRectF(kHome.x() - radius, kHome.y() - radius, 2 * radius, 2 * radius), 45, 90);
    path.closeSubpath();
    return path;
}

QPolygonF baseSquare(const QPointF& centre, double half)
{
    return QPolygonF(
        {centre + QPointF(0, -half), centre + QPointF(half, 0), centre + QPointF(0, half), centre + QPointF(-half, 0)});
}

QPolygonF homePlate()
{
    return QPolygonF({kHome + QPointF(-3, -3), kHome + QPointF(3, -3), kHome + QPointF(3, 0), kHome + QPointF(0, 3),
                      kHome + QPointF(-3, 0)});
}

QPolygonF infieldGrass()
{
    // The diamond drawn in from the base paths toward its middle.
    const QPointF middle(83, 94);
    QPolygonF square;
    for (const QPointF& base : {kHome, kFirst, kSecond, kThird})
        square << middle + (base - middle) * 0.7;
    return square;
}

void paintColouredField(QPainter& p)
{
    const QColor foulGround(226, 236, 214);
    const QColor grass(178, 214, 150);
    const QColor dirt(224, 198, 152);
    const QColor lines(255, 255, 255);

    p.setPen(Qt::NoPen);
    p.setBrush(foulGround);
    p.drawRect(QRectF(0, 0, kDiamondWidth, kDiamondHeight));

    // Warning track, then the grass inside it.
    p.setBrush(dirt);
    p.drawPath(fairTerritory(kWallRadius));
    p.setBrush(grass);
    p.drawPath(fairTerritory(kTrackRadius));

    // Infield dirt: the arc behind the bases, a circle round home, the infield grass laid back on top.
    QPainterPath arc;
    arc.addEllipse(kMound, kInfieldArcRadius, kInfieldArcRadius);
    p.setBrush(dirt);
    p.drawPath(arc.intersected(fairTerritory(kWallRadius)));
    p.drawEllipse(kHome, 9, 9);
    p.setBrush(grass);
    p.drawPolygon(infieldGrass());
    p.setBrush(dirt);
    p.drawEllipse(kMound, 4, 4);

    p.setPen(QPen(QColor(96, 120, 64), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(kHome.x() - kWallRadius, kHome.y() - kWallRadius, 2 * kWallRadius, 2 * kWallRadius), 45 * 16,
              90 * 16);

    p.setPen(QPen(lines, 1));
    p.drawLine(kHome, kHome + QPointF(kFoulLineLength, -kFoulLineLength));
    p.drawLine(kHome, kHome + QPointF(-kFoulLineLength, -kFoulLineLength));

    p.setPen(QPen(QColor(150, 150, 150), 0.5));
    p.setBrush(lines);
    for (const QPointF& base : {kFirst, kSecond, kThird})
        p.drawPolygon(baseSquare(base, 3));
    p.drawPolygon(homePlate());
    p.drawRect(QRectF(kMound.x() - 1.5, kMound.y() - 0.5, 3, 1));
}

// The paper scorecard's line art: an olive wall round fair territory with a backstop, grey foul lines, infield
// arc and diamond.
void paintLineField(QPainter& p, double lineScale)
{
    const QColor grey(98, 98, 98);
    p.setBrush(Qt::NoBrush);

    const QRectF wall(kHome.x() - kWallRadius, kHome.y() - kWallRadius, 2 * kWallRadius, 2 * kWallRadius);
    p.setPen(QPen(Qt::black, 3.5 * lineScale));
    p.drawArc(wall, 45 * 16, 90 * 16);
    p.setPen(QPen(QColor(128, 128, 0), 2 * lineScale));
    p.drawArc(wall, 45 * 16, 90 * 16);

    QPainterPath backstop;
    backstop.moveTo(kHome + QPointF(-16, 10));
    backstop.quadTo(kHome + QPointF(0, 26), kHome + QPointF(16, 10));
    p.setPen(QPen(Qt::black, 1.5 * lineScale));
    p.drawPath(backstop);

    p.setPen(QPen(grey, lineScale));
    p.drawLine(kHome, kHome + QPointF(kFoulLineLength, -kFoulLineLength));
    p.drawLine(kHome, kHome + QPointF(-kFoulLineLength, -kFoulLineLength));
    p.save();
    p.setClipPath(fairTerritory(kWallRadius), Qt::IntersectClip);
    p.drawEllipse(kMound, kInfieldArcRadius + 12, kInfieldArcRadius + 12);
    p.restore();
    p.drawPolygon(QPolygonF({kHome, kFirst, kSecond, kThird}));
}

void paintFieldVectors(QPainter& painter, const QRectF& target, DiagramVariant variant)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QTransform toTarget = diamondTransform(target, variant);
    const double sx = target.width() / kDiamondWidth;
    const double sy = target.height() / kDiamondHeight;

    switch (variant) {
    case DiagramVariant::Panel:
        painter.setTransform(toTarget, true);
        painter.setClipRect(QRectF(0, 0, kDiamondWidth, kDiamondHeight), Qt::IntersectClip);
        paintColouredField(painter);
        break;
    case DiagramVariant::Cell: {
        // The count grid is laid out in cell pixels off the diamond's origin, not in diamond coordinates.
        const double u = std::min(target.width() / kReferenceCellWidth, target.height() / kReferenceCellHeight);
        const QPointF origin = toTarget.map(QPointF(0, 0));
        painter.save();
        painter.setClipRect(target, Qt::IntersectClip);
        painter.setTransform(toTarget, true);
        // Line widths in diamond units that come out near one cell pixel.
        paintLineField(painter, u / std::min(sx, sy) * 0.6);
        painter.restore();
        painter.setPen(QPen(Qt::black, 0.6 * u));
        for (int column = 0; column < 3; ++column) {
            const double x = origin.x() + (40 + 4 * column) * u;
            painter.drawLine(QPointF(x, origin.y() + 2 * u), QPointF(x, origin.y() + 14 * u));
        }
        for (int row = 0; row < 4; ++row) {
            const double y = origin.y() + (2 + 4 * row) * u;
            painter.drawLine(QPointF(origin.x() + 40 * u, y), QPointF(origin.x() + 48 * u, y));
        }
        break;
    }
    case DiagramVariant::Print:
        painter.setTransform(toTarget, true);
        painter.setClipRect(QRectF(0, 0, kDiamondWidth, kDiamondHeight), Qt::IntersectClip);
        paintLineField(painter, 1.0);
        painter.setPen(QPen(Qt::black, 1.0));
        for (const double x : {137.0, 152.0})
            painter.drawLine(QPointF(x, 0), QPointF(x, 41));
        for (const double y : {13.0, 27.0, 41.0})
            painter.drawLine(QPointF(137, y), QPointF(kDiamondWidth, y));
        break;
    }
    painter.restore();
}

struct FieldKey
{
    int variant;
    int width;
    int height;
    bool operator==(const FieldKey&) const = default;
};

size_t qHash(const FieldKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.variant, key.width, key.height);
}

// The field rendered once per variant and device size: a scorecard draws the same picture in every cell.
const QImage& cachedField(DiagramVariant variant, const QSize& size)
{
    constexpr qsizetype kMaxPictures = 16;
    thread_local QHash<FieldKey, QImage> pictures;
    const FieldKey key{static_cast<int>(variant), size.width(), size.height()};
    if (const auto found = pictures.constFind(key); found != pictures.constEnd())
        return *found;
    if (pictures.size() >= kMaxPictures)
        pictures.clear();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintFieldVectors(painter, QRectF(QPointF(0, 0), QSizeF(size)), variant);
    painter.end();
    return *pictures.insert(key, image);
}

} // namespace

void paintPaperField(QPainter& painter, const QRectF& target)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(diamondTransform(target, DiagramVariant::Panel), true);
    painter.setClipRect(QRectF(0, 0, kDiamondWidth, kDiamondHeight), Qt::IntersectClip);
    paintLineField(painter, 1.0);
    painter.restore();
}

void paintFieldPicture(QPainter& painter, const QRectF& target, DiagramVariant variant)
{
    if (target.width() <= 0 || target.height() <= 0)
        return;
    // On a raster device with no rotation, a picture of the field at the exact device size looks the same as the
    // vectors and costs a blit; printers and SVG get the vectors.
    const QTransform device = painter.deviceTransform();
    const QRectF onDevice = device.mapRect(target);
    const bool raster = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
    const bool wholePixels = std::abs(onDevice.width() - std::round(onDevice.width())) < 1e-6 &&
                             std::abs(onDevice.height() - std::round(onDevice.height())) < 1e-6;
    if (!raster || device.type() > QTransform::TxScale || !wholePixels || onDevice.width() > 4096 ||
        onDevice.height() > 4096) {
        paintFieldVectors(painter, target, variant);
        return;
    }
    const QImage& picture = cachedField(variant, QSize(static_cast<int>(std::lround(onDevice.width())),
                                                       static_cast<int>(std::lround(onDevice.height()))));
    painter.save();
    painter.setWorldTransform(QTransform());
    // The world transform is gone; what remains maps logical pixels of a high-density device to its pixels.
    const double ratio = painter.device()->devicePixelRatioF();
    painter.drawImage(QRectF(onDevice.topLeft() / ratio, onDevice.size() / ratio), picture);
    painter.restore();
}

} // namespace tallyvane
