/*
 * Holds the shared output helpers for the HTML and comma-separated reports. These cover
 * printf-style formatting into strings, clock readings for footers, colour and font tags, the page
 * head and footers, and HTML escaping. They also cover quoting comma-separated values with a guard
 * against spreadsheet formulas, and padding and slicing UTF-8 text by characters. Most functions
 * stand alone. The footer closes a table that the caller must have opened after WritePageHead.
 */
#include "reports/HtmlStyle.h"

#include <cstdarg>
#include <cstdio>
#include <ctime>

namespace tallyvane {

std::string formatText(const char* fmt, ...)
{
    // A first try uses a 256-byte stack buffer. vsnprintf returns the full length needed, so a
    // longer result is formatted a second time into a string of that size.
    char small[256];
    va_list args;
    va_start(args, fmt);
    va_list again;
    // The first vsnprintf call consumes the argument list, so a copy is kept for a possible second
    // pass.
    va_copy(again, args);
    const int n = std::vsnprintf(small, sizeof small, fmt, args);
    va_end(args);
    std::string text;
    // A formatting error gives an empty string.
    if (n < 0) {
        va_end(again);
        return text;
    }
    if (static_cast<std::size_t>(n) < sizeof small) {
        text.assign(small, static_cast<std::size_t>(n));
    } else {
        // Sized one past the length so that vsnprintf has room for its terminator, then shrunk
        // back to the exact length.
        text.resize(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(text.data(), text.size(), fmt, again);
        text.resize(static_cast<std::size_t>(n));
    }
    va_end(again);
    return text;
}

PageTime currentPageTime()
{
    return pageTimeOf(std::time(nullptr), false);
}

PageTime pageTimeOf(std::time_t when, bool universal)
{
    std::tm t{};
    if (universal)
        gmtime_r(&when, &t);
    else
        localtime_r(&when, &t);
    // std::tm counts years from 1900 and months from 0, so both are shifted into calendar numbers
    // here.
    return PageTime{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

int liveRefreshPeriod(const Settings& settings, int lastUploadSeconds)
{
    // For example, a Time Delay of 30 and a 5-second upload give a refresh period of 35.
    return settings.timeDelay + lastUploadSeconds;
}

std::string HtmlColorText(uint32_t colour)
{
    // The low byte is printed first as red. For example, 0x123456 gives "563412".
    return formatText("%02X%02X%02X", colour & 0xFFu, (colour >> 8) & 0xFFu, (colour >> 16) & 0xFFu);
}

FontTags HtmlFontTags(const Settings& settings)
{
    const std::string bodyColour = HtmlColorText(settings.htmlFontColor);
    const std::string headerColour = HtmlColorText(settings.htmlHeaderFontColor);
    const int bodySize = settings.htmlBodyFontSize;
    const int headerSize = settings.htmlHeaderFontSize;
    const std::string& face = settings.htmlFontFaceName;
    // The two named choices only wrap the text in a font tag, or in tt plus a font tag for fixed
    // width. Any other name is written as a face attribute, and the close tag always matches the
    // opening chosen.
    if (face == "Variable Width")
        return {formatText("<font color=%s size=%d>", bodyColour.c_str(), bodySize),
                formatText("<font color=%s size=%d>", headerColour.c_str(), headerSize), "</font>"};
    if (face == "Fixed Width")
        return {formatText("<tt><font color=%s size=%d>", bodyColour.c_str(), bodySize),
                formatText("<tt><font color=%s size=%d>", headerColour.c_str(), headerSize), "</font></tt>"};
    // The face name is user text inside an attribute value.
    const std::string safeFace = htmlEscape(face);
    return {formatText("<font color=%s face=\"%s\" size=%d>", bodyColour.c_str(), safeFace.c_str(), bodySize),
            formatText("<font color=%s face=\"%s\" size=%d>", headerColour.c_str(), safeFace.c_str(), headerSize),
            "</font>"};
}

uint32_t htmlRowColor(const Settings& settings, long long rowNumber)
{
    // Row numbers are taken modulo 2. A negative odd number gives -1, so it also gets the
    // alternate colour.
    return rowNumber % 2 == 0 ? settings.htmlPrimaryRowColor : settings.htmlAlternateRowColor;
}

void WritePageHead(std::string& out, const Settings& settings, std::string_view title, const PageMode& mode)
{
    const std::string safeTitle = htmlEscape(title);
    const std::string background = HtmlColorText(settings.htmlPageBgColor);
    if (mode.live)
        out += formatText("<HTML><HEAD><TITLE>Quarnel Tallyvane %s</TITLE><meta charset=\"utf-8\"><meta "
                          "http-equiv=\"Refresh\" content=%d></HEAD><BODY BGCOLOR=%s>",
                          safeTitle.c_str(), mode.refreshPeriod, background.c_str());
    else
        out += formatText("<HTML><HEAD><TITLE>Quarnel Tallyvane %s</TITLE><meta charset=\"utf-8\"></HEAD><BODY "
                          "BGCOLOR=%s>",
                          safeTitle.c_str(), background.c_str());
}

// The program's name stands without a link and the live line without its picture: there is no site to point at.
void WritePageFooter(std::string& out, const PageMode& mode, const PageTime& time)
{
    // The footer closes a table, so the page must have one open by this point.
    out += "\n</TABLE>";
    // The trailing </font> closes the size=-1 font opened just before the creation text in both
    // branches.
    const std::string when = formatText(" on %d/%02d/%d at %2d:%02d:%02d</font>", time.month, time.day, time.year,
                                        time.hour, time.minute, time.second);
    if (mode.live) {
        out += "<p><center>\t";
        out += formatText("   <font size=-1> game in progress.   Refresh rate = %d seconds.</font></center>   "
                          "<font size=-1>This file was created with ",
                          mode.refreshPeriod);
        out += "   <em>Quarnel Tallyvane</em>";
        out += when;
        out += "   \n</BODY></HTML>";
    } else {
        out += "\n<p><font size=-1>This file was created with <em>Quarnel Tallyvane</em>";
        out += when;
        out += "\n</BODY></HTML>";
    }
}

void WriteCsvFooter(std::string& out)
{
    out += "This file was created with Quarnel Tallyvane";
}

void appendHtmlEscaped(std::string& out, std::string_view text)
{
    while (!text.empty()) {
        // Each pass copies the plain run up to the next special character. If none is left, substr
        // with npos copies the rest and the loop ends.
        const std::size_t special = text.find_first_of("&<>\"'");
        out += text.substr(0, special);
        if (special == std::string_view::npos)
            return;
        switch (text[special]) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        // Only the five searched characters reach this switch, so the default case is the
        // apostrophe.
        default:
            out += "&#39;";
        }
        text.remove_prefix(special + 1);
    }
}

std::string htmlEscape(std::string_view text)
{
    std::string safe;
    safe.reserve(text.size());
    appendHtmlEscaped(safe, text);
    return safe;
}

namespace {

// A cell a spreadsheet would take for a formula: it begins with =, +, -, @, a tab or a return, and is not a plain
// number ("-3" and "+1.5" stay numbers) nor a rule of dashes.
bool looksLikeFormula(std::string_view text)
{
    // For example, "-3" and "+1.5" stay numbers, and "-" or "----" is a rule of dashes. A lone
    // "+", "-x" or "-1-2" counts as a formula, because the rest is empty or holds a character
    // other than a digit or a point.
    if (text.empty() || std::string_view("=+-@\t\r").find(text.front()) == std::string_view::npos)
        return false;
    if (text.find_first_not_of('-') == std::string_view::npos)
        return false; // a rule of dashes
    if (text.front() == '-' || text.front() == '+') {
        const std::string_view rest = text.substr(1);
        const bool number = !rest.empty() && rest.find_first_not_of("0123456789.") == std::string_view::npos &&
                            rest.find_first_of("0123456789") != std::string_view::npos;
        return !number;
    }
    return true;
}

} // namespace

std::string csvQuoted(std::string_view text)
{
    std::string quoted;
    // The extra room covers the two quotes and a possible apostrophe.
    quoted.reserve(text.size() + 3);
    quoted += '"';
    // Opened in a spreadsheet, "=1+1" would be computed and "@SUM(...)" run: the apostrophe keeps it text.
    if (looksLikeFormula(text))
        quoted += '\'';
    // Text without a quote is copied as a whole. Otherwise each inner quote is doubled, so ab"c
    // becomes "ab""c".
    if (text.find('"') == std::string_view::npos) {
        quoted += text;
        quoted += '"';
        return quoted;
    }
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

namespace {

bool continuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The byte offset of the character at position pos (the text's size past its end).
std::size_t byteOfCharacter(std::string_view text, std::size_t pos)
{
    std::size_t byte = 0;
    // Each step passes one lead byte and all the continuation bytes after it. For example, in
    // "aéb" position 2 is byte 3, and a position past the end gives the text's size.
    for (std::size_t n = 0; n < pos && byte < text.size(); ++n) {
        ++byte;
        while (byte < text.size() && continuationByte(text[byte]))
            ++byte;
    }
    return byte;
}

} // namespace

std::string padRight(std::string_view text, std::size_t characters)
{
    std::size_t count = 0;
    for (const char c : text)
        count += continuationByte(c) ? 0 : 1;
    std::string out(text);
    if (count < characters)
        out.append(characters - count, ' ');
    return out;
}

std::string_view characterSpan(std::string_view text, std::size_t pos, std::size_t length)
{
    const std::size_t begin = byteOfCharacter(text, pos);
    // The end is measured from begin within the remaining text. For example, "aéb" with pos 1 and
    // length 1 gives "é", and a start past the end gives an empty view.
    const std::size_t end = begin + byteOfCharacter(text.substr(begin), length);
    return text.substr(begin, end - begin);
}

std::string csvField(std::string_view text)
{
    // Text with no comma, quote or line break that a spreadsheet would not read as a formula is
    // written bare. "Smith, J" or "=A1" goes through csvQuoted.
    if (text.find_first_of(",\"\r\n") == std::string_view::npos && !looksLikeFormula(text))
        return std::string(text);
    return csvQuoted(text);
}

} // namespace tallyvane
