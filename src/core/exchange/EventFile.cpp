/*
 * Turns event-file text into numbered records and records back into text. splitCommaLines walks
 * the text a line at a time and splits each line on commas that are outside double quotes.
 * parseEventRecords runs it and then refuses any record whose first field is not a known kind,
 * clearing what it read. eventRecordLine goes the other way: it blanks quotes and line breaks and
 * puts quotes around a field with a blank or comma, so those characters survive a re-read.
 */
#include "exchange/EventFile.h"

#include <algorithm>
#include <array>

namespace tallyvane {

namespace {

// Any line longer than this is refused before it is split into fields.
constexpr std::size_t kLongestLine = 4096;
constexpr std::array<std::string_view, 13> kRecordKinds = {"id",   "version", "info", "start", "sub",  "play",   "com",
                                                           "data", "badj",    "padj", "ladj",  "radj", "presadj"};

} // namespace

std::string EventFault::text() const
{
    return file + ", line " + std::to_string(line) + ": " + reason;
}

bool parseEventRecords(std::string_view text, const std::string& fileName, std::vector<EventRecord>& records,
                       EventFault& fault)
{
    if (!splitCommaLines(text, fileName, records, fault))
        return false;
    // Every record has at least one field, because blank lines are skipped and the last field is
    // always pushed, so fields[0] can be read without a check.
    for (const EventRecord& record : records)
        if (std::find(kRecordKinds.begin(), kRecordKinds.end(), record.fields[0]) == kRecordKinds.end()) {
            fault = {fileName, record.line, "unknown record \"" + record.fields[0] + "\""};
            records.clear();
            return false;
        }
    return true;
}

bool splitCommaLines(std::string_view text, const std::string& fileName, std::vector<EventRecord>& records,
                     EventFault& fault)
{
    // The output is emptied first, so records read before a fault are not mixed with an earlier
    // call's.
    records.clear();
    auto fail = [&](int line, std::string reason) {
        fault = {fileName, line, std::move(reason)};
        return false;
    };
    int lineNumber = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(at, end - at);
        // This steps past the newline. When there is no newline, end is the text size and the loop
        // stops.
        at = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // A line of only blanks and tabs is skipped, but it still counts toward the line numbers
        // given in faults.
        if (line.find_first_not_of(" \t") == std::string_view::npos)
            continue;
        if (line.size() > kLongestLine)
            return fail(lineNumber, "the line is longer than " + std::to_string(kLongestLine) + " characters");
        EventRecord record;
        record.line = lineNumber;
        std::string field;
        bool quoted = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            // Quotes switch quoting on and off and are not kept. For example, a"b,c"d is read as
            // the single field ab,cd.
            if (c == '"') {
                quoted = !quoted;
            } else if (c == ',' && !quoted) {
                record.fields.push_back(std::move(field));
                field.clear();
            } else if (static_cast<unsigned char>(c) < 0x20 && c != '\t') {
                return fail(lineNumber, "a control character in the record");
            } else {
                field += c;
            }
        }
        if (quoted)
            return fail(lineNumber, "a quoted field is not closed");
        // A trailing comma gives an empty last field, so "a," is read as two fields.
        record.fields.push_back(std::move(field));
        records.push_back(std::move(record));
    }
    return true;
}

std::string eventRecordLine(const std::vector<std::string>& fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        std::string field = fields[i];
        std::replace_if(
            field.begin(), field.end(), [](char c) { return c == '"' || c == '\n' || c == '\r'; }, ' ');
        if (i)
            line += ',';
        // The field's quotes were already turned into blanks above, so wrapping it here cannot
        // produce an unbalanced quote.
        if (field.find_first_of(" ,") != std::string::npos)
            line += '"' + field + '"';
        else
            line += field;
    }
    return line;
}

} // namespace tallyvane
