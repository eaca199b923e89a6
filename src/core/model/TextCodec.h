#pragma once

// The one codec for the fixed 8-bit text fields of team, game and schedule files. Older files hold Windows-1252;
// names that Windows-1252 cannot hold are stored as UTF-8. Everything outside the records (the program's strings,
// Qt, reports) is UTF-8.
//
// Reading: bytes that form valid UTF-8 with at least one multi-byte sequence are UTF-8, anything else is
// Windows-1252. Writing: Windows-1252 when every character has a Windows-1252 byte and those bytes would not read
// back as UTF-8, otherwise UTF-8. A text is never cut inside a character.

#include "model/Records.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tallyvane {

// Stored bytes (without terminator) to UTF-8.
std::string decodeText(std::string_view stored);
// UTF-8 text to its stored bytes (without terminator), whole. Malformed UTF-8 input is taken byte by byte as
// Windows-1252, so nothing is dropped.
std::string encodeText(std::string_view utf8);

// Whether bytes are valid UTF-8 (no overlong forms, surrogates or code points above U+10FFFF).
bool isValidUtf8(std::string_view bytes);
// Characters (code points) of a UTF-8 text; a malformed byte counts as one.
std::size_t characterCount(std::string_view utf8);

// How a text fits a field of fieldSize bytes, of which fieldSize - 1 hold text and the last the terminator.
struct TextFit
{
    std::size_t bytes = 0;      // stored size of the whole text
    std::size_t characters = 0; // characters of the text
    std::size_t usable = 0;     // fieldSize - 1
    bool fits = true;           // bytes <= usable
};
TextFit measureText(std::string_view utf8, std::size_t fieldSize);
inline bool textFits(std::string_view utf8, std::size_t fieldSize)
{
    return measureText(utf8, fieldSize).fits;
}
// The longest leading part of the text, in whole characters, whose stored form fits the field.
std::string fitText(std::string_view utf8, std::size_t fieldSize);

// Stores a UTF-8 text into a field of size bytes: the longest leading part that fits, then a terminator. Bytes
// after the terminator stay as they are (as setText). Returns false when the text had to be cut.
bool storeText(char* field, std::size_t size, std::string_view utf8);

// A field's text (up to its terminator) as UTF-8.
template <std::size_t N>
std::string fieldUtf8(const char (&field)[N])
{
    return decodeText(textOf(field));
}

template <std::size_t N>
bool setFieldUtf8(char (&field)[N], std::string_view utf8)
{
    return storeText(field, N, utf8);
}

// Order of names for people: accented letters sort with their base letter ("Núñez" among the N's, "Ødegaard"
// among the O's), case and accents deciding only between otherwise equal names. Texts are UTF-8.
int compareNames(std::string_view a, std::string_view b);
// The same on stored field bytes (decoded first).
int compareStoredNames(std::string_view a, std::string_view b);
// The primary key of compareNames: letters folded to their lower-case base letter, as UTF-8.
std::string nameSortKey(std::string_view utf8);

} // namespace tallyvane
