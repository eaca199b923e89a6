/*
 * Builds the data for the two scoring windows from a game and its working at-bat, and paints them
 * in a fixed kScoreboardWidth x kScoreboardHeight space mapped onto any target. scoreboardView and
 * inningStatsView gather the strings and counts. paintScoreboard and paintInningStats read only
 * those views and a style, so one view can be painted into a window, onto a printer or in a test.
 * Each painter draws its background first and stops there when the view's scoring flag is false,
 * which is the state of a default-constructed view.
 */
#include "render/ScoreboardPicture.h"

#include "model/Vocabulary.h"
#include "render/DiagramText.h"

#include <QPainter>

namespace tallyvane {

namespace {

// The picture's own pixels mapped onto the target, keeping its shape.
void mapOnto(QPainter& painter, const QRectF& target)
{
    // Uniform scale, centred. Into a 532 x 200 target the ratios are 2 and about 1.316, so the
    // scale is 1.316, the picture is about 350 wide, and it shifts right by (532 - 350) / 2 = 91.
    const double scale = std::min(target.width() / kScoreboardWidth, target.height() / kScoreboardHeight);
    painter.translate(target.left() + (target.width() - kScoreboardWidth * scale) / 2,
                      target.top() + (target.height() - kScoreboardHeight * scale) / 2);
    painter.scale(scale, scale);
}

QString twoWide(int value)
{
    // Right-aligned to a width of 2 with spaces, so 7 becomes " 7" and 12 stays "12". Wider values
    // such as 123 are not cut.
    return QStringLiteral("%1").arg(value, 2);
}

} // namespace

ScoreboardView scoreboardView(const Game& game, const AT_BAT& working)
{
    ScoreboardView view;
    // The flag tells paintScoreboard to draw the text and figures over the empty board.
    view.scoring = true;
    view.situation = QString::fromStdString(situationLine(game, working));
    view.batter = QString::fromStdString(batterLine(working));
    view.score = lineScoreOf(game, working);
    return view;
}

void paintScoreboard(QPainter& painter, const QRectF& target, const ScoreboardView& view, const ScoreboardStyle& style)
{
    painter.save();
    mapOnto(painter, target);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(0, 0, kScoreboardWidth, kScoreboardHeight), style.ground);
    // The board: a dark green panel with rows for the visitors and the home team.
    painter.fillRect(QRectF(6, 56, 254, 90), style.board);
    painter.setPen(QPen(QColor(240, 240, 240), 1));
    painter.drawRect(QRectF(6.5, 56.5, 253, 89));
    // Without a game only the empty board is shown, and the saved state is restored on this early
    // return too.
    if (!view.scoring) {
        painter.restore();
        return;
    }
    const double middle = kScoreboardWidth / 2;
    const DiagramText heading(style.fontFamily, 14, QFont::DemiBold);
    painter.setPen(style.heading);
    // drawCentred takes a top y, so subtracting the text height puts the first line's bottom at 39
    // and the second's at 54, whatever the font height.
    heading.drawCentred(painter, middle, 39 - heading.height(), view.situation);
    heading.drawCentred(painter, middle, 51 - heading.height() + 3, view.batter);

    const LineScore& score = view.score;
    const DiagramText digits(style.fontFamily, 13, QFont::DemiBold);
    // The row tops are computed the same way, so the digits' bottoms land at 95 and 124 for any
    // font height.
    const double visitorsTop = 91 - digits.height() + 4;
    const double homeTop = 120 - digits.height() + 4;
    painter.setPen(style.digits);
    digits.draw(painter, QPointF(12, visitorsTop), QStringLiteral("Visitor"));
    digits.draw(painter, QPointF(12, homeTop), QStringLiteral("Home"));
    // An inning with no value prints two spaces, which leaves its cell blank.
    const auto runs = [](std::optional<int> value) { return value ? twoWide(*value) : QStringLiteral("  "); };
    // Inning columns are 18 pixels apart from x = 75 and follow the visitors' list. With
    // firstInning 4, the third column's heading is " 6". If the home list is shorter, its
    // remaining cells stay blank.
    for (std::size_t i = 0; i < score.visitors.size(); ++i) {
        const double x = 75 + 18.0 * static_cast<double>(i);
        digits.draw(painter, QPointF(x, 60), twoWide(score.firstInning + static_cast<int>(i)));
        digits.draw(painter, QPointF(x, visitorsTop), runs(score.visitors[i]));
        digits.draw(painter, QPointF(x, homeTop), runs(i < score.home.size() ? score.home[i] : std::nullopt));
    }
    // The totals column follows straight after the last inning column, whatever the number of
    // innings.
    const double totalX = 75 + 18.0 * static_cast<double>(score.visitors.size());
    digits.draw(painter, QPointF(totalX, 60), QStringLiteral(" T"));
    // The pen changes only after " T" is drawn, so the heading keeps the digits colour and only
    // the two totals use the totals colour.
    painter.setPen(style.totals);
    digits.draw(painter, QPointF(totalX, visitorsTop), twoWide(score.visitorTotal));
    digits.draw(painter, QPointF(totalX, homeTop), twoWide(score.homeTotal));
    painter.restore();
}

