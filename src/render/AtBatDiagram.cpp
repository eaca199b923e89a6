/*
 * Paints one at-bat's scorecard marks by building a Layout for the chosen variant and handing it
 * to a DiagramPainter, which draws the marks in a fixed order. The Layout's transform maps
 * diamond-picture coordinates into the target. It also holds every text height and pen width
 * already in target units, so the drawing code reads sizes from it instead of scaling them itself.
 * paintAtBatDiagram saves and restores the painter around the optional field picture and the
 * marks, so the caller's painter state survives. diamondTransform reuses the same layout.
 * diamondPointAt maps a point back by the plain stretch of the picture over the target, for
 * hit-location clicks.
 */
#include "AtBatDiagram.h"

#include "DiagramText.h"

#include "files/Settings.h"
#include "model/Vocabulary.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace tallyvane {

namespace {

// Base corners in diamond coordinates, in the order the base path visits them: home, first,
// second, third.
const QPointF kHome(83, 117);
const QPointF kFirst(106, 94);
const QPointF kSecond(83, 71);
const QPointF kThird(60, 94);

// Where an out stroke heads from first, second and third: part way along the path to the next base.
const QPointF kOutStrokeToward[3] = {QPointF(89, 77), QPointF(66, 88), QPointF(76, 110)};

// Grey fills the count boxes in use; the darker grey fills the diamond of a batter who came all
// the way round.
const QColor kCountGrey(128, 128, 128);
const QColor kScoredFill(64, 64, 64);

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

// Everything that differs between the variants, in target units. u is one pixel of the variant's own layout
// (panel pixels, reference-cell pixels, or a picture pixel of the printed cell) in target units.
struct Layout
{
    DiagramVariant variant;
    QRectF target;
    // Scales first and then translates, so a diamond point p lands at origin + (p.x * sx, p.y *
    // sy). sx and sy stretch the 167 x 145 picture over the whole target and can differ.
    QTransform toTarget;
    double sx = 1.0;
    double sy = 1.0;
    double u = 1.0;
    QPointF origin;

    // layoutFor replaces every size below in each variant; of the two font weights, each variant
    // overrides at most one and keeps the default for the other.
    double resultHeight = 22;
    double labelHeight = 15;
    double outNumberHeight = 13;
    double kHeight = 100;
    int resultWeight = QFont::DemiBold;
    int kWeight = QFont::DemiBold;
    double pathPen = 4;
    double reversedKPen = 8;
    double hitPen = 1;
    double thinPen = 1;

    QPointF map(const QPointF& p) const { return toTarget.map(p); }
};

// Panel and Print take u as the smaller of the two stretches, so text and pens keep their
// proportions in a target of another shape. Cell measures u against the 50 x 48 reference cell
// instead. Example: a 100 x 96 cell gives u = 2, so result text is 24 high and the path pen is 4
// wide.
Layout layoutFor(const QRectF& target, DiagramVariant variant)
{
    Layout l;
    l.variant = variant;
    l.target = target;
    l.sx = target.width() / kDiamondWidth;
    l.sy = target.height() / kDiamondHeight;
    switch (variant) {
    case DiagramVariant::Panel:
        l.u = std::min(l.sx, l.sy);
        l.origin = target.topLeft();
        l.resultHeight = 22 * l.u;
        l.labelHeight = 15 * l.u;
        l.outNumberHeight = 13 * l.u;
        l.kHeight = 100 * l.u;
        l.pathPen = 4 * l.u;
        l.reversedKPen = 8 * l.u;
        l.hitPen = l.u;
        l.thinPen = l.u;
        break;
    case DiagramVariant::Cell:
        l.u = std::min(target.width() / kReferenceCellWidth, target.height() / kReferenceCellHeight);
        l.origin = target.topLeft() + QPointF(1 * l.u, -2 * l.u);
        l.resultHeight = 12 * l.u;
        l.labelHeight = 12 * l.u;
        l.outNumberHeight = 11 * l.u;
        // In a cell the K follows the horizontal stretch of the picture rather than u.
        l.kHeight = 100 * l.sx;
        l.resultWeight = QFont::Normal;
        l.pathPen = 2 * l.u;
        l.reversedKPen = 3 * l.u;
        l.hitPen = l.u;
        l.thinPen = l.u;
        break;
    case DiagramVariant::Print: {
        l.u = std::min(l.sx, l.sy);
        l.origin = target.topLeft();
        // Print sizes its text from the cell width alone: a 96-wide cell gets 16-high results and
        // a 57.6-high K.
        const double r = target.width();
        l.resultHeight = r / 6;
        l.labelHeight = r / 8;
        l.outNumberHeight = r / 8;
        l.kHeight = 0.6 * r;
        l.kWeight = QFont::Thin;
        l.pathPen = 4 * l.u;
        l.reversedKPen = 10 * l.u;
        l.hitPen = 2 * l.u;
        l.thinPen = l.u;
        break;
    }
    }
    // Built after the switch because Cell moves the origin. The translation is applied after the
    // scale, so the origin offset stays in target units.
    l.toTarget = QTransform::fromTranslate(l.origin.x(), l.origin.y()).scale(l.sx, l.sy);
    return l;
}

QPen blackPen(double width)
{
    // Round caps and joins let the path segments meet at the bases without notches.
    QPen pen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return pen;
}

// Draws the marks of one at-bat during one paint call. It holds references to the painter, the
// at-bat and the style, so it must not outlive them.
class DiagramPainter
{
public:
    // m_result and m_label are sized from m_l in the initializer list, which works because m_l is
    // declared before them. Only the panel fills m_client, mapping the client rectangle from
    // diamond to target coordinates. The other variants leave it empty and never read it.
    DiagramPainter(QPainter& painter, const QRectF& target, const AT_BAT& atBat, const AtBatDiagramStyle& style)
        : m_p(painter), m_ab(atBat), m_style(style), m_l(layoutFor(target, style.variant)),
          m_result(style.fontFamily, m_l.resultHeight, m_l.resultWeight), m_label(style.fontFamily, m_l.labelHeight)
    {
        if (style.variant == DiagramVariant::Panel) {
            const QRectF& c = style.panelClient;
            m_client = QRectF(m_l.map(c.topLeft()), m_l.map(c.bottomRight()));
        }
    }

