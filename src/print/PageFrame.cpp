/*
 * Shared page frame for the print jobs: fonts sized as a fraction of the page width, text placed
 * by the top of its line, and the header, footer and corner logos. pageHeaderBottom computes the
 * header's bottom without painting, from the same 2% offset and width/50 font as paintPageHeader,
 * so layouts can be measured before a page is drawn; the two must change together.
 */
#include "print/PageFrame.h"

#include "model/LogoPath.h"
#include "model/Team.h"
#include "model/TextCodec.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace tallyvane {

QFont pageFont(const PageFrameStyle& style, double pageWidth, double divisor, bool italic, int weight)
{
    QFont font(style.family);
    // The pixel size is the page width over divisor, at least 1: a width of 4800 over 60 gives 80
    // pixels.
    font.setPixelSize(std::max(1, static_cast<int>(pageWidth / divisor)));
    font.setItalic(italic);
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

void drawTextAt(QPainter& painter, const QString& text, double left, double top)
{
    // Adds the ascent so that top is the top of the text line, not its baseline.
    painter.drawText(QPointF(left, top + QFontMetricsF(painter.font()).ascent()), text);
}

void drawTextCentred(QPainter& painter, const QString& text, double centreX, double top)
{
    drawTextAt(painter, text, centreX - textWidth(painter.font(), text) / 2, top);
}

double textWidth(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

double lineHeightOf(const QFont& font)
{
    return QFontMetricsF(font).height();
}

double letterWidthOf(const QFont& font)
{
    // The width of a W, a wide letter, serves as the letter unit for margins.
    return QFontMetricsF(font).horizontalAdvance(u'W');
}

QFont shrunkToFit(QFont font, const QString& text, double width)
{
    // Stops at one pixel even if the text still does not fit; it needs a font with a pixel size,
    // as pageFont gives.
    while (font.pixelSize() > 1 && textWidth(font, text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

QImage loadTeamLogo(const Team& team)
{
    // The first candidate path that loads wins; the result is a null image when none does.
    for (const std::string& path : LogoPathCandidates(fieldUtf8(team.logoFile))) {
        QImage image(QString::fromStdString(path));
        if (!image.isNull())
            return image;
    }
    return {};
}

QSizeF logoSize(const QImage& logo, double pageWidth)
{
    if (logo.isNull() || logo.width() <= 0)
        return {};
    // One twelfth of the page wide, with the height kept in proportion: a page of 4800 and a 200
    // by 100 logo give 400 by 200.
    const double width = pageWidth / 12;
    return {width, width * logo.height() / logo.width()};
}

void paintCornerLogos(QPainter& painter, const QRectF& page, double margin, double top, const QImage& left,
                      const QImage& right)
{
    // A null logo has an empty size and is skipped.
    if (const QSizeF size = logoSize(left, page.width()); !size.isEmpty())
        painter.drawImage(QRectF(QPointF(page.left() + margin, top), size), left);
    if (const QSizeF size = logoSize(right, page.width()); !size.isEmpty())
        painter.drawImage(QRectF(QPointF(page.right() - margin - size.width(), top), size), right);
}

double pageHeaderBottom(const QRectF& page, const PageFrameStyle& style)
{
    return page.top() + page.height() * 0.02 + lineHeightOf(pageFont(style, page.width(), 50));
}

double paintPageHeader(QPainter& painter, const QRectF& page, int pageNumber, const QString& title, const QDate& date,
                       const PageFrameStyle& style)
{
    const QFont font = pageFont(style, page.width(), 50);
    const QFontMetricsF metrics(font);
    // The margin of the page's main font, so that "Page" lines up with the text under it.
    const double margin = 3 * letterWidthOf(pageFont(style, page.width(), 60));
    const double top = page.top() + page.height() * 0.02;
    // Saved and restored so the caller's font and pen are unchanged.
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    const double baseline = top + metrics.ascent();
    painter.drawText(QPointF(page.left() + margin, baseline), QStringLiteral("Page %1").arg(pageNumber));
    painter.drawText(QPointF(page.center().x() - metrics.horizontalAdvance(title) / 2, baseline), title);
    // Month/day/year without zero padding.
    const QString day = QStringLiteral("%1/%2/%3").arg(date.month()).arg(date.day()).arg(date.year());
    painter.drawText(QPointF(page.right() - margin - metrics.horizontalAdvance(day), baseline), day);
    painter.restore();
    return pageHeaderBottom(page, style);
}

void paintPageFooter(QPainter& painter, const QRectF& page, const QString& secondLine, const PageFrameStyle& style)
{
    const QFont font = pageFont(style, page.width(), 70, true);
    const QFontMetricsF metrics(font);
    // Two footer lines' height above the page bottom, whether or not the second line is printed.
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
