#include "DiagramText.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace tallyvane {

namespace {

constexpr int kProbePixelSize = 256;

// Line height per pixel of em for a family; measured once per family (the drawings use one or two).
double lineHeightPerEm(const QString& family)
{
    thread_local QString cachedFamily;
    thread_local double cachedRatio = 0.0;
    if (cachedRatio <= 0.0 || family != cachedFamily) {
        QFont probe(family);
        probe.setPixelSize(kProbePixelSize);
        const double ratio = QFontMetricsF(probe).height() / kProbePixelSize;
        cachedFamily = family;
        cachedRatio = ratio > 0.0 ? ratio : 1.15;
    }
    return cachedRatio;
}

} // namespace

DiagramText::DiagramText(const QString& family, double textHeight, int weight) : m_font(family)
{
    const double em = std::max(textHeight, 0.01) / lineHeightPerEm(family);
    const int pixels = std::max(1, static_cast<int>(std::lround(em)));
    m_font.setPixelSize(pixels);
    m_font.setWeight(static_cast<QFont::Weight>(weight));
    m_scale = em / pixels;
    const QFontMetricsF metrics(m_font);
    m_height = metrics.height() * m_scale;
    m_ascent = metrics.ascent() * m_scale;
}

double DiagramText::width(const QString& text) const
{
    return QFontMetricsF(m_font).horizontalAdvance(text) * m_scale;
}

void DiagramText::draw(QPainter& painter, const QPointF& topLeft, const QString& text) const
{
    painter.setFont(m_font);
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
