/*
 * Checks that FileNameFromText makes a single name with no separators. Path, reserved and control
 * characters become underscores, leading dots and outer spaces are dropped, and names left empty
 * or all dots become export.
 */
#include "files/FileNames.h"

#include <gtest/gtest.h>

namespace tallyvane {
namespace {

TEST(FileNames, ANameProposesOneFileNameInTheFolderNeverAPath)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Club Atlético", "Club Atlético"},
        {"../../x", "_.._x"},
        {"..", "export"},
        {".hidden", "hidden"},
        {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
        {"line\nbreak\ttab", "line_break_tab"},
        {"  padded  ", "padded"},
        {"", "export"},
    };
    for (const auto& [name, file] : cases)
        EXPECT_EQ(FileNameFromText(name), file) << name;
    // At most 100 bytes, never half a character.
    std::string long_name;
    // Each é is two UTF-8 bytes, so 60 of them make 120, cut to 100. After a one-byte x, the cut
    // drops to 99 so no character is split.
    for (int i = 0; i < 60; ++i)
        long_name += "é";
    const std::string cut = FileNameFromText(long_name);
    EXPECT_EQ(cut.size(), 100u);
    EXPECT_EQ(cut, long_name.substr(0, 100));
    EXPECT_EQ(FileNameFromText("x" + long_name).size(), 99u);
}

} // namespace
} // namespace tallyvane
