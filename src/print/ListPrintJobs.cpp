/*
 * Paginates and paints the list printouts. Each job turns its items into heights for the page
 * size, and fillPages splits them into spans. pageCount and paintPage both recompute that split
 * from the same size, so the page painted at an index holds exactly the items counted for it.
 * paintPage draws the header and footer, then the span's items, starting at the same y that
 * pagesFor assumed.
 */
#include "print/ListPrintJobs.h"

#include "model/TextCodec.h"
#include "reports/PrintedLists.h"
#include "reports/ScorecardPrintPages.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace tallyvane {

namespace {

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// Fills pages with items of the given heights from top down to bottom: an item that would reach past bottom
// starts the next page, unless it is the page's first.
std::vector<PageSpan> fillPages(const std::vector<double>& heights, double top, double firstTop, double bottom)
{
    std::vector<PageSpan> pages;
    int next = 0;
    const int count = static_cast<int>(heights.size());
    // A do-while, so even no items yield one empty span, giving a blank page rather than none.
    do {
        PageSpan span{next, next};
        double y = pages.empty() ? firstTop : top;
        // The first item of a span is always taken, so a single item that is too tall still moves
        // on. Example: heights of 10, top 100, bottom 135: 110, 120 and 130 fit and 140 does not,
        // so three items per page.
        while (span.end < count && (span.end == span.first || y + heights[span.end] <= bottom)) {
            y += heights[span.end];
            ++span.end;
        }
        pages.push_back(span);
        next = span.end;
    } while (next < count && static_cast<int>(pages.size()) < kMaxPrintedPages);
    return pages;
}

int pageCountOf(const std::vector<PageSpan>& pages)
{
    // Never fewer than one page, matching fillPages.
    return std::max(1, static_cast<int>(pages.size()));
}

PageSpan spanAt(const std::vector<PageSpan>& pages, int index)
{
    // An index outside the spans gives an empty span, so only the frame is painted.
    return index >= 0 && index < static_cast<int>(pages.size()) ? pages[static_cast<std::size_t>(index)] : PageSpan{};
}

} // namespace

QFont fittedMonoFont(double width, int characters, int start)
{
    // The face is asked for by name with a monospace hint, so a fixed-width substitute is used
    // where it is missing.
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::Monospace);
    // Steps down one pixel at a time from start (at least 1), measuring a string of that many
    // zeros, which in a fixed-width face is as wide as any other line of that length.
    for (int size = std::max(1, start);; --size) {
        font.setPixelSize(size);
        if (size == 1 || QFontMetricsF(font).horizontalAdvance(QString(characters, u'0')) <= width)
            return font;
    }
}

// Lines

LinesPrintJob::LinesPrintJob(QString documentName, QString title, std::vector<std::string> lines, QDate date,
                             PageFrameStyle style)
    : m_documentName(std::move(documentName)), m_title(std::move(title)), m_lines(std::move(lines)), m_date(date),
      m_style(std::move(style))
{
    // The longest line, in characters as characterCount counts them, fixes the font for every
    // page.
    for (const std::string& line : m_lines)
        m_longest = std::max(m_longest, static_cast<int>(characterCount(line)));
}

QFont LinesPrintJob::fontFor(double width) const
{
    // Starts at twice the width per character: a width of 4800 and a longest line of 74 give 80
    // characters and a 120-pixel start, then fittedMonoFont steps down until 80 zeros fit.
    const int characters = m_longest + 6;
    return fittedMonoFont(width, characters, static_cast<int>(2 * width / characters));
}

std::vector<PageSpan> LinesPrintJob::pagesFor(const QSizeF& page) const
{
    const double line = lineHeightOf(fontFor(page.width()));
    // Lines start one line below the header and stop two lines above the page bottom.
    const double top = pageHeaderBottom(QRectF(QPointF(0, 0), page), m_style) + line;
    return fillPages(std::vector<double>(m_lines.size(), line), top, top, page.height() - 2 * line);
}

