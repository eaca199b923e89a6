/*
 * Tests the at-bat diagram drawing through pictures and pixels. A parameterised suite crosses each
 * fixture at-bat with three diagram variants, renders each pair with diagramImage using the
 * default Settings style, and compares the result with a golden PNG named after both. Other tests
 * paint the whole current-batter panel at a device pixel ratio of 2, sample single pixels at
 * diamond points for the expected ink, and look for the cell's out ring. The rest check that the
 * hit-line colour follows the setting, that extreme field values still draw something, and that
 * painting restores the painter's transform, pen, brush and clipping.
 */
#include "AtBatFixtures.h"
#include "GoldenImage.h"

#include "render/AtBatDiagram.h"
#include "render/CurrentBatterPicture.h"
#include "render/DiagramImage.h"

#include "files/Settings.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <string>
#include <tuple>

using namespace tallyvane;
using namespace tallyvane::testing;

namespace {

// One rendering configuration: its name goes into both the golden file name and the gtest name,
// and its scale is passed to diagramImage.
struct VariantCase
{
    const char* name;
    DiagramVariant variant;
    double scale;
};

// The cell is drawn at 2.0, the panel and print at 1.0, so the cell goldens have twice the cell's
// logical size in pixels.
const VariantCase kVariants[] = {
    {"panel", DiagramVariant::Panel, 1.0}, {"cell", DiagramVariant::Cell, 2.0}, {"print", DiagramVariant::Print, 1.0}};

// gtest uses this overload to print the parameter, so a failure shows for example "cell x2"
// instead of raw bytes.
void PrintTo(const VariantCase& variant, std::ostream* out)
{
    *out << variant.name << " x" << variant.scale;
}

class GoldenDiagramTest : public ::testing::TestWithParam<std::tuple<NamedAtBat, VariantCase>>
{
};

TEST_P(GoldenDiagramTest, MatchesGolden)
{
    const auto& [atBat, variant] = GetParam();
    Settings settings;
    const AtBatDiagramStyle style = atBatDiagramStyle(settings, variant.variant);
    // The golden name joins both names with a hyphen, for example "double-with-error-print".
    const QImage image = diagramImage(atBat.atBat, style, variant.scale);
    expectMatchesGolden(image,
                        QString::fromStdString(atBat.name) + QLatin1Char('-') + QString::fromLatin1(variant.name));
}

// Combine makes the cross product: seven fixtures times three variants gives 21 test instances.
INSTANTIATE_TEST_SUITE_P(AtBats, GoldenDiagramTest,
                         ::testing::Combine(::testing::ValuesIn(goldenAtBats()), ::testing::ValuesIn(kVariants)),
                         [](const auto& info) {
                             // gtest names allow only letters, digits and underscores, so
                             // "hit-line-ground-out" plus "cell" becomes
                             // "hit_line_ground_out_cell". The golden file names keep their
                             // hyphens.
                             std::string name = std::get<0>(info.param).name + "_" + std::get<1>(info.param).name;
                             for (char& c : name)
                                 if (c == '-')
                                     c = '_';
                             return name;
                         });

// The whole panel: fielders' and runners' names (two-word names on two lines), the left-handed mark, the note
// mark; drawn at a device pixel ratio of 2 as on a high-density screen.
TEST(CurrentBatterPictureTest, NamesMarksAndNoteMatchGolden)
{
    CurrentBatterPictureInput input;
    input.atBat = runnerOutAtThird();
    // A zero batsRight selects the left-handed mark that the golden expects.
    input.atBat.batter.batsRight = 0;
    const char* fielders[] = {"",       "Okafor", "Lindqvist", "Brandt", "Ito Sato", "Pereira",
                              "Mwangi", "Haas",   "Delacroix", "Quist",  "Nunez"};
    // Index 0 is left unset, so positions 1 to 10 take names 1 to 10 of the array. "Ito Sato" is
    // the two-word name that must wrap.
    for (int p = 1; p <= 10; ++p)
        input.fielderNames[p] = QString::fromLatin1(fielders[p]);
    input.runnerNames[1] = QStringLiteral("Van Dyke");
    input.runnerNames[3] = QStringLiteral("Rossi");
    input.showFielders = true;
    input.showRunners = true;
    input.hasNote = true;

    // The image holds twice the logical panel size in pixels. The ratio of 2 lets the painter keep
    // working in logical panel coordinates while it renders at high density.
    QImage image(static_cast<int>(kPanelWidth * 2), static_cast<int>(kPanelHeight * 2),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintCurrentBatterPicture(painter, QRectF(0, 0, kPanelWidth, kPanelHeight), input,
                              atBatDiagramStyle(Settings(), DiagramVariant::Panel));
    painter.end();
    // The ratio goes back to 1 before the comparison, so the picture is handled as a plain image
    // of physical pixels.
    image.setDevicePixelRatio(1.0);
    expectMatchesGolden(image, QStringLiteral("panel-names-note-dpr2"));
}

// Pixel probes on the panel picture without the field, at scale 2: what colour lies under a diamond point.
enum class Ink
{
    White,
    Black,
    ScoredGrey,
    CountGrey,
    HitLine
};

// Gives the text used in the probe failure messages; "?" covers a value outside the enum.
const char* inkName(Ink ink)
{
    switch (ink) {
    case Ink::White:
        return "white";
    case Ink::Black:
        return "black";
    case Ink::ScoredGrey:
        return "scored grey";
    case Ink::CountGrey:
        return "count grey";
    case Ink::HitLine:
        return "hit line";
    }
    return "?";
}

// Each ink is a colour range. White needs every channel above 235 and black every channel below
// 40. The two greys allow up to 11 either side of 64 or 128 in each channel. The hit line needs
// blue above 200 with red and green below 120. Antialiasing therefore has some room.
bool looksLike(QRgb c, Ink ink)
{
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    switch (ink) {
    case Ink::White:
        return r > 235 && g > 235 && b > 235;
    case Ink::Black:
        return r < 40 && g < 40 && b < 40;
    case Ink::ScoredGrey:
        return std::abs(r - 64) < 12 && std::abs(g - 64) < 12 && std::abs(b - 64) < 12;
    case Ink::CountGrey:
        return std::abs(r - 128) < 12 && std::abs(g - 128) < 12 && std::abs(b - 128) < 12;
    case Ink::HitLine:
        return b > 200 && r < 120 && g < 120;
    }
    return false;
}

struct Probe
{
    const char* what;
    AT_BAT atBat;
    // Multiplied by the rendering scale to find the image pixel.
    QPointF panelPoint; // logical panel coordinates
    Ink ink;
};

// Offsets are in diamond picture coordinates. With the diamond origin at (32, 3), onDiamond(83,
// 94) is the panel point (115, 97).
QPointF onDiamond(double x, double y)
{
    return panelDiamondRect().topLeft() + QPointF(x, y);
}

TEST(AtBatDiagramProbes, MarksLieWhereTheScorerDrawsThem)
{
    // The hit-line probes sit part of the way from (83, 117) to the stored hit location. For the
    // single, 60% of the way to (124, 52) is (83 + 0.6*41, 117 - 0.6*65) = (107.6, 78). For the
    // ground out, half of the way to (58, 66) is (70.5, 91.5).
    const Probe probes[] = {
        {"home to first drawn for a single", single(), onDiamond(94.5, 105.5), Ink::Black},
        {"first to second not drawn for a single", single(), onDiamond(94.5, 82.5), Ink::White},
        {"single's hit line", single(), onDiamond(83 + 0.6 * 41, 117 - 0.6 * 65), Ink::HitLine},
        {"diamond empty unless he scored", single(), onDiamond(83, 94), Ink::White},
        {"diamond filled for a home run", homeRunWithRbis(), onDiamond(83, 94), Ink::ScoredGrey},
        {"third to home drawn for a home run", homeRunWithRbis(), onDiamond(71.5, 105.5), Ink::Black},
        {"double path stops at third", doubleWithError(), onDiamond(71.5, 105.5), Ink::White},
        {"second to third drawn for a double and error", doubleWithError(), onDiamond(71.5, 82.5), Ink::Black},
        {"out stroke toward 100,100", hitLineGroundOut(), onDiamond(91.5, 108.5), Ink::Black},
        {"hit line of a batted-ball out", hitLineGroundOut(), onDiamond(83 - 0.5 * 25, 117 - 0.5 * 51), Ink::HitLine},
        {"reversed K upright stroke", calledThirdStrike(), onDiamond(100, 100), Ink::Black},
        {"stroke from second toward third for the runner out", runnerOutAtThird(), onDiamond(74.5, 79.5), Ink::Black},
        {"no hit line for a walk", runnerOutAtThird(), onDiamond(83, 110), Ink::White},
        {"first strike box filled", single(), panelStrikeBox(0).center(), Ink::CountGrey},
        {"second strike box empty", single(), panelStrikeBox(1).center(), Ink::White},
        {"second ball box filled", single(), panelBallBox(1).center(), Ink::CountGrey},
        {"third ball box empty", single(), panelBallBox(2).center(), Ink::White},
        {"three strikes fill only two boxes", strikeOutSwinging(), panelStrikeBox(1).center(), Ink::CountGrey},
    };
    constexpr double scale = 2.0;
    for (const Probe& probe : probes) {
        // The style is built anew for each probe. With drawField off, White is expected wherever
        // no mark is drawn.
        AtBatDiagramStyle style = atBatDiagramStyle(Settings(), DiagramVariant::Panel);
        style.drawField = false;
        const QImage image = diagramImage(probe.atBat, style, scale);
        // At scale 2 the panel point (115, 97) becomes pixel (230, 194); toPoint rounds any
        // fraction to the nearest pixel.
        const QPoint pixel = (probe.panelPoint * scale).toPoint();
        const QRgb colour = image.pixel(pixel);
        EXPECT_TRUE(looksLike(colour, probe.ink))
            << probe.what << ": expected " << inkName(probe.ink) << " at " << pixel.x() << "," << pixel.y()
            << ", found " << qPrintable(QColor(colour).name());
    }
}

TEST(AtBatDiagramProbes, CellShowsTheOutCircleOnlyWhenOut)
{
    // The cell's circle hugs the bottom right corner; its ring crosses the middle of the circle's top edge.
    AtBatDiagramStyle style = atBatDiagramStyle(Settings(), DiagramVariant::Cell);
    style.drawField = false;
    constexpr double scale = 4.0; // a 200 x 192 cell, one cell pixel is 4 image pixels
    // Samples column (50 - 6.5) * 4 = 174 over rows 144 to 151. Any pixel with a grey level below
    // 128 counts as ink.
    const auto ringIsInked = [&](const AT_BAT& ab) {
        const QImage image = diagramImage(ab, style, scale);
        const int x = static_cast<int>((50 - 6.5) * scale);
        for (int y = static_cast<int>((48 - 12) * scale); y < static_cast<int>((48 - 10) * scale); ++y)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
        return false;
    };
    AT_BAT out = hitLineGroundOut();
    out.outNumber = 0; // keep the digit out of the way
    EXPECT_TRUE(ringIsInked(out));
    // A single is not out, so the same rows must stay light.
    EXPECT_FALSE(ringIsInked(single()));
}

TEST(AtBatDiagramStyleTest, HitLineColourComesFromTheSetting)
{
    const struct
    {
        uint32_t setting;
        QColor colour;
    } cases[] = {{16711680, QColor(0, 0, 255)}, {0x0080FF, QColor(255, 128, 0)}, {0, QColor(0, 0, 0)}};
    for (const auto& c : cases) {
        Settings settings;
        settings.hitToLineColor = c.setting;
        for (DiagramVariant variant : {DiagramVariant::Panel, DiagramVariant::Cell, DiagramVariant::Print}) {
            const AtBatDiagramStyle style = atBatDiagramStyle(settings, variant);
            EXPECT_EQ(style.hitLineColor, c.colour) << c.setting;
            EXPECT_EQ(style.variant, variant);
        }
    }
}

// Counts, lists and codes straight from a damaged file: drawn without reading past a list or hanging.
TEST(AtBatDiagramStyleTest, DamagedAtBatIsDrawnWithinItsLists)
{
    // INT_MIN is written as -2147483647 - 1 because the literal 2147483648 does not fit in an int.
    const int extremes[] = {-2147483647 - 1, -1, 0, 5, 26, 1000, 2147483647};
    for (const int value : extremes) {
        AT_BAT ab = emptyAtBat();
        ab.reachedBase = 1;
        ab.isOut = 1;
        ab.scored = 1;
        ab.base = value;
        ab.onBaseKind = OnBaseKind{value};
        ab.outKind = OutKind{value};
        ab.outNumber = value;
        ab.outFielderCount = value;
        ab.lastAction = value;
        ab.strikes = value;
        ab.balls = value;
        ab.rbi = value;
        ab.hitX = value;
        // ~value is -value - 1: ~INT_MIN is INT_MAX and ~0 is -1. Negating INT_MIN would overflow.
        ab.hitY = ~value; // the far opposite, without overflow
        // Every slot of actions is filled, so any lastAction that is read inside the array finds a
        // valid kind.
        for (int& kind : ab.actions)
            kind = action::Strike;
        for (const VariantCase& variant : kVariants) {
            const AtBatDiagramStyle style = atBatDiagramStyle(Settings(), variant.variant);
            const QImage image = diagramImage(ab, style, variant.scale);
            // Whatever the values, the marks of a batter out, on base and home are drawn, never nothing.
            EXPECT_NE(image, diagramImage(emptyAtBat(), style, variant.scale)) << value;
        }
    }
}

TEST(AtBatDiagramStyleTest, PaintingLeavesThePainterAsItWas)
{
    QImage image(300, 300, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // A non-default transform, pen and brush, so a diagram that left its own state behind would be
    // detected.
    painter.translate(7, 9);
    painter.setPen(QPen(Qt::green, 3));
    painter.setBrush(Qt::yellow);
    const QTransform before = painter.transform();
    for (DiagramVariant variant : {DiagramVariant::Panel, DiagramVariant::Cell, DiagramVariant::Print}) {
        AtBatDiagramStyle style = atBatDiagramStyle(Settings(), variant);
        // Two at-bats are painted in each variant: a home run and a runner out.
        paintAtBatDiagram(painter, QRectF(10, 10, 167, 145), homeRunWithRbis(), style);
        paintAtBatDiagram(painter, QRectF(10, 10, 167, 145), runnerOutAtThird(), style);
        EXPECT_EQ(painter.transform(), before);
        EXPECT_EQ(painter.pen().color(), QColor(Qt::green));
        EXPECT_EQ(painter.brush().color(), QColor(Qt::yellow));
        EXPECT_FALSE(painter.hasClipping());
    }
}

} // namespace
