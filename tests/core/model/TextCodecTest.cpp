/*
 * Checks how typed UTF-8 text is stored in fixed byte fields and read back. storeText writes
 * Windows-1252 when each kept character has a byte there and UTF-8 otherwise. It cuts only at
 * whole characters and reports whether everything fit, and measureText gives the same answer
 * without writing. decodeText reads bytes as UTF-8 when they form valid UTF-8 and as Windows-1252
 * otherwise, and encodeText goes the other way. compareNames and nameSortKey order names by their
 * base letters, and SortRoster uses this on fields in either encoding.
 */
#include "model/TextCodec.h"

#include "model/Team.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tallyvane {
namespace {

// One row per kind of name: the text as typed, the bytes a field of fieldSize holds, whether it was whole.
struct CodecCase
{
    const char* label;
    std::string typed;
    // The whole field, terminator included, so the room left for text is fieldSize - 1.
    std::size_t fieldSize;
    std::string stored; // bytes before the terminator
    bool whole;
};

TEST(TextCodec, StoresAndReadsBackEveryKindOfName)
{
    const std::vector<CodecCase> cases = {
        {"ascii", "Hawks", 25, "Hawks", true},
        {"western accents as Windows-1252", "Atlético", 25, "Atl\xE9tico", true},
        {"n with tilde", "Núñez", 25,
         "N\xFA\xF1"
         "ez",
         true},
        {"o with stroke", "Ødegaard", 25,
         "\xD8"
         "degaard",
         true},
        {"euro and quotes from 0x80-0x9F", "€ “Ace” Š", 25,
         "\x80 \x93"
         "Ace\x94 \x8A",
         true},
        {"cyrillic as UTF-8", "Иван Петров", 25, "Иван Петров", true},
        {"cjk as UTF-8", "大谷翔平", 25, "大谷翔平", true},
        {"mixed scripts: all of it UTF-8", "José Иванов", 25, "José Иванов", true},
        {"western exactly at the limit", "Club Atlético San Martín", 25, "Club Atl\xE9tico San Mart\xEDn", true},
        {"western one byte over", "Club Atlético San Martínn", 25, "Club Atl\xE9tico San Mart\xEDn", false},
        {"cyrillic exactly at the limit (24 bytes)", "Иван Петров А", 25, "Иван Петров А", true},
        {"cyrillic one byte over: no half letter", "Иван Петрович", 25, "Иван Петрови", false},
        {"cjk one byte over: whole characters only", "大谷翔平大谷翔平大", 25, "大谷翔平大谷翔平", false},
        {"cut drops the only non-Western letter", "Martín 大", 9, "Mart\xEDn ", false},
        // Windows-1252 bytes that would form UTF-8 ("Ã©" is C3 A9, which is é) are stored as UTF-8.
        {"look-alike of UTF-8 stays UTF-8", "Ã©", 25, "Ã©", true},
        {"empty", "", 25, "", true},
    };
    for (const CodecCase& c : cases) {
        SCOPED_TRACE(c.label);
        char field[64];
        // Filled with 'x' first, so strlen would run past the end if storeText left no terminator.
        std::memset(field, 'x', sizeof field);
        ASSERT_LE(c.fieldSize, sizeof field);
        EXPECT_EQ(storeText(field, c.fieldSize, c.typed), c.whole);
        const std::string bytes(field, std::strlen(field));
        EXPECT_EQ(bytes, c.stored);
        const TextFit fit = measureText(c.typed, c.fieldSize);
        EXPECT_EQ(fit.fits, c.whole);
        // Always one byte less than the field, to leave room for the terminator.
        EXPECT_EQ(fit.usable, c.fieldSize - 1);
        if (c.whole) {
            EXPECT_EQ(fit.bytes, c.stored.size());
            EXPECT_EQ(decodeText(bytes), c.typed);
        } else {
            // For a cut text, bytes counts everything typed, which is more than the field can
            // hold.
            EXPECT_GT(fit.bytes, fit.usable);
            // What is kept reads back as a leading part of what was typed.
            const std::string back = decodeText(bytes);
            // The kept part is a prefix of what was typed and is valid UTF-8, so no character was
            // split.
            EXPECT_EQ(c.typed.compare(0, back.size(), back), 0) << back;
            EXPECT_TRUE(isValidUtf8(back));
        }
    }
}

TEST(TextCodec, ReadsFieldsOfOlderFilesAsWindows1252)
{
    struct Case
    {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"Mart\xEDn", "Martín"},
        {"\x80 \x85 \x9F", "€ … Ÿ"},
        {"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"}, // bytes without a character keep their value
        {"\xC0\xAF", "À¯"},                                         // overlong UTF-8 is no UTF-8
        {"\xED\xA0\x80", "í\u00A0€"},                               // nor an encoded surrogate
        {"caf\xC3", "cafÃ"},                                        // nor a cut sequence
        {"caf\xC3\xA9", "café"},                                    // a whole sequence is UTF-8
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decodeText(c.bytes), c.text) << c.text;
        // And the text is written back as the same bytes, unless those bytes were UTF-8 of Western letters.
        if (!isValidUtf8(c.bytes)) {
            EXPECT_EQ(encodeText(c.text), c.bytes) << c.text;
        }
    }
    // UTF-8 input of Western letters comes back as single Windows-1252 bytes, so it gets shorter.
    EXPECT_EQ(encodeText("café"), "caf\xE9");
}

