#pragma once

// Painters of the scorecard: the lineup column and the grid of at-bat cells, each cell drawn by the at-bat
// diagram in its cell variant. They paint in the scorecard's own pixels (cells of 50 x 48); the caller's painter
// transform scales them, so the screen at any zoom and device pixel ratio, the command line's PNG, SVG and PDF
// all come from the same strokes. Everything they show comes from the arguments.

#include "render/AtBatDiagram.h"
#include "render/ScorecardLayout.h"
#include "reports/ScorecardFacts.h"

#include <QColor>
#include <QFont>
#include <QSizeF>
#include <QString>

class QPainter;

namespace tallyvane {

class Game;
struct Settings;

struct ScorecardStyle
{
    QString fontFamily = QStringLiteral("Liberation Sans");
    QColor firstPlayerBackground = QColor(192, 192, 192);
    QColor secondPlayerBackground = QColor(255, 255, 255);
    QColor highlight = QColor(0, 255, 255);
    QColor text = QColor(0, 0, 0);
    QColor pitchingChange = QColor(0, 0, 150); // the thick line over a new pitcher's first batter
    AtBatDiagramStyle diagram;
};

// The colours of the settings ("Lineup ... Color", "Hit To Line Color") with the cell variant of the diagram.
ScorecardStyle scorecardStyle(const Settings& settings);

// Left edges of the lineup columns (" No. ", " Name", " Pos ", "  S  ") in an area of that width; the S column
// ends at right.
struct LineupColumns
{
    double number = 0;
    double name = 0;
    double position = 0;
    double substitution = 0;
    double right = 0;
};
LineupColumns lineupColumns(double width, const ScorecardStyle& style);

// What the lineup column shows: the batting side of game's current half (nullptr: no game, empty lines).
struct LineupView
{
    const Game* game = nullptr;
    int verticalOffset = 0; // pixels the rows are scrolled up
    bool markCurrentBatter = true;
    int rows = -1; // lines drawn; -1 fills the height
};
void paintLineup(QPainter& painter, const QSizeF& area, const LineupView& view, const ScorecardStyle& style);

// What the at-bats grid shows. layout must be the layout of game's side shown.
struct AtBatsView
{
    const Game* game = nullptr; // nullptr: no game, blank cells
    bool topHalf = true;
    const AT_BAT* working = nullptr; // drawn in the current cell instead of the stored copy
    int firstColumn = 0;
    int verticalOffset = 0;
    int rows = -1;           // rows of cells drawn; -1 fills the height
    int columns = -1;        // columns of cells drawn; -1 fills the width (marks may still reach past them)
    bool markCurrent = true; // highlight of the current cell and the star of the current inning
};
void paintAtBats(QPainter& painter, const QSizeF& area, const ScorecardLayout& layout, const AtBatsView& view,
                 const ScorecardStyle& style);

// The rectangle of one cell in the grid's coordinates.
QRectF cellRect(const CellPlace& cell, int firstColumn, int verticalOffset);

// The band under the grid: each inning's runs, hits, errors and runners left for the side shown, under the
// inning's columns (totals[i] is inning i), and the row labels in the lineup column's part of the band.
inline constexpr double kTotalsRowHeight = 13;
inline constexpr double kTotalsBandHeight = 4 * kTotalsRowHeight + 5;
void paintInningTotals(QPainter& painter, const QSizeF& area, const ScorecardLayout& layout,
                       const std::vector<HalfTotalCounts>& totals, int firstColumn, const ScorecardStyle& style);
void paintTotalsLabels(QPainter& painter, const QSizeF& area, const ScorecardStyle& style);

// The fielding side's pitchers: a title line, the column headings and a line per pitcher in the order they
// pitched (name, IP in thirds, H, R, ER, BB, SO, pitches, W/L/S).
QSizeF pitchersTableSize(std::size_t pitchers);
void paintPitchersTable(QPainter& painter, const QRectF& target, const QString& title,
                        const std::vector<PitcherLine>& lines, const ScorecardStyle& style);

// One team's whole card, lineup column at the left and every at-bat of the game, innings across, without a
// highlight, the innings' totals under the grid and the other club's pitchers under them: what the command line
// draws and prints.
inline constexpr double kWholeCardLineupWidth = 250;
QSizeF wholeScorecardSize(const Game& game, bool topHalf, const Settings& settings);
void paintWholeScorecard(QPainter& painter, const Game& game, bool topHalf, const Settings& settings,
                         const ScorecardStyle& style);

} // namespace tallyvane
