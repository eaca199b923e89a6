#pragma once

// The statistics columns, once: a row per column of each page (the table's heading, the JSON key, the full
// comma-separated form's heading and place, how a cell is written, the sorting direction of the first click and
// the value). Sorting, the table shown, the exports, the command line's JSON and the printed table all read these
// rows; the texts of the cells (" .333", "n/a", "%5.2f") are made here and nowhere else.

#include "stats/Stat.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tallyvane {

enum class StatsPage
{
    Batting,
    Pitching
};

// How a cell of the table is written.
enum class CellKind
{
    Name,         // the record's name
    Count,        // a whole number
    Average,      // "%5.3f", a value below 1 without its leading 0 (" .333"; 1.000 stays)
    WholePercent, // the whole-number part of a percentage (SB% 75)
    Fixed,        // "%5.<decimals>f"
    PerError,     // "%5.3f", or "n/a" without errors (CPE)
};

// How the value is kept, for the JSON: a whole number, a stored float (written as the shortest decimal that reads
// back as that float), or a number computed in double precision.
enum class NumberForm
{
    Integer,
    Float,
    Double
};

template <typename Record>
struct StatColumn
{
    std::string_view heading; // the table's heading ("HR"); empty for a value the table does not show
    std::string_view key;     // the JSON key ("homeRuns"); empty for the right-hand Name column
    CellKind kind = CellKind::Count;
    int decimals = 0; // of CellKind::Fixed
    NumberForm form = NumberForm::Integer;
    std::string_view csvHeading; // the full comma-separated form's heading; empty: not in it
    int csvPlace = -1;           // its place in that form
    double csvScale = 1;         // a percentage is written there as a fraction
    bool sortable = true;        // CPE leaves the order as it is
    bool smallestFirst = false;  // the first click lists the smallest values first (ER, ERA, OBA of pitchers)
    // The value shown and sorted on; nullopt where there is none ("n/a"). Unused for the names.
    std::optional<double> (*value)(const Record&, const Stat&) = nullptr;
};

using BattingColumn = StatColumn<BATTER_STATS>;
using PitchingColumn = StatColumn<PITCHER_STATS>;

// The rows of the two pages: first the table's columns in their order (battingcol, pitchingcol), then the values
// only the exports and the JSON carry.
std::span<const BattingColumn> battingColumns();
std::span<const PitchingColumn> pitchingColumns();
// How many of the rows are table columns (37 and 28).
int tableColumnCount(StatsPage page);
std::string_view columnHeading(StatsPage page, int column);
// The table column of that heading ("HR", "ERA"); -1 when the page has none. The right-hand Name is never found.
int columnOfHeading(StatsPage page, std::string_view heading);

// The text of one cell of the table, as the window, the page and the layout export show it.
std::string cellText(const BattingColumn& column, const BATTER_STATS& record, const Stat& stat);
std::string cellText(const PitchingColumn& column, const PITCHER_STATS& record, const Stat& stat);
std::string cellText(StatsPage page, int column, const Stat& stat, std::size_t row);

// The number of records of the page.
std::size_t recordCount(const Stat& stat, StatsPage page);

} // namespace tallyvane
