/*
 * Builds text faces sized by line height. The requested height becomes an em through a per-family
 * ratio, and the font is fetched from a per-thread cache at the nearest whole pixel size. The
 * remaining factor is kept as a scale that is applied to measurements and, through the painter, to
 * drawing.
 */
#include "DiagramText.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace tallyvane {

struct DiagramText::Face
{
    QFont font;
    QFontMetricsF metrics;
};

namespace {

constexpr int kProbePixelSize = 256;

// Line height per pixel of em for a family; measured once per family (the drawings use one or two).
double lineHeightPerEm(const QString& family)
{
    // Only the last family is remembered; a different family is measured again.
    thread_local QString cachedFamily;
    thread_local double cachedRatio = 0.0;
    if (cachedRatio <= 0.0 || family != cachedFamily) {
        QFont probe(family);
        probe.setPixelSize(kProbePixelSize);
        const double ratio = QFontMetricsF(probe).height() / kProbePixelSize;
        cachedFamily = family;
        // A non-positive measured height falls back to 1.15, so the em never divides by zero.
        cachedRatio = ratio > 0.0 ? ratio : 1.15;
    }
    return cachedRatio;
}

struct FaceKey
{
    QString family;
    int pixels;
    int weight;
    bool operator==(const FaceKey&) const = default;
};

size_t qHash(const FaceKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.family, key.pixels, key.weight);
}

// Fonts and their metrics by size and weight: a scorecard repaints hundreds of cells with the same few faces.
const DiagramText::Face& faceFor(const QString& family, int pixels, int weight)
{
    constexpr qsizetype kMaxFaces = 64;
    thread_local QHash<FaceKey, DiagramText::Face> faces;
    const FaceKey key{family, pixels, weight};
    if (const auto found = faces.constFind(key); found != faces.constEnd())
        return *found;
    // When full, the whole cache is cleared instead of one entry being evicted.
    if (faces.size() >= kMaxFaces)
        faces.clear();
    QFont font(family);
    font.setPixelSize(pixels);
    font.setWeight(static_cast<QFont::Weight>(weight));
    return *faces.insert(key, DiagramText::Face{font, QFontMetricsF(font)});
}

double emFor(const QString& family, double textHeight)
{
    // Heights below 0.01 are raised to it, so the em stays positive.
    return std::max(textHeight, 0.01) / lineHeightPerEm(family);
}

} // namespace

DiagramText::DiagramText(const QString& family, double textHeight, int weight)
    : DiagramText(faceFor(family, std::max(1, static_cast<int>(std::lround(emFor(family, textHeight)))), weight),
                  emFor(family, textHeight))
{
}

DiagramText::DiagramText(const Face& face, double em)
    : m_font(face.font), m_metrics(face.metrics), m_scale(em / face.font.pixelSize()),
      m_height(face.metrics.height() * m_scale), m_ascent(face.metrics.ascent() * m_scale)
{
}

double DiagramText::width(const QString& text) const
{
    return m_metrics.horizontalAdvance(text) * m_scale;
}

void DiagramText::draw(QPainter& painter, const QPointF& topLeft, const QString& text) const
{
    painter.setFont(m_font);
    // At scale 1 the baseline is placed directly; otherwise the painter is scaled about topLeft
    // and the ascent is divided back into the face's own units.
    if (m_scale == 1.0) {
        painter.drawText(QPointF(topLeft.x(), topLeft.y() + m_ascent), text);
        return;
    }
    painter.save();
    painter.translate(topLeft);
    painter.scale(m_scale, m_scale);
    painter.drawText(QPointF(0.0, m_ascent / m_scale), text);
    painter.restore();
}

void DiagramText::drawCentred(QPainter& painter, double x, double top, const QString& text) const
{
    draw(painter, QPointF(x - width(text) / 2.0, top), text);
}

} // namespace tallyvane
