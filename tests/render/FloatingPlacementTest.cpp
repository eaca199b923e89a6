/*
 * Checks placeFloatingWindows, which picks top-left points for the scoreboard and inning-stats
 * windows from the desktop area, the main window and the panel. The table cases pin exact points.
 * Each case also requires both windows on the desktop, off the panel and apart from each other.
 * The crowded cases check only those rules. When a panel covers the whole desktop, the windows
 * need only stay on the desktop.
 */
#include "render/FloatingPlacement.h"

#include <gtest/gtest.h>

using namespace tallyvane;

namespace {

// Frame sizes of the two windows on a desktop with decorations.
const QSize kBoard(268, 176);
// The same size as the board, so in the expected points the stats window sits exactly one frame
// width to the left.
const QSize kStats(268, 176);

TEST(FloatingPlacement, BottomRightUnlessThatCoversThePanel)
{
    const struct
    {
        const char* what;
        QRect desktop;
        QRect main;
        QRect panel;
        QPoint board;
        QPoint stats;
    } cases[] = {
        {"roomy screen, panel beside the main window: the desktop's corner", QRect(0, 0, 1920, 1050),
         QRect(0, 0, 1200, 900), QRect(1208, 0, 420, 640), QPoint(1652, 874), QPoint(1384, 874)},
        {"desktop below a top bar: the corner of the free area", QRect(0, 28, 1920, 1052), QRect(0, 28, 1200, 900),
         QRect(1208, 28, 420, 640), QPoint(1652, 904), QPoint(1384, 904)},
        {"1280x1024, short panel over the main window's right end: still the corner", QRect(0, 0, 1280, 1024),
         QRect(0, 0, 1280, 1024), QRect(835, 60, 420, 700), QPoint(1012, 848), QPoint(744, 848)},
        {"1280x1024, tall panel over the main window's right end: along the bottom, left of the panel",
         QRect(0, 0, 1280, 1024), QRect(0, 0, 1280, 1024), QRect(835, 60, 420, 900), QPoint(567, 848),
         QPoint(299, 848)},
        {"panel at the bottom right: along the bottom, left of the panel", QRect(0, 0, 1920, 1050),
         QRect(0, 0, 1400, 1000), QRect(1500, 410, 420, 640), QPoint(1232, 874), QPoint(964, 874)},
        {"panel along the whole bottom right: right edge above the panel", QRect(0, 0, 1024, 768),
         QRect(0, 0, 1024, 768), QRect(200, 400, 824, 368), QPoint(756, 224), QPoint(488, 224)},
        {"second screen to the left: its own corner", QRect(-1280, 0, 1280, 1024), QRect(-1280, 0, 1000, 900),
         QRect(-270, 0, 260, 800), QPoint(-268, 848), QPoint(-536, 848)},
    };
    for (const auto& c : cases) {
        const FloatingPlacement placed = placeFloatingWindows(c.desktop, c.main, c.panel, kBoard, kStats);
        EXPECT_EQ(placed.scoreboard, c.board) << c.what;
        EXPECT_EQ(placed.inningStats, c.stats) << c.what;
        const QRect board(placed.scoreboard, kBoard);
        const QRect stats(placed.inningStats, kStats);
        EXPECT_TRUE(c.desktop.contains(board) && c.desktop.contains(stats)) << c.what;
        EXPECT_FALSE(board.intersects(c.panel) || stats.intersects(c.panel)) << c.what;
        EXPECT_FALSE(board.intersects(stats)) << c.what;
    }
}

TEST(FloatingPlacement, CrowdedDesktopsStillKeepThePanelFree)
{
    const struct
    {
        const char* what;
        QRect desktop;
        QRect panel;
    } cases[] = {
        // Too narrow beside the panel for the pair side by side: stacked instead.
        {"panel on the right, 300 pixels free on the left", QRect(0, 0, 800, 768), QRect(300, 0, 500, 768)},
        {"panel along the whole bottom, a strip free above it", QRect(0, 0, 900, 600), QRect(0, 180, 900, 420)},
        {"no panel shown", QRect(0, 0, 640, 480), QRect()},
    };
    for (const auto& c : cases) {
        const FloatingPlacement placed = placeFloatingWindows(c.desktop, c.desktop, c.panel, kBoard, kStats);
        const QRect board(placed.scoreboard, kBoard);
        const QRect stats(placed.inningStats, kStats);
        EXPECT_TRUE(c.desktop.contains(board) && c.desktop.contains(stats)) << c.what;
        // A null rect means no panel, so the panel check is skipped.
        EXPECT_FALSE(!c.panel.isNull() && (board.intersects(c.panel) || stats.intersects(c.panel))) << c.what;
        EXPECT_FALSE(board.intersects(stats)) << c.what;
    }
}

TEST(FloatingPlacement, NoFreePlaceStaysOnTheDesktop)
{
    // A panel covering the whole desktop: the windows cannot avoid it, but must stay reachable.
    const QRect desktop(0, 0, 800, 600);
    // The desktop is passed as the main window and as the panel.
    const FloatingPlacement placed = placeFloatingWindows(desktop, desktop, desktop, kBoard, kStats);
    EXPECT_TRUE(desktop.contains(QRect(placed.scoreboard, kBoard)));
    EXPECT_TRUE(desktop.contains(QRect(placed.inningStats, kStats)));
}

} // namespace
