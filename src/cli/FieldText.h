#pragma once

// Lossless conversion between fixed-size 8-bit text fields and JSON (UTF-8) strings.
//
// A field shows as its text, read through the file text codec (Windows-1252 or UTF-8), when writing that text
// back gives the same bytes. Bytes after the terminator that are not all zero follow as "\u0000" and then one
// character per byte (U+0000 to U+00FF). Any other field (an empty text with leftovers, or bytes the codec would
// write differently, such as UTF-8 of Western letters) shows raw: a leading "\u0000", then one character per byte
// up to the last non-zero byte. Building reverses each form, so json then build reproduces every field exactly.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tallyvane::cli {

// A text that cannot be stored; what() says why (the caller adds where).
class FieldTextError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

std::string latin1ToUtf8(std::string_view latin1);
// Throws FieldTextError for a character above U+00FF or malformed UTF-8.
std::string utf8ToLatin1(std::string_view utf8);

// The field as a UTF-8 string, as described above.
std::string fieldText(const char* field, std::size_t size);
// Fills the whole field: the bytes the string stands for, then zeros. A text of exactly size bytes leaves no
// terminator, as such a field was read. Throws FieldTextError when the text does not fit or cannot be stored.
void setFieldText(char* field, std::size_t size, std::string_view utf8);

} // namespace tallyvane::cli
