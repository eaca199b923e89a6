/*
 * Paints one of two baseball pictures in 167 x 145 logical coordinates, doubled by kScale, on
 * which child controls are placed by those same coordinates. paintEvent scales the painter once,
 * draws the whole field or the infield by kind, then the runner figure on top; setRunnerBase picks
 * its base and repaints.
 */
#include "scoring/FieldPicture.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tallyvane {

namespace {

const QColor kGrass(0x4c, 0xa3, 0x4f);
const QColor kGrassLine(0x2e, 0x6b, 0x31);
const QColor kDirt(0xc8, 0x9f, 0x6e);
const QColor kChalk(Qt::white);
const QColor kRunner(0x1d, 0x3f, 0x8a);

// Corners in the order home, first, second, third; grown relies on home and second being indices 0
// and 2.
QPolygonF diamond(QPointF home, QPointF first, QPointF second, QPointF third)
{
    return QPolygonF({home, first, second, third});
}

// A diamond grown outwards by margin around its centre.
QPolygonF grown(const QPolygonF& d, double margin)
{
    // The centre is the midpoint of home and second. Each corner moves along its ray from the
    // centre by margin, so a negative margin shrinks the diamond; for example, in the field
    // picture first base is 28 from the centre (84, 86), and a margin of 9 takes it to (121, 86).
    const QPointF centre = (d[0] + d[2]) / 2.0;
    QPolygonF out;
    for (const QPointF& p : d) {
        const QPointF v = p - centre;
        const double length = std::hypot(v.x(), v.y());
        out << centre + v * ((length + margin) / length);
    }
    return out;
}

void base(QPainter& painter, QPointF at)
{
    painter.setPen(QPen(Qt::darkGray, 0.6));
    painter.setBrush(kChalk);
    // A square standing on a corner, 3.2 from its centre to each tip.
    painter.drawPolygon(
        QPolygonF({at + QPointF(0, -3.2), at + QPointF(3.2, 0), at + QPointF(0, 3.2), at + QPointF(-3.2, 0)}));
}

void plate(QPainter& painter, QPointF at)
{
    painter.setPen(QPen(Qt::darkGray, 0.6));
    painter.setBrush(kChalk);
    // A pentagon whose point faces down the picture.
    painter.drawPolygon(QPolygonF(
        {at + QPointF(-3, -3), at + QPointF(3, -3), at + QPointF(3, 0.5), at + QPointF(0, 3), at + QPointF(-3, 0.5)}));
}

} // namespace

FieldPicture::FieldPicture(Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind)
{
    // Fixed at 334 x 290 pixels, so the logical coordinates always map the same way.
    setFixedSize(kWidth * kScale, kHeight * kScale);
}

void FieldPicture::setRunnerBase(int base)
{
    m_runnerBase = base;
    update();
}

void FieldPicture::place(QWidget* control, int x, int y)
{
    if (control->parentWidget() != this)
        control->setParent(this);
    const QSize size = control->size();
    const int box = 12 * kScale;
    // The control's current size is used, so it must be sized before it is placed. Example: a 24 x
    // 24 button at x = 78 lands at 156, filling its 24-pixel box exactly.
    control->move(x * kScale + (box - size.width()) / 2, y * kScale + (box - size.height()) / 2);
}

void FieldPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // After this single scale every drawing call works in logical coordinates.
    painter.scale(kScale, kScale);
    if (m_kind == Kind::Field)
        paintField(painter);
    else
        paintInfield(painter);
    paintRunner(painter);
}

void FieldPicture::paintField(QPainter& painter) const
{
    // Home plate below the catcher's box, the fence an arc around it between the foul lines.
    const QPointF home(84, 114);
    const double fence = 112;
    QPainterPath field;
    field.moveTo(home);
    // A circle of radius fence centred on home, starting at 135 degrees and sweeping 90 degrees
    // clockwise to 45, so the arc lies between the two foul lines; closing the path back to home
    // makes a wedge.
    field.arcTo(QRectF(home.x() - fence, home.y() - fence, 2 * fence, 2 * fence), 225 - 90, -90);
    field.closeSubpath();
    painter.setPen(QPen(kGrassLine, 1.2));
    painter.setBrush(kGrass);
    painter.drawPath(field);

    const QPolygonF infield = diamond(home, QPointF(112, 86), QPointF(84, 58), QPointF(56, 86));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDirt);
    // Dirt grown by 9, then grass shrunk by 5, leaves a ring of dirt around the base paths.
    painter.drawPolygon(grown(infield, 9));
    painter.setBrush(kGrass);
    painter.drawPolygon(grown(infield, -5));
    painter.setBrush(kDirt);
    // The mound, then the dirt circle around home.
    painter.drawEllipse(QPointF(84, 88), 4.5, 4.5);
    painter.drawEllipse(home, 8, 8);

    painter.setPen(QPen(kChalk, 0.8));
    // 0.707 is about cos 45 degrees, so both foul lines end on the fence arc.
    painter.drawLine(home, home + QPointF(-fence * 0.707, -fence * 0.707));
    painter.drawLine(home, home + QPointF(fence * 0.707, -fence * 0.707));
    // Indices 1 to 3 are the bases; home gets the plate instead.
    for (int i = 1; i < 4; ++i)
        base(painter, infield[i]);
    plate(painter, home);
}

void FieldPicture::paintInfield(QPainter& painter) const
{
    // The bases sit under the centres of the destination check boxes.
    const QPolygonF bases = diamond(QPointF(83, 123), QPointF(109, 92), QPointF(83, 68), QPointF(56, 92));
    painter.setPen(QPen(kGrassLine, 1.2));
    painter.setBrush(kGrass);
    painter.drawRoundedRect(QRectF(1, 1, kWidth - 2, kHeight - 2), 6, 6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDirt);
    painter.drawPolygon(grown(bases, 14));
    painter.setBrush(kGrass);
    painter.drawPolygon(grown(bases, -8));
    painter.setPen(QPen(kChalk, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(bases);
    // The bases' names, which are also their keys 1 to 4 (home is 4).
    QFont font = painter.font();
    font.setPointSizeF(6.5);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRectF(118, 86, 40, 12), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("1st"));
    painter.drawText(QRectF(48, 62, 28, 12), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("2nd"));
    painter.drawText(QRectF(10, 86, 38, 12), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("3rd"));
    painter.drawText(QRectF(92, 117, 40, 12), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Home"));
}

void FieldPicture::paintRunner(QPainter& painter) const
{
    // A base of 0 or outside 1 to 3 draws no figure.
    if (m_runnerBase < 1 || m_runnerBase > 3)
        return;
    // The runner's 50 x 50 picture box by his base.
    static const QPointF corner[] = {{104, 40}, {73, 15}, {45, 40}};
    // The corners are indexed by base - 1.
    const QPointF o = corner[m_runnerBase - 1];
    painter.save();
    painter.translate(o);
    painter.scale(0.5, 0.5); // drawn in a 100 x 100 box
    painter.setPen(QPen(kRunner, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(kRunner);
    painter.drawEllipse(QPointF(58, 16), 9, 9);
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(54, 30), QPointF(46, 58));              // body
    painter.drawPolyline(QPolygonF({{46, 58}, {62, 72}, {58, 92}})); // front leg
    painter.drawPolyline(QPolygonF({{46, 58}, {34, 74}, {16, 78}})); // back leg
    painter.drawPolyline(QPolygonF({{52, 36}, {68, 46}, {80, 38}})); // front arm
    painter.drawPolyline(QPolygonF({{52, 36}, {36, 40}, {28, 28}})); // back arm
    painter.restore();
}

} // namespace tallyvane
