#pragma once

// The printed pages of the spray chart and the pitching plots: one page each, the pictures enlarged by a whole
// factor to the page's width, under the page frame, with the labels, the legend, the figures and the games they
// were computed from.

#include "print/PageFrame.h"
#include "model/Game.h"
#include "print/PrintJob.h"
#include "render/PitchPicture.h"
#include "stats/Plots.h"

#include <QDate>
#include <QStringList>

namespace tallyvane {

struct SprayChartPage
{
    QString batter;  // as shown: "ALL BATTERS" or a name
    QString pitcher; // "ALL PITCHERS" or a name
    SprayPoints points;
    QStringList games; // the files the points came from
    QDate date;
};

class SprayChartPrintJob : public PrintJob
{
public:
    explicit SprayChartPrintJob(SprayChartPage page, PageFrameStyle style = {});
    QString documentName() const override { return QStringLiteral("Scatter Plots"); }
    int pageCount(const QSizeF&) const override { return 1; }
    void paintPage(QPainter& painter, const QRectF& page, int index) const override;

private:
    SprayChartPage m_page;
    PageFrameStyle m_style;
};

struct PitchPlotPage
{
    QString pitcher;   // "ALL PITCHERS" or a name
    QString batter;    // "ALL BATTERS" or a name
    QString pitchType; // "All Pitches" or a kind's name
    PitchFilter filter;
    PitchMarks marks;
    PitchColors colors;
    // While a game is scored: "For the game, %s VS %s played on %d/%d/%d"; otherwise the files.
    QString gameLine;
    QStringList games;
    QDate date;
};

class PitchPlotPrintJob : public PrintJob
{
public:
    explicit PitchPlotPrintJob(PitchPlotPage page, PageFrameStyle style = {});
    QString documentName() const override { return QStringLiteral("Pitching Plots"); }
    int pageCount(const QSizeF&) const override { return 1; }
    void paintPage(QPainter& painter, const QRectF& page, int index) const override;

private:
    PitchPlotPage m_page;
    PageFrameStyle m_style;
};

// The pitching page's line naming the game being scored: "For the game, %s VS %s played on %d/%d/%d".
QString pitchPlotGameLine(const Game& game);

// "For All Pitches, %d pitches, %5.2f avg speed, %5.2f% strikes, ..." as the pitching page's summary line says it.
QString pitchSummaryLine(const QString& pitchType, const PitchFigures& figures);

} // namespace tallyvane
