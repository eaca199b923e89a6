/*
 * Draws the spray chart and the pair of pitching plots. Each is laid out in fixed natural pixels,
 * then fitInto scales it uniformly and centres it in the caller's target rectangle. The spray
 * chart puts three field pictures side by side under a title, with a label under each, and marks
 * hits on the first and third and outs on the second and third with small crosses. The pitching
 * plots draw both batter pictures, then put each pitch mark on the picture of its batter's side,
 * clipped to that picture. Each painter change sits inside save/restore, so the caller's painter
 * comes back as it was.
 */
#include "PlotPictures.h"

#include "AtBatDiagram.h"
#include "scoring/PitchEditor.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

namespace tallyvane {

namespace {

// The field pictures and the batter pictures' layout start below this band, which holds the title.
constexpr double kTitleHeight = 20; // the pictures' top
constexpr double kSprayGap = 7;
constexpr double kLabelGap = 3;
constexpr double kLabelHeight = 16;
constexpr double kCrossArm = 5;
// Pitch-plot spacing: each batter picture sits kPlotMargin in from its side and kPlotTop down,
// with kPlotGap of extra width between the two.
constexpr double kPlotMargin = 15;
constexpr double kPlotTop = 5;
constexpr double kPlotGap = 40;

// Scales the natural size uniformly into target, centred; returns the painter's state saved.
void fitInto(QPainter& painter, const QRectF& target, const QSizeF& natural)
{
    // The smaller ratio keeps the shape. For example, 300 x 100 into 600 x 400 gives scale 2, a
    // 600 x 200 picture and a downward shift of (400 - 200) / 2 = 100. The transform is left
    // changed, so callers save the painter first.
    const double scale = std::min(target.width() / natural.width(), target.height() / natural.height());
    painter.translate(target.x() + (target.width() - natural.width() * scale) / 2,
                      target.y() + (target.height() - natural.height() * scale) / 2);
    painter.scale(scale, scale);
}

QFont fontOf(const QString& family, double pixels, int weight)
{
    QFont font(family);
    // A pixel size under 1 is raised to 1, so a tiny request still gives a valid font; fractions
    // are truncated.
    font.setPixelSize(std::max(1, static_cast<int>(pixels)));
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

void paintCrosses(QPainter& painter, const QPointF& origin, const std::vector<FieldPoint>& points, const QColor& colour,
                  double width)
{
    painter.setPen(QPen(colour, width));
    for (const FieldPoint& p : points) {
        // Points are relative to their field picture's top-left corner, so they are offset by that
        // picture's origin. Each cross reaches kCrossArm on both sides of the point.
        const QPointF at = origin + QPointF(p.x, p.y);
        painter.drawLine(at - QPointF(kCrossArm, 0), at + QPointF(kCrossArm, 0));
        painter.drawLine(at + QPointF(0, kCrossArm), at - QPointF(0, kCrossArm));
    }
}

} // namespace

QSizeF sprayChartSize()
{
    // Three diamonds and two gaps wide; the title band above, the label row and its gap below.
    return {3 * kDiamondWidth + 2 * kSprayGap, kTitleHeight + kDiamondHeight + kLabelGap + kLabelHeight};
}

void paintSprayChart(QPainter& painter, const QRectF& target, const QString& title, const SprayPoints& points,
                     const SprayChartStyle& style)
{
    const QSizeF natural = sprayChartSize();
    painter.save();
    // Saving first lets the single restore at the end undo both the fitted transform and the
    // render hints.
    fitInto(painter, target, natural);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    painter.setPen(Qt::black);
    painter.setFont(fontOf(style.fontFamily, 18, QFont::DemiBold));
    painter.drawText(QRectF(0, 0, natural.width(), kTitleHeight), Qt::AlignHCenter | Qt::AlignTop, title);

    const char* const labels[] = {"Hits & On Base", "Ground & Fly Outs", "Combined"};
    QPointF origins[3];
    for (int i = 0; i < 3; ++i) {
        // Picture i starts at x = i * (kDiamondWidth + kSprayGap), just under the title band.
        origins[i] = QPointF(i * (kDiamondWidth + kSprayGap), kTitleHeight);
        const QRectF picture(origins[i], QSizeF(kDiamondWidth, kDiamondHeight));
        paintFieldPicture(painter, picture, DiagramVariant::Panel);
        painter.setPen(Qt::black);
        painter.setFont(fontOf(style.fontFamily, 12, QFont::Normal));
        painter.drawText(QRectF(picture.left(), picture.bottom() + kLabelGap, kDiamondWidth, kLabelHeight),
                         Qt::AlignHCenter | Qt::AlignTop, QString::fromLatin1(labels[i]));
    }
    // The crosses come after all three pictures so no field picture paints over them. The third
    // picture, "Combined", gets both sets.
    paintCrosses(painter, origins[0], points.hits, style.hits, style.penWidth);
    paintCrosses(painter, origins[2], points.hits, style.hits, style.penWidth);
    paintCrosses(painter, origins[1], points.outs, style.outs, style.penWidth);
    paintCrosses(painter, origins[2], points.outs, style.outs, style.penWidth);
    painter.restore();
}

QSizeF pitchPlotSize()
{
    // Two batter pictures, a margin on each side and the gap between them; the height adds
    // kPlotTop above and below.
    return {2 * kBatterPictureWidth + 2 * kPlotMargin + kPlotGap, kBatterPictureHeight + 2 * kPlotTop};
}

void paintPitchPlots(QPainter& painter, const QRectF& target, const PitchMarks& marks, const PitchColors& colors)
{
    const QSizeF natural = pitchPlotSize();
    painter.save();
    fitInto(painter, target, natural);
    const QSizeF picture(kBatterPictureWidth, kBatterPictureHeight);
    const QPointF left(kPlotMargin, kPlotTop);
    const QPointF right(natural.width() - kPlotMargin - kBatterPictureWidth, kPlotTop);
    // The left picture is the left-handed batter and the right picture the right-handed one. Each
    // mark picks its origin the same way, so it lands on its batter's picture.
    for (const auto& [origin, batsRight] : {std::pair{left, false}, std::pair{right, true}}) {
        painter.save();
        painter.translate(origin);
        paintBatterPicture(painter, batsRight);
        painter.restore();
    }
    for (const PitchMark& mark : marks.marks) {
        const QPointF origin = mark.batterBatsRight ? right : left;
        const QColor colour = pitchCategoryColor(mark.category, colors);
        painter.save();
        // Clipping to the batter picture cuts any part of the ball that falls outside it.
        painter.setClipRect(QRectF(origin, picture));
        // A damaged file may hold any coordinate: keep the mark's corner within reach of the picture.
        const double x = std::clamp(mark.x, -double(kPitchBallSize), kBatterPictureWidth + 0.0);
        const double y = std::clamp(mark.y, -double(kPitchBallSize), kBatterPictureHeight + 0.0);
        paintPitchBall(painter, origin + QPointF(x, y), colour);
        painter.restore();
    }
    painter.restore();
}

} // namespace tallyvane
