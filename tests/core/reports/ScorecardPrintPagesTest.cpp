#include "ReportFixtures.h"

#include "files/Settings.h"
#include "reports/ScorecardPrintPages.h"
#include "scoring/GameSimulator.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace tallyvane {
namespace {

using testing::atBat;
using testing::Club;
using testing::makeGame;
using testing::player;

// A page where 9 columns make cells of exactly the picture's size: a cell is 167 wide and 145 high, a line 10.
ScorecardPrintMetrics metrics(double pageHeight = 3000)
{
    ScorecardPrintMetrics m;
    m.pageHeight = pageHeight;
    m.lineHeight = 10;
    m.cellsWidth = 9 * kPrintCellPixelsWide;
    m.rowsTop[0] = m.rowsTop[1] = 100;
    m.notesTop = 50;
    m.noteLineHeight = 10;
    m.letterWidth = 10;
    return m;
}

Club club(const char* name, int batters)
{
    Club c{name, {}};
    for (int k = 1; k <= batters; ++k)
        c.lineup.push_back(player(("P" + std::to_string(k)).c_str(), k % 9 + 1, k));
    return c;
}

// count at-bats in a half, the batting order going round from spot first.
void bat(Game& game, int inning, bool top, int count, int first, int rows)
{
    const PLAYER pitcher = player("Pitcher", 1);
    const std::vector<PLAYER>& lineup = game.half(inning, top).battingLineup;
    for (int k = 0; k < count; ++k) {
        const int spot = (first - 1 + k) % rows + 1;
        game.half(inning, top).atBats.push_back(atBat(lineup[static_cast<std::size_t>(spot - 1)], pitcher));
    }
}

// Every at-bat of each printed side placed exactly once, no two cells of a row in one column, every cell inside
// its page's columns, and each side ending on a page that says so.
void expectWholeAndAligned(const Game& game, const std::vector<ScorecardPrintPage>& pages)
{
    std::map<bool, std::map<std::pair<int, int>, int>> placed;
    std::map<bool, bool> complete;
    for (const ScorecardPrintPage& page : pages) {
        if (page.notes)
            continue;
        EXPECT_FALSE(complete[page.topHalf]) << "a page after its side was complete";
        complete[page.topHalf] = page.sideComplete;
        for (const PrintedRow& row : page.rows) {
            std::set<int> columns;
            for (const PrintedCell& cell : row.cells) {
                EXPECT_TRUE(columns.insert(cell.column).second) << "row " << row.battingOrder << " column twice";
                EXPECT_LT(cell.column, page.columns);
                if (cell.slot >= 0) {
                    const int order = game.half(cell.inning, page.topHalf).atBats[cell.slot].batter.battingOrder;
                    EXPECT_EQ(order, row.battingOrder);
                    ++placed[page.topHalf][{cell.inning, cell.slot}];
                }
            }
        }
    }
    for (const auto& [top, cells] : placed) {
        EXPECT_TRUE(complete[top]);
        std::size_t atBats = 0;
        for (const INNING& inning : game.innings)
            atBats += (top ? inning.top : inning.bottom).atBats.size();
        EXPECT_EQ(cells.size(), atBats);
        for (const auto& [where, times] : cells)
            EXPECT_EQ(times, 1) << "inning " << where.first << " at-bat " << where.second;
    }
}

TEST(ScorecardPrintPages, ColumnsBeyondThePageContinueWithTheSameRows)
{
    // 12 columns in five innings: the order comes round three times in the first and second, twice in the third.
    Game game = makeGame(club("V", 9), club("H", 9), 5);
    bat(game, 0, true, 27, 1, 9);
    bat(game, 1, true, 19, 1, 9);
    bat(game, 2, true, 12, 2, 9);
    bat(game, 3, true, 10, 5, 9);
    bat(game, 4, true, 10, 6, 9);
    const auto pages = paginateScorecard(game, {}, metrics());
    ASSERT_EQ(pages.size(), 2u);
    for (const ScorecardPrintPage& page : pages) {
        EXPECT_EQ(page.rows.size(), 9u);
        EXPECT_EQ(page.columns, 9);
    }
    // Page 1: innings 1 and 2 (3 columns each), 3 (2 columns) and the first trip of the fourth; page 2 goes on
    // with the fourth's second trip (its 10th at-bat) and the fifth's two columns.
    ASSERT_EQ(pages[0].innings.size(), 4u);
    EXPECT_EQ(pages[0].innings[2].firstColumn, 6);
    EXPECT_EQ(pages[0].innings[2].columnCount, 2);
    EXPECT_EQ(pages[0].innings[3].columnCount, 1);
    EXPECT_FALSE(pages[0].sideComplete);
    ASSERT_EQ(pages[1].innings.size(), 2u);
    EXPECT_EQ(pages[1].innings[0].inning, 3);
    EXPECT_EQ(pages[1].innings[0].firstColumn, 0);
    EXPECT_EQ(pages[1].innings[1].columnCount, 2);
    EXPECT_EQ(pages[1].rows[4].cells[0].slot, 9); // the fifth spot's second time up
    EXPECT_EQ(pages[1].rows[0].cells[0].slot, -1);
    EXPECT_TRUE(pages[1].sideComplete);
    expectWholeAndAligned(game, pages);

    // A page of 4 columns cuts the second inning after its first trip: the next page starts at the 10th at-bat.
    ScorecardPrintOptions four;
    four.columns = 4;
    ScorecardPrintMetrics m = metrics();
    m.cellsWidth = 4 * kPrintCellPixelsWide;
    const auto narrow = paginateScorecard(game, four, m);
    ASSERT_GE(narrow.size(), 2u);
    ASSERT_EQ(narrow[1].innings.front().inning, 1);
    for (const PrintedRow& row : narrow[1].rows)
        for (const PrintedCell& cell : row.cells)
            if (cell.inning == 1 && cell.slot >= 0)
                EXPECT_GE(cell.slot, 9);
    expectWholeAndAligned(game, narrow);
}

TEST(ScorecardPrintPages, FitToPageWidthAndEmptyInnings)
{
    Game game = makeGame(club("V", 9), club("H", 9), 9);
    for (int inning = 0; inning < 9; ++inning)
        bat(game, inning, true, 3, inning * 3 % 9 + 1, 9);
    ScorecardPrintOptions fit;
    fit.fitToPageWidth = true;
    auto pages = paginateScorecard(game, fit, metrics());
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].columns, 9);
    EXPECT_DOUBLE_EQ(pages[0].scale, 1.0);
    // Each row has a cell in every inning, an empty one where it did not bat.
    for (const PrintedRow& row : pages[0].rows) {
        ASSERT_EQ(row.cells.size(), 9u);
        int batted = 0;
        for (const PrintedCell& cell : row.cells)
            batted += cell.slot >= 0;
        EXPECT_EQ(batted, 3);
    }
    // The last at-bat of a half is marked once the next inning's top has begun; the last inning's is not.
    EXPECT_TRUE(pages[0].rows[2].cells[0].closesHalf);
    EXPECT_FALSE(pages[0].rows[0].cells[0].closesHalf);
    EXPECT_FALSE(pages[0].rows[8].cells[8].closesHalf);
    expectWholeAndAligned(game, pages);

    // An empty first inning keeps its column; a side that never batted prints one column, one page.
    Game late = makeGame(club("V", 9), club("H", 9), 3);
    bat(late, 1, true, 4, 1, 9);
    pages = paginateScorecard(late, fit, metrics(20000));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].columns, 2);
    EXPECT_EQ(pages[0].rows[0].cells[0].slot, -1);
    fit.side = PrintSide::Home;
    pages = paginateScorecard(late, fit, metrics(20000));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].columns, 1);
    EXPECT_TRUE(pages[0].sideComplete);
}