TEST(TextCodec, EveryByteDecodesAndEncodesBackToItself)
{
    // Byte 0 is left out because it ends a field.
    for (int b = 1; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(encodeText(decodeText(byte)), byte) << b;
    }
}

TEST(TextCodec, FieldHelpersOnARecord)
{
    PLAYER p;
    setText(p.name, "zzzzzzzzzzzzzzzzzzzzzzzz"); // old bytes after the terminator stay
    // Four CJK characters take 3 bytes each in UTF-8, so the terminator lands at index 12 and the
    // old 'z' bytes after it stay.
    EXPECT_TRUE(setFieldUtf8(p.name, "大谷翔平"));
    EXPECT_EQ(fieldUtf8(p.name), "大谷翔平");
    EXPECT_EQ(p.name[12], 0);
    EXPECT_EQ(p.name[13], 'z');
    // Twelve characters need 36 bytes, so only the first 8 fit in the 24 usable bytes, and false
    // reports the cut.
    EXPECT_FALSE(setFieldUtf8(p.name, "大谷翔平大谷翔平大谷翔平"));
    EXPECT_EQ(fieldUtf8(p.name), "大谷翔平大谷翔平");
    EXPECT_EQ(fitText("大谷翔平大谷翔平大谷翔平", sizeof p.name), "大谷翔平大谷翔平");
    // Counts characters, not bytes: five letters, a space and two CJK characters make 8.
    EXPECT_EQ(characterCount("Núñez 大谷"), 8u);
}

TEST(NameOrder, AccentedLettersSortWithTheirBaseLetter)
{
    std::vector<std::string> names = {"Zeta",        "大谷翔平", "Ødegaard", "Olsen", "Núñez",  "Nash",
                                      "Иван Петров", "Oakes",    "Nunez",    "Åberg", "Abel",   "nunez",
                                      "Ørsted",      "Ёлкин",    "Егоров",   "Ernst", "Éclair", "Zoë"};
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return compareNames(a, b) < 0; });
    const std::vector<std::string> expected = {"Abel",  "Åberg", "Éclair", "Ernst",    "Nash",        "nunez",
                                               "Nunez", "Núñez", "Oakes",  "Ødegaard", "Olsen",       "Ørsted",
                                               "Zeta",  "Zoë",   "Егоров", "Ёлкин",    "Иван Петров", "大谷翔平"};
    // Accents fold to their base letter; Latin sorts before Cyrillic, which sorts before CJK.
    // Among names that tie, lowercase comes before uppercase, then plain before accented, as
    // nunez, Nunez, Núñez shows.
    EXPECT_EQ(names, expected);
    EXPECT_EQ(compareNames("Núñez", "Núñez"), 0);
    // The key is lowercased, with Ø folded to o and Æ expanded to ae.
    EXPECT_EQ(nameSortKey("Ødegaard Æsir"), "odegaard aesir");
}

TEST(NameOrder, RosterSortReadsWindows1252AndUtf8Fields)
{
    Team team;
    const char* stored[] = {"Oakes",
                            "N\xFA\xF1"
                            "ez",
                            "Olsen",
                            "Иван",
                            "\xD8"
                            "degaard",
                            "Nash"};
    for (const char* name : stored) {
        PLAYER p;
        // setText stores these bytes unchanged, so the roster mixes Windows-1252 and UTF-8 fields.
        setText(p.name, name);
        AddRosterPlayer(team, p, {});
    }
    // Each name is decoded before comparing, so the Windows-1252 Núñez sorts among the N names and
    // the Cyrillic name comes last.
    SortRoster(team, 0, false);
    std::vector<std::string> order;
    for (const PLAYER& p : team.players)
        order.push_back(fieldUtf8(p.name));
    EXPECT_EQ(order, (std::vector<std::string>{"Nash", "Núñez", "Oakes", "Ødegaard", "Olsen", "Иван"}));
}

} // namespace
} // namespace tallyvane
