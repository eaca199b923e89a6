// Any bytes as a stored text field and as typed text: reading gives valid UTF-8 that writes back to the same bytes
// (unless the bytes were UTF-8 of Western letters, which are written as Windows-1252); storing never cuts inside a
// character and never writes past the field.
#include "model/TextCodec.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    using namespace tallyvane;
    if (size == 0)
        return 0;
    const std::size_t fieldSize = 1 + data[0] % 40;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    if (bytes.find('\0') != std::string_view::npos)
        return 0;

    const std::string text = decodeText(bytes);
    if (!isValidUtf8(text))
        std::abort();
    const std::string back = encodeText(text);
    if (back != bytes && !isValidUtf8(bytes))
        std::abort();
    if (decodeText(back) != text)
        std::abort();

    char field[48];
    std::memset(field, 0x7F, sizeof field);
    const bool whole = storeText(field, fieldSize, text);
    for (std::size_t i = fieldSize; i < sizeof field; ++i)
        if (field[i] != 0x7F)
            std::abort();
    const std::size_t stored = std::strlen(field);
    if (stored >= fieldSize)
        std::abort();
    const std::string kept = decodeText(std::string_view(field, stored));
    if (text.compare(0, kept.size(), kept) != 0 || whole != (kept == text))
        std::abort();
    if (measureText(text, fieldSize).fits != whole)
        std::abort();
    if (compareNames(text, kept) != -compareNames(kept, text))
        std::abort();
    return 0;
}
