// Where the at-bats of one side sit on the scorecard, from tables of lineups and innings.

#include "render/ScorecardLayout.h"

#include "model/Game.h"
#include "model/Records.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace tallyvane;

namespace {

// A game whose visitors bat the given batting orders in each inning's top half.
Game gameWithOrders(int lineup, const std::vector<std::vector<int>>& innings)
{
    Game game;
    game.visitors.battersInLineup = lineup;
    // The home lineup is fixed at nine; the table cases lay out the visitors only.
    game.home.battersInLineup = 9;
    // Inner vector i becomes the top half of inning i, one empty at-bat per batting order, so
    // game.innings must hold at least as many innings as the table lists (forty in the longest
    // case).
    for (std::size_t i = 0; i < innings.size(); ++i)
        for (int order : innings[i]) {
            AT_BAT ab = emptyAtBat();
            ab.batter.battingOrder = order;
            game.innings[i].top.atBats.push_back(ab);
        }
    return game;
}

// Batting orders of n batters from start, wrapping after lineup.
std::vector<int> batters(int start, int n, int lineup)
{
    std::vector<int> orders;
    for (int i = 0; i < n; ++i)
        orders.push_back((start - 1 + i) % lineup + 1);
    return orders;
}

// n innings of three up, three down, the order carried on from inning to inning.
std::vector<std::vector<int>> threeUpThreeDown(int n, int lineup)
{
    std::vector<std::vector<int>> innings;
    int next = 1;
    for (int i = 0; i < n; ++i) {
        innings.push_back(batters(next, 3, lineup));
        // Moves the start three spots on with the same wrap: from 1 the next inning starts at 4,
        // and from 7 at (7 + 2) % 9 + 1 = 1, so with nine batters every inning starts at 1, 4 or
        // 7.
        next = (next + 2) % lineup + 1;
    }
    return innings;
}

// One table row: the lineup and innings fed to gameWithOrders, the optional play position, and
// what layoutScorecard must give back for the visitors.
struct LayoutCase
{
    std::string name;
    int lineup;
    std::vector<std::vector<int>> innings;
    // As the cases use it: inning, at-bat index within the half and batting spot; {0, 9, 1} is a
    // tenth at-bat in the first inning, by spot 1.
    std::optional<PlayPosition> current;
    int rows;
    int columns;
    // As the cases fill it: inning, first column, number of columns, and whether it is the current
    // inning's heading.
    std::vector<InningHeading> headings; // checked when not empty
    std::vector<CellPlace> someCells;    // each must be in the layout
    // Compared whole, so an empty list means no marks at all; the cases expect one after each
    // inning that a batted inning follows, holding the next batter's row and the column that
    // inning starts in, e.g. {0, 1, 2} after a first inning that ended on spot 1 and took two
    // columns.
    std::vector<InningMark> marks;
};

class ScorecardLayoutTable : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P(ScorecardLayoutTable, PlacesCellsHeadingsAndMarks)
{
    const LayoutCase& c = GetParam();
    const Game game = gameWithOrders(c.lineup, c.innings);
    // The true argument lays out the visitors, the side batting in the top halves that
    // gameWithOrders fills.
    const ScorecardLayout layout = layoutScorecard(game, true, c.current);
    EXPECT_EQ(layout.rows, c.rows);
    EXPECT_EQ(layout.columns, c.columns);
    if (!c.headings.empty())
        EXPECT_EQ(layout.headings, c.headings);
    for (const CellPlace& want : c.someCells) {
        // cellAt finds a cell by grid position and gives null when none sits there, so the ASSERT
        // stops the test before the dereference.
        const CellPlace* got = layout.cellAt(want.row, want.column);
        ASSERT_NE(got, nullptr) << "no cell at row " << want.row << ", column " << want.column;
        EXPECT_EQ(*got, want);
    }
    EXPECT_EQ(layout.marks, c.marks);
    // No two at-bats share a cell.
    for (std::size_t i = 0; i < layout.cells.size(); ++i)
        for (std::size_t j = i + 1; j < layout.cells.size(); ++j)
            EXPECT_FALSE(layout.cells[i].row == layout.cells[j].row && layout.cells[i].column == layout.cells[j].column)
                << "cells " << i << " and " << j;
}

// These helpers fill a CellPlace as inning, slot in the half's at-bat list, row, column, whether
// it is the current at-bat and whether it is stored; in every case below the row is the batting
// order minus one.
CellPlace stored(int inning, int slot, int row, int column)
{
    return {inning, slot, row, column, false, true};
}

CellPlace currentStored(int inning, int slot, int row, int column)
{
    return {inning, slot, row, column, true, true};
}

CellPlace currentNew(int inning, int slot, int row, int column)
{
    return {inning, slot, row, column, true, false};
}

// Headings for innings that each fill just their own column, inning i over column i.
std::vector<InningHeading> oneColumnEach(int innings)
{
    std::vector<InningHeading> headings;
    for (int i = 0; i < innings; ++i)
        headings.push_back({i, i, 1, false});
    return headings;
}

// A half inning moves to a new column when its own first batter bats again.
// WrapAtTheInningsFirstBatter traces it: orders 4 to 9 then 1 to 5 put slot 5 (spot 9) at row 8
// and slot 6 (spot 1) at row 0, both in column 0, and slot 9 (spot 4) at row 3 of column 1. In
// FortyInnings inning 39 starts at spot 1, since 39 * 3 = 117 and 117 % 9 = 0, so its slot 2 is
// spot 3 and row (117 + 2) % 9 = 2.
INSTANTIATE_TEST_SUITE_P(
    Lineups, ScorecardLayoutTable,
    ::testing::Values(LayoutCase{"NineUpOneColumn",
                                 9,
                                 {batters(1, 9, 9), batters(1, 3, 9)},
                                 std::nullopt,
                                 9,
                                 2,
                                 {{0, 0, 1, false}, {1, 1, 1, false}},
                                 {stored(0, 0, 0, 0), stored(0, 8, 8, 0), stored(1, 0, 0, 1)},
                                 {{0, 0, 1}}},
                      // The leadoff man again: the inning goes on in a second column, its heading over both.
                      LayoutCase{"TenthBatterWraps",
                                 9,
                                 {batters(1, 10, 9), batters(2, 3, 9)},
                                 std::nullopt,
                                 9,
                                 3,
                                 {{0, 0, 2, false}, {1, 2, 1, false}},
                                 {stored(0, 9, 0, 1), stored(0, 8, 8, 0), stored(1, 0, 1, 2)},
                                 {{0, 1, 2}}},
                      // An inning that starts mid-order wraps when its own first batter comes round, not at spot 1.
                      LayoutCase{"WrapAtTheInningsFirstBatter",
                                 9,
                                 {batters(4, 11, 9)},
                                 std::nullopt,
                                 9,
                                 2,
                                 {},
                                 {stored(0, 5, 8, 0), stored(0, 6, 0, 0), stored(0, 9, 3, 1), stored(0, 10, 4, 1)},
                                 {}},
                      // The new at-bat after nine stored ones begins the second column.
                      LayoutCase{"NewAtBatOpensAColumn",
                                 9,
                                 {batters(1, 9, 9)},
                                 PlayPosition{0, 9, 1},
                                 9,
                                 2,
                                 {{0, 0, 2, true}},
                                 {currentNew(0, 9, 0, 1)},
                                 {}},
                      LayoutCase{"StoredCurrentAtBat",
                                 9,
                                 {batters(1, 5, 9)},
                                 PlayPosition{0, 2, 3},
                                 9,
                                 1,
                                 {},
                                 {currentStored(0, 2, 2, 0), stored(0, 3, 3, 0)},
                                 {}},
                      // A new half inning without at-bats shows the current one and its heading.
                      LayoutCase{"CurrentInningNotYetBatted",
                                 9,
                                 {batters(1, 4, 9)},
                                 PlayPosition{1, 0, 5},
                                 9,
                                 2,
                                 {{0, 0, 1, false}, {1, 1, 1, true}},
                                 {currentNew(1, 0, 4, 1)},
                                 {}},
                      LayoutCase{"FortyInnings",
                                 9,
                                 threeUpThreeDown(40, 9),
                                 std::nullopt,
                                 9,
                                 40,
                                 oneColumnEach(40),
                                 {stored(0, 0, 0, 0), stored(39, 2, (39 * 3 + 2) % 9, 39)},
                                 [] {
                                     // After inning i the next batter is spot (3i + 3) % 9 + 1, so
                                     // the mark's row is (3i + 3) % 9 and its column i + 1; the
                                     // fortieth inning is last and gets none.
                                     std::vector<InningMark> marks;
                                     for (int i = 0; i < 39; ++i)
                                         marks.push_back({i, (i * 3 + 3) % 9, i + 1});
                                     return marks;
                                 }()},
                      LayoutCase{"LineupOfTwenty",
                                 20,
                                 {batters(1, 20, 20), batters(1, 21, 20)},
                                 std::nullopt,
                                 20,
                                 3,
                                 {{0, 0, 1, false}, {1, 1, 2, false}},
                                 {stored(0, 19, 19, 0), stored(1, 19, 19, 1), stored(1, 20, 0, 2)},
                                 {{0, 0, 1}}},
                      // A half inning nobody batted in keeps its column; later innings stay reachable.
                      LayoutCase{"EmptyInningKeepsItsColumn",
                                 9,
                                 {batters(1, 3, 9), {}, batters(4, 3, 9)},
                                 std::nullopt,
                                 9,
                                 3,
                                 {{0, 0, 1, false}, {2, 2, 1, false}},
                                 {stored(2, 0, 3, 2)},
                                 {}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

// The home side's one bottom-half at-bat is by spot 2, so its cell lands on row 1, and the
// visitors' four top-half at-bats are not among the home cells.
TEST(ScorecardLayout, OnlyTheSideAskedForIsLaidOut)
{
    Game game = gameWithOrders(9, {batters(1, 4, 9)});
    AT_BAT ab = emptyAtBat();
    ab.batter.battingOrder = 2;
    game.innings[0].bottom.atBats.push_back(ab);
    EXPECT_EQ(layoutScorecard(game, true, std::nullopt).cells.size(), 4u);
    const ScorecardLayout home = layoutScorecard(game, false, std::nullopt);
    ASSERT_EQ(home.cells.size(), 1u);
    EXPECT_EQ(home.cells[0].row, 1);
}

struct RangeCase
{
    int count;
    double client;
    int expected;
};

// Traced: 450 - 449 = 1 gives 0 + 1 = 1, 40 columns in 500 give 1500 / 50 + 1 = 31, and nine
// columns in exactly 450 pixels fit, so the range is 0, as it is with no columns.
TEST(ScorecardLayout, HorizontalScrollRange)
{
    // (columns x 50 - width) / 50 + 1 when the columns are wider than the pane, else 0 (bar hidden).
    for (const RangeCase& c : {RangeCase{9, 450, 0}, RangeCase{9, 449, 1}, RangeCase{10, 450, 2},
                               RangeCase{40, 1920, 2}, RangeCase{40, 500, 31}, RangeCase{0, 100, 0}})
        EXPECT_EQ(horizontalScrollRange(c.count, c.client), c.expected) << c.count << " columns in " << c.client;
}

// Nine rows need 17 + 432 = 449 pixels, so 449 fits and 448 leaves one row; twenty rows need 977,
// and in 300 the excess 677 over 48 rounds down to 14, plus one gives 15.
TEST(ScorecardLayout, VerticalScrollRange)
{
    // 17 + rows x 48 against the height, in rows.
    for (const RangeCase& c : {RangeCase{9, 449, 0}, RangeCase{9, 448, 1}, RangeCase{20, 300, 15},
                               RangeCase{20, 977, 0}, RangeCase{20, 976, 1}})
        EXPECT_EQ(verticalScrollRange(c.count, c.client), c.expected) << c.count << " rows in " << c.client;
}

// The result is the first shown column: a column already in view leaves the position alone, one
// past the right edge becomes the tenth visible (10 gives 1, 39 gives 30), one left of the view
// becomes the first (2 from 5 gives 2), and the result is clamped to range (39 with range 20 gives
// 20).
TEST(ScorecardLayout, ScrollingBringsAColumnIntoView)
{
    // 10 whole columns in 520 pixels.
    struct Case
    {
        int position, column, range, expected;
    };
    for (const Case& c :
         {Case{0, 9, 30, 0}, Case{0, 10, 30, 1}, Case{0, 39, 31, 30}, Case{5, 2, 30, 2}, Case{0, 39, 20, 20}})
        EXPECT_EQ(scrollToShowColumn(c.position, c.column, 520, c.range), c.expected)
            << "column " << c.column << " from " << c.position;
}

TEST(ScorecardLayout, HitTestIsTheInverseOfPlacement)
{
    // Each probe is the middle of a 50 by 48 cell; first column 3 and offsets of one and two rows
    // check that the scrolled forms invert as well.
    for (int firstColumn : {0, 3})
        for (int offset : {0, 48, 96})
            for (int row = 0; row < 20; ++row)
                for (int column = firstColumn; column < firstColumn + 12; ++column) {
                    const double x = cellLeft(column, firstColumn) + 25;
                    const double y = cellTop(row, offset) + 24;
                    // Rows scrolled above the pane have negative tops and are skipped rather than
                    // hit tested.
                    if (y < 0)
                        continue;
                    EXPECT_EQ(columnAt(x, firstColumn), column);
                    EXPECT_EQ(rowAt(y, offset, 20), row);
                }
    EXPECT_EQ(rowAt(10, 0, 9), -1);              // the heading band
    EXPECT_EQ(rowAt(17 + 9 * 48 + 1, 0, 9), -1); // below the last row
    // Row 0 then starts at 17 - 48 = -31 and covers y = 10.
    EXPECT_EQ(rowAt(10, 48, 9), 0);              // scrolled one row: the band is gone
}

} // namespace
