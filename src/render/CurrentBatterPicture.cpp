/*
 * Draws the Current Batter panel and answers its hit tests, all in the panel's 231 x 152 logical
 * coordinates. paintCurrentBatterPicture puts panelTransform on the painter and paints the at-bat
 * diagram into the diamond rectangle, using the Panel variant with a client rectangle that covers
 * the whole panel. It then lays the fielder and runner names, an LH mark and the note mark on top.
 * The box functions give the same rectangles the diagram paints at unit scale. panelDoubleClickAt
 * and the point mappers turn logical clicks into actions or diamond points.
 */
#include "CurrentBatterPicture.h"

#include "DiagramText.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace tallyvane {

namespace {

constexpr double kDiamondLeft = 32.0; // (231 - 167) / 2
constexpr double kDiamondTop = 3.0;

struct NamePoint
{
    int position;
    QPointF at;
};

// Where the fielders' names go round the diamond, in diamond coordinates.
const NamePoint kFielderPoints[] = {{1, {83, 84}}, {2, {83, 119}}, {3, {125, 82}}, {4, {106, 62}}, {5, {33, 82}},
                                    {6, {60, 62}}, {7, {40, 38}},  {8, {83, 12}},  {9, {124, 35}}, {10, {75, 43}}};
// Runner name points for first, second and third, indexed by base - 1.
const QPointF kRunnerPoints[] = {{123, 80}, {81, 48}, {35, 80}};

const QColor kFielderNameColour(128, 64, 64);

// A name centred on the point; a name with a blank goes on two lines, split at the first blank.
void drawName(QPainter& p, const DiagramText& text, const QPointF& at, const QString& name)
{
    // The second line starts at the blank, which mid keeps, and sits 4 units closer than a full
    // text height below the first.
    const qsizetype blank = name.indexOf(QLatin1Char(' '));
    if (blank < 0) {
        text.drawCentred(p, at.x(), at.y(), name);
        return;
    }
    text.drawCentred(p, at.x(), at.y(), name.left(blank));
    text.drawCentred(p, at.x(), at.y() + text.height() - 4, name.mid(blank));
}

void drawNoteMark(QPainter& p, const QRectF& r)
{
    // A folded sheet with two lines of writing.
    const double fold = 3;
    QPolygonF sheet({r.topLeft(), QPointF(r.right() - fold, r.top()), QPointF(r.right(), r.top() + fold),
                     r.bottomRight(), r.bottomLeft()});
    p.setPen(QPen(Qt::black, 0.8));
    p.setBrush(QColor(255, 244, 160));
    p.drawPolygon(sheet);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold),
                              QPointF(r.right(), r.top() + fold)}));
    p.setPen(QPen(QColor(40, 40, 160), 0.7));
    for (double y : {r.top() + 4.5, r.top() + 7, r.top() + 9.5})
        p.drawLine(QPointF(r.left() + 1.5, y), QPointF(r.right() - 1.5, y));
}

} // namespace

QRectF panelDiamondRect()
{
    return QRectF(kDiamondLeft, kDiamondTop, kDiamondWidth, kDiamondHeight);
}

QRectF panelOutCircleRect()
{
    // A 17 x 17 square at 194, 125.
    return QRectF(QPointF(kPanelWidth - 37, kDiamondHeight - 20), QPointF(kPanelWidth - 20, kDiamondHeight - 3));
}

QRectF panelStrikeBox(int index)
{
    return QRectF(kPanelWidth - 31, 15.0 * index, 16, 16);
}

QRectF panelBallBox(int index)
{
    return QRectF(kPanelWidth - 16, 15.0 * index, 16, 16);
}

QRectF panelFoulArea()
{
    // Spans from strike box 1's bottom at 31 down to 46.
    return QRectF(kPanelWidth - 31, panelStrikeBox(1).bottom(), 16, 15);
}

QRectF panelNoteMarkRect()
{
    return QRectF(QPointF(2, 137), QPointF(11, 148));
}

QTransform panelTransform(const QRectF& target)
{
    // A uniform scale fits the panel inside the target; spare width is split evenly on both sides,
    // and spare height is left at the bottom. Example: a 462 x 400 target gives scale 2 and no
    // side margin.
    const double scale = std::min(target.width() / kPanelWidth, target.height() / kPanelHeight);
    const double left = target.left() + (target.width() - kPanelWidth * scale) / 2;
    return QTransform::fromTranslate(left, target.top()).scale(scale, scale);
}

