#pragma once

// What every printout draws around its page: the header ("Page %d" at the left margin, the title centred, the
// date month/day/year ending at the right margin, at 2% of the page height) and the footer line naming the
// program, with an optional second line under it. Sizes follow the printable width W.

#include <QDate>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

namespace tallyvane {

class Team;

struct PageFrameStyle
{
    QString family = QStringLiteral("Liberation Sans"); // the metric twin of the faces the pages were laid out for
};

// Fonts by the page width: header W/50, main W/60, footer W/70 italic, small W/90.
QFont pageFont(const PageFrameStyle& style, double pageWidth, double divisor, bool italic = false,
               int weight = QFont::Normal);

// Text placed by its top edge (the pages lay out lines from the top), in the painter's font.
void drawTextAt(QPainter& painter, const QString& text, double left, double top);
void drawTextCentred(QPainter& painter, const QString& text, double centreX, double top);
double textWidth(const QFont& font, const QString& text);
// The height of "W" (a line) and its width in a font.
double lineHeightOf(const QFont& font);
double letterWidthOf(const QFont& font);

// The font, made smaller a pixel at a time (never below one) until text fits in width.
QFont shrunkToFit(QFont font, const QString& text, double width);

// The first of a team's logo paths that loads (the stored path, then the fallbacks); a null image when none does.
// The team is not changed.
QImage loadTeamLogo(const Team& team);
// A logo as the printouts draw it: a twelfth of the page's width, its proportions kept; empty for no picture.
QSizeF logoSize(const QImage& logo, double pageWidth);
// left at the left margin and right ending at the right margin, both with their top at top.
void paintCornerLogos(QPainter& painter, const QRectF& page, double margin, double top, const QImage& left,
                      const QImage& right);

// Where the line under the header starts, as paintPageHeader returns it.
double pageHeaderBottom(const QRectF& page, const PageFrameStyle& style = {});

// Draws the header with the header font; returns where the next line starts (below the header text).
double paintPageHeader(QPainter& painter, const QRectF& page, int pageNumber, const QString& title, const QDate& date,
                       const PageFrameStyle& style = {});

// The footer, centred with its top at the page's height less twice its text height; secondLine under it when not
// empty.
void paintPageFooter(QPainter& painter, const QRectF& page, const QString& secondLine = {},
                     const PageFrameStyle& style = {});

} // namespace tallyvane
