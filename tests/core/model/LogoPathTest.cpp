/*
 * Checks the order in which a logo path is tried: the path as given, then the path without its
 * first two characters, then the bare file name unless it repeats one already listed. An empty
 * path gives no candidates.
 */
#include "model/LogoPath.h"

#include <gtest/gtest.h>

namespace tallyvane {
namespace {

TEST(LogoPath, CandidatesInOrder)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(LogoPathCandidates(""), V{});
    EXPECT_EQ(LogoPathCandidates("C:\\logos\\hawks.bmp"),
              (V{"C:\\logos\\hawks.bmp", "\\logos\\hawks.bmp", "hawks.bmp"}));
    EXPECT_EQ(LogoPathCandidates("/home/a/hawks.bmp"), (V{"/home/a/hawks.bmp", "ome/a/hawks.bmp", "hawks.bmp"}));
    EXPECT_EQ(LogoPathCandidates("x.bmp"), (V{"x.bmp", "bmp"}));
}

} // namespace
} // namespace tallyvane
