#pragma once

// The at-bat diagram: one batter's turn drawn the way a scorer marks a paper scorecard (path around the bases,
// result and advance codes, out circle and number, K, fielders, hit line, counts, RBIs, earned mark). Drawn in
// the diamond picture's own coordinates (167 x 145, home plate at 83,117) scaled into any target rectangle, so the
// panel, the scorecard cells, the printouts and the command line share one drawing.

#include "model/Records.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

class QPainter;

namespace tallyvane {

struct Settings;

enum class DiagramVariant
{
    Panel, // the Current Batter panel: full size, out circle always drawn
    Cell,  // one cell of the on-screen scorecard
    Print  // one cell of the printed scorecard
};

inline constexpr double kDiamondWidth = 167.0;
inline constexpr double kDiamondHeight = 145.0;

// The on-screen scorecard cell the cell variant's pixel sizes were laid out for; a larger cell scales them all.
inline constexpr double kReferenceCellWidth = 50.0;
inline constexpr double kReferenceCellHeight = 48.0;

// Everything the diagram needs to know besides the at-bat. Built by the caller (usually from the settings with
// atBatDiagramStyle()); the painter reads nothing else.
struct AtBatDiagramStyle
{
    DiagramVariant variant = DiagramVariant::Cell;
    QColor hitLineColor = Qt::blue;
    QString fontFamily = QStringLiteral("Liberation Sans"); // metric twin of the faces the layouts were made for
    bool drawField = true;                                  // draw our diamond picture under the marks
    // Panel only: the panel's client area in diamond coordinates. The counts, the out circle, "RBIs", the earned
    // mark and the result lines hang off its edges. The default is CurrentBatterPicture's layout.
    QRectF panelClient = QRectF(-32.0, -3.0, 231.0, 152.0);
};

AtBatDiagramStyle atBatDiagramStyle(const Settings& settings, DiagramVariant variant);

// Draws one at-bat into target. Panel: target is the diamond picture (167 x 145 scaled to fill it). Cell and
// Print: target is the whole scorecard cell; the cell variant puts the diamond's origin 1 px right of and 2 px
// above the cell's corner (pixels of a 50 x 48 cell, scaled with the cell), the print variant at the corner.
void paintAtBatDiagram(QPainter& painter, const QRectF& target, const AT_BAT& atBat, const AtBatDiagramStyle& style);

// Our field picture under the marks (grass, infield dirt, bases at the base points), in the variant's look:
// coloured on the panel, line art with the count grid in cells and on paper. Same target as paintAtBatDiagram.
void paintFieldPicture(QPainter& painter, const QRectF& target, DiagramVariant variant);

// The field as line art for paper, without the count grid (the plot printouts): target is the diamond picture.
void paintPaperField(QPainter& painter, const QRectF& target);

// Diamond coordinates to target coordinates, as paintAtBatDiagram places them.
QTransform diamondTransform(const QRectF& target, DiagramVariant variant);

// A point of the target mapped back to diamond coordinates, rounded to whole diamond pixels (hit-location clicks
// are stored exactly as the scorer would have clicked on the unscaled picture).
QPoint diamondPointAt(const QRectF& target, const QPointF& point);

} // namespace tallyvane