InningStatsView inningStatsView(const Game& game, const AT_BAT& working, const Settings& settings)
{
    InningStatsView view;
    view.scoring = true;
    view.pitcher = currentPitcherCounts(game, working, settings);
    // topHalf is stored as an integer flag, and currentInning counts from 0, so 1 is added for
    // display.
    view.topHalf = game.topHalf != 0;
    view.inning = game.currentInning + 1;
    view.half = currentHalfCounts(game, working);
    view.game = battingTeamGameCounts(game, working);
    return view;
}

void paintInningStats(QPainter& painter, const QRectF& target, const InningStatsView& view,
                      const ScoreboardStyle& style)
{
    painter.save();
    mapOnto(painter, target);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // A pale baseball-leather ground; its seams keep to the edges, clear of the figures.
    painter.fillRect(QRectF(0, 0, kScoreboardWidth, kScoreboardHeight), QColor(246, 240, 226));
    painter.setPen(QPen(QColor(200, 60, 60), 1, Qt::DashLine));
    // Qt measures angles in sixteenths of a degree. The left arc sweeps from -70 to 70 degrees,
    // the right side of an ellipse centred off the left edge. The right arc sweeps from 110 to 250
    // degrees, the left side of one centred off the right edge. Only their inner bows show.
    painter.drawArc(QRectF(-48, -20, 60, 192), -70 * 16, 140 * 16);
    painter.drawArc(QRectF(kScoreboardWidth - 12, -20, 60, 192), 110 * 16, 140 * 16);
    if (!view.scoring) {
        painter.restore();
        return;
    }
    const DiagramText text(style.fontFamily, 16, QFont::DemiBold);
    const double line = text.height();
    const double middle = kScoreboardWidth / 2;
    const PitcherCounts& pitcher = view.pitcher;

    painter.setPen(style.heading);
    text.drawCentred(painter, middle, 2, QStringLiteral("Current Pitcher, ") + QString::fromStdString(pitcher.pitcher));
    // Only the pitch-count line may take the warning colour; the pen goes back to the heading
    // colour straight after.
    painter.setPen(view.pitchCountWarning ? style.warning : style.heading);
    text.drawCentred(painter, middle, 2 + line,
                     QStringLiteral("Pitch Count: %1, Ks: %2, BBs: %3,")
                         .arg(pitcher.pitches)
                         .arg(pitcher.strikeOuts)
                         .arg(pitcher.walks));
    painter.setPen(style.heading);
    text.drawCentred(painter, middle, 2 + 2 * line,
                     QStringLiteral(" Total Strikes: %1, Total Balls: %2").arg(pitcher.strikes).arg(pitcher.balls));
    // The rule sits two pixels under the three heading lines, which start at y = 2.
    const double rule = 4 + 3 * line;
    painter.drawLine(QPointF(0, rule), QPointF(kScoreboardWidth, rule));

    // The table: labels at the left margin, the half inning's column and the game's.
    const double labelX = 15;
    const double halfX = 110;
    const double gameX = 200;
    double y = rule + 2;
    text.draw(painter, QPointF(halfX - 20, y), QString::fromLatin1(view.topHalf ? "  Top of the" : "Bottom of the"));
    text.draw(painter, QPointF(gameX, y), QStringLiteral("Game"));
    y += line;
    text.draw(painter, QPointF(halfX - 20, y),
              QStringLiteral("  %1%2 inning").arg(view.inning).arg(QString::fromStdString(OrdinalSuffix(view.inning))));
    text.draw(painter, QPointF(gameX, y), QStringLiteral("Totals"));
    // Each row pairs the half inning's value with the game's. Both print 10 pixels right of their
    // column's caption x.
    const std::pair<const char*, std::pair<int, int>> rows[] = {{"Runs:", {view.half.runs, view.game.runs}},
                                                                {"Hits:", {view.half.hits, view.game.hits}},
                                                                {"Errors:", {view.half.errors, view.game.errors}},
                                                                {"LOB:", {view.half.leftOnBase, view.game.leftOnBase}}};
    const DiagramText small(style.fontFamily, 13, QFont::DemiBold);
    y += line;
    // The rows use the smaller 13-pixel face and step down by its height.
    for (const auto& [label, values] : rows) {
        small.draw(painter, QPointF(labelX, y), QString::fromLatin1(label));
        small.draw(painter, QPointF(halfX + 10, y), twoWide(values.first));
        small.draw(painter, QPointF(gameX + 10, y), twoWide(values.second));
        y += small.height();
    }
    painter.restore();
}

} // namespace tallyvane
