#pragma once

// Compares a picture with its golden PNG in tests/data/render. TV_REGENERATE_GOLDENS=1 writes the goldens instead.
// On a mismatch the picture is written under the build directory and its path is named in the failure.

#include <QDir>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>

namespace tallyvane::testing {

inline QString goldenPath(const QString& name)
{
    return QStringLiteral(TV_TEST_DATA_DIR "/render/") + name + QStringLiteral(".png");
}

inline bool regeneratingGoldens()
{
    return qEnvironmentVariableIntValue("TV_REGENERATE_GOLDENS") != 0;
}

// Channels may differ by kChannelTolerance: the rounding of antialiased edges and glyphs, which with the pinned face
// moves a channel by one or two. A handful of pixels may differ more. A wrong colour, a missing digit or stroke
// changes far more than that.
inline constexpr int kChannelTolerance = 8;
inline constexpr int kOutlierPixels = 12;

struct ImageDifference
{
    bool sizeDiffers = false;
    int outliers = 0;
    int worst = 0;
};

inline ImageDifference compareImages(const QImage& actualIn, const QImage& expectedIn)
{
    ImageDifference d;
    const QImage actual = actualIn.convertToFormat(QImage::Format_ARGB32);
    const QImage expected = expectedIn.convertToFormat(QImage::Format_ARGB32);
    if (actual.size() != expected.size()) {
        d.sizeDiffers = true;
        return d;
    }
    for (int y = 0; y < actual.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        const auto* e = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < actual.width(); ++x) {
            const int diff = std::max({std::abs(qRed(a[x]) - qRed(e[x])), std::abs(qGreen(a[x]) - qGreen(e[x])),
                                       std::abs(qBlue(a[x]) - qBlue(e[x])), std::abs(qAlpha(a[x]) - qAlpha(e[x]))});
            d.worst = std::max(d.worst, diff);
            if (diff > kChannelTolerance)
                ++d.outliers;
        }
    }
    return d;
}

inline void expectMatchesGolden(const QImage& actual, const QString& name)
{
    const QString golden = goldenPath(name);
    if (regeneratingGoldens()) {
        ASSERT_TRUE(actual.save(golden, "PNG")) << qPrintable(golden);
        return;
    }
    const QImage expected(golden);
    ASSERT_FALSE(expected.isNull()) << "no golden " << qPrintable(golden)
                                    << " (run with TV_REGENERATE_GOLDENS=1 to write it)";
    const ImageDifference d = compareImages(actual, expected);
    if (d.sizeDiffers || d.outliers > kOutlierPixels) {
        QDir().mkpath(QStringLiteral(TV_RENDER_ACTUAL_DIR));
        const QString path = QStringLiteral(TV_RENDER_ACTUAL_DIR "/") + name + QStringLiteral(".png");
        actual.save(path, "PNG");
        ADD_FAILURE() << qPrintable(name) << " differs from " << qPrintable(golden) << ": "
                      << (d.sizeDiffers
                              ? "size differs"
                              : std::to_string(d.outliers) + " pixels off (worst " + std::to_string(d.worst) + ")")
                      << "; actual picture written to " << qPrintable(path);
    }
}

} // namespace tallyvane::testing
