#pragma once

// Event files as text: one record a line, fields separated by commas, a field in double quotes may hold commas
// and blanks. The readers keep each record's line number so every refusal can name it.

#include <string>
#include <string_view>
#include <vector>

namespace tallyvane {

struct EventRecord
{
    int line = 0;
    std::vector<std::string> fields; // fields[0] is the record's kind: id, version, info, start, play, sub, ...
};

// What went wrong where: "<file>, line <n>: <reason>".
struct EventFault
{
    std::string file;
    int line = 0;
    std::string reason;

    std::string text() const;
};

// Splits comma-separated text into lines of fields with their line numbers: blank lines skipped, a field in
// double quotes may hold commas. A field with an open quote or a control character, or a line longer than any
// real record, is a fault. Roster and team files are read with it.
bool splitCommaLines(std::string_view text, const std::string& fileName, std::vector<EventRecord>& lines,
                     EventFault& fault);

// Splits the text into records. Blank lines are skipped; a record kind the format does not have, a field with
// an open quote or a control character, or a line longer than any real record is a fault. Returns false and
// fills fault on the first one.
bool parseEventRecords(std::string_view text, const std::string& fileName, std::vector<EventRecord>& records,
                       EventFault& fault);

// One record's line (no line end): fields joined by commas, quoted when they hold a blank or a comma. A quote
// or line break inside a field cannot be written and becomes a blank.
std::string eventRecordLine(const std::vector<std::string>& fields);

} // namespace tallyvane