    // Later marks paint over earlier ones: first the path and hit line, then labels, result, out
    // circle and out marks, then fielder numbers, with the counts last. Fielder numbers are
    // skipped for both strikeout kinds.
    void paint()
    {
        basePath();
        if (m_ab.reachedBase && isPutInPlay(m_ab.onBaseKind))
            hitLine();
        baseLabels();
        if (m_ab.reachedBase)
            m_result.drawCentred(m_p, centreX(), resultTop(),
                                 qs(OnBaseAbbrev(m_ab.onBaseKind, m_ab.errorFielders[0].position)));
        outCircle();
        if (m_ab.isOut)
            outMarks();
        if (!isStrikeOut(m_ab.outKind) && m_ab.outFielderCount > 0)
            fielderNumbers();
        if (isPutInPlay(m_ab.outKind))
            hitLine();
        switch (m_l.variant) {
        case DiagramVariant::Panel:
            panelCounts();
            break;
        case DiagramVariant::Cell:
            cellCounts();
            break;
        case DiagramVariant::Print:
            printCounts();
            break;
        }
    }

private:
    double u() const { return m_l.u; }
    bool isPanel() const { return m_l.variant == DiagramVariant::Panel; }
    bool isCell() const { return m_l.variant == DiagramVariant::Cell; }

    // The edge the text rows hang from: the panel client's top, the shifted cell origin, or the
    // print cell's top.
    double topLine() const
    {
        switch (m_l.variant) {
        case DiagramVariant::Panel:
            return m_client.top();
        case DiagramVariant::Cell:
            return m_l.origin.y();
        case DiagramVariant::Print:
            break;
        }
        return m_l.target.top();
    }

    double centreX() const
    {
        switch (m_l.variant) {
        case DiagramVariant::Panel:
            return m_l.map(QPointF(kDiamondWidth / 2, 0)).x();
        case DiagramVariant::Cell:
            return m_l.origin.x() + m_l.target.width() / 2;
        case DiagramVariant::Print:
            break;
        }
        return m_l.target.center().x();
    }

    // The panel result sits one text height below the top line and the print result half a height;
    // a cell puts it 2 reference pixels below the origin.
    double resultTop() const
    {
        switch (m_l.variant) {
        case DiagramVariant::Panel:
            return topLine() + m_result.height();
        case DiagramVariant::Cell:
            return m_l.origin.y() + 2 * u();
        case DiagramVariant::Print:
            break;
        }
        return topLine() + m_result.height() / 2;
    }

