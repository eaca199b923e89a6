/*
 * Converts fixed-size byte fields to UTF-8 strings and back. fieldText reads the text up to the
 * first zero through the file codec (decodeText, encodeText). When that round trip does not give
 * back the same bytes, it falls back to a raw form marked by a leading zero character.
 * setFieldText undoes either form. The Latin-1 helpers carry leftover bytes and raw fields as one
 * character per byte.
 */
#include "FieldText.h"

#include "model/TextCodec.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace tallyvane::cli {

// Each byte becomes the code point of the same value: bytes under 0x80 pass through, others become
// two bytes, e.g. 0xE9 gives 0xC3 0xA9.
std::string latin1ToUtf8(std::string_view latin1)
{
    std::string out;
    out.reserve(latin1.size());
    for (const char c : latin1) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
        } else {
            out += static_cast<char>(0xC0 | (byte >> 6));
            out += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return out;
}

// Decodes each sequence by its lead byte and keeps only code points up to 0xFF, each as one byte,
// e.g. 0xC3 0xA9 gives back 0xE9.
std::string utf8ToLatin1(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        }
        int length = 0;
        unsigned long codePoint = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            codePoint = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            codePoint = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            codePoint = lead & 0x07;
        } else {
            throw FieldTextError("malformed UTF-8");
        }
        // A sequence cut off by the end of the input is refused before its continuation bytes are
        // read.
        if (i + static_cast<std::size_t>(length) > utf8.size())
            throw FieldTextError("malformed UTF-8");
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                throw FieldTextError("malformed UTF-8");
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // A code point above 0xFF has no single byte, so the error names it, e.g. "character
        // U+0100 cannot be stored".
        if (codePoint > 0xFF) {
            char hex[32];
            std::snprintf(hex, sizeof hex, "U+%04lX", codePoint);
            throw FieldTextError(std::string("character ") + hex +
                                 " cannot be stored: texts are 8-bit (U+0000 to U+00FF)");
        }
        out += static_cast<char>(codePoint);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

std::string fieldText(const char* field, std::size_t size)
{
    const std::string_view all(field, size);
    // Trailing zero bytes are padding and are dropped from every form.
    std::size_t last = size; // one past the last non-zero byte
    while (last > 0 && field[last - 1] == 0)
        --last;
    // The first zero, or size when the field has none because its text fills it.
    const std::size_t textEnd = std::min(all.find('\0'), size);
    const std::string_view text = all.substr(0, textEnd);
    const std::string shown = decodeText(text);
    // An empty text with leftovers would begin with the zero that marks the raw form, so it goes
    // raw instead; e.g. "AB\0\0C\0" (size 6) gives last 5 and textEnd 2, and shows as "AB", a
    // zero, then a zero and "C".
    if (encodeText(shown) == text && (!text.empty() || last == 0)) {
        // No non-zero byte follows the terminator, so the text alone stands for the field.
        if (last <= textEnd)
            return shown;
        return shown + '\0' + latin1ToUtf8(all.substr(textEnd + 1, last - textEnd - 1));
    }
    return '\0' + latin1ToUtf8(all.substr(0, last));
}

void setFieldText(char* field, std::size_t size, std::string_view utf8)
{
    std::string bytes;
    const std::size_t zero = utf8.find('\0');
    // A leading zero marks the raw form: every following character is one byte. Otherwise the part
    // before the first zero goes through the codec, and anything after that zero goes back one
    // byte per character.
    if (zero == 0) {
        bytes = utf8ToLatin1(utf8.substr(1));
    } else {
        // Malformed input is refused here, before the codec sees it.
        if (!isValidUtf8(utf8))
            throw FieldTextError("malformed UTF-8");
        bytes = encodeText(utf8.substr(0, zero));
        if (zero != std::string_view::npos)
            bytes += '\0' + utf8ToLatin1(utf8.substr(zero + 1));
    }
    // An overlong result is refused before the field is touched, so a failed call leaves the field
    // as it was.
    if (bytes.size() > size)
        throw FieldTextError("text of " + std::to_string(bytes.size()) + " bytes does not fit in a field of " +
                             std::to_string(size) + " bytes");
    // Zeroing the whole field first makes the padding zero, which fieldText drops again.
    std::memset(field, 0, size);
    std::memcpy(field, bytes.data(), bytes.size());
}

} // namespace tallyvane::cli
