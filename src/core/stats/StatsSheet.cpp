/*
 * Turns a page's layout into the columns it shows. The constructor keeps, in order, the table
 * index of each shown entry, and width and alignment look the layout up by that index.
 */
#include "stats/StatsSheet.h"

#include <algorithm>

namespace tallyvane {

std::vector<ColumnLayout> defaultLayout(StatsPage page)
{
    // One value-initialised ColumnLayout per table column of the page.
    return std::vector<ColumnLayout>(static_cast<std::size_t>(tableColumnCount(page)));
}

StatsSheet::StatsSheet(const Stat& stat, StatsPage page, const std::vector<ColumnLayout>& layout)
    : m_stat(stat), m_page(page), m_layout(layout)
{
    // The smaller of the two counts, so layout entries beyond the page's columns are ignored.
    const int count = std::min(tableColumnCount(page), static_cast<int>(layout.size()));
    for (int c = 0; c < count; ++c)
        if (layout[static_cast<std::size_t>(c)].shown)
            m_shown.push_back(c);
}

int StatsSheet::width(int shown) const
{
    return m_layout[static_cast<std::size_t>(column(shown))].width;
}

int StatsSheet::alignment(int shown) const
{
    const int a = m_layout[static_cast<std::size_t>(column(shown))].alignment;
    // Any value outside 0 to 2 is treated as 2, centre.
    return a >= 0 && a <= 2 ? a : 2;
}

std::string_view alignmentWord(int alignment)
{
    return alignment == 0 ? "Left" : alignment == 1 ? "Right" : "Center";
}

} // namespace tallyvane
