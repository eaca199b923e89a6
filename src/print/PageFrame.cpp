#include "print/PageFrame.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace tallyvane {

QFont pageFont(const PageFrameStyle& style, double pageWidth, double divisor, bool italic, int weight)
{
    QFont font(style.family);
    font.setPixelSize(std::max(1, static_cast<int>(pageWidth / divisor)));
    font.setItalic(italic);
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

double paintPageHeader(QPainter& painter, const QRectF& page, int pageNumber, const QString& title, const QDate& date,
                       const PageFrameStyle& style)
{
    const QFont font = pageFont(style, page.width(), 50);
    const QFontMetricsF metrics(font, painter.device());
    const double margin = 3 * metrics.horizontalAdvance(u'W');
    const double top = page.top() + page.height() * 0.02;
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    const double baseline = top + metrics.ascent();
    painter.drawText(QPointF(page.left() + margin, baseline), QStringLiteral("Page %1").arg(pageNumber));
    painter.drawText(QPointF(page.center().x() - metrics.horizontalAdvance(title) / 2, baseline), title);
    const QString day = QStringLiteral("%1/%2/%3").arg(date.month()).arg(date.day()).arg(date.year());
    painter.drawText(QPointF(page.right() - margin - metrics.horizontalAdvance(day), baseline), day);
    painter.restore();
    return top + metrics.height();
}

void paintPageFooter(QPainter& painter, const QRectF& page, const QString& secondLine, const PageFrameStyle& style)
{
    const QFont font = pageFont(style, page.width(), 70, true);
    const QFontMetricsF metrics(font, painter.device());
    const double top = page.bottom() - 2 * metrics.height();
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QString line = QStringLiteral("This page was created using Quarnel Tallyvane");
    painter.drawText(QPointF(page.center().x() - metrics.horizontalAdvance(line) / 2, top + metrics.ascent()), line);
    if (!secondLine.isEmpty())
        painter.drawText(QPointF(page.center().x() - metrics.horizontalAdvance(secondLine) / 2,
                                 top + metrics.height() + metrics.ascent()),
                         secondLine);
    painter.restore();
}

} // namespace tallyvane
