#pragma once

// Lossless conversion between fixed-size 8-bit text fields and JSON (UTF-8) strings. Stored bytes are Latin-1, so
// every byte maps to one code point. The string ends at the terminator unless later bytes are not zero: then it
// runs to the last non-zero byte, terminator included, so that writing it back reproduces the field exactly.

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

// The field's text as a UTF-8 string, as described above.
std::string fieldText(const char* field, std::size_t size);
// Fills the whole field: the text's bytes, then zeros. A text of exactly size bytes leaves no terminator, as such
// a field was read. Throws FieldTextError when the text does not fit or cannot be stored.
void setFieldText(char* field, std::size_t size, std::string_view utf8);

} // namespace tallyvane::cli