int LinesPrintJob::pageCount(const QSizeF& page) const
{
    return pageCountOf(pagesFor(page));
}

void LinesPrintJob::paintPage(QPainter& painter, const QRectF& page, int index) const
{
    painter.translate(page.topLeft());
    const QRectF local(QPointF(0, 0), page.size());
    paintPageHeader(painter, local, index + 1, m_title, m_date, m_style);
    paintPageFooter(painter, local, {}, m_style);
    const QFont font = fontFor(local.width());
    const double line = lineHeightOf(font);
    const double margin = 3 * letterWidthOf(font);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const PageSpan span = spanAt(pagesFor(local.size()), index);
    // Starts at the same top pagesFor used, so the lines drawn match the span.
    double y = pageHeaderBottom(local, m_style) + line;
    for (int k = span.first; k < span.end; ++k, y += line)
        drawTextAt(painter, text(m_lines[static_cast<std::size_t>(k)]), margin, y);
}

LinesPrintJob schedulePrintJob(const Schedule& schedule, const QString& title, QDate date)
{
    std::vector<std::string> lines;
    lines.reserve(schedule.events.size());
    for (const SCHEDULE_EVENT& event : schedule.events)
        lines.push_back(scheduleLine(event));
    return LinesPrintJob(QStringLiteral("Schedule"), title, std::move(lines), date);
}

// Roster

struct RosterPrintJob::Layout
{
    QFont font;
    double line = 0;
    double margin = 0;
    QSizeF logo;
    double firstTop = 0; // the first player's line on page 1
    double top = 0;      // on the later pages (the heading line comes first on each)
    std::vector<PageSpan> pages;
};

RosterPrintJob::RosterPrintJob(const Team& team, QImage logo, QDate date, PageFrameStyle style)
    : m_team(team), m_logo(std::move(logo)), m_date(date), m_style(std::move(style))
{
}

RosterPrintJob::Layout RosterPrintJob::layoutFor(const QSizeF& page) const
{
    Layout layout;
    // Fitted so that 86 characters cross the page, starting the search at twice the width per 80
    // characters.
    layout.font = fittedMonoFont(page.width(), 86, static_cast<int>(2 * page.width() / 80));
    layout.line = lineHeightOf(layout.font);
    layout.margin = 3 * letterWidthOf(layout.font);
    layout.logo = logoSize(m_logo, page.width());
    // Text begins one line below the header and the logo's height.
    const double textTop = pageHeaderBottom(QRectF(QPointF(0, 0), page), m_style) + layout.logo.height() + layout.line;
    layout.top = textTop + layout.line;          // below the heading
    layout.firstTop = textTop + 3 * layout.line; // below manager, coach and the heading
    // A page ends once a line has reached the page height less three lines.
    const double bottom = page.height() - 3 * layout.line + layout.line;
    layout.pages =
        fillPages(std::vector<double>(m_team.players.size(), layout.line), layout.top, layout.firstTop, bottom);
    return layout;
}

std::vector<PageSpan> RosterPrintJob::pagesFor(const QSizeF& page) const
{
    return layoutFor(page).pages;
}

int RosterPrintJob::pageCount(const QSizeF& page) const
{
    return pageCountOf(pagesFor(page));
}

