/*
 * Splits a game's scorecard into printable pages. SideLayout reads one side's card, meaning its
 * lineup rows and the at-bats of each inning up to the last one used, and measures how many
 * columns each inning needs. paginateSide cuts the rows into bands that fit the page height and
 * calls layColumns for each page. layColumns places cells until the page's columns run out and
 * returns where the next page resumes, so a band is carried across as many pages as its columns
 * need before the next band starts. paginateNotes then lays out the notes, and paginateScorecard
 * runs the sides and the notes in turn under one shared page cap.
 */
#include "reports/ScorecardPrintPages.h"

#include "model/Lineup.h"
#include "model/TextCodec.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tallyvane {

namespace {

// A point on a side's card where a page's columns begin: an inning, and the index of the at-bat in
// that half from which its cells are taken.
struct Place
{
    int inning = 0;
    int slot = 0;
};

// Built once per side; the game and the lineup are held by reference, so they must outlive the
// layout.
class SideLayout
{
public:
    SideLayout(const Game& game, bool top) : m_game(game), m_top(top), m_lineup(printedLineup(game, top))
    {
        // The card has as many rows as the highest batting order in the lineup; players sharing an
        // order share a row.
        for (const PLAYER& p : m_lineup)
            m_rows = std::max(m_rows, static_cast<int>(p.battingOrder));
        // inningsEnd is one past the last inning with any at-bat for this side, so trailing unused
        // innings get no columns.
        for (int i = kMaxInnings - 1; i >= 0; --i)
            if (!atBats(i).empty()) {
                m_inningsEnd = i + 1;
                break;
            }
        m_inningsEnd = std::max(m_inningsEnd, 1); // a card not yet begun still shows its first inning
    }

    int rows() const { return m_rows; }
    int inningsEnd() const { return m_inningsEnd; }
    const std::vector<AT_BAT>& atBats(int inning) const { return m_game.half(inning, m_top).atBats; }

    // Slots of one row's at-bats in an inning, from a slot on.
    std::vector<int> slotsOf(int row, int inning, int from) const
    {
        std::vector<int> slots;
        const std::vector<AT_BAT>& list = atBats(inning);
        for (int k = from; k < static_cast<int>(list.size()); ++k)
            if (list[k].batter.battingOrder == row)
                slots.push_back(k);
        return slots;
    }

    // Columns an inning takes from a slot on: as many as the row that batted most often (at least one), so the
    // columns of every row stay aligned however often the order came round.
    int inningWidth(int inning, int from) const
    {
        std::vector<int> counts(static_cast<std::size_t>(m_rows) + 1, 0);
        const std::vector<AT_BAT>& list = atBats(inning);
        for (int k = from; k < static_cast<int>(list.size()); ++k) {
            const int order = list[k].batter.battingOrder;
            if (order >= 1 && order <= m_rows)
                ++counts[static_cast<std::size_t>(order)];
        }
        // Example: if orders 1 and 2 each batted twice from the slot on and the rest batted once,
        // the inning takes 2 columns.
        return std::max(1, *std::max_element(counts.begin(), counts.end()));
    }

    int fittedColumns(Place start) const
    {
        int columns = 0;
        for (int i = start.inning; i < m_inningsEnd; ++i)
            columns += inningWidth(i, i == start.inning ? start.slot : 0);
        return std::max(1, columns);
    }

    std::vector<int> playersOf(int row) const
    {
        std::vector<int> players;
        for (int k = 0; k < static_cast<int>(m_lineup.size()); ++k)
            if (m_lineup[k].battingOrder == row)
                players.push_back(k);
        return players;
    }

