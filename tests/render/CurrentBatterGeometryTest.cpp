/*
 * Checks the fixed layout of the current-batter panel in logical coordinates: where the diamond,
 * out circle, count boxes, foul area and note mark sit; which target a double-click hits for a
 * given count; how widget points map back to panel and diamond pixels at various scales; and the
 * nearness rule around a stored hit location.
 */
#include "render/AtBatDiagram.h"
#include "render/CurrentBatterPicture.h"

#include <gtest/gtest.h>

using namespace tallyvane;

namespace {

TEST(CurrentBatterGeometry, PanelLayout)
{
    const struct
    {
        const char* what;
        QRectF actual;
        QRectF expected;
    } cases[] = {
        {"diamond picture centred, 3 from the top", panelDiamondRect(), QRectF(32, 3, 167, 145)},
        {"out circle", panelOutCircleRect(), QRectF(194, 125, 17, 17)},
        {"first strike box", panelStrikeBox(0), QRectF(200, 0, 16, 16)},
        {"second strike box", panelStrikeBox(1), QRectF(200, 15, 16, 16)},
        {"first ball box", panelBallBox(0), QRectF(215, 0, 16, 16)},
        {"third ball box", panelBallBox(2), QRectF(215, 30, 16, 16)},
        {"foul area below the strike boxes", panelFoulArea(), QRectF(200, 31, 16, 15)},
        {"note mark", panelNoteMarkRect(), QRectF(2, 137, 9, 11)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;
    // The diamond and the count column must not overlap.
    EXPECT_LE(panelDiamondRect().right(), panelStrikeBox(0).left());
    EXPECT_LE(panelNoteMarkRect().bottom(), kPanelHeight);
}

TEST(CurrentBatterGeometry, DoubleClickBoxesFollowTheCounts)
{
    using Hit = PanelDoubleClick;
    const struct
    {
        QPointF at;
        int strikes;
        int balls;
        Hit expected;
    } cases[] = {
        {{204, 5}, 0, 0, Hit::Strike},
        {{204, 22}, 0, 0, Hit::Nothing}, // only the first box is live at 0
        {{204, 22}, 1, 0, Hit::Strike},
        {{204, 5}, 1, 0, Hit::Nothing},
        {{204, 22}, 2, 3, Hit::Strike},
        {{204, 22}, 3, 0, Hit::Nothing},
        {{220, 5}, 0, 0, Hit::Ball},
        {{220, 22}, 0, 0, Hit::Nothing},
        {{220, 22}, 0, 1, Hit::Ball},
        {{220, 5}, 0, 1, Hit::Nothing},
        {{220, 38}, 0, 2, Hit::Ball},
        {{220, 38}, 0, 3, Hit::Ball},
        {{220, 22}, 0, 2, Hit::Nothing},
        {{220, 38}, 0, 4, Hit::Nothing},
        {{204, 38}, 0, 0, Hit::Foul},
        {{204, 38}, 2, 3, Hit::Foul},
        {{204, 47}, 0, 0, Hit::Nothing},
        {{199, 38}, 0, 0, Hit::Nothing},
        {{5, 140}, 0, 0, Hit::Note},
        {{2, 137}, 0, 0, Hit::Note},
        {{11, 140}, 0, 0, Hit::Nothing},
        {{5, 136}, 0, 0, Hit::Nothing},
        {{115, 120}, 0, 0, Hit::Nothing},
        // The row two strike boxes share belongs to the live one.
        {{204, 15.5}, 0, 0, Hit::Strike},
        {{204, 15.5}, 1, 0, Hit::Strike},
    };
    for (const auto& c : cases)
        EXPECT_EQ(panelDoubleClickAt(c.at, c.strikes, c.balls), c.expected)
            << c.at.x() << "," << c.at.y() << " with " << c.strikes << " strikes, " << c.balls << " balls";
}

TEST(CurrentBatterGeometry, WidgetPointsMapBackToThePanel)
{
    const struct
    {
        QRectF widget;
        QPointF point;
        QPointF expected;
    } cases[] = {
        {{0, 0, 231, 152}, {200, 5}, {200, 5}},         {{0, 0, 462, 304}, {400, 10}, {200, 5}},
        {{0, 0, 600, 152}, {184.5 + 200, 5}, {200, 5}}, // wider: centred, same scale
        {{0, 0, 462, 1000}, {400, 10}, {200, 5}},       // taller: kept at the top
        {{20, 30, 231, 152}, {22, 167}, {2, 137}},
    };
    for (const auto& c : cases) {
        const QPointF mapped = panelPointAt(c.widget, c.point);
        EXPECT_NEAR(mapped.x(), c.expected.x(), 1e-9);
        EXPECT_NEAR(mapped.y(), c.expected.y(), 1e-9);
    }
}

TEST(CurrentBatterGeometry, HitLocationClicksLandOnWholeDiamondPixels)
{
    // Subtracts the diamond origin (32, 3) and drops the fraction. A point left of or above the
    // origin gives negative coordinates, not a clamped value.
    EXPECT_EQ(panelDiamondPointAt(QPointF(32 + 83, 3 + 117)), QPoint(83, 117));
    EXPECT_EQ(panelDiamondPointAt(QPointF(32 + 83.9, 3 + 117.9)), QPoint(83, 117));
    EXPECT_EQ(panelDiamondPointAt(QPointF(32, 3)), QPoint(0, 0));
    EXPECT_EQ(panelDiamondPointAt(QPointF(31, 2)), QPoint(-1, -1));

    // Every picture pixel survives the trip through a scaled widget and back, at awkward scales too.
    for (const double scale : {1.0, 1.25, 1.5, 2.0, 3.0, 0.75}) {
        const QRectF target(10, 20, kDiamondWidth * scale, kDiamondHeight * scale);
        const QTransform toTarget = diamondTransform(target, DiagramVariant::Panel);
        for (int y = 0; y < 145; ++y)
            for (int x = 0; x < 167; ++x) {
                const QPoint back = diamondPointAt(target, toTarget.map(QPointF(x, y)));
                ASSERT_EQ(back, QPoint(x, y)) << "scale " << scale;
            }
    }
}

TEST(CurrentBatterGeometry, NearTheStoredHitLocation)
{
    AT_BAT ab = emptyAtBat();
    ab.hitX = 120;
    ab.hitY = 60;
    const struct
    {
        QPoint click;
        bool near;
    } cases[] = {{{120, 60}, true},  {{125, 65}, true},  {{115, 55}, true},
                 {{126, 60}, false}, {{120, 54}, false}, {{114, 66}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(isNearHitLocation(c.click, ab), c.near) << c.click.x() << "," << c.click.y();
}

} // namespace
