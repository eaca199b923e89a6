/*
 * Paints the pitch editor's picture in fixed picture coordinates: a backdrop and dirt ground with
 * batter's boxes and plate, a dashed strike zone split in thirds, and a batter figure that is
 * mirrored for a left-handed hitter. Each pitch is a ball mark at its stored position, numbered on
 * its left and lettered with its kind on its right. Colours come from settings values packed with
 * red in the low byte, and the pitch being edited is painted last, in the current colour.
 */
#include "render/PitchPicture.h"

#include "render/DiagramText.h"
#include "files/Settings.h"
#include "scoring/PitchEditor.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace tallyvane {

namespace {

const QColor kBackdrop(214, 224, 232);
const QColor kDirt(196, 164, 124);
const QColor kChalk(250, 250, 246);
const QColor kZoneLine(70, 90, 120);
const QColor kJersey(246, 246, 246);
const QColor kTrim(32, 48, 96);
const QColor kPants(160, 162, 172);
const QColor kSkin(222, 180, 146);
const QColor kBat(196, 150, 86);
const QColor kInk(24, 24, 24);

// Height where the backdrop ends and the dirt begins; the boxes and plate are drawn below it.
constexpr double kGroundTop = 148.0;

void paintGround(QPainter& p)
{
    p.fillRect(QRectF(0, 0, kBatterPictureWidth, kGroundTop), kBackdrop);
    p.fillRect(QRectF(0, kGroundTop, kBatterPictureWidth, kBatterPictureHeight - kGroundTop), kDirt);
    p.setPen(QPen(kChalk, 1.5));
    p.setBrush(Qt::NoBrush);
    // The two boxes, 6 to 38 and 92 to 124 across, are symmetric about x 65, as the plate from 45
    // to 85 is.
    p.drawRect(QRectF(6, 154, 32, 28));
    p.drawRect(QRectF(92, 154, 32, 28));
    const QPolygonF plate({{45, 158}, {85, 158}, {85, 164}, {65, 172}, {45, 164}});
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.setBrush(kChalk);
    p.drawPolygon(plate);
}

void paintZone(QPainter& p)
{
    const QRectF zone = pitchStrikeZone();
    // The zone gets a translucent white fill, and its inner lines are drawn at low alpha in the
    // outline's colour.
    p.setBrush(QColor(255, 255, 255, 90));
    p.setPen(QPen(kZoneLine, 1.2, Qt::DashLine));
    p.drawRect(zone);
    p.setPen(QPen(QColor(kZoneLine.red(), kZoneLine.green(), kZoneLine.blue(), 70), 0.8));
    // i of 1 and 2 give lines at a third and two thirds across and down, splitting the zone into
    // nine cells.
    for (int i = 1; i < 3; ++i) {
        const double x = zone.left() + zone.width() * i / 3.0;
        const double y = zone.top() + zone.height() * i / 3.0;
        p.drawLine(QPointF(x, zone.top()), QPointF(x, zone.bottom()));
        p.drawLine(QPointF(zone.left(), y), QPointF(zone.right(), y));
    }
}

// A right-handed batter left of the plate, facing it, the bat up over his back shoulder.
void paintRightHandedBatter(QPainter& p)
{
    // Drawn back to front: legs and shoes, body, arms, bat, gloves, then head and helmet last so
    // they overlap the rest.
    p.setBrush(Qt::NoBrush);
    // Legs and shoes.
    p.setPen(QPen(kPants, 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(21, 100), QPointF(13, 146));
    p.drawLine(QPointF(30, 100), QPointF(36, 146));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QRectF(7, 146, 12, 6));
    p.drawEllipse(QRectF(31, 146, 12, 6));
    // Body, belt and number.
    p.setPen(QPen(kTrim, 1.2));
    p.setBrush(kJersey);
    p.drawRoundedRect(QRectF(15, 46, 22, 56), 5, 5);
    p.fillRect(QRectF(15.6, 94, 20.8, 3), kTrim);
    // Arms up to the hands at the back shoulder.
    p.setPen(QPen(kJersey.darker(115), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(33, 54), QPointF(22, 44));
    p.drawLine(QPointF(18, 54), QPointF(19, 44));
    // Bat.
    p.setPen(QPen(kBat, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 44), QPointF(9, 6));
    p.setPen(QPen(kBat.darker(130), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 44), QPointF(18, 38));
    // Gloves.
    p.setPen(Qt::NoPen);
    p.setBrush(kTrim);
    p.drawEllipse(QRectF(17, 40, 6, 6));
    // Head and helmet with its brim towards the plate.
    p.setBrush(kSkin);
    p.drawEllipse(QRectF(18, 26, 16, 18));
    QPainterPath helmet;
    helmet.moveTo(17, 35);
    // A half circle from the left side over the top to the right, then a brim out to x 40.
    helmet.arcTo(QRectF(17, 22, 18, 18), 180, -180);
    helmet.lineTo(40, 33);
    helmet.lineTo(40, 35);
    helmet.closeSubpath();
    p.setBrush(kTrim);
    p.drawPath(helmet);
}

} // namespace

QRectF pitchStrikeZone()
{
    // Fixed in picture coordinates: 45 to 85 across, the plate's width, and 60 to 130 down.
    return QRectF(45, 60, 40, 70);
}

QColor pitchSettingColor(uint32_t value)
{
    // The low byte is red, the next green, the third blue; the top byte is ignored.
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

void paintBatterPicture(QPainter& painter, bool batsRight)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Clipped to the picture, so overflowing or mirrored strokes stay inside it.
    painter.setClipRect(QRectF(0, 0, kBatterPictureWidth, kBatterPictureHeight), Qt::IntersectClip);
    paintGround(painter);
    paintZone(painter);
    // Ground and zone are painted before the mirror, so only the figure is flipped.
    if (!batsRight) {
        // The zone and the plate are symmetric: a left-handed batter is the same picture mirrored.
        painter.translate(kBatterPictureWidth, 0);
        painter.scale(-1, 1);
    }
    paintRightHandedBatter(painter);
    painter.restore();
}

void paintPitchBall(QPainter& painter, const QPointF& topLeft, const QColor& colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(topLeft, QSizeF(kPitchBallSize, kPitchBallSize));
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    painter.setBrush(colour);
    // Inset by half a pixel so the one-pixel outline stays inside the ball's box.
    painter.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
    // Two seams, so the mark reads as a ball whatever its colour.
    painter.setPen(QPen(QColor(150, 30, 30), 0.8));
    painter.setBrush(Qt::NoBrush);
    const double s = kPitchBallSize;
    // Two arcs centred outside the left and right edges curve in across the ball; angles are in
    // sixteenths of a degree.
    painter.drawArc(QRectF(topLeft.x() - s * 0.55, topLeft.y() + s * 0.15, s * 0.8, s * 0.7), -60 * 16, 120 * 16);
    painter.drawArc(QRectF(topLeft.x() + s * 0.75, topLeft.y() + s * 0.15, s * 0.8, s * 0.7), 120 * 16, 120 * 16);
    painter.restore();
}

PitchColors pitchColorsOf(const Settings& settings)
{
    return {pitchSettingColor(settings.pitchDataCurrentBallColor), pitchSettingColor(settings.pitchDataStrikeBallColor),
            pitchSettingColor(settings.pitchDataNotStrikeBallColor), pitchSettingColor(settings.pitchDataHitBallColor)};
}

QColor pitchCategoryColor(PitchCategory category, const PitchColors& colors)
{
    // Ball, and any category not listed, takes the not-strike colour.
    switch (category) {
    case PitchCategory::Strike:
        return colors.strike;
    case PitchCategory::Hit:
        return colors.hit;
    case PitchCategory::Ball:
        break;
    }
    return colors.notStrike;
}

QColor pitchCategoryColor(const PITCH& pitch, const PitchColors& colors)
{
    return pitchCategoryColor(pitchCategoryOf(pitch), colors);
}

void paintPitchEditorPicture(QPainter& painter, const AT_BAT& atBat, int currentIndex, bool viewAll,
                             const PitchColors& colors, const QString& fontFamily)
{
    // With no valid current index, the handedness comes from the at-bat's batter instead of a
    // pitch, and no pitch is drawn in the current colour.
    const bool validIndex = currentIndex >= 0 && currentIndex < kMaxPitches;
    const bool batsRight = validIndex ? atBat.pitches[currentIndex].batterBatsRight != 0 : atBat.batter.batsRight != 0;
    paintBatterPicture(painter, batsRight);

    // Labels use a line height of 9 picture units.
    const DiagramText text(fontFamily, 9);
    painter.save();
    const auto paintPitch = [&](int index, const QColor& colour) {
        const PITCH& pitch = atBat.pitches[index];
        const QPointF at(pitch.x, pitch.y);
        paintPitchBall(painter, at, colour);
        painter.setPen(kInk);
        const QString number = QString::number(index + 1);
        // The number ends one unit left of the ball, centred on its top edge; the kind letter
        // starts one unit right of it, centred on its bottom edge.
        text.draw(painter, QPointF(at.x() - 1 - text.width(number), at.y() - text.height() / 2), number);
        text.draw(painter, QPointF(at.x() + kPitchBallSize + 1, at.y() + kPitchBallSize - text.height() / 2),
                  QString(QChar::fromLatin1(PitchKindLetter(pitch.kind))));
    };
    if (viewAll) {
        // Other pitches in use are drawn in their category colours, skipping the current one,
        // which is drawn after them.
        for (int i = 0; i < kMaxPitches; ++i)
            if (i != currentIndex && atBat.pitches[i].inUse)
                paintPitch(i, pitchCategoryColor(atBat.pitches[i], colors));
    }
    // The pitch being edited last, so it is never hidden under another.
    if (validIndex)
        paintPitch(currentIndex, colors.current);
    painter.restore();
}

} // namespace tallyvane
