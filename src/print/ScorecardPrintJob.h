#pragma once

// The printed scorecard of a game: for each side chosen, the lineup down the left and a cell per at-bat, inning
// labels and totals, the final score, the pitchers of record and the umpires; then the scorer's notes. The pages
// are those paginateScorecard returns for the page's size.

#include "model/Game.h"
#include "print/PageFrame.h"
#include "print/PrintJob.h"
#include "reports/ScorecardPrintPages.h"
#include "render/AtBatDiagram.h"

#include <QDate>
#include <QImage>

namespace tallyvane {

struct ScorecardPrintInput
{
    Game game; // a copy: totals and score are recomputed on it
    ScorecardPrintOptions options;
    QImage visitorsLogo;
    QImage homeLogo;
    QColor hitLineColor = Qt::blue;
    QDate date = QDate::currentDate();
};

class ScorecardPrintJob : public PrintJob
{
public:
    explicit ScorecardPrintJob(ScorecardPrintInput input, PageFrameStyle style = {});
    QString documentName() const override { return QStringLiteral("Quarnel Baseball Game"); }
    int pageCount(const QSizeF& page) const override;
    void paintPage(QPainter& painter, const QRectF& page, int index) const override;

    ScorecardPrintMetrics metricsFor(const QSizeF& page) const;
    // Laid out once per page size: the count and every page's painting read the same pages.
    const std::vector<ScorecardPrintPage>& pagesFor(const QSizeF& page) const;

private:
    struct Geometry;
    Geometry geometryFor(const QSizeF& page) const;
    double paintFrame(QPainter& painter, const QRectF& page, int index, bool notes) const;
    void paintScorecardPage(QPainter& painter, const QRectF& page, const ScorecardPrintPage& printed,
                            double line) const;
    void paintNotesPage(QPainter& painter, const QRectF& page, const ScorecardPrintPage& printed) const;

    ScorecardPrintInput m_in;
    PageFrameStyle m_style;
    mutable QSizeF m_laidOutFor;
    mutable std::vector<ScorecardPrintPage> m_pages;
};

// "%d/%d/%d %d:%d at %s" (the minute with a leading zero when it is 9 or less).
QString gameDateLine(const GAME_HEADER& header);

} // namespace tallyvane
