#pragma once

// Where every at-bat of one side sits on the scorecard: one row per batting-order position, one column per time
// through the order, innings side by side. The panes, the scroll bars, the double-click hit test and the
// command-line picture all read the same layout, so a cell is painted exactly where it is clicked.
// Pure functions over the game; everything is in the scorecard's own pixels (cells of 50 x 48 under a 17-pixel
// heading band), scaled by the callers.

#include "model/Game.h"

#include <optional>
#include <vector>

namespace tallyvane {

inline constexpr int kScorecardCellWidth = 50;
inline constexpr int kScorecardCellHeight = 48;
inline constexpr int kScorecardHeaderHeight = 17;

// The position of play (0-based inning, 0-based slot, 1-based batting spot), given when it lies in the side shown.
struct PlayPosition
{
    int inning = 0;
    int atBat = 0;
    int battingSpot = 1;
};

struct CellPlace
{
    int inning = 0; // 0-based
    int slot = 0;   // index in the half's at-bats; the size of the list for the new at-bat being scored
    int row = 0;    // batting-order position - 1
    int column = 0;
    bool current = false; // the at-bat at the position of play
    bool stored = true;   // false for the new at-bat not yet in the list

    bool operator==(const CellPlace&) const = default;
};

struct InningHeading
{
    int inning = 0; // 0-based
    int firstColumn = 0;
    int columnCount = 1;
    bool current = false;

    bool operator==(const InningHeading&) const = default;
};

// The slash that closes an inning: on the top-left corner of the cell after the inning's last at-bat.
struct InningMark
{
    int inning = 0;
    int row = 0;
    int column = 0;

    bool operator==(const InningMark&) const = default;
};

struct ScorecardLayout
{
    int rows = 0;    // batters in the lineup
    int columns = 0; // every column up to the last one holding a cell
    std::vector<CellPlace> cells;
    std::vector<InningHeading> headings;
    std::vector<InningMark> marks;

    const CellPlace* cellAt(int row, int column) const;
    const CellPlace* currentCell() const;
    const InningHeading* headingOf(int inning) const;
};

// Lays out the at-bats of one side (top halves: visitors) of every inning. current is the position of play when
// that side is at bat: its at-bat is marked, and a new at-bat after the stored ones gets its cell as well.
ScorecardLayout layoutScorecard(const Game& game, bool topHalf, std::optional<PlayPosition> current);

// The position of play of the game as the panes show it (always in the current half's side).
PlayPosition playPositionOf(const Game& game);

// Top-left corner of a cell, given the first column scrolled to and the rows' vertical offset in pixels.
int cellLeft(int column, int firstColumn);
int cellTop(int row, int verticalOffset);

// The column under x and the row under y (either -1 outside the cells); the inverse of cellLeft and cellTop.
int columnAt(double x, int firstColumn);
int rowAt(double y, int verticalOffset, int rows);

// Scroll ranges: 0 when everything fits (the bar is hidden), else the last position a bar can reach.
int horizontalScrollRange(int columns, double clientWidth);
int verticalScrollRange(int rows, double clientHeight);
// Columns entirely visible in a client area of that width (at least 1).
int visibleColumns(double clientWidth);
// The scroll position after bringing column into view from position, within 0 to range.
int scrollToShowColumn(int position, int column, double clientWidth, int range);

} // namespace tallyvane