void RosterPrintJob::paintPage(QPainter& painter, const QRectF& page, int index) const
{
    painter.translate(page.topLeft());
    const QRectF local(QPointF(0, 0), page.size());
    const Layout layout = layoutFor(local.size());
    paintPageFooter(painter, local, {}, m_style);
    paintPageHeader(painter, local, index + 1, text(fieldUtf8(m_team.name)), m_date, m_style);
    const double headerBottom = pageHeaderBottom(local, m_style);
    paintCornerLogos(painter, local, layout.margin, headerBottom, m_logo, m_logo);
    QFont underlined = layout.font;
    underlined.setUnderline(true);
    painter.setPen(Qt::black);
    // The same start as textTop in layoutFor, so each span fits where it is drawn.
    double y = headerBottom + layout.logo.height() + layout.line;
    const double charWidth = letterWidthOf(layout.font);
    // Only page one carries manager and coach, the two extra lines that layoutFor reserved through
    // firstTop.
    if (index == 0) {
        painter.setFont(underlined);
        drawTextAt(painter, QStringLiteral("Manager:"), layout.margin, y);
        painter.setFont(layout.font);
        // Values are placed past their labels by counts of letter widths, which line up in the
        // fixed-width face.
        drawTextAt(painter, text(fieldUtf8(m_team.manager)), layout.margin + 9 * charWidth, y);
        y += layout.line;
        painter.setFont(underlined);
        drawTextAt(painter, QStringLiteral("Coach:"), layout.margin, y);
        painter.setFont(layout.font);
        drawTextAt(painter, QStringLiteral(" %1").arg(text(fieldUtf8(m_team.coach))), layout.margin + 7 * charWidth, y);
        y += layout.line;
    }
    painter.setFont(underlined);
    // The heading repeats at the top of every page.
    drawTextAt(painter, text(rosterHeading()), layout.margin, y);
    y += layout.line;
    painter.setFont(layout.font);
    const PageSpan span = spanAt(layout.pages, index);
    for (int k = span.first; k < span.end; ++k, y += layout.line)
        drawTextAt(painter, text(rosterLine(m_team.players[static_cast<std::size_t>(k)])), layout.margin, y);
}

// Address list

AddressListPrintJob::AddressListPrintJob(const Team& team, QString title, QDate date, PageFrameStyle style)
    : m_title(std::move(title)), m_date(date), m_style(std::move(style))
{
    // Personal info is paired with players by index; a player without one gets a default
    // PERSONAL_INFO.
    for (std::size_t k = 0; k < team.players.size(); ++k)
        m_entries.push_back(
            addressEntry(team.players[k], k < team.personalInfo.size() ? team.personalInfo[k] : PERSONAL_INFO{}));
}

std::vector<PageSpan> AddressListPrintJob::pagesFor(const QSizeF& page) const
{
    const double line = lineHeightOf(pageFont(m_style, page.width(), 60));
    std::vector<double> heights;
    for (const std::vector<std::string>& entry : m_entries)
        heights.push_back((entry.size() + 1) * line); // and a blank line
    // Entries start two lines below the header and must end six lines above the page bottom.
    const double top = pageHeaderBottom(QRectF(QPointF(0, 0), page), m_style) + 2 * line;
    return fillPages(heights, top, top, page.height() - 6 * line);
}

int AddressListPrintJob::pageCount(const QSizeF& page) const
{
    return pageCountOf(pagesFor(page));
}

void AddressListPrintJob::paintPage(QPainter& painter, const QRectF& page, int index) const
{
    painter.translate(page.topLeft());
    const QRectF local(QPointF(0, 0), page.size());
    paintPageHeader(painter, local, index + 1, m_title, m_date, m_style);
    paintPageFooter(painter, local, {}, m_style);
    // The same font and line height that pagesFor measured with, so entries land within their
    // computed pages.
    const QFont font = pageFont(m_style, local.width(), 60);
    const double line = lineHeightOf(font);
    const double margin = 3 * letterWidthOf(font);
    painter.setFont(font);
    painter.setPen(Qt::black);
    double y = pageHeaderBottom(local, m_style) + 2 * line;
    const PageSpan span = spanAt(pagesFor(local.size()), index);
    for (int k = span.first; k < span.end; ++k) {
        for (const std::string& entryLine : m_entries[static_cast<std::size_t>(k)]) {
            drawTextAt(painter, text(entryLine), margin, y);
            y += line;
        }
        // The blank line after each entry, counted in its height.
        y += line;
    }
}

} // namespace tallyvane
