/*
 * Paints the two one-page plot printouts. Each paintPage draws the shared header and footer first.
 * It then enlarges its pictures by a whole-number scale taken from the page width, so the
 * pictures' own coordinates are simply multiplied, and it places text by font metrics measured on
 * the painter's device. The spray chart draws the same field three times, with hits crossed on the
 * first and third and outs on the second and third. The pitching page draws two batter pictures
 * and puts each pitch mark on the one for that batter's side.
 */
#include "print/PlotPages.h"

#include "model/TextCodec.h"
#include "render/AtBatDiagram.h"
#include "scoring/PitchEditor.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tallyvane {

namespace {

// Measured on the painter's device, so the height is in the same units as the page rectangle being
// laid out.
double heightOfW(const QFont& font, QPaintDevice* device)
{
    return QFontMetricsF(font, device).boundingRect(u'W').height();
}

} // namespace

SprayChartPrintJob::SprayChartPrintJob(SprayChartPage page, PageFrameStyle style)
    : m_page(std::move(page)), m_style(std::move(style))
{
}

void SprayChartPrintJob::paintPage(QPainter& painter, const QRectF& page, int) const
{
    const double w = page.width();
    const QFont main = pageFont(m_style, w, 60);
    const double margin = 10 * letterWidthOf(main);
    // Three diamonds must fit side by side between the margins. For example, with 4800 units
    // between the margins and a diamond 500 wide, 4800 / 1500 = 3.2 floors to 3. The floor of 1
    // keeps a narrow page drawing the diamonds at their own size.
    const double scale = std::max(1.0, std::floor((w - 2 * margin) / (3 * kDiamondWidth)));
    const double pictureWidth = kDiamondWidth * scale;
    const double pictureHeight = kDiamondHeight * scale;
    // The pictures start seven main-font lines below the page's top.
    const double top = page.top() + 7 * heightOfW(main, painter.device());

    // The title in the header's font: at a twentieth of the width, "ALL BATTERS (B) vs. ALL PITCHERS (P)" runs over
    // the page number and the date.
    paintPageHeader(painter, page, 1, QStringLiteral("%1 (B) vs. %2 (P)").arg(m_page.batter, m_page.pitcher),
                    m_page.date, m_style);
    paintPageFooter(painter, page, {}, m_style);

    // One picture at the left margin, one centred, and one ending at the right margin.
    const double lefts[3] = {page.left() + margin, page.center().x() - pictureWidth / 2,
                             page.right() - margin - pictureWidth};
    const char* const labels[3] = {"Hits & On Base", "Ground & Fly Outs", "Combined"};
    const QFont labelFont = pageFont(m_style, w, 40, false, QFont::DemiBold);
    const double labelHeight = QFontMetricsF(labelFont, painter.device()).height();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 3; ++i) {
        paintPaperField(painter, QRectF(lefts[i], top, pictureWidth, pictureHeight));
        painter.setFont(labelFont);
        painter.setPen(Qt::black);
        // Each label is centred under its picture, 3 units below it.
        drawTextCentred(painter, QString::fromLatin1(labels[i]), lefts[i] + pictureWidth / 2, top + pictureHeight + 3);
    }
    // Points are in the diamond's own coordinates, so each is scaled and then offset into every
    // picture listed in on. The arms are 5 * scale so the crosses grow with the pictures.
    auto crosses = [&](const std::vector<FieldPoint>& points, const QColor& colour, std::initializer_list<int> on) {
        painter.setPen(QPen(colour, 2));
        for (const int picture : on)
            for (const FieldPoint& p : points) {
                const QPointF at(lefts[picture] + p.x * scale, top + p.y * scale);
                const double arm = 5 * scale;
                painter.drawLine(at - QPointF(arm, 0), at + QPointF(arm, 0));
                painter.drawLine(at + QPointF(0, arm), at - QPointF(0, arm));
            }
    };
    // Hits go on pictures 0 and 2 and outs on 1 and 2, so Combined shows both. Outs are drawn
    // second and lie over hits where they meet.
    crosses(m_page.points.hits, QColor(255, 0, 0), {0, 2});
    crosses(m_page.points.outs, QColor(0, 0, 255), {1, 2});

    const QFont listFont = pageFont(m_style, w, 65, false, QFont::DemiBold);
    const QFontMetricsF list(listFont, painter.device());
    painter.setFont(listFont);
    painter.setPen(Qt::black);
    // The file list starts three label heights below the labels.
    double y = top + pictureHeight + 3 + 3 * labelHeight;
    // drawText places text by its baseline, so the ascent is added to turn the top y into a
    // baseline.
    painter.drawText(QPointF(page.left() + margin, y + list.ascent()),
                     QStringLiteral("Plots computed using the following files :"));
    for (const QString& game : m_page.games) {
        y += list.height();
        painter.drawText(QPointF(page.left() + margin, y + list.ascent()), game);
    }
    // Matches the save above, undoing the antialiasing, pen and font set for this page.
    painter.restore();
}

QString pitchPlotGameLine(const Game& game)
{
    return QStringLiteral("For the game, %1 VS %2 played on %3/%4/%5")
        .arg(QString::fromStdString(fieldUtf8(game.visitors.name)), QString::fromStdString(fieldUtf8(game.home.name)))
        .arg(int(game.header.month))
        .arg(int(game.header.day))
        .arg(int(game.header.year));
}

