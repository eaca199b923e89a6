// The spray chart and the pitching plots: each cross or mark on the pictures it belongs to and nowhere else, marks
// from damaged files kept inside their picture, and the whole pictures against goldens.

#include "GoldenImage.h"

#include "render/AtBatDiagram.h"
#include "render/PlotPictures.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace tallyvane;
using namespace tallyvane::testing;

namespace {

template <typename Paint>
QImage picture(const QSizeF& natural, double scale, Paint paint)
{
    QImage image(static_cast<int>(natural.width() * scale), static_cast<int>(natural.height() * scale),
                 QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter, QRectF(0, 0, image.width(), image.height()));
    return image;
}

bool reddish(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
}

bool bluish(QRgb c)
{
    return qBlue(c) > 200 && qRed(c) < 80 && qGreen(c) < 80;
}

// Any pixel of the colour test on the cross's horizontal arm (past the centre, where the arms alone are).
template <typename Test>
bool crossAt(const QImage& image, double scale, double originX, const FieldPoint& p, Test test)
{
    const int y = static_cast<int>((20 + p.y) * scale);
    for (int dx = 2; dx <= 4; ++dx) {
        const int x = static_cast<int>((originX + p.x + dx) * scale);
        for (int dy = -1; dy <= 1; ++dy)
            if (test(image.pixel(x, y + dy)))
                return true;
    }
    return false;
}

} // namespace

TEST(PlotPictures, SprayCrossesStandOnTheirPicturesOnly)
{
    SprayPoints points;
    points.hits = {{120, 40}};
    points.outs = {{40, 60}};
    const double scale = 2;
    const QImage image = picture(sprayChartSize(), scale, [&](QPainter& p, const QRectF& r) {
        paintSprayChart(p, r, QStringLiteral("Ann vs. ALL PITCHERS"), points);
    });
    const double step = kDiamondWidth + 7;
    EXPECT_TRUE(crossAt(image, scale, 0, points.hits[0], reddish));
    EXPECT_FALSE(crossAt(image, scale, step, points.hits[0], reddish)) << "no hit on the outs picture";
    EXPECT_TRUE(crossAt(image, scale, 2 * step, points.hits[0], reddish));
    EXPECT_FALSE(crossAt(image, scale, 0, points.outs[0], bluish)) << "no out on the hits picture";
    EXPECT_TRUE(crossAt(image, scale, step, points.outs[0], bluish));
    EXPECT_TRUE(crossAt(image, scale, 2 * step, points.outs[0], bluish));
    expectMatchesGolden(image, QStringLiteral("spray-chart-x2"));
}

TEST(PlotPictures, PitchMarksStayOnTheirSidesPicture)
{
    const PitchColors colors{Qt::yellow, QColor(255, 0, 0), QColor(0, 160, 0), QColor(0, 0, 255)};
    PitchMarks marks;
    marks.marks = {{59, 94, false, PitchCategory::Strike},
                   {59, 94, true, PitchCategory::Hit},
                   {30, 20, true, PitchCategory::Ball},
                   // From a damaged file: far outside the picture, and beyond any int.
                   {1e12, -1e12, true, PitchCategory::Strike},
                   {-500, 5000, false, PitchCategory::Hit}};
    const QSizeF natural = pitchPlotSize();
    const QImage image =
        picture(natural, 1, [&](QPainter& p, const QRectF& r) { paintPitchPlots(p, r, marks, colors); });
    const double rightX = natural.width() - 15 - kBatterPictureWidth;
    const auto centre = [](double x, double y) { return QPoint(static_cast<int>(x + 6), static_cast<int>(y + 6)); };
    EXPECT_EQ(QColor(image.pixel(centre(15 + 59, 5 + 94))), colors.strike);
    EXPECT_EQ(QColor(image.pixel(centre(rightX + 59, 5 + 94))), colors.hit);
    EXPECT_EQ(QColor(image.pixel(centre(rightX + 30, 5 + 20))), colors.notStrike);
    // Nothing between and around the pictures.
    for (int y = 0; y < image.height(); ++y) {
        for (int x :
             {0, 5, static_cast<int>(15 + kBatterPictureWidth + 5), static_cast<int>(rightX - 5), image.width() - 3})
            ASSERT_EQ(image.pixel(x, y), QColor(Qt::white).rgb()) << x << "," << y;
    }
    expectMatchesGolden(image, QStringLiteral("pitch-plots"));
}
