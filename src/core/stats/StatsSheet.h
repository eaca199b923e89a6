#pragma once

// A page of statistics as the window shows it: the columns the page's layout shows, in column order, with their
// headings, widths and alignments, and the text of every cell. The table on screen, the HTML page, the layout
// export and the printed table all read it, so they show the same thing.

#include "files/LayoutFile.h"
#include "stats/StatColumns.h"

#include <string>
#include <string_view>
#include <vector>

namespace tallyvane {

// The defaults of a page's layout: every column shown, 100 pixels wide, centred.
std::vector<ColumnLayout> defaultLayout(StatsPage page);

class StatsSheet
{
public:
    // The stat must outlive the sheet; the layout is copied. A layout shorter than the page's columns hides the
    // rest.
    StatsSheet(const Stat& stat, StatsPage page, const std::vector<ColumnLayout>& layout);

    StatsPage page() const { return m_page; }
    std::size_t rowCount() const { return recordCount(m_stat, m_page); }
    int columnCount() const { return static_cast<int>(m_shown.size()); }
    // The table column (battingcol, pitchingcol) of a shown column.
    int column(int shown) const { return m_shown[static_cast<std::size_t>(shown)]; }
    std::string_view heading(int shown) const { return columnHeading(m_page, column(shown)); }
    int width(int shown) const;
    // 0 left, 1 right, 2 centre (an unknown value is centre).
    int alignment(int shown) const;
    std::string text(std::size_t row, int shown) const { return cellText(m_page, column(shown), m_stat, row); }
    // The last record: TEAM TOTALS or TOTALS.
    bool isTotals(std::size_t row) const { return row + 1 == rowCount(); }

private:
    const Stat& m_stat;
    StatsPage m_page;
    std::vector<ColumnLayout> m_layout;
    std::vector<int> m_shown;
};

// "Left", "Right" or "Center", for HTML.
std::string_view alignmentWord(int alignment);

} // namespace tallyvane
