#include "render/FloatingPlacement.h"

#include <algorithm>
#include <vector>

namespace tallyvane {

namespace {

// The pair side by side (statistics on the left, bottoms aligned) with its bounding box's bottom-right corner at
// the given point.
FloatingPlacement sideBySideEndingAt(QPoint bottomRight, const QSize& scoreboard, const QSize& inningStats)
{
    const QPoint board(bottomRight.x() + 1 - scoreboard.width(), bottomRight.y() + 1 - scoreboard.height());
    const QPoint stats(board.x() - inningStats.width(), bottomRight.y() + 1 - inningStats.height());
    return {board, stats};
}

// The pair stacked (statistics above), right edges aligned, bottom-right corner at the given point. For screens too
// narrow for the two side by side.
FloatingPlacement stackedEndingAt(QPoint bottomRight, const QSize& scoreboard, const QSize& inningStats)
{
    const QPoint board(bottomRight.x() + 1 - scoreboard.width(), bottomRight.y() + 1 - scoreboard.height());
    const QPoint stats(bottomRight.x() + 1 - inningStats.width(), board.y() - inningStats.height());
    return {board, stats};
}

QRect boundsOf(const FloatingPlacement& at, const QSize& scoreboard, const QSize& inningStats)
{
    return QRect(at.scoreboard, scoreboard).united(QRect(at.inningStats, inningStats));
}

bool fits(const FloatingPlacement& at, const QRect& desktop, const QRect& panel, const QSize& scoreboard,
          const QSize& inningStats)
{
    const QRect board(at.scoreboard, scoreboard);
    const QRect stats(at.inningStats, inningStats);
    if (!desktop.contains(board) || !desktop.contains(stats))
        return false;
    return panel.isNull() || (!board.intersects(panel) && !stats.intersects(panel));
}

} // namespace

FloatingPlacement placeFloatingWindows(const QRect& desktop, const QRect& mainFrame, const QRect& panelFrame,
                                       const QSize& scoreboard, const QSize& inningStats)
{
    const QRect panel = panelFrame.normalized();
    const QPoint corner = desktop.bottomRight();
    // Bottom-right corners to try, best first: the desktop's corner, then still on the bottom edge just left of the
    // panel, on the right edge just above it, beside the main window (right, then left, bottoms aligned), below the
    // panel, and the desktop's bottom-left corner.
    std::vector<QPoint> corners{corner};
    if (!panel.isNull()) {
        corners.emplace_back(panel.left() - 1, corner.y());
        corners.emplace_back(corner.x(), panel.top() - 1);
    }
    if (!mainFrame.isNull()) {
        const int pairWidth = scoreboard.width() + inningStats.width();
        corners.emplace_back(mainFrame.right() + pairWidth, mainFrame.bottom());
        corners.emplace_back(mainFrame.left() - 1, mainFrame.bottom());
        corners.emplace_back(mainFrame.right(), corner.y());
    }
    if (!panel.isNull()) {
        corners.emplace_back(panel.left() - 1, panel.bottom());
        corners.emplace_back(corner.x(), std::min(corner.y(), panel.bottom() + scoreboard.height()));
    }
    corners.emplace_back(desktop.left() + scoreboard.width() + inningStats.width() - 1, corner.y());
    for (const QPoint& at : corners) {
        for (const FloatingPlacement& placed :
             {sideBySideEndingAt(at, scoreboard, inningStats), stackedEndingAt(at, scoreboard, inningStats)}) {
            if (fits(placed, desktop, panel, scoreboard, inningStats))
                return placed;
        }
    }
    // A crowded desktop: the free place nearest the bottom-right corner, scanning up and left.
    const int step = 16;
    for (int y = corner.y(); y >= desktop.top(); y -= step) {
        for (int x = corner.x(); x >= desktop.left(); x -= step) {
            for (const FloatingPlacement& placed : {sideBySideEndingAt({x, y}, scoreboard, inningStats),
                                                    stackedEndingAt({x, y}, scoreboard, inningStats)}) {
                if (fits(placed, desktop, panel, scoreboard, inningStats))
                    return placed;
            }
        }
    }
    // Nowhere free on this desktop: the corner, so the windows stay reachable; the user can move either.
    FloatingPlacement placed = sideBySideEndingAt(corner, scoreboard, inningStats);
    const QRect bounds = boundsOf(placed, scoreboard, inningStats);
    if (bounds.left() < desktop.left())
        placed = stackedEndingAt(corner, scoreboard, inningStats);
    return placed;
}

} // namespace tallyvane