    // Fielder numbers go one row under the result: two heights down on the panel, 1.2 heights on
    // paper, and one height less 2 reference pixels in a cell.
    double fielderTop() const
    {
        switch (m_l.variant) {
        case DiagramVariant::Panel:
            return topLine() + 2 * m_result.height();
        case DiagramVariant::Cell:
            return m_l.origin.y() + m_result.height() - 2 * u();
        case DiagramVariant::Print:
            break;
        }
        return topLine() + 1.2 * m_result.height();
    }

    // Label points of the advance codes into second, third and home.
    QPointF advanceLabel(int path) const
    {
        // A cell nudges each mapped point by reference pixels and uses its own point on the home
        // side; other variants map three fixed points, with path clamped to 0..2.
        if (isCell()) {
            switch (path) {
            case 0:
                return m_l.map(QPointF(101, 69)) + QPointF(0, -3 * u());
            case 1:
                return m_l.map(QPointF(45, 69)) + QPointF(-5 * u(), -3 * u());
            default:
                return m_l.map(QPointF(45, 105)) + QPointF(0, 1 * u());
            }
        }
        static const QPointF points[3] = {QPointF(101, 69), QPointF(45, 69), QPointF(50, 108)};
        return m_l.map(points[std::clamp(path, 0, 2)]);
    }

    // Label points of the out code of a runner put out after reaching first, second or third.
    QPointF runnerOutLabel(int base) const
    {
        // In a cell the runner-out label shares the label of the advance out of that base, so base
        // 1 uses path 0; elsewhere the point past second sits 6 further left than the advance
        // label.
        if (isCell())
            return advanceLabel(base - 1);
        static const QPointF points[3] = {QPointF(101, 69), QPointF(39, 69), QPointF(50, 108)};
        return m_l.map(points[std::clamp(base - 1, 0, 2)]);
    }

    void line(const QPointF& from, const QPointF& to, double width)
    {
        m_p.setPen(blackPen(width));
        m_p.drawLine(m_l.map(from), m_l.map(to));
    }

    void basePath()
    {
        // Only a batter who reached base gets a path. base is clamped to 1..4 and the polyline
        // takes corners 0..base, so base 2 draws home to first to second and base 4 closes back at
        // home.
        if (!m_ab.reachedBase)
            return;
        const QPointF corners[5] = {kHome, kFirst, kSecond, kThird, kHome};
        const int base = std::clamp(static_cast<int>(m_ab.base), 1, 4);
        // A run that scored first fills the diamond with no outline, so the path strokes then land
        // on top of the fill.
        if (m_ab.base >= 4) {
            QPolygonF diamond;
            for (int i = 0; i < 4; ++i)
                diamond << m_l.map(corners[i]);
            m_p.setPen(Qt::NoPen);
            m_p.setBrush(kScoredFill);
            m_p.drawPolygon(diamond);
            m_p.setBrush(Qt::NoBrush);
        }
        QPolygonF path;
        for (int i = 0; i <= base; ++i)
            path << m_l.map(corners[i]);
        m_p.setPen(blackPen(m_l.pathPen));
        m_p.drawPolyline(path);
    }

    void hitLine()
    {
        QPen pen(m_style.hitLineColor, m_l.hitPen, Qt::SolidLine, Qt::RoundCap);
        m_p.setPen(pen);
        // A damaged file may hold any hit point; far outside the picture the line looks the same.
        constexpr int kFar = 10000;
        const QPointF hit(std::clamp(static_cast<int>(m_ab.hitX), -kFar, kFar),
                          std::clamp(static_cast<int>(m_ab.hitY), -kFar, kFar));
        // The hit point is in diamond coordinates, so it goes through the same mapping as the
        // bases.
        m_p.drawLine(m_l.map(kHome), m_l.map(hit));
    }

    // Labels the advances up to the base reached: base 2 gives only the code into second, and base
    // 4 gives all three. Advance path i uses advanceKinds[i] and errorFielders[i + 1].
    void baseLabels()
    {
        m_p.setPen(Qt::black);
        for (int path = 0; path < 3; ++path) {
            if (m_ab.base < path + 2)
                break;
            m_label.draw(m_p, advanceLabel(path),
                         qs(AdvanceAbbrev(m_ab.advanceKinds[path], m_ab.errorFielders[path + 1].position)));
        }
    }