QPointF panelPointAt(const QRectF& target, const QPointF& point)
{
    // An empty target would give a singular transform, so the point comes back unchanged.
    if (target.width() <= 0 || target.height() <= 0)
        return point;
    return panelTransform(target).inverted().map(point);
}

PanelDoubleClick panelDoubleClickAt(const QPointF& logical, int strikes, int balls)
{
    // Half-open boxes: a point on the line two boxes share belongs to the lower one.
    const auto inside = [&logical](const QRectF& r) {
        return logical.x() >= r.left() && logical.x() < r.right() && logical.y() >= r.top() && logical.y() < r.bottom();
    };
    // Three or more strikes, or a negative count, leaves no strike box live; the same holds for
    // four or more balls.
    int liveStrike = -1;
    if (strikes == 0)
        liveStrike = 0;
    else if (strikes == 1 || strikes == 2)
        liveStrike = 1;
    int liveBall = -1;
    if (balls == 0)
        liveBall = 0;
    else if (balls == 1)
        liveBall = 1;
    else if (balls == 2 || balls == 3)
        liveBall = 2;

    // The boxes overlap by a pixel row; the live one wins over its dead neighbour.
    if (liveStrike >= 0 && inside(panelStrikeBox(liveStrike)))
        return PanelDoubleClick::Strike;
    if (liveBall >= 0 && inside(panelBallBox(liveBall)))
        return PanelDoubleClick::Ball;
    // The foul area is tested only after both live boxes, and the note mark last.
    if (inside(panelFoulArea()))
        return PanelDoubleClick::Foul;
    if (inside(panelNoteMarkRect()))
        return PanelDoubleClick::Note;
    return PanelDoubleClick::Nothing;
}

QPoint panelDiamondPointAt(const QPointF& logical)
{
    // The diamond rectangle is unscaled, so a logical point maps one to one after removing the 32,
    // 3 offset.
    return diamondPointAt(panelDiamondRect(), logical);
}

bool isNearHitLocation(const QPoint& diamondPoint, const AT_BAT& atBat)
{
    // Inclusive on both axes: any point in the 11 x 11 square centred on the hit point counts.
    return std::abs(diamondPoint.x() - atBat.hitX) <= 5 && std::abs(diamondPoint.y() - atBat.hitY) <= 5;
}

void paintCurrentBatterPicture(QPainter& painter, const QRectF& target, const CurrentBatterPictureInput& input,
                               const AtBatDiagramStyle& style)
{
    if (target.width() <= 0 || target.height() <= 0)
        return;
    painter.save();
    // Combined with the painter's existing transform, so the panel lands inside whatever mapping
    // the widget has already set.
    painter.setTransform(panelTransform(target), true);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    AtBatDiagramStyle panelStyle = style;
    panelStyle.variant = DiagramVariant::Panel;
    // The panel origin sits at -32, -3 in diamond coordinates, so with the diamond drawn at unit
    // scale this client covers logical 0, 0 to 231, 152.
    panelStyle.panelClient = QRectF(-kDiamondLeft, -kDiamondTop, kPanelWidth, kPanelHeight);
    const QRectF diamond = panelDiamondRect();
    paintAtBatDiagram(painter, diamond, input.atBat, panelStyle);

    const DiagramText nameText(style.fontFamily, 13);
    const QPointF origin = diamond.topLeft();
    // Names are placed relative to the diamond's top-left corner; empty entries are skipped.
    if (input.showFielders) {
        painter.setPen(kFielderNameColour);
        for (const NamePoint& point : kFielderPoints)
            if (!input.fielderNames[point.position].isEmpty())
                drawName(painter, nameText, origin + point.at, input.fielderNames[point.position]);
    }
    if (input.showRunners) {
        painter.setPen(Qt::black);
        for (int base = 1; base <= 3; ++base)
            if (!input.runnerNames[base].isEmpty())
                drawName(painter, nameText, origin + kRunnerPoints[base - 1], input.runnerNames[base]);
    }
    // A batter who does not bat right is marked LH in red just right of home plate.
    if (!input.atBat.batter.batsRight) {
        painter.setPen(Qt::red);
        nameText.draw(painter, origin + QPointF(106, 120), QStringLiteral("LH"));
    }
    if (input.hasNote)
        drawNoteMark(painter, panelNoteMarkRect());
    painter.restore();
}

} // namespace tallyvane
