#pragma once

// The style shared by every generated HTML page and comma-separated export: colour texts, font tags, page head,
// footers, and the escaping that keeps user text (team, player, field and umpire names, notes) from breaking a
// page or shifting the columns of a comma-separated file.

#include "files/Settings.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace tallyvane {

// Local date and time of writing, as the footers show it. Passed in so that tests fix the clock.
struct PageTime
{
    int year = 0;
    int month = 0; // 1 to 12
    int day = 0;
    int hour = 0; // 0 to 23
    int minute = 0;
    int second = 0;
};
PageTime currentPageTime();
// The time of a clock reading, as local time or, for a reproducible build's fixed date, as universal time.
PageTime pageTimeOf(std::time_t when, bool universal);

// A page written for automatic upload carries a refresh declaration and the live footer.
struct PageMode
{
    bool live = false;
    int refreshPeriod = 0; // seconds; only for a live page
};
// Refresh period of a live page: Time Delay plus the length of the last upload, in whole seconds.
int liveRefreshPeriod(const Settings& settings, int lastUploadSeconds);

// Six upper-case hex digits, red first, no "#": 255 is FF0000.
std::string HtmlColorText(uint32_t colour);

struct FontTags
{
    std::string body;
    std::string header;
    std::string close;
};
// The opening tags for body and header text and the closing tag, by the HTML font settings.
FontTags HtmlFontTags(const Settings& settings);

// Data rows alternate: the primary colour for an even row number, the alternate colour for an odd one.
uint32_t htmlRowColor(const Settings& settings, long long rowNumber);

// Written first in a comma-separated file so that spreadsheets read it as UTF-8.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Page head and the opening of the body, without a line end. The title is escaped; the head declares UTF-8.
void WritePageHead(std::string& out, const Settings& settings, std::string_view title, const PageMode& mode);
// Closes the last table and writes the creation line (and, for a live page, the game-in-progress line).
void WritePageFooter(std::string& out, const PageMode& mode, const PageTime& time);
void WriteCsvFooter(std::string& out);

// Text made safe inside HTML elements and attribute values: & < > " ' as character references.
std::string htmlEscape(std::string_view text);
void appendHtmlEscaped(std::string& out, std::string_view text);
// A comma-separated value: as it is, or in quotes (inner quotes doubled) when it holds a comma, a quote or a
// line break, so that the columns never shift. A value a spreadsheet would take for a formula (=, +, -, @, a tab
// or a return first, and not a number) is quoted with an apostrophe first, so that it stays text.
std::string csvField(std::string_view text);
// A value that the format always writes in quotes: inner quotes doubled, a formula neutralised as above.
std::string csvQuoted(std::string_view text);

// UTF-8 text padded with blanks to a number of characters, not bytes, so that columns of fixed-width text stay
// straight with accented or Arabic names; a longer text is kept whole.
std::string padRight(std::string_view text, std::size_t characters);
// The characters (not bytes) from position pos, length of them at most, of UTF-8 text.
std::string_view characterSpan(std::string_view text, std::size_t pos, std::size_t length);

// printf-style formatting into a std::string, for the fixed formats of the reports.
std::string formatText(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

} // namespace tallyvane
