/*
 * Tests the pitch-location pictures. At-bats are built with AddPitch, the editor picture is
 * painted on a white image, and the centre pixel of each pitch ball is compared with the
 * PitchColors. The tests check that with view-all off only the current pitch is drawn, that the
 * others take their category colour, that both batting sides share the strike zone holding the
 * default location, that the left-handed batter mirrors the right, and that two goldens match at
 * scale 2.
 */
#include "render/PitchPicture.h"

#include "GoldenImage.h"

#include "model/Pitches.h"
#include "scoring/PitchEditor.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace tallyvane {
namespace {

// Four distinct colours, so the centre pixel of a ball shows which colour it was given.
const PitchColors kColors{QColor(0, 255, 255), QColor(255, 255, 128), QColor(128, 255, 128), QColor(255, 0, 0)};

// x and y are the ball's top-left corner; ballCentre adds half the ball size to reach the centre.
PITCH pitchAt(int x, int y, int kind, bool strike, bool hit)
{
    PITCH p;
    p.kind = kind;
    p.x = x;
    p.y = y;
    p.speed = 80.0f;
    p.wasStrike = strike ? 1 : 0;
    p.resultedInHit = hit ? 1 : 0;
    p.batterBatsRight = 1;
    return p;
}

// A strike, a ball put in play and a ball, spread over the zone.
AT_BAT threePitches()
{
    AT_BAT ab = emptyAtBat();
    AddPitch(ab, pitchAt(50, 70, 0, true, false));
    AddPitch(ab, pitchAt(72, 110, 4, false, true));
    AddPitch(ab, pitchAt(95, 40, 7, false, false));
    return ab;
}

QImage editorPicture(const AT_BAT& ab, int current, bool viewAll, int scale = 1)
{
    // Format_ARGB32 starts uninitialised, hence the white fill. painter.scale lets the picture be
    // painted in logical coordinates at any integer scale.
    QImage image(kBatterPictureWidth * scale, kBatterPictureHeight * scale, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paintPitchEditorPicture(painter, ab, current, viewAll, kColors);
    return image;
}

QImage batterPicture(bool batsRight)
{
    QImage image(kBatterPictureWidth, kBatterPictureHeight, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintBatterPicture(painter, batsRight);
    return image;
}

QRgb ballCentre(const QImage& image, const PITCH& p)
{
    return image.pixel(p.x + kPitchBallSize / 2, p.y + kPitchBallSize / 2);
}

TEST(PitchPicture, ViewAllOffDrawsOnlyTheCurrentPitch)
{
    const AT_BAT ab = threePitches();
    const QImage plain = batterPicture(true);
    const QImage alone = editorPicture(ab, 1, false);
    EXPECT_EQ(ballCentre(alone, ab.pitches[1]), kColors.current.rgb());
    for (int other : {0, 2}) {
        SCOPED_TRACE(other);
        const PITCH& p = ab.pitches[other];
        // Nothing of the other ball, its number or its letter: the picture there is the bare batter picture.
        const QRect around(p.x - 10, p.y - 6, kPitchBallSize + 20, kPitchBallSize + 12);
        EXPECT_EQ(alone.copy(around), plain.copy(around));
    }

    const QImage all = editorPicture(ab, 1, true);
    EXPECT_EQ(ballCentre(all, ab.pitches[1]), kColors.current.rgb());
    EXPECT_EQ(ballCentre(all, ab.pitches[0]), kColors.strike.rgb());
    EXPECT_EQ(ballCentre(all, ab.pitches[2]), kColors.notStrike.rgb());
}

TEST(PitchPicture, OtherPitchesTakeTheColourOfTheirCategory)
{
    const struct
    {
        bool strike, hit;
        QColor expected;
    } cases[] = {{true, false, kColors.strike},
                 {true, true, kColors.strike},
                 {false, true, kColors.hit},
                 {false, false, kColors.notStrike}};
    for (const auto& c : cases) {
        AT_BAT ab = emptyAtBat();
        // The first pitch is current at index 0 and sits at (20, 20), away from the pitch being
        // checked at (70, 100).
        AddPitch(ab, pitchAt(20, 20, 0, false, false));
        AddPitch(ab, pitchAt(70, 100, 0, c.strike, c.hit));
        EXPECT_EQ(ballCentre(editorPicture(ab, 0, true), ab.pitches[1]), c.expected.rgb()) << c.strike << c.hit;
    }
}

TEST(PitchPicture, BothSidesShareTheZoneAndItHoldsTheDefaultLocation)
{
    const QRectF zone = pitchStrikeZone();
    const LastPitchMemory fresh;
    // A fresh LastPitchMemory's position, as a whole ball, must lie inside the zone, and the zone
    // must lie inside the picture.
    EXPECT_TRUE(zone.contains(QRectF(fresh.x, fresh.y, kPitchBallSize, kPitchBallSize)));
    EXPECT_TRUE(QRectF(0, 0, kBatterPictureWidth, kBatterPictureHeight).contains(zone));

    const QImage right = batterPicture(true);
    const QImage left = batterPicture(false);
    // One pixel of margin on each side also covers the zone's antialiased border.
    const QRect zonePixels = zone.toAlignedRect().adjusted(-1, -1, 1, 1);
    EXPECT_TRUE(right.copy(zonePixels) == left.copy(zonePixels));
    EXPECT_FALSE(right == left);
    // The left-handed batter is the right-handed one seen in a mirror (up to antialiasing); the dashes of the
    // zone are not mirrored, so the comparison takes the batter's side of the plate.
    const QRect batterSide(88, 0, kBatterPictureWidth - 88, kBatterPictureHeight);
    const testing::ImageDifference d =
        testing::compareImages(left.copy(batterSide), right.mirrored(true, false).copy(batterSide));
    EXPECT_LE(d.outliers, testing::kOutlierPixels) << d.worst;
}

TEST(PitchPicture, EditorPictureMatchesGolden)
{
    AT_BAT ab = threePitches();
    testing::expectMatchesGolden(editorPicture(ab, 2, true, 2), QStringLiteral("pitch-editor-right"));
    // The second golden draws the same pitches for a left-handed batter, with the first pitch
    // current and view-all off.
    for (PITCH& p : ab.pitches)
        p.batterBatsRight = 0;
    testing::expectMatchesGolden(editorPicture(ab, 0, false, 2), QStringLiteral("pitch-editor-left"));
}

} // namespace
} // namespace tallyvane