QString pitchSummaryLine(const QString& pitchType, const PitchFigures& f)
{
    // Each %c is given '%', so a percent sign follows every percentage. %5.2f gives two decimals,
    // so 12.5 prints as "12.50".
    const QString figures =
        QString::asprintf("%d pitches, %5.2f avg speed, %5.2f%c strikes, %5.2f%c balls, "
                          "%5.2f%c hits.",
                          f.pitches, f.averageSpeed, f.strikePercent, '%', f.ballPercent, '%', f.hitPercent, '%');
    // Only text exactly equal to kAllPitchTypes gives "For All Pitches, ". Any other type is
    // named, as in "For Curve pitches, ".
    if (pitchType == QLatin1String(kAllPitchTypes.data(), static_cast<qsizetype>(kAllPitchTypes.size())))
        return QStringLiteral("For All Pitches, ") + figures;
    return QStringLiteral("For %1 pitches, ").arg(pitchType) + figures;
}

PitchPlotPrintJob::PitchPlotPrintJob(PitchPlotPage page, PageFrameStyle style)
    : m_page(std::move(page)), m_style(std::move(style))
{
}

void PitchPlotPrintJob::paintPage(QPainter& painter, const QRectF& page, int) const
{
    const double w = page.width();
    const double h = page.height();
    const QFont main = pageFont(m_style, w, 60);
    const double margin = 10 * letterWidthOf(main);
    const double top = page.top() + 5 * heightOfW(main, painter.device());
    // Landscape pages divide by 2.5 and others by 2. For example, with 3000 units between the
    // margins and a picture 300 wide, portrait gives 3000 / 600 = 5 and landscape gives 3000 / 750
    // = 4.
    const double k = w >= h ? 2.5 : 2.0;
    const double scale = std::max(1.0, std::floor((w - 2 * margin) / (k * kBatterPictureWidth)));
    const QSizeF picture(kBatterPictureWidth * scale, kBatterPictureHeight * scale);
    const QPointF left(page.left() + margin, top);
    // The right picture ends at the right margin, mirroring the left one at the left margin.
    const QPointF right(page.right() - margin - picture.width(), top);

    paintPageHeader(painter, page, 1, QStringLiteral("%1 (P) vs. %2 (B)").arg(m_page.pitcher, m_page.batter),
                    m_page.date, m_style);
    paintPageFooter(painter, page, {}, m_style);

    painter.save();
    // The left picture is for a batter who does not bat right and the right one for a batter who
    // does. Each is drawn in its own coordinates after translating and scaling, undone by the
    // inner restore.
    for (const auto& [origin, batsRight] : {std::pair{left, false}, std::pair{right, true}}) {
        painter.save();
        painter.translate(origin);
        painter.scale(scale, scale);
        paintBatterPicture(painter, batsRight);
        painter.restore();
    }
    for (const PitchMark& mark : m_page.marks.marks) {
        const QPointF origin = mark.batterBatsRight ? right : left;
        painter.save();
        // The clip is set in page units before the transform, so a ball near the edge is cut at
        // its own picture's edge.
        painter.setClipRect(QRectF(origin, picture));
        painter.translate(origin);
        painter.scale(scale, scale);
        // The clamp pulls a mark lying far outside the picture back to near its edge instead of
        // drawing it off across the page.
        const double x = std::clamp(mark.x, -double(kPitchBallSize), kBatterPictureWidth + 0.0);
        const double y = std::clamp(mark.y, -double(kPitchBallSize), kBatterPictureHeight + 0.0);
        paintPitchBall(painter, QPointF(x, y), pitchCategoryColor(mark.category, m_page.colors));
        painter.restore();
    }

    // The legend of the categories shown, then the summary and the games.
    const QFont textFont = pageFont(m_style, w, 50);
    const QFontMetricsF text(textFont, painter.device());
    const double line = text.boundingRect(u'W').height();
    painter.setFont(textFont);
    painter.setPen(Qt::black);
    const double markSize = kPitchBallSize * scale;
    double x = page.left() + margin;
    const double legendTop = top + picture.height() + line;
    // Entries whose category the filter hides are skipped. x advances only for shown entries, so
    // hidden ones leave no gap.
    const struct
    {
        bool shown;
        PitchCategory category;
        const char* label;
    } legend[] = {{m_page.filter.strikes, PitchCategory::Strike, "- Strikes"},
                  {m_page.filter.balls, PitchCategory::Ball, "- Balls"},
                  {m_page.filter.hits, PitchCategory::Hit, "- Hits"}};
    for (const auto& entry : legend) {
        if (!entry.shown)
            continue;
        painter.save();
        painter.translate(x, legendTop);
        painter.scale(scale, scale);
        paintPitchBall(painter, QPointF(0, 0), pitchCategoryColor(entry.category, m_page.colors));
        painter.restore();
        const QString label = QString::fromLatin1(entry.label);
        painter.drawText(QPointF(x + markSize + 12, legendTop + markSize / 4 + text.ascent()), label);
        // The next entry starts after this label plus five widths of "W".
        x += markSize + 12 + text.horizontalAdvance(label) + 5 * text.horizontalAdvance(u'W');
    }
    double y = legendTop + markSize + line;
    painter.drawText(QPointF(page.left() + margin, y + text.ascent()),
                     pitchSummaryLine(m_page.pitchType, m_page.marks.figures));
    y += text.height();
    // A game line replaces the file list with one line; without it, every file is listed below a
    // heading.
    if (!m_page.gameLine.isEmpty()) {
        painter.drawText(QPointF(page.left() + margin, y + text.ascent()), m_page.gameLine);
    } else {
        painter.drawText(QPointF(page.left() + margin, y + text.ascent()), QStringLiteral("Using game files :"));
        for (const QString& game : m_page.games) {
            y += text.height();
            painter.drawText(QPointF(page.left() + margin, y + text.ascent()), game);
        }
    }
    painter.restore();
}

} // namespace tallyvane