TEST(ScorecardPrintPages, BandsOfRowsAndTheOrderOfPages)
{
    // A lineup of 20 on a page where five rows fit: four bands, every row once, home first, then visitors.
    Game game = makeGame(club("V", 20), club("H", 9), 2);
    bat(game, 0, true, 23, 1, 20);
    bat(game, 0, false, 5, 1, 9);
    testing::addNote(game, 0, 0, true, "First");
    ScorecardPrintOptions both;
    both.side = PrintSide::Both;
    const auto pages = paginateScorecard(game, both, metrics(1000));
    ASSERT_EQ(pages.size(), 2u + 4u + 1u);
    EXPECT_FALSE(pages[0].topHalf);
    EXPECT_EQ(pages[0].rows.size(), 5u);
    EXPECT_EQ(pages[1].rows.front().battingOrder, 6);
    EXPECT_TRUE(pages[1].sideComplete);
    std::vector<int> visitorRows;
    for (std::size_t p = 2; p < 6; ++p) {
        EXPECT_TRUE(pages[p].topHalf);
        for (const PrintedRow& row : pages[p].rows)
            visitorRows.push_back(row.battingOrder);
    }
    ASSERT_EQ(visitorRows.size(), 20u);
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(visitorRows[k], k + 1);
    EXPECT_TRUE(pages[6].notes);
    expectWholeAndAligned(game, pages);

    // Notes left out: no notes page.
    both.notesOnSeparatePage = false;
    EXPECT_EQ(paginateScorecard(game, both, metrics(1000)).size(), 6u);
    // A page too short for even one row still places a row per page and ends.
    const auto tiny = paginateScorecard(game, {}, metrics(10));
    EXPECT_EQ(tiny.size(), 21u); // 20 rows, then the notes
}