    // The panel hangs a 17-unit circle off the client's right edge and the picture's lower edge.
    // At unit scale with the default client this is 194, 125, as in panelOutCircleRect. A cell
    // fits an 11-pixel circle 1 pixel in from its bottom-right corner; paper uses a 32 x 32 box 5
    // in from the right and 3 up from the bottom.
    QRectF outCircleRect() const
    {
        switch (m_l.variant) {
        case DiagramVariant::Panel: {
            const double top = m_client.top() + (kDiamondHeight - 20) * u();
            return QRectF(QPointF(m_client.right() - 37 * u(), top), QSizeF(17 * u(), 17 * u()));
        }
        case DiagramVariant::Cell: {
            const QPointF corner = m_l.target.bottomRight();
            return QRectF(corner - QPointF(12 * u(), 12 * u()), corner - QPointF(1 * u(), 1 * u()));
        }
        case DiagramVariant::Print:
            break;
        }
        const QPointF corner = m_l.target.bottomRight();
        return QRectF(corner - QPointF(37 * u(), 35 * u()), corner - QPointF(5 * u(), 3 * u()));
    }

    void outCircle()
    {
        // The panel shows an empty circle even before an out; cells and paper show it only for an
        // out.
        if (!isPanel() && !m_ab.isOut)
            return;
        const QRectF circle = outCircleRect();
        m_p.setPen(QPen(Qt::black, m_l.thinPen));
        m_p.setBrush(Qt::NoBrush);
        // The outline runs along the inside of the rectangle, as a pixel-exact ellipse of that size would.
        const double inset = m_l.thinPen / 2;
        m_p.drawEllipse(circle.adjusted(inset, inset, -inset, -inset));
        if (m_ab.isOut && m_ab.outNumber > 0) {
            const DiagramText number(m_style.fontFamily, m_l.outNumberHeight);
            const QString text = QString::number(m_ab.outNumber);
            number.drawCentred(m_p, circle.center().x(), circle.center().y() - number.height() / 2, text);
        }
    }

    // A swinging strikeout draws a large K, and a looking strikeout a backward K of three strokes;
    // both stop there. Any other out writes its code. With no base reached, the code goes on the
    // result line with a stroke from home toward 100, 100. At bases 1 to 3, a short stroke leaves
    // the last base toward the next and the code goes at runnerOutLabel. Beyond third nothing more
    // is drawn.
    void outMarks()
    {
        switch (m_ab.outKind) {
        case OutKind::StrikeOutSwinging: {
            const DiagramText k(m_style.fontFamily, m_l.kHeight, m_l.kWeight);
            // On paper the K is placed at a fifth of the cell height; elsewhere it hangs half its
            // own height below the top line.
            const double top = m_l.variant == DiagramVariant::Print ? m_l.target.top() + 0.2 * m_l.target.height()
                                                                    : topLine() + k.height() / 2;
            m_p.setPen(Qt::black);
            k.drawCentred(m_p, centreX(), top, QStringLiteral("K"));
            return;
        }
        case OutKind::StrikeOutLooking:
            if (m_l.variant == DiagramVariant::Print) {
                line(QPointF(100, 52), QPointF(100, 110), m_l.reversedKPen);
                line(QPointF(100, 88), QPointF(65, 52), m_l.reversedKPen);
                line(QPointF(87, 80), QPointF(65, 110), m_l.reversedKPen);
            } else {
                line(QPointF(100, 52), QPointF(100, 115), m_l.reversedKPen);
                line(QPointF(100, 93), QPointF(65, 52), m_l.reversedKPen);
                line(QPointF(90, 85), QPointF(65, 115), m_l.reversedKPen);
            }
            return;
        default:
            break;
        }
        const QString abbrev = qs(OutAbbrev(m_ab.outKind));
        if (m_ab.base <= 0) {
            m_p.setPen(Qt::black);
            m_result.drawCentred(m_p, centreX(), resultTop(), abbrev);
            line(kHome, QPointF(100, 100), m_l.pathPen);
            return;
        }
        if (m_ab.base > 3)
            return;
        const QPointF bases[3] = {kFirst, kSecond, kThird};
        const int b = m_ab.base;
        QPointF from = m_l.map(bases[b - 1]);
        QPointF to = m_l.map(kOutStrokeToward[b - 1]);
        // A cell drops the stroke one reference pixel after mapping.
        if (isCell()) {
            from += QPointF(0, u());
            to += QPointF(0, u());
        }
        m_p.setPen(blackPen(m_l.pathPen));
        m_p.drawLine(from, to);
        m_p.setPen(Qt::black);
        m_label.draw(m_p, runnerOutLabel(b), abbrev);
    }

