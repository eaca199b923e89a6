/*
 * Makes one file name from typed text: each control or separator byte becomes '_', then come
 * trimming and a length cut; bytes above 0x7F pass unchanged, so UTF-8 letters survive.
 */
#include "files/FileNames.h"

namespace tallyvane {

std::string FileNameFromText(std::string_view text, std::string_view fallback)
{
    constexpr std::size_t kMaxBytes = 100;
    std::string name;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool forbidden =
            byte < 0x20 || byte == 0x7F || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
        name += forbidden ? '_' : c;
    }
    // "..", ".hidden", " x": no name may climb a folder, hide itself or begin with blanks.
    const std::size_t first = name.find_first_not_of(". ");
    name.erase(0, first == std::string::npos ? name.size() : first);
    while (!name.empty() && (name.back() == ' ' || name.back() == '.'))
        name.pop_back();
    if (name.size() > kMaxBytes) {
        std::size_t cut = kMaxBytes;
        // A byte 10xxxxxx continues a UTF-8 character, so a two-byte letter at bytes 99 and 100 is
        // dropped whole, leaving 99 bytes.
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut;
        name.resize(cut);
    }
    return name.empty() ? std::string(fallback) : name;
}

} // namespace tallyvane
