#pragma once

// Where the floating scoreboard and inning statistics windows go: the scoreboard's bottom-right corner at the
// desktop's, the inning statistics window immediately to its left, unless that would cover the Current Batter panel.
// Then the pair moves to the nearest free place, beside the main window when possible, and never over the panel.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace tallyvane {

struct FloatingPlacement
{
    QPoint scoreboard;
    QPoint inningStats;
};

// All rectangles are frame rectangles in desktop coordinates; the sizes are the two windows' frame sizes. A null
// panel rectangle means no panel is shown.
FloatingPlacement placeFloatingWindows(const QRect& desktop, const QRect& mainFrame, const QRect& panelFrame,
                                       const QSize& scoreboard, const QSize& inningStats);

} // namespace tallyvane
