#pragma once

// The pictures of the two floating windows while a game is scored: the stadium scoreboard (the situation, a line
// about the batter or runner, and the line score) and "Current Pitcher/Inning Stats" (the pitcher's counts and
// the half inning's and the game's runs, hits, errors and runners left). Both are drawn in their own 266 x 152
// pixels, scaled to the target; everything they show comes from the arguments.

#include "stats/ScoreboardCounts.h"

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace tallyvane {

inline constexpr double kScoreboardWidth = 266;
inline constexpr double kScoreboardHeight = 152;

struct ScoreboardStyle
{
    QString fontFamily = QStringLiteral("Liberation Sans");
    QColor ground = QColor(230, 226, 210);
    QColor board = QColor(18, 64, 36);
    QColor heading = QColor(0, 47, 0);
    QColor digits = QColor(Qt::white);
    QColor totals = QColor(0, 255, 150);
    QColor warning = QColor(200, 0, 0);
};

// No game: the empty board.
struct ScoreboardView
{
    bool scoring = false;
    QString situation; // "Top of the 5th, 1 Out"
    QString batter;    // "Up to Bat: #7 Smith"
    LineScore score;
};
ScoreboardView scoreboardView(const Game& game, const AT_BAT& working);
void paintScoreboard(QPainter& painter, const QRectF& target, const ScoreboardView& view,
                     const ScoreboardStyle& style = {});

struct InningStatsView
{
    bool scoring = false;
    PitcherCounts pitcher;
    bool pitchCountWarning = false; // the count in the warning colour
    bool topHalf = true;
    int inning = 1; // one-based
    HalfCounts half;
    HalfCounts game;
};
InningStatsView inningStatsView(const Game& game, const AT_BAT& working, const Settings& settings);
void paintInningStats(QPainter& painter, const QRectF& target, const InningStatsView& view,
                      const ScoreboardStyle& style = {});

} // namespace tallyvane
