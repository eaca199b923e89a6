/*
 * Works out where each at-bat of one side goes on the scorecard grid, and converts between grid
 * cells, pixels and scroll positions. layoutScorecard walks the innings in order and gives every
 * inning at least one column index. It opens a further column when the batting order wraps or a
 * row would be reused, then lists the marks that close innings. The lookups on ScorecardLayout
 * search its vectors linearly and return pointers into them, valid while the layout is unchanged.
 * The pixel helpers share the same cell and heading sizes, so cellLeft/cellTop and columnAt/rowAt
 * invert each other.
 */
#include "render/ScorecardLayout.h"

#include "model/RosterRules.h"

#include <algorithm>
#include <cmath>

namespace tallyvane {

const CellPlace* ScorecardLayout::cellAt(int row, int column) const
{
    // The first match wins; nullptr means no at-bat occupies that cell.
    for (const CellPlace& cell : cells)
        if (cell.row == row && cell.column == column)
            return &cell;
    return nullptr;
}

const CellPlace* ScorecardLayout::currentCell() const
{
    // layoutScorecard marks at most one cell current: a new at-bat is added only when
    // current->atBat is at or past the stored count, so no stored slot can also match.
    for (const CellPlace& cell : cells)
        if (cell.current)
            return &cell;
    return nullptr;
}

const InningHeading* ScorecardLayout::headingOf(int inning) const
{
    for (const InningHeading& heading : headings)
        if (heading.inning == inning)
            return &heading;
    return nullptr;
}

namespace {

// A lineup bats at most kMaxBattingOrder: a damaged count or batting order (65535) must not ask for a card of
// a million rows; such at-bats go in the last row.
int rowsOf(const Game& game, bool topHalf)
{
    // Starts from the lineup size, grows to the highest batting order found in any of this side's
    // at-bats, then clamps. For example, a lineup of 9 with a stray order of 65535 gives
    // kMaxBattingOrder rows.
    int rows = game.battingTeam(topHalf).battersInLineup;
    for (const INNING& inning : game.innings)
        for (const AT_BAT& ab : (topHalf ? inning.top : inning.bottom).atBats)
            rows = std::max(rows, ab.batter.battingOrder);
    return std::clamp(rows, 1, kMaxBattingOrder);
}

} // namespace

ScorecardLayout layoutScorecard(const Game& game, bool topHalf, std::optional<PlayPosition> current)
{
    ScorecardLayout layout;
    layout.rows = rowsOf(game, topHalf);
    int column = 0;
    for (int inning = 0; inning < kMaxInnings; ++inning) {
        const HALF_INNING& half = game.half(inning, topHalf);
        const int stored = static_cast<int>(half.atBats.size());
        // A new at-bat is added only when the position of play is in this inning and points at or
        // past the end of the stored list.
        const bool isCurrentInning = current && current->inning == inning;
        const bool withNew = isCurrentInning && current->atBat >= stored;
        const int count = stored + (withNew ? 1 : 0);
        // An empty half inning still uses up a column index, so later innings keep their place,
        // but it gets no heading and no cells.
        if (count == 0) {
            ++column;
            continue;
        }
        const int firstColumn = column;
        int firstOrder = 0;
        std::vector<int> rowsTaken;
        for (int slot = 0; slot < count; ++slot) {
            const bool isNew = slot >= stored;
            // The new at-bat takes its row from the position of play's batting spot; stored ones
            // take it from their batter's order.
            const int order =
                isNew ? current->battingSpot : half.atBats[static_cast<std::size_t>(slot)].batter.battingOrder;
            // Out-of-range orders are clamped into the card: order 0 goes to row 0, and an order
            // above the row count goes to the last row.
            const int row = std::clamp(order, 1, layout.rows) - 1;
            // The first at-bat's order marks the start of a trip through the lineup. A later
            // at-bat with that order, or one landing on a row already used in the column, starts
            // the next column. For example, on a 9-row card the orders 7, 8, 9, 1, …, 6, 7 put the
            // second 7 in a new column.
            if (slot == 0) {
                firstOrder = order;
            } else if (order == firstOrder || std::find(rowsTaken.begin(), rowsTaken.end(), row) != rowsTaken.end()) {
                // The order came back round (or an irregular order would cover a cell): a new column.
                ++column;
                rowsTaken.clear();
            }
            rowsTaken.push_back(row);
            CellPlace cell;
            cell.inning = inning;
            // The new at-bat's slot is the list size, the index it will have once appended.
            cell.slot = isNew ? stored : slot;
            cell.row = row;
            cell.column = column;
            cell.stored = !isNew;
            cell.current = isCurrentInning && (isNew || slot == current->atBat);
            layout.cells.push_back(cell);
        }
        // The heading spans from the inning's first column to its last, and columns ends up one
        // past the last column holding a cell.
        layout.headings.push_back({inning, firstColumn, column - firstColumn + 1, isCurrentInning});
        layout.columns = column + 1;
        ++column;
    }
    // The inning is closed by a mark where the next one of the same side has begun.
    for (std::size_t i = 0; i + 1 < layout.cells.size(); ++i) {
        const CellPlace& last = layout.cells[i];
        const CellPlace& next = layout.cells[i + 1];
        // A mark goes only between consecutive stored cells of consecutive innings. It sits on the
        // row after the last batter, wrapping to row 0, in the next column. For example, with 9
        // rows and the last batter at row 8, column 3, the mark goes at row 0, column 4.
        if (next.inning != last.inning && next.inning == last.inning + 1 && last.stored && next.stored)
            layout.marks.push_back({last.inning, (last.row + 1) % layout.rows, last.column + 1});
    }
    return layout;
}

PlayPosition playPositionOf(const Game& game)
{
    return {game.currentInning, game.currentAtBat, game.currentBattingSpot};
}

int cellLeft(int column, int firstColumn)
{
    // Columns left of firstColumn get negative x, which puts them off the pane to the left.
    return (column - firstColumn) * kScorecardCellWidth;
}

int cellTop(int row, int verticalOffset)
{
    // For example, row 2 with an offset of 10 gives 17 + 96 - 10 = 103.
    return kScorecardHeaderHeight + row * kScorecardCellHeight - verticalOffset;
}

int columnAt(double x, int firstColumn)
{
    // Truncation floors only non-negative x, so negative x is turned away first. For example, x =
    // 120 with firstColumn 3 gives column 5. Columns past the layout are not rejected here.
    if (x < 0)
        return -1;
    return firstColumn + static_cast<int>(x / kScorecardCellWidth);
}

int rowAt(double y, int verticalOffset, int rows)
{
    const double inRows = y + verticalOffset - kScorecardHeaderHeight;
    // Points in the heading band, or above it, give -1.
    if (inRows < 0)
        return -1;
    const int row = static_cast<int>(inRows / kScorecardCellHeight);
    // For example, y = 103 with an offset of 10 gives 96 / 48, row 2; rows at or past the row
    // count give -1.
    return row < rows ? row : -1;
}

int horizontalScrollRange(int columns, double clientWidth)
{
    const double needed = static_cast<double>(columns) * kScorecardCellWidth;
    if (needed <= clientWidth)
        return 0;
    // Counted in whole columns. For example, 12 columns (600 pixels) in a 420-pixel client gives
    // 180 / 50 = 3.6, truncated to 3, plus 1, so 4.
    return static_cast<int>((needed - clientWidth) / kScorecardCellWidth) + 1;
}

int verticalScrollRange(int rows, double clientHeight)
{
    const double needed = kScorecardHeaderHeight + static_cast<double>(rows) * kScorecardCellHeight;
    if (needed <= clientHeight)
        return 0;
    // Counted in whole rows in the same way, with the heading band included in the height needed.
    return static_cast<int>((needed - clientHeight) / kScorecardCellHeight) + 1;
}

int visibleColumns(double clientWidth)
{
    // Partly visible columns are not counted, but even a client narrower than one cell reports 1.
    return std::max(1, static_cast<int>(std::floor(clientWidth / kScorecardCellWidth)));
}

int scrollToShowColumn(int position, int column, double clientWidth, int range)
{
    const int visible = visibleColumns(clientWidth);
    // Scrolls only as far as needed. A column past the right edge becomes the last visible one; a
    // column left of the position becomes the first. For example, position 0 with 8 visible and
    // column 10 gives position 3.
    if (column >= position + visible)
        position = column - visible + 1;
    else if (column < position)
        position = column;
    return std::clamp(position, 0, std::max(range, 0));
}

} // namespace tallyvane
