#pragma once

// The Current Batter panel's whole drawing and its hit-test geometry, in the panel's own logical coordinates: a
// client area of 231 x 152 with the diamond picture (167 x 145) centred at x = 32, 3 from the top, the count
// boxes along the right edge and the note mark at the bottom left. The widget scales this picture into its own
// rectangle with panelTransform(); every hit test takes logical points, so mouse positions go through
// panelPointAt() first.

#include "render/AtBatDiagram.h"

#include "model/Records.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <array>

class QPainter;

namespace tallyvane {

inline constexpr double kPanelWidth = 231.0;
inline constexpr double kPanelHeight = 152.0;

// What the panel shows besides the style; filled by the widget from the game, the painter reads nothing else.
struct CurrentBatterPictureInput
{
    AT_BAT atBat = emptyAtBat();          // the working at-bat
    std::array<QString, 11> fielderNames; // fielding team's player by position 1..10 (index 0 unused)
    std::array<QString, 4> runnerNames;   // runner on first, second, third (index 0 unused), empty if none
    bool showFielders = false;
    bool showRunners = false;
    bool hasNote = false;
};

// Draws the panel into target: the logical 231 x 152 picture scaled uniformly to fit, centred horizontally and
// at the top (see panelTransform). style.variant is taken as Panel and style.panelClient as this layout.
void paintCurrentBatterPicture(QPainter& painter, const QRectF& target, const CurrentBatterPictureInput& input,
                               const AtBatDiagramStyle& style);

// Logical panel coordinates to target coordinates, and back for a point.
QTransform panelTransform(const QRectF& target);
QPointF panelPointAt(const QRectF& target, const QPointF& point);

// Geometry, in logical panel coordinates.
QRectF panelDiamondRect();        // the diamond picture: 32, 3, 167 x 145
QRectF panelOutCircleRect();      // 17 x 17, 37 to 20 from the right, 20 to 3 above the picture's height
QRectF panelStrikeBox(int index); // 0 or 1: 16 x 16, 31 to 15 from the right edge, every 15 from the top
QRectF panelBallBox(int index);   // 0 to 2: the last 16 of the width, every 15 from the top
QRectF panelFoulArea();           // 16 x 15 below the two strike boxes
QRectF panelNoteMarkRect();       // 2, 137 to 11, 148

// What a left double-click at a logical point does, given the working at-bat's counts: only the next strike box
// (the first while no strike, the second while 1 or 2) and the next ball box (first, second, then third while 2
// or 3) are live.
enum class PanelDoubleClick
{
    Nothing,
    Strike,
    Ball,
    Foul,
    Note
};
PanelDoubleClick panelDoubleClickAt(const QPointF& logical, int strikes, int balls);

// The diamond point under a logical panel point (hit-location clicks), rounded to whole picture pixels.
QPoint panelDiamondPointAt(const QPointF& logical);

// Whether a click at a diamond point is within 5 pixels (in x and in y) of the stored hit location, which starts
// a new hit-location capture.
bool isNearHitLocation(const QPoint& diamondPoint, const AT_BAT& atBat);

} // namespace tallyvane
