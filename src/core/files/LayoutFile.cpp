/*
 * Reads and writes column layouts as text, one line per column in the form "shown, width,
 * alignment". Reading fills the entries in order from the file's lines and stops when every entry
 * is filled. Entries without a matching line keep their values, and an unreadable file changes
 * nothing. Writing produces the same form through a safe file write.
 */
#include "files/LayoutFile.h"

#include "files/SaveFile.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace tallyvane {

namespace {

// Each field is cut to at most 50 characters.
constexpr std::size_t kMaxField = 50;

std::string_view skipBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    return text;
}

// The leading decimal number, as atoi reads it; saturates instead of overflowing.
int32_t leadingNumber(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        // Capped at INT32_MAX + 1 so a negative number can still reach INT32_MIN. "-99999999999"
        // gives -2147483648 and "99999999999" gives 2147483647. Reading stops at the first
        // non-digit: "12px" gives 12, and "" gives 0.
        value = std::min<int64_t>(value * 10 + (c - '0'), int64_t{INT32_MAX} + 1);
    }
    if (negative)
        return static_cast<int32_t>(-value);
    return static_cast<int32_t>(std::min<int64_t>(value, INT32_MAX));
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

ColumnLayout parseLine(std::string_view line)
{
    std::string_view fields[3];
    std::string_view rest = line;
    for (int i = 0; i < 3; ++i) {
        const std::size_t comma = rest.find(',');
        // Only three fields are used; a missing field stays empty, which gives width 0 and right
        // alignment.
        fields[i] = rest.substr(0, std::min(comma, kMaxField));
        if (comma == std::string_view::npos) {
            rest = {};
            break;
        }
        rest.remove_prefix(comma + 1);
    }
    ColumnLayout entry;
    // shown is 0 only when the line's very first character is '0': "0, 80, Left" gives 0, while "
    // 0" or "5" give 1.
    entry.shown = line.front() == '0' ? 0 : 1;
    entry.width = leadingNumber(skipBlanks(fields[1]));
    const std::string_view alignment = skipBlanks(fields[2]);
    // The alignment codes are 0 for Left and 2 for Center. Any other text, "Right" included, gives
    // 1.
    if (equalsIgnoringCase(alignment, "Left"))
        entry.alignment = 0;
    else if (equalsIgnoringCase(alignment, "Center"))
        entry.alignment = 2;
    else
        entry.alignment = 1;
    return entry;
}

} // namespace

void readLayoutText(std::vector<ColumnLayout>& entries, const std::string& text)
{
    std::size_t filled = 0;
    std::size_t start = 0;
    // Extra lines are ignored once every entry is filled; fewer lines leave the remaining entries
    // untouched.
    while (start < text.size() && filled < entries.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line = std::string_view(text).substr(start, end - start);
        start = end + 1;
        // A trailing carriage return is dropped, so files with CRLF line ends read the same.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Blank and one-character lines are skipped without using up an entry; this also ensures
        // parseLine never sees an empty line.
        if (line.size() <= 1)
            continue;
        entries[filled++] = parseLine(line);
    }
}

std::string layoutText(const std::vector<ColumnLayout>& entries)
{
    std::string out;
    for (const ColumnLayout& entry : entries) {
        out += std::to_string(entry.shown) + ", " + std::to_string(entry.width) + ", ";
        // Any code other than 0 or 2 is written as "Right", which reads back as 1.
        out += entry.alignment == 0 ? "Left" : entry.alignment == 2 ? "Center" : "Right";
        out += '\n';
    }
    return out;
}

void ReadLayoutFile(std::vector<ColumnLayout>& entries, const std::string& path)
{
    std::string text;
    // A file that cannot be read leaves the entries as they were, and nothing reports it.
    if (readWholeFile(path, text, kMaxTextFileBytes))
        readLayoutText(entries, text);
}

bool WriteLayoutFile(const std::vector<ColumnLayout>& entries, const std::string& path)
{
    // True only when the safe write succeeded.
    return static_cast<bool>(writeFileSafely(path, layoutText(entries)));
}

} // namespace tallyvane
