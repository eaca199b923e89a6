#pragma once

// Text for the drawings, sized the way the layouts were measured: by the height of a line of text (ascent plus
// descent), not by the em. A size need not be a whole pixel: the face is taken at the nearest whole pixel size and
// scaled the rest of the way, so the drawing stays the same at any scale.

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPointF>
#include <QString>

namespace tallyvane {

class DiagramText
{
public:
    DiagramText(const QString& family, double textHeight, int weight = QFont::Normal);

    double height() const { return m_height; }
    double ascent() const { return m_ascent; }
    double width(const QString& text) const;

    // Draws text with its top left corner at topLeft.
    void draw(QPainter& painter, const QPointF& topLeft, const QString& text) const;
    // Draws text centred on x, its top at top.
    void drawCentred(QPainter& painter, double x, double top, const QString& text) const;

    struct Face;

private:
    DiagramText(const Face& face, double em);

    QFont m_font;
    QFontMetricsF m_metrics;
    double m_scale = 1.0;
    double m_height = 0.0;
    double m_ascent = 0.0;
};

} // namespace tallyvane
