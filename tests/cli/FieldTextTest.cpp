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

INSTANTIATE_TEST_SUITE_P(
    Fields, FieldTextCases,
    ::testing::Values(FieldCase{"Empty", "", ""}, FieldCase{"Plain", "Kim", "Kim"},
                      FieldCase{"Latin1", std::string("Jos\xe9", 4), "Jos\xc3\xa9"},
                      FieldCase{"HighByte", std::string("\xff", 1), "\xc3\xbf"},
                      FieldCase{"BytesAfterTerminator", std::string("ab\0cd", 5), std::string("ab\0cd", 5)},
                      FieldCase{"ZerosBetweenLeftovers", std::string("a\0\0\0x", 5), std::string("a\0\0\0x", 5)},
                      FieldCase{"LeftoverInLastByte", std::string("\0\0\0\0\0\0\0z", 8),
                                std::string("\0\0\0\0\0\0\0z", 8)},
                      FieldCase{"NoTerminator", "ABCDEFGH", "ABCDEFGH"},
                      FieldCase{"OneByteShort", "ABCDEFG", "ABCDEFG"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FieldText, RefusesWhatCannotBeStored)
{
    std::array<char, 8> out{};
    EXPECT_THROW(setFieldText(out.data(), out.size(), "ABCDEFGHI"), FieldTextError);
    // Two UTF-8 bytes, one stored byte: "é" eight times fits, nine do not.
    EXPECT_NO_THROW(
        setFieldText(out.data(), out.size(), "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"));
    EXPECT_THROW(setFieldText(out.data(), out.size(),
                              "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"),
                 FieldTextError);
    try {
        setFieldText(out.data(), out.size(), "x\xc4\x80"); // U+0100
        FAIL() << "U+0100 was accepted";
    } catch (const FieldTextError& error) {
        EXPECT_NE(std::string(error.what()).find("U+0100"), std::string::npos) << error.what();
    }
    EXPECT_THROW(setFieldText(out.data(), out.size(), "\xe2\x82\xac"), FieldTextError); // euro sign
    EXPECT_THROW(utf8ToLatin1("\xc3"), FieldTextError);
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
