#pragma once

// The statistics window's page written out: the HTML page (also the page sent to the web server), the
// comma-separated file of the columns as laid out, and the comma-separated file of every column with the numbers
// of the records. Always the page and the tab shown, with their split and order.

#include "files/Settings.h"
#include "reports/HtmlStyle.h"
#include "stats/StatisticsSession.h"
#include "stats/StatsSheet.h"

#include <string>
#include <vector>

namespace tallyvane {

// What the page's heading row names.
struct StatsPageHeading
{
    StatsTab tab = StatsTab::Club;
    std::string club;     // the club's name, or "All Teams"
    std::string opponent; // the other club of the game being scored; empty when no game is being scored
    int split = kSplitVsAll;
};

// "Batting, Fielding, and Running Stats" or "Pitching Stats", with " VS Right Handed Pitchers" (Batters) or
// " VS Left Handed Pitchers" (Batters) for a split.
std::string statsPageTitle(StatsPage page, int split);
// The printed table's title: "<tab> - <page title>".
std::string statsPrintTitle(const std::string& tabName, StatsPage page, int split);

// The HTML page of the sheet. Names are escaped; a table with no column shown has no rows.
void WriteStatsPage(std::string& out, const StatsSheet& sheet, const StatsPageHeading& heading,
                    const Settings& settings, const PageMode& mode, const PageTime& time);
// The shown columns as on screen: the headings, then one line per record, then the footer line. Starts with the
// UTF-8 byte order mark; cells are quoted as comma-separated values need.
std::string statsLayoutCsv(const StatsSheet& sheet);
// The shown columns as fixed-width text lines (the printed page): the headings, then one line per record, each
// column as wide as its widest text and aligned as on screen.
std::vector<std::string> statsTableLines(const StatsSheet& sheet);
// Every column of the page with the numbers of the records (fractions "%f"); the header line, then each record
// on a line of its own; no footer. Starts with the UTF-8 byte order mark.
std::string fullStatsCsv(const Stat& stat, StatsPage page);

} // namespace tallyvane