    bool closesHalf(int inning, int slot) const
    {
        return slot == static_cast<int>(atBats(inning).size()) - 1 && inning + 1 < kMaxInnings &&
               !m_game.innings[inning + 1].top.atBats.empty();
    }

private:
    const Game& m_game;
    bool m_top;
    const std::vector<PLAYER>& m_lineup;
    int m_rows = 0;
    int m_inningsEnd = 0;
};

// Lays the columns of one page for a band of rows; returns where the band's next page starts, if anywhere.
std::optional<Place> layColumns(const SideLayout& side, ScorecardPrintPage& page, Place start)
{
    std::optional<Place> next;
    int column = 0;
    for (int i = start.inning; i < side.inningsEnd(); ++i) {
        const int from = i == start.inning ? start.slot : 0;
        // The page is full before this inning begins, so the next page resumes at this inning from
        // the same slot.
        if (column >= page.columns) {
            next = Place{i, from};
            break;
        }
        const int width = side.inningWidth(i, from);
        // The inning's label is clipped to the columns left on the page; its cells beyond them go
        // to the next page.
        page.innings.push_back({i, column, std::min(width, page.columns - column)});
        std::optional<int> cutSlot;
        for (PrintedRow& row : page.rows) {
            const std::vector<int> slots = side.slotsOf(row.battingOrder, i, from);
            for (int j = 0; j < width; ++j) {
                const int at = column + j;
                if (at >= page.columns) {
                    if (j < static_cast<int>(slots.size()))
                        cutSlot = std::min(cutSlot.value_or(slots[j]), slots[j]);
                    break;
                }
                if (j < static_cast<int>(slots.size()))
                    row.cells.push_back({at, i, slots[j], side.closesHalf(i, slots[j])});
                else
                    row.cells.push_back({at, i, -1, false});
            }
        }
        column += width;
        if (cutSlot) {
            next = Place{i, *cutSlot};
            break;
        }
        if (column > page.columns) { // only empty cells were cut: go on with the next inning
            if (i + 1 < side.inningsEnd())
                next = Place{i + 1, 0};
            break;
        }
    }
    return next;
}

void paginateSide(const Game& game, bool top, const ScorecardPrintOptions& options,
                  const ScorecardPrintMetrics& metrics, std::vector<ScorecardPrintPage>& pages)
{
    const SideLayout side(game, top);
    const double rowsTop = metrics.rowsTop[top ? 0 : 1];
    int firstRow = 1;
    Place start;
    // The cap counts the pages of every side and of the notes together, because they all go into
    // one vector; a long card leaves fewer pages for what follows.
    while (static_cast<int>(pages.size()) < kMaxPrintedPages) {
        ScorecardPrintPage page;
        page.topHalf = top;
        page.columns =
            options.fitToPageWidth ? side.fittedColumns(start) : std::clamp(options.columns, 1, kMaxPrintColumns);
        // Example: cells 3006 units wide over 9 columns of 167-pixel pictures give a scale of 2,
        // so a cell is 290 units high.
        page.scale = metrics.cellsWidth / (page.columns * kPrintCellPixelsWide);
        const double cellHeight = kPrintCellPixelsHigh * page.scale;

        // The band of rows: at least one, then as many as leave room for the totals and the pitchers below.
        double line = rowsTop;
        int row = firstRow;
        for (; row <= side.rows(); ++row) {
            // The band's first row always goes in, so even a short page makes progress; a further
            // row is started only while its top lies no lower than eight lines and one cell height
            // above the page's bottom.
            if (row > firstRow && line > metrics.pageHeight - 8 * metrics.lineHeight - cellHeight)
                break;
            PrintedRow printed;
            printed.battingOrder = row;
            printed.players = side.playersOf(row);
            printed.top = line;
            // A row is as tall as its players' names stacked, but never shorter than a cell.
            printed.height = std::max(static_cast<double>(printed.players.size()) * metrics.lineHeight, cellHeight);
            line += printed.height;
            page.rows.push_back(std::move(printed));
        }
        page.rowsBottom = line;
        const std::optional<Place> next = layColumns(side, page, start);
        const bool rowsRemain = row <= side.rows();
        page.sideComplete = !next && !rowsRemain;
        pages.push_back(std::move(page));
        // The band's columns continue first; only when they are done does the next band start,
        // from the card's first inning.
        if (next) {
            start = *next;
        } else if (rowsRemain) {
            firstRow = row;
            start = {};
        } else {
            return;
        }
    }
}

void paginateNotes(const Game& game, const ScorecardPrintMetrics& metrics, std::vector<ScorecardPrintPage>& pages)
{
    const double L = metrics.lineHeight;
    const double last = metrics.pageHeight - 5 * L;
    std::size_t next = 0;
    while (next < game.notes.size() && static_cast<int>(pages.size()) < kMaxPrintedPages) {
        ScorecardPrintPage page;
        page.notes = true;
        double line = metrics.notesTop;
        while (next < game.notes.size()) {
            // A page that already holds a note takes no more once the line is within a letter's
            // width of the lowest line allowed.
            if (!page.notesOnPage.empty() && line > last - metrics.letterWidth)
                break;
            const int lines = static_cast<int>(noteLines(game.notes[next]).size());
            const double boxTop = line + L;
            int printed = lines;
            // A note that would overrun goes to the next page, unless this page is still empty.
            if (boxTop + lines * metrics.noteLineHeight > last) {
                if (!page.notesOnPage.empty())
                    break;
                // Taller than an empty page: cut at the page's bottom, so that printing ends.
                printed = std::max(1, static_cast<int>(std::floor((last - boxTop) / metrics.noteLineHeight)));
            }
            page.notesOnPage.push_back({static_cast<int>(next), printed, line});
            line = boxTop + printed * metrics.noteLineHeight + L;
            ++next;
        }
        pages.push_back(std::move(page));
    }
}

} // namespace

const std::vector<PLAYER>& printedLineup(const Game& game, bool topHalf)
{
    // The last inning in use, or the last half of this side before it that has a lineup (home may not have
    // batted in it).
    for (int i = LastInningInUse(game); i >= 0; --i)
        if (game.half(i, topHalf).inUse())
            return game.half(i, topHalf).battingLineup;
    return game.half(0, topHalf).battingLineup;
}

std::vector<std::string> noteLines(const NOTE& note)
{
    const std::string text = fieldUtf8(note.text);
    std::vector<std::string> lines;
    std::size_t begin = 0;
    while (true) {
        // "a\r\nb" becomes "a" and "b"; an empty text gives one empty line, and a trailing break
        // gives an empty last line.
        const std::size_t end = text.find('\n', begin);
        std::string line = text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        if (end == std::string::npos)
            break;
        begin = end + 1;
    }
    return lines;
}

std::vector<ScorecardPrintPage> paginateScorecard(const Game& game, const ScorecardPrintOptions& options,
                                                  const ScorecardPrintMetrics& metrics)
{
    std::vector<ScorecardPrintPage> pages;
    // When both sides print, home (the bottom halves) is laid out before the visitors, and the
    // notes come after the sides.
    if (options.side != PrintSide::Visitors)
        paginateSide(game, false, options, metrics, pages);
    if (options.side != PrintSide::Home)
        paginateSide(game, true, options, metrics, pages);
    if (options.notesOnSeparatePage)
        paginateNotes(game, metrics, pages);
    return pages;
}

} // namespace tallyvane