    // Joins at most kMaxFielders out fielders with dashes, as in 6-4-3. A stored position above 10
    // prints 3 lower, so 11 shows as 8.
    void fielderNumbers()
    {
        const int count = std::min(static_cast<int>(m_ab.outFielderCount), kMaxFielders);
        QString text;
        for (int i = 0; i < count; ++i) {
            int number = m_ab.outFielders[i].position;
            if (number > 10)
                number -= 3;
            if (i > 0)
                text += QLatin1Char('-');
            text += QString::number(number);
        }
        m_p.setPen(Qt::black);
        m_result.drawCentred(m_p, centreX(), fielderTop(), text);
    }

    void countBox(const QRectF& box, bool filled)
    {
        // Inset by half the pen so the outline stays inside the box; an unfilled box is painted
        // white over whatever lies beneath.
        const double inset = m_l.thinPen / 2;
        m_p.setPen(QPen(Qt::black, m_l.thinPen));
        m_p.setBrush(filled ? QBrush(kCountGrey) : QBrush(Qt::white));
        m_p.drawRect(box.adjusted(inset, inset, -inset, -inset));
        m_p.setBrush(Qt::NoBrush);
    }

    // The panel draws all two strike boxes and all three ball boxes, filling those below the
    // count: 1 strike and 2 balls fill strike box 0 and ball boxes 0 and 1. Boxes step 15 but are
    // 16 high, so neighbours share a row. At unit scale they coincide with panelStrikeBox and
    // panelBallBox.
    void panelCounts()
    {
        const double right = m_client.right();
        const double top = m_client.top();
        for (int i = 0; i < 2; ++i)
            countBox(QRectF(right - 31 * u(), top + 15 * i * u(), 16 * u(), 16 * u()), i < m_ab.strikes);
        for (int i = 0; i < 3; ++i)
            countBox(QRectF(right - 16 * u(), top + 15 * i * u(), 16 * u(), 16 * u()), i < m_ab.balls);
        const DiagramText text(m_style.fontFamily, 15 * u());
        m_p.setPen(Qt::black);
        if (m_ab.rbi > 0)
            text.draw(m_p, m_client.topLeft(), QStringLiteral("RBIs: %1").arg(m_ab.rbi));
        if (m_ab.scored)
            text.draw(m_p, m_client.topLeft() + QPointF(0, 15 * u()),
                      m_ab.earned ? QStringLiteral("Earned") : QStringLiteral("UnEarned"));
    }

    // A cell draws only the boxes in use, capped at 2 strikes and 3 balls, as 5-pixel squares
    // stepping 4 in two columns. RBIs go along the bottom edge and the earned mark at the top
    // left.
    void cellCounts()
    {
        const QPointF o = m_l.origin;
        const int strikes = std::min(static_cast<int>(m_ab.strikes), 2);
        const int balls = std::min(static_cast<int>(m_ab.balls), 3);
        for (int i = 0; i < strikes; ++i)
            countBox(QRectF(o + QPointF(40 * u(), (2 + 4 * i) * u()), QSizeF(5 * u(), 5 * u())), true);
        for (int i = 0; i < balls; ++i)
            countBox(QRectF(o + QPointF(44 * u(), (2 + 4 * i) * u()), QSizeF(5 * u(), 5 * u())), true);
        m_p.setPen(Qt::black);
        if (m_ab.rbi > 0)
            m_label.draw(m_p, QPointF(o.x(), o.y() + m_l.target.height() - m_label.height() + 3 * u()),
                         QStringLiteral("RBIs: %1").arg(m_ab.rbi));
        if (m_ab.scored)
            m_label.draw(m_p, o + QPointF(0, 2 * u()), m_ab.earned ? QStringLiteral("ER") : QStringLiteral("UE"));
    }

    QRectF printBox(double left, double right, int row) const
    {
        // Rows are 14 diamond units tall from the top, and each box is widened 2 target units to
        // the right.
        const QPointF topLeft = m_l.map(QPointF(left, 14.0 * row));
        const QPointF bottomRight = m_l.map(QPointF(right, 14.0 * (row + 1))) + QPointF(2, 0);
        return QRectF(topLeft, bottomRight);
    }

