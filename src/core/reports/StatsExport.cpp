/*
 * Turns a statistics sheet into an HTML page, two kinds of comma-separated text, and fixed-width
 * text lines. WriteStatsPage, statsLayoutCsv and statsTableLines read the sheet's shown columns
 * through its heading, text, alignment and width accessors. fullStatsCsv bypasses the sheet and
 * writes the records' numbers column by column through appendFullCsv. Titles come from
 * statsPageTitle, which statsPrintTitle also uses.
 */
#include "reports/StatsExport.h"

#include "model/TextCodec.h"

#include <algorithm>
#include <vector>

namespace tallyvane {

namespace {

template <typename Record>
void appendFullCsv(std::string& out, std::span<const StatColumn<Record>> columns, const std::vector<Record>& records,
                   const Stat& stat)
{
    // Only columns with a non-negative csvPlace go into the file, sorted by that place whatever
    // their order in the column table.
    std::vector<const StatColumn<Record>*> inOrder;
    for (const auto& column : columns)
        if (column.csvPlace >= 0)
            inOrder.push_back(&column);
    std::sort(inOrder.begin(), inOrder.end(), [](auto* a, auto* b) { return a->csvPlace < b->csvPlace; });
    for (std::size_t i = 0; i < inOrder.size(); ++i) {
        if (i)
            out += ',';
        out += inOrder[i]->csvHeading;
    }
    // About 160 characters per record are reserved up front to limit regrowth of the string.
    out.reserve(out.size() + records.size() * 160);
    for (const Record& record : records) {
        // Each record starts with a line break, so the text has no break after the last record.
        out += '\n';
        for (std::size_t i = 0; i < inOrder.size(); ++i) {
            const StatColumn<Record>& column = *inOrder[i];
            if (i)
                out += ',';
            if (column.kind == CellKind::Name) {
                out += csvField(fieldUtf8(record.name));
                continue;
            }
            // A column with no value for a record prints 0. Whole numbers are cut toward zero, and
            // fractions are scaled by the column's csvScale and printed with six decimals.
            // Example: 0.3125 with a scale of 1 prints 0.312500.
            const double value = column.value(record, stat).value_or(0);
            if (column.form == NumberForm::Integer)
                out += std::to_string(static_cast<long long>(value));
            else
                out += formatText("%f", value * column.csvScale);
        }
    }
}

} // namespace

std::string statsPageTitle(StatsPage page, int split)
{
    if (page == StatsPage::Batting)
        return std::string("Batting, Fielding, and Running Stats") +
               (split == kSplitVsRight  ? " VS Right Handed Pitchers"
                : split == kSplitVsLeft ? " VS Left Handed Pitchers"
                                        : "");
    return std::string("Pitching Stats") + (split == kSplitVsRight  ? " VS Right Handed Batters"
                                            : split == kSplitVsLeft ? " VS Left Handed Batters"
                                                                    : "");
}

void WriteStatsPage(std::string& out, const StatsSheet& sheet, const StatsPageHeading& heading,
                    const Settings& settings, const PageMode& mode, const PageTime& time)
{
    const FontTags tags = HtmlFontTags(settings);
    const std::string headerColour = HtmlColorText(settings.htmlHeaderColor);
    const int columns = sheet.columnCount();
    const std::string title = htmlEscape(statsPageTitle(sheet.page(), heading.split));
    const std::string club = htmlEscape(heading.club);
    const std::string opponent = htmlEscape(heading.opponent);

    WritePageHead(out, settings, "Player Statistics", mode);
    // The table is 45 pixels wide per shown column.
    out += formatText("\n<TABLE CELLPADDING=3 CELLSPACING=0 BORDER=1 WIDTH=%d>\n", 45 * columns);

    // The heading row names the clubs of the game being scored when there is one.
    const char* const open = "\n\t<th colspan=%d bgcolor=%s>%s %s";
    // The opponents tab leads with the opponent's name when a game is being scored; every other
    // case leads with the club.
    out += formatText(open, columns, headerColour.c_str(), tags.header.c_str(),
                      heading.tab == StatsTab::Opponents && !opponent.empty() ? opponent.c_str() : club.c_str());
    // Examples with club A and opponent B: the club tab reads "A vs. B", the opponents tab "B vs.
    // A", and the combined tab "A and B". With no opponent they read "A Opponents", "A and
    // Opponents", or just "A".
    if (!opponent.empty())
        out += heading.tab == StatsTab::Club        ? " vs. " + opponent
               : heading.tab == StatsTab::Opponents ? " vs. " + club
                                                    : " and " + opponent;
    else if (heading.tab == StatsTab::Opponents)
        out += " Opponents";
    else if (heading.tab == StatsTab::Combined)
        out += " and Opponents";
    out += " - " + title + tags.close + "</th>\n";

    if (columns > 0) {
        out += formatText("\n\t<tr bgcolor=%s>", headerColour.c_str());
        for (int c = 0; c < columns; ++c)
            out += formatText("\n\t\t<td align=%s width=%d>%s%s%s</td>",
                              std::string(alignmentWord(sheet.alignment(c))).c_str(), sheet.width(c),
                              tags.header.c_str(), htmlEscape(sheet.heading(c)).c_str(), tags.close.c_str());
        out += "</tr>\n";
        // A row is written only around cells: with no column shown there are none.
        for (std::size_t row = 0; row < sheet.rowCount(); ++row) {
            const bool totals = sheet.isTotals(row);
            // Totals rows take the heading colour and font; other rows take the colour
            // htmlRowColor gives for their index.
            const std::string colour =
                totals ? headerColour : HtmlColorText(htmlRowColor(settings, static_cast<long long>(row)));
            const std::string& tag = totals ? tags.header : tags.body;
            out += formatText("\n\t<tr bgcolor=%s>", colour.c_str());
            for (int c = 0; c < columns; ++c)
                out +=
                    formatText("\n\t\t<td align=%s>%s%s%s</td>", std::string(alignmentWord(sheet.alignment(c))).c_str(),
                               tag.c_str(), htmlEscape(sheet.text(row, c)).c_str(), tags.close.c_str());
            out += "\n\t\t</tr>\n";
        }
    }
    WritePageFooter(out, mode, time);
}

std::string statsLayoutCsv(const StatsSheet& sheet)
{
    std::string out(kUtf8ByteOrderMark);
    for (int c = 0; c < sheet.columnCount(); ++c) {
        if (c)
            out += ',';
        out += csvField(sheet.heading(c));
    }
    out += '\n';
    for (std::size_t row = 0; row < sheet.rowCount(); ++row) {
        for (int c = 0; c < sheet.columnCount(); ++c) {
            if (c)
                out += ',';
            out += csvField(sheet.text(row, c));
        }
        out += '\n';
    }
    // The footer line follows the rows, unlike in the full export.
    WriteCsvFooter(out);
    return out;
}

std::string fullStatsCsv(const Stat& stat, StatsPage page)
{
    std::string out(kUtf8ByteOrderMark);
    // Any page other than batting is written from the pitching columns and records.
    if (page == StatsPage::Batting)
        appendFullCsv(out, battingColumns(), stat.batters, stat);
    else
        appendFullCsv(out, pitchingColumns(), stat.pitchers, stat);
    return out;
}

std::string statsPrintTitle(const std::string& tabName, StatsPage page, int split)
{
    return tabName + " - " + statsPageTitle(page, split);
}

std::vector<std::string> statsTableLines(const StatsSheet& sheet)
{
    const int columns = sheet.columnCount();
    // Each column is as wide as the longest of its heading and its cells, as counted by
    // characterCount.
    std::vector<std::size_t> widths(static_cast<std::size_t>(columns), 0);
    for (int c = 0; c < columns; ++c) {
        widths[c] = characterCount(sheet.heading(c));
        for (std::size_t r = 0; r < sheet.rowCount(); ++r)
            widths[c] = std::max(widths[c], characterCount(sheet.text(r, c)));
    }
    const auto line = [&](const auto& cell) {
        std::string text;
        for (int c = 0; c < columns; ++c) {
            const std::string value(cell(c));
            const std::size_t length = characterCount(value);
            const std::size_t spare = widths[c] - std::min(widths[c], length);
            const int alignment = sheet.alignment(c);
            // Alignment 1 puts all spare space before the text, 0 puts it after, and any other
            // value splits it with the odd space going after. Example: a width of 5 and "ab" leave
            // 3 spare, so centred text gets 1 space before it and 2 after.
            const std::size_t before = alignment == 1 ? spare : alignment == 0 ? 0 : spare / 2;
            if (c > 0)
                text += "  ";
            text += std::string(before, ' ') + value + std::string(spare - before, ' ');
        }
        // Trailing spaces, such as the last column's padding, are trimmed from each line.
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        return text;
    };
    std::vector<std::string> lines;
    lines.push_back(line([&](int c) { return sheet.heading(c); }));
    for (std::size_t r = 0; r < sheet.rowCount(); ++r)
        lines.push_back(line([&](int c) { return sheet.text(r, c); }));
    return lines;
}

} // namespace tallyvane
