#pragma once

// The plain printouts: a team's roster and address list, a schedule, and any list of fixed-width lines (the
// statistics table, the box score). Each fills pages from the top under the page frame and goes on with the next
// item on the next page; every page holds at least one item, so printing always ends.

#include "model/Schedule.h"
#include "model/Team.h"
#include "print/PageFrame.h"
#include "print/PrintJob.h"

#include <QDate>
#include <QImage>

#include <string>
#include <vector>

namespace tallyvane {

// The fixed-width face at the largest whole pixel size (at most start) at which characters of it fit in width;
// never below one pixel.
QFont fittedMonoFont(double width, int characters, int start);

// Items [first, end) of each page.
struct PageSpan
{
    int first = 0;
    int end = 0;
};

// Lines in a fixed-width face fitted so that the longest line and six characters more cross the page.
class LinesPrintJob : public PrintJob
{
public:
    LinesPrintJob(QString documentName, QString title, std::vector<std::string> lines,
                  QDate date = QDate::currentDate(), PageFrameStyle style = {});
    QString documentName() const override { return m_documentName; }
    int pageCount(const QSizeF& page) const override;
    void paintPage(QPainter& painter, const QRectF& page, int index) const override;
    std::vector<PageSpan> pagesFor(const QSizeF& page) const;

private:
    QFont fontFor(double width) const;

    QString m_documentName;
    QString m_title;
    std::vector<std::string> m_lines;
    int m_longest = 0;
    QDate m_date;
    PageFrameStyle m_style;
};

// The schedule's lines under the given title.
LinesPrintJob schedulePrintJob(const Schedule& schedule, const QString& title, QDate date = QDate::currentDate());

// The roster: manager and coach on the first page, then a line per player, the logo at both upper corners.
class RosterPrintJob : public PrintJob
{
public:
    RosterPrintJob(const Team& team, QImage logo, QDate date = QDate::currentDate(), PageFrameStyle style = {});
    QString documentName() const override { return QStringLiteral("Roster"); }
    int pageCount(const QSizeF& page) const override;
    void paintPage(QPainter& painter, const QRectF& page, int index) const override;
    std::vector<PageSpan> pagesFor(const QSizeF& page) const;

private:
    struct Layout;
    Layout layoutFor(const QSizeF& page) const;

    Team m_team;
    QImage m_logo;
    QDate m_date;
    PageFrameStyle m_style;
};

// The address list: an entry per player (heading, the lines of his address that are filled, a blank line).
class AddressListPrintJob : public PrintJob
{
public:
    AddressListPrintJob(const Team& team, QString title, QDate date = QDate::currentDate(), PageFrameStyle style = {});
    QString documentName() const override { return QStringLiteral("Address List"); }
    int pageCount(const QSizeF& page) const override;
    void paintPage(QPainter& painter, const QRectF& page, int index) const override;
    std::vector<PageSpan> pagesFor(const QSizeF& page) const;

private:
    std::vector<std::vector<std::string>> m_entries;
    QString m_title;
    QDate m_date;
    PageFrameStyle m_style;
};

} // namespace tallyvane