TEST(ScorecardPrintPages, NotesFillPagesAndATallNoteIsCut)
{
    Game game = makeGame(club("V", 9), club("H", 9), 1);
    // A note of 300 lines (the most its field holds) between two short ones.
    testing::addNote(game, 0, 0, true, "one\r\ntwo");
    testing::addNote(game, 0, 1, true, std::string(298, '\n'));
    testing::addNote(game, 0, 2, false, "last");
    EXPECT_EQ(noteLines(game.notes[0]), (std::vector<std::string>{"one", "two"}));
    const auto pages = paginateScorecard(game, {}, metrics(1000));
    ASSERT_EQ(pages.size(), 2u + 3u); // two bands of rows, then three pages of notes
    // 1000 - 5 lines leaves 950: the first note (heading 50, box 60..80), then the tall one alone on its page, cut.
    ASSERT_EQ(pages[2].notesOnPage.size(), 1u);
    EXPECT_EQ(pages[2].notesOnPage[0].lines, 2);
    ASSERT_EQ(pages[3].notesOnPage.size(), 1u);
    EXPECT_EQ(pages[3].notesOnPage[0].index, 1);
    EXPECT_EQ(pages[3].notesOnPage[0].lines, 89); // (950 - 60) / 10
    EXPECT_EQ(pages[4].notesOnPage[0].index, 2);
}

TEST(ScorecardPrintPages, SimulatedGamesOfEveryLengthPrintWhole)
{
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Settings settings;
        settings.inningsPerGame = seed % 10 == 0 ? 40 : 9;
        const Game game = SimulateGame(seed, settings, SimulationOptions::realGames());
        for (const bool fit : {false, true}) {
            ScorecardPrintOptions options;
            options.side = PrintSide::Both;
            options.fitToPageWidth = fit;
            options.columns = static_cast<int>(seed % 15) + 1;
            ScorecardPrintMetrics m = metrics(1100);
            m.cellsWidth = options.columns * kPrintCellPixelsWide;
            const auto pages = paginateScorecard(game, options, m);
            EXPECT_LT(pages.size(), static_cast<std::size_t>(kMaxPrintedPages));
            expectWholeAndAligned(game, pages);
        }
    }
}

} // namespace
} // namespace tallyvane
