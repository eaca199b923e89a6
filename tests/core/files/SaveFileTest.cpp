#include "files/SaveFile.h"

#include "FilesTestSupport.h"
#include "files/GameFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallyvane {
namespace {

using testing::readFile;
using testing::TempDir;
using testing::writeFile;

TEST(SaveFile, ReplacesTheFileAndLeavesNoTemporaryBehind)
{
    TempDir dir;
    const std::string path = dir.file("a.gam");
    writeFile(path, "old contents");
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(writeFileSafely(path, std::string("new\0bytes", 9)));
    EXPECT_EQ(readFile(path), std::string("new\0bytes", 9));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"a.gam"});
    struct stat st
    {
    };
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    ASSERT_TRUE(writeFileSafely(dir.file("fresh.ini"), ""));
    EXPECT_EQ(readFile(dir.file("fresh.ini")), "");
}

TEST(SaveFile, FailuresKeepTheOldFileAndRemoveTheTemporary)
{
    TempDir dir;
    const std::string path = dir.file("a.gam");
    writeFile(path, "old contents");
    const std::string big(200000, 'x');

    // A real device that is always full.
    auto toDevFull = [](int, const char* data, std::size_t size) -> long {
        const int fd = ::open("/dev/full", O_WRONLY);
        if (fd < 0)
            return static_cast<long>(size); // no such device here: let the write through
        const long n = static_cast<long>(::write(fd, data, size));
        const int error = errno;
        ::close(fd);
        errno = error;
        return n;
    };
    // A disk that fills up after some bytes went out.
    std::size_t written = 0;
    auto fillsUp = [&](int fd, const char* data, std::size_t size) -> long {
        if (written >= 4096) {
            errno = ENOSPC;
            return -1;
        }
        const std::size_t n = std::min<std::size_t>(size, 1000);
        written += n;
        return static_cast<long>(::write(fd, data, n));
    };

    if (::access("/dev/full", W_OK) == 0) {
        const FileResult r = writeFileSafely(path, big, toDevFull);
        EXPECT_FALSE(r);
        EXPECT_NE(r.error.find("a.gam"), std::string::npos) << r.error;
        EXPECT_NE(r.error.find("No space left"), std::string::npos) << r.error;
    }
    const FileResult partial = writeFileSafely(path, big, fillsUp);
    EXPECT_FALSE(partial);
    EXPECT_GT(written, 0u);
    EXPECT_EQ(readFile(path), "old contents");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"a.gam"});
}

TEST(SaveFile, UncreatableTargetsFailWithTheirPathNamed)
{
    TempDir dir;
    writeFile(dir.file("plain"), "x");
    for (const std::string& path : {dir.file("plain") + "/a.gam", dir.file("no-such-dir") + "/a.gam"}) {
        SCOPED_TRACE(path);
        const FileResult r = writeFileSafely(path, "data");
        EXPECT_FALSE(r);
        EXPECT_NE(r.error.find(path), std::string::npos) << r.error;
    }
    EXPECT_EQ(readFile(dir.file("plain")), "x");

    Game game = testing::makeSmallGame();
    EXPECT_FALSE(SaveGame(game, dir.file("plain") + "/game.gam"));
}

TEST(SaveFile, ReadWholeFileRefusesWhatIsNotAReadableFile)
{
    TempDir dir;
    std::string data = "unchanged";
    EXPECT_FALSE(readWholeFile(dir.file("missing"), data));
    EXPECT_FALSE(readWholeFile(dir.path().string(), data));
    EXPECT_EQ(data, "unchanged");
    writeFile(dir.file("f"), std::string("a\0b", 3));
    ASSERT_TRUE(readWholeFile(dir.file("f"), data));
    EXPECT_EQ(data, std::string("a\0b", 3));
}

} // namespace
} // namespace tallyvane
