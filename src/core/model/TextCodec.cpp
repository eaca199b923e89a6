#include "model/TextCodec.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

namespace tallyvane {

namespace {

// Windows-1252 bytes 0x80 to 0x9F. The five bytes without a character map to the C1 controls of the same value,
// so every byte decodes to something and encodes back to itself.
constexpr std::array<char32_t, 32> kHighControls = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t windows1252ToCodePoint(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

std::optional<unsigned char> codePointToWindows1252(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<unsigned char>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == cp)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Length of the well-formed UTF-8 sequence at i and its code point; 0 when the bytes there are not one.
std::size_t utf8SequenceAt(std::string_view s, std::size_t i, char32_t& cp)
{
    const auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80) {
        cp = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t min = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    if (i + length > s.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return length;
}

// Code points of a UTF-8 text; a malformed byte is taken as its Windows-1252 character.
std::vector<char32_t> codePointsOf(std::string_view utf8)
{
    std::vector<char32_t> out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        const std::size_t n = utf8SequenceAt(utf8, i, cp);
        if (n == 0) {
            out.push_back(windows1252ToCodePoint(static_cast<unsigned char>(utf8[i])));
            ++i;
        } else {
            out.push_back(cp);
            i += n;
        }
    }
    return out;
}

bool hasHighByte(std::string_view bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// Byte offsets of the character boundaries of a UTF-8 text, 0 and size included.
std::vector<std::size_t> characterBoundaries(std::string_view utf8)
{
    std::vector<std::size_t> bounds{0};
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        const std::size_t n = utf8SequenceAt(utf8, i, cp);
        i += n == 0 ? 1 : n;
        bounds.push_back(i);
    }
    return bounds;
}

} // namespace

bool isValidUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t cp = 0;
        const std::size_t n = utf8SequenceAt(bytes, i, cp);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

std::size_t characterCount(std::string_view utf8)
{
    return characterBoundaries(utf8).size() - 1;
}

std::string decodeText(std::string_view stored)
{
    if (!hasHighByte(stored))
        return std::string(stored);
    if (isValidUtf8(stored))
        return std::string(stored);
    std::string out;
    out.reserve(stored.size() * 2);
    for (const char c : stored)
        appendUtf8(out, windows1252ToCodePoint(static_cast<unsigned char>(c)));
    return out;
}

std::string encodeText(std::string_view utf8)
{
    if (!hasHighByte(utf8))
        return std::string(utf8);
    if (!isValidUtf8(utf8))
        return std::string(utf8);
    std::string narrow;
    narrow.reserve(utf8.size());
    for (const char32_t cp : codePointsOf(utf8)) {
        const auto byte = codePointToWindows1252(cp);
        if (!byte)
            return std::string(utf8);
        narrow += static_cast<char>(*byte);
    }
    // Windows-1252 bytes that happen to form UTF-8 ("Ã©") would read back as other letters: keep UTF-8 then.
    if (isValidUtf8(narrow))
        return std::string(utf8);
    return narrow;
}

TextFit measureText(std::string_view utf8, std::size_t fieldSize)
{
    TextFit fit;
    fit.bytes = encodeText(utf8).size();
    fit.characters = characterCount(utf8);
    fit.usable = fieldSize > 0 ? fieldSize - 1 : 0;
    fit.fits = fit.bytes <= fit.usable;
    return fit;
}

std::string fitText(std::string_view utf8, std::size_t fieldSize)
{
    const std::size_t usable = fieldSize > 0 ? fieldSize - 1 : 0;
    if (encodeText(utf8).size() <= usable)
        return std::string(utf8);
    // The stored size of a leading part does not grow steadily with its length (a part may switch between the
    // two encodings), so try the parts from the longest down. Fields are at most a few hundred bytes.
    const std::vector<std::size_t> bounds = characterBoundaries(utf8);
    for (std::size_t k = bounds.size() - 1; k-- > 0;) {
        if (bounds[k] > usable * 4 + 4)
            continue; // cannot fit: every character stores in at least one byte per four of UTF-8
        const std::string_view part = utf8.substr(0, bounds[k]);
        if (encodeText(part).size() <= usable)
            return std::string(part);
    }
    return {};
}

bool storeText(char* field, std::size_t size, std::string_view utf8)
{
    if (size == 0)
        return utf8.empty();
    const std::string part = fitText(utf8, size);
    const std::string bytes = encodeText(part);
    std::memcpy(field, bytes.data(), bytes.size());
    field[bytes.size()] = 0;
    return part.size() == utf8.size();
}

// ---- Name order ----

namespace {

// Base letters of U+00C0 to U+017F: '*' has a two-letter base (see below), '-' is no letter.
constexpr std::string_view kLatinBase = "aaaaaa*ceeeeiiii"
                                        "dnooooo-ouuuuy**"
                                        "aaaaaa*ceeeeiiii"
                                        "dnooooo-ouuuuy*y"
                                        "aaaaaaccccccccdd"
                                        "ddeeeeeeeeeegggg"
                                        "gggghhhhiiiiiiii"
                                        "ii**jjkkklllllll"
                                        "lllnnnnnnnnnoooo"
                                        "oo**rrrrrrssssss"
                                        "ssttttttuuuuuuuu"
                                        "uuuuwwyyyzzzzzzs";
static_assert(kLatinBase.size() == 0x180 - 0xC0);

// Sort classes: separators and signs, digits, letters, then scripts without a folding here (by code point).
enum WeightClass : uint32_t
{
    Sign = 0,
    Digit = 1,
    Letter = 2,
    Other = 3
};

uint32_t weight(WeightClass cls, char32_t cp)
{
    return (static_cast<uint32_t>(cls) << 24) | static_cast<uint32_t>(cp);
}

char32_t lowerOther(char32_t cp)
{
    if (cp >= 0x0410 && cp <= 0x042F) // Cyrillic capitals
        return cp + 0x20;
    if (cp >= 0x0400 && cp <= 0x040F)
        return cp + 0x50;
    if (cp >= 0x0391 && cp <= 0x03A9 && cp != 0x03A2) // Greek capitals
        return cp + 0x20;
    return cp;
}

// One character's primary weights (a ligature gives two) and whether it was accented or a capital.
struct Folded
{
    uint32_t weights[2]{};
    int count = 1;
    bool accented = false;
    bool capital = false;
};

// Capitals of U+00C0 to U+00DE; in Latin Extended-A capital and small letters alternate, the capital first.
bool isLatinCapital(char32_t cp)
{
    if (cp < 0x100)
        return cp < 0xE0;
    if (cp == 0x138 || cp == 0x149 || cp == 0x17F)
        return false;
    if (cp == 0x178)
        return true;
    const bool oddCapitals = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
    return oddCapitals ? cp % 2 == 1 : cp % 2 == 0;
}

Folded fold(char32_t cp)
{
    Folded f;
    if (cp < 0x80) {
        const auto c = static_cast<char>(cp);
        if (c >= 'a' && c <= 'z') {
            f.weights[0] = weight(Letter, cp);
        } else if (c >= 'A' && c <= 'Z') {
            f.weights[0] = weight(Letter, cp - 'A' + 'a');
            f.capital = true;
        } else if (c >= '0' && c <= '9') {
            f.weights[0] = weight(Digit, cp);
        } else {
            f.weights[0] = weight(Sign, cp);
        }
        return f;
    }
    char base = 0;
    if (cp >= 0xC0 && cp < 0x180)
        base = kLatinBase[cp - 0xC0];
    else if (cp == 0x0218 || cp == 0x0219)
        base = 's';
    else if (cp == 0x021A || cp == 0x021B)
        base = 't';
    if (base == '*') {
        const char* pair = "ae";
        switch (cp) {
        case 0xDE:
        case 0xFE:
            pair = "th";
            break;
        case 0xDF:
            pair = "ss";
            break;
        case 0x132:
        case 0x133:
            pair = "ij";
            break;
        case 0x152:
        case 0x153:
            pair = "oe";
            break;
        default:
            break;
        }
        f.weights[0] = weight(Letter, static_cast<char32_t>(pair[0]));
        f.weights[1] = weight(Letter, static_cast<char32_t>(pair[1]));
        f.count = 2;
        f.accented = true;
        f.capital = cp == 0xC6 || cp == 0xDE || cp == 0x132 || cp == 0x152;
        return f;
    }
    if (base != 0 && base != '-') {
        f.weights[0] = weight(Letter, static_cast<char32_t>(base));
        f.accented = true;
        f.capital = isLatinCapital(cp);
        return f;
    }
    if (cp == 0x0401 || cp == 0x0451) { // Ё sorts with Е
        f.weights[0] = weight(Other, 0x0435);
        f.accented = true;
        f.capital = cp == 0x0401;
        return f;
    }
    if (cp >= 0xA0 && cp < 0xC0) {
        f.weights[0] = weight(Sign, cp);
        return f;
    }
    const char32_t lower = lowerOther(cp);
    f.weights[0] = weight(Other, lower);
    f.capital = lower != cp;
    return f;
}

struct NameKey
{
    std::vector<uint32_t> primary;
    std::vector<uint8_t> accents; // per character: 1 when accented
    std::vector<uint8_t> cases;   // per character: 1 for a capital
    std::vector<char32_t> raw;
};

NameKey nameKeyOf(std::string_view utf8)
{
    NameKey key;
    key.raw = codePointsOf(utf8);
    key.primary.reserve(key.raw.size());
    for (const char32_t cp : key.raw) {
        const Folded f = fold(cp);
        for (int i = 0; i < f.count; ++i)
            key.primary.push_back(f.weights[i]);
        key.accents.push_back(f.accented ? 1 : 0);
        key.cases.push_back(f.capital ? 1 : 0);
    }
    return key;
}

template <typename V>
int compareSequences(const V& a, const V& b)
{
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end()))
        return -1;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end()))
        return 1;
    return 0;
}

} // namespace

int compareNames(std::string_view a, std::string_view b)
{
    if (a == b)
        return 0;
    const NameKey ka = nameKeyOf(a);
    const NameKey kb = nameKeyOf(b);
    if (int c = compareSequences(ka.primary, kb.primary))
        return c;
    // Same letters: the unaccented name first, then the small letter first, then by code point.
    if (int c = compareSequences(ka.accents, kb.accents))
        return c;
    if (int c = compareSequences(ka.cases, kb.cases))
        return c;
    return compareSequences(ka.raw, kb.raw);
}

int compareStoredNames(std::string_view a, std::string_view b)
{
    return compareNames(decodeText(a), decodeText(b));
}

std::string nameSortKey(std::string_view utf8)
{
    std::string out;
    for (const uint32_t w : nameKeyOf(utf8).primary)
        appendUtf8(out, static_cast<char32_t>(w & 0xFFFFFF));
    return out;
}

} // namespace tallyvane
