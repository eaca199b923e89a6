/*
 * Tests the column layout text format. readLayoutText fills a vector of ColumnLayout entries, one
 * per line, reading a flag, a width and an alignment word from comma-separated fields cut at fifty
 * characters. layoutText and WriteLayoutFile write the entries out, and ReadLayoutFile reads them
 * from a file. A file that cannot be opened leaves every entry untouched.
 */
#include "files/LayoutFile.h"

#include "FilesTestSupport.h"

#include <gtest/gtest.h>

namespace tallyvane {
namespace {

using testing::readFile;
using testing::TempDir;
using testing::writeFile;

TEST(LayoutFile, OneLineGivesOneEntry)
{
    struct Case
    {
        const char* line;
        ColumnLayout expected;
    };
    // Any non-zero first number becomes 1. The width is the leading number, 0 when there is none,
    // and is clamped to 2147483647. "Left" gives 0 and "Center" in any case gives 2; anything else
    // gives 1, including a missing word or one with a trailing blank.
    const Case cases[] = {
        {"0, 45, Left", {0, 45, 0}},
        {"1, 60, right", {1, 60, 1}},
        {"1, 60, middle", {1, 60, 1}},
        {"1, 60, CENTER", {1, 60, 2}},
        {"1,70,Center", {1, 70, 2}},
        {"7, 80, Left", {1, 80, 0}},
        {"1, 60", {1, 60, 1}},       // missing third field
        {"0x", {0, 0, 1}},           // missing second and third fields
        {"1, abc, Left", {1, 0, 0}}, // no number
        {"1, -5, Left", {1, -5, 0}}, // as a leading number is read
        {"1, 60, Left, extra", {1, 60, 0}},
        {"1, 60, Left ", {1, 60, 1}}, // trailing blank: not the word
        {"1, 99999999999, Left", {1, 2147483647, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Two entries show that one line fills only the first.
        std::vector<ColumnLayout> entries(2);
        readLayoutText(entries, std::string(c.line) + "\n");
        EXPECT_EQ(entries[0], c.expected);
        EXPECT_EQ(entries[1], ColumnLayout{});
    }
}

TEST(LayoutFile, FieldsAreCutAtFiftyCharacters)
{
    std::vector<ColumnLayout> entries(1);
    // The third field starts after the comma: 1 + 45 blanks + "Left" is 50 characters, one more blank is 51.
    readLayoutText(entries, "1, 10, " + std::string(45, ' ') + "Left\n");
    EXPECT_EQ(entries[0].alignment, 0);
    readLayoutText(entries, "1, 10, " + std::string(46, ' ') + "Left\n");
    EXPECT_EQ(entries[0].alignment, 1);
    // Here the second field is one blank, 48 more and "12", 51 characters in all. Cut at 50, it
    // keeps only the "1".
    readLayoutText(entries, "1, " + std::string(48, ' ') + "12, Left\n");
    EXPECT_EQ(entries[0].width, 1);
}

TEST(LayoutFile, ShortEmptyAndExtraLines)
{
    std::vector<ColumnLayout> batting(kBattingLayoutColumns);
    std::string text;
    // Blank lines, "\r" lines and the lone "1" lines between them take no entry, so entry i gets
    // the line that says i.
    for (int i = 0; i < 40; ++i)
        text += "0, " + std::to_string(i) + ", Left\n" + (i % 5 == 0 ? "\n1\n\r\n" : "");
    readLayoutText(batting, text);
    for (int i = 0; i < kBattingLayoutColumns; ++i)
        EXPECT_EQ(batting[static_cast<std::size_t>(i)], (ColumnLayout{0, i, 0})) << i;

    std::vector<ColumnLayout> pitching(kPitchingLayoutColumns);
    // Lines may end in "\r\n", and the last may end in nothing. 100000 sevens clamp to the largest
    // int32 value, and entries past the text stay as constructed.
    readLayoutText(pitching, "0, 5, Right\r\n1, " + std::string(100000, '7') + "\n0, 6, Left");
    EXPECT_EQ(pitching[0], (ColumnLayout{0, 5, 1}));
    EXPECT_EQ(pitching[1], (ColumnLayout{1, 2147483647, 1}));
    EXPECT_EQ(pitching[2], (ColumnLayout{0, 6, 0}));
    EXPECT_EQ(pitching[3], ColumnLayout{});
}

TEST(LayoutFile, WriteThenReadGivesTheSameEntries)
{
    std::vector<ColumnLayout> entries(kBattingLayoutColumns);
    // A default ColumnLayout writes as "1, 100, Center".
    const std::string defaults = layoutText(entries);
    std::string expected;
    for (int i = 0; i < kBattingLayoutColumns; ++i)
        expected += "1, 100, Center\n";
    EXPECT_EQ(defaults, expected);

    entries[0] = {0, 45, 0};
    entries[1] = {1, 60, 1};
    entries[2] = {1, 70, 7}; // any other value is written "Right"
    TempDir dir;
    const std::string path = dir.file(kBattingLayoutFile);
    ASSERT_TRUE(WriteLayoutFile(entries, path));
    // The 38 bytes cover the three changed lines: 12 + 13 + 13.
    EXPECT_EQ(readFile(path).substr(0, 38), "0, 45, Left\n1, 60, Right\n1, 70, Right\n");

    // The entries are filled beforehand with other values so that every entry read back is seen to
    // change.
    std::vector<ColumnLayout> back(kBattingLayoutColumns, ColumnLayout{0, 1, 0});
    ReadLayoutFile(back, path);
    // Alignment 7 was written as "Right", so it reads back as 1.
    entries[2].alignment = 1;
    EXPECT_EQ(back, entries);

    std::vector<ColumnLayout> untouched(3, ColumnLayout{0, 1, 0});
    ReadLayoutFile(untouched, dir.file("missing.qvl"));
    EXPECT_EQ(untouched, std::vector<ColumnLayout>(3, ColumnLayout{0, 1, 0}));
    // Writing into a folder that does not exist reports failure.
    EXPECT_FALSE(WriteLayoutFile(entries, dir.file("missing-dir") + "/x.qvl"));
}

} // namespace
} // namespace tallyvane