    // Paper fills the boxes in use as a cell does, then writes each pitch's number into the box it
    // took.
    void printCounts()
    {
        const int strikes = std::min(static_cast<int>(m_ab.strikes), 2);
        const int balls = std::min(static_cast<int>(m_ab.balls), 3);
        for (int i = 0; i < strikes; ++i)
            countBox(printBox(138, 151, i), true);
        for (int i = 0; i < balls; ++i)
            countBox(printBox(153, 166, i), true);

        // Pitch numbers: the order of the pitches, written in the box each one took.
        const DiagramText pitchText(m_style.fontFamily, m_l.target.width() / 12);
        m_p.setPen(Qt::black);
        int strikeBoxes = 0;
        int ballBoxes = 0;
        int pitches = 0;
        // lastAction indexes the final action; the clamp keeps the loop inside actions.
        const int last = std::min(static_cast<int>(m_ab.lastAction), kMaxActions - 1);
        for (int i = 0; i <= last; ++i) {
            const int kind = m_ab.actions[i];
            if (kind != action::Strike && kind != action::Foul && kind != action::Ball)
                continue;
            // Every strike, foul and ball advances the number even when no box is left, so a foul
            // with two strikes uses up a number but gets no box. Example: strike, ball, foul, ball
            // writes 1 and 3 in the strike boxes and 2 and 4 in the ball boxes.
            ++pitches;
            QRectF box;
            if (kind == action::Ball) {
                if (ballBoxes >= 3)
                    continue;
                box = printBox(153, 166, ballBoxes++);
            } else {
                if (strikeBoxes >= 2)
                    continue;
                box = printBox(138, 151, strikeBoxes++);
            }
            pitchText.drawCentred(m_p, box.center().x(), box.top() + 1, QString::number(pitches));
        }

        const DiagramText text(m_style.fontFamily, m_l.target.width() / 8);
        if (m_ab.rbi > 0)
            text.draw(m_p, QPointF(m_l.target.left(), m_l.target.bottom() - text.height()),
                      QStringLiteral("RBIs: %1").arg(m_ab.rbi));
        if (m_ab.scored)
            text.draw(m_p, m_l.target.topLeft() + QPointF(1, 2),
                      m_ab.earned ? QStringLiteral("ER") : QStringLiteral("UER"));
    }

    QPainter& m_p;
    const AT_BAT& m_ab;
    const AtBatDiagramStyle& m_style;
    Layout m_l;
    DiagramText m_result;
    DiagramText m_label;
    QRectF m_client;
};

} // namespace

AtBatDiagramStyle atBatDiagramStyle(const Settings& settings, DiagramVariant variant)
{
    AtBatDiagramStyle style;
    style.variant = variant;
    // The setting packs red in the lowest byte, green in the next and blue in the third, so
    // 0x00FF0000 gives pure blue. The other style fields keep their defaults.
    const uint32_t c = settings.hitToLineColor;
    style.hitLineColor =
        QColor(static_cast<int>(c & 0xff), static_cast<int>((c >> 8) & 0xff), static_cast<int>((c >> 16) & 0xff));
    return style;
}

QTransform diamondTransform(const QRectF& target, DiagramVariant variant)
{
    // The same mapping paintAtBatDiagram draws with, so callers can place extra marks in diamond
    // coordinates.
    return layoutFor(target, variant).toTarget;
}

void paintAtBatDiagram(QPainter& painter, const QRectF& target, const AT_BAT& atBat, const AtBatDiagramStyle& style)
{
    // An empty or inverted target draws nothing; the field picture goes first so the marks land on
    // top of it.
    if (target.width() <= 0 || target.height() <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setBackgroundMode(Qt::TransparentMode);
    if (style.drawField)
        paintFieldPicture(painter, target, style.variant);
    DiagramPainter(painter, target, atBat, style).paint();
    painter.restore();
}

QPoint diamondPointAt(const QRectF& target, const QPointF& point)
{
    // Maps back by the stretch of the whole picture over the target, without any variant's origin
    // shift. Example: a 334-wide target and a point 11 from its left give 5.5, floored to 5. An
    // empty target returns home plate.
    if (target.width() <= 0 || target.height() <= 0)
        return kHome.toPoint();
    // A click anywhere on a picture pixel means that pixel; the epsilon keeps exact pixel edges from falling back
    // one pixel through rounding of the scale.
    constexpr double kEdge = 1e-6;
    const double x = (point.x() - target.left()) * kDiamondWidth / target.width();
    const double y = (point.y() - target.top()) * kDiamondHeight / target.height();
    return QPoint(static_cast<int>(std::floor(x + kEdge)), static_cast<int>(std::floor(y + kEdge)));
}

} // namespace tallyvane
