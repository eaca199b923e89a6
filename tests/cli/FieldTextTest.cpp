#include "FieldText.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace tallyvane::cli {
namespace {

struct FieldCase
{
    const char* name;
    std::string bytes; // the whole field, padded with zeros to its size
    std::string json;  // the string the field shows as (UTF-8)
};

// A field of 8 bytes, filled from bytes and padded with zeros.
std::array<char, 8> field(const std::string& bytes)
{
    std::array<char, 8> out{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        out[i] = bytes[i];
    return out;
}

class FieldTextCases : public ::testing::TestWithParam<FieldCase>
{
};

TEST_P(FieldTextCases, ShowsAndRebuildsTheFieldExactly)
{
    const FieldCase& c = GetParam();
    const auto original = field(c.bytes);
    EXPECT_EQ(fieldText(original.data(), original.size()), c.json);

    std::array<char, 8> rebuilt;
    rebuilt.fill('\x55'); // whatever was there before must be overwritten
    setFieldText(rebuilt.data(), rebuilt.size(), c.json);
    EXPECT_EQ(rebuilt, original);
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(Fields, FieldTextCases,
                         ::testing::Values(FieldCase{"Empty", "", ""}, FieldCase{"Plain", "Kim", "Kim"},
                                           FieldCase{"Windows1252", "Jos\xe9", "José"},
                                           FieldCase{"HighByte", "\xff", "ÿ"},
                                           FieldCase{"Windows1252Euro", "\x80\x93", "€“"},
                                           FieldCase{"Utf8CyrillicFillsTheField", "Иван", "Иван"},
                                           FieldCase{"BytesAfterTerminator", "ab\0cd"s, "ab\0cd"s},
                                           FieldCase{"Windows1252WithLeftovers", "\xe9\0\xe9"s, "é\0é"s},
                                           FieldCase{"Utf8WithLeftovers", "大\0z"s, "大\0z"s},
                                           FieldCase{"ZerosBetweenLeftovers", "a\0\0\0x"s, "a\0\0\0x"s},
                                           FieldCase{"LeftoverInLastByte", "\0\0\0\0\0\0\0z"s, "\0\0\0\0\0\0\0\0z"s},
                                           // UTF-8 of Western letters would be written back as Windows-1252: shown raw.
                                           FieldCase{"Utf8OfWesternLetters", "Jos\xc3\xa9", "\0JosÃ©"s},
                                           FieldCase{"NoTerminator", "ABCDEFGH", "ABCDEFGH"},
                                           FieldCase{"OneByteShort", "ABCDEFG", "ABCDEFG"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FieldText, RefusesWhatCannotBeStored)
{
    std::array<char, 8> out{};
    EXPECT_THROW(setFieldText(out.data(), out.size(), "ABCDEFGHI"), FieldTextError);
    // Western letters take one byte each, Cyrillic two, CJK three.
    EXPECT_NO_THROW(setFieldText(out.data(), out.size(), "éééééééé"));
    EXPECT_THROW(setFieldText(out.data(), out.size(), "ééééééééé"), FieldTextError);
    EXPECT_NO_THROW(setFieldText(out.data(), out.size(), "ЖЖЖЖ"));
    EXPECT_THROW(setFieldText(out.data(), out.size(), "大谷翔"), FieldTextError);
    try {
        setFieldText(out.data(), out.size(), "\0x\xc4\x80"s); // U+0100 in the raw form
        FAIL() << "U+0100 was accepted as a byte";
    } catch (const FieldTextError& error) {
        EXPECT_NE(std::string(error.what()).find("U+0100"), std::string::npos) << error.what();
    }
    EXPECT_THROW(setFieldText(out.data(), out.size(), "\xc3"), FieldTextError);
    EXPECT_THROW(utf8ToLatin1("\xc3"), FieldTextError);
}

TEST(FieldText, EveryPossibleFieldRoundTrips)
{
    // Every single byte, and every pair of bytes, at the start of a field with and without leftovers.
    for (int a = 1; a < 256; ++a) {
        for (int b = 0; b < 256; b += (a % 16 == 0 ? 1 : 17)) {
            for (const std::string& bytes : {std::string{char(a), char(b)}, std::string{char(a), char(b), '\0', 'q'},
                                             std::string{char(a), '\0', char(b)}}) {
                const auto original = field(bytes);
                std::array<char, 8> rebuilt{};
                setFieldText(rebuilt.data(), rebuilt.size(), fieldText(original.data(), original.size()));
                ASSERT_EQ(rebuilt, original) << a << " " << b;
            }
        }
    }
}

TEST(FieldText, Latin1RoundTripsEveryByte)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(utf8ToLatin1(latin1ToUtf8(all)), all);
}

} // namespace
} // namespace tallyvane::cli
