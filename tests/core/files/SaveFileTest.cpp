/*
 * Tests writeFileSafely, readWholeFile and SaveGame in real temporary folders. A save must either
 * fully replace the target or leave the old file and the folder listing exactly as they were.
 * Failures are forced by injected write functions, a full device, a tiny tmpfs mount, permission
 * and link setups, and a child process that switches to another user. Tests that call
 * allowUnnamedTemporaryFiles run their case with the setting on and off, then set it back to true
 * so later tests start from the same setting.
 */
#include "files/SaveFile.h"

#include "FilesTestSupport.h"
#include "files/GameFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <grp.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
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
    // The file starts with old content and mode 0640, so the checks below show that the
    // replacement took over the old mode.
    writeFile(path, "old contents");
    ::chmod(path.c_str(), 0640);
    // Nine bytes with an embedded NUL; the length must come from the string, not from a
    // terminator.
    ASSERT_TRUE(writeFileSafely(path, std::string("new\0bytes", 9)));
    EXPECT_EQ(readFile(path), std::string("new\0bytes", 9));
    // Only the target is left in the folder, so no temporary file survived the save.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"a.gam"});
    struct stat st
    {
    };
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    // A target that did not exist is created, and empty content still produces a file.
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
        // The descriptor passed in is ignored; every write goes to /dev/full, which fails with
        // ENOSPC.
        const int fd = ::open("/dev/full", O_WRONLY);
        if (fd < 0)
            return static_cast<long>(size); // no such device here: let the write through
        const long n = static_cast<long>(::write(fd, data, size));
        // close may overwrite errno, so the write's error is saved and restored for
        // writeFileSafely to report.
        const int error = errno;
        ::close(fd);
        errno = error;
        return n;
    };
    // A disk that fills up after some bytes went out.
    std::size_t written = 0;
    // Writes at most 1000 bytes per call and fails with ENOSPC once 4096 have been counted. The
    // first five calls bring the total to 1000, 2000, 3000, 4000 and 5000, and the sixth fails, so
    // part of the data has gone out before the error.
    auto fillsUp = [&](int fd, const char* data, std::size_t size) -> long {
        if (written >= 4096) {
            errno = ENOSPC;
            return -1;
        }
        const std::size_t n = std::min<std::size_t>(size, 1000);
        written += n;
        return static_cast<long>(::write(fd, data, n));
    };

    // Skipped where /dev/full is missing or not writable.
    if (::access("/dev/full", W_OK) == 0) {
        const FileResult r = writeFileSafely(path, big, toDevFull);
        EXPECT_FALSE(r);
        // The message must name the file and carry the system's text for ENOSPC.
        EXPECT_NE(r.error.find("a.gam"), std::string::npos) << r.error;
        EXPECT_NE(r.error.find("No space left"), std::string::npos) << r.error;
    }
    for (bool unnamed : {true, false}) {
        allowUnnamedTemporaryFiles(unnamed);
        written = 0;
        const FileResult partial = writeFileSafely(path, big, fillsUp);
        EXPECT_FALSE(partial);
        EXPECT_GT(written, 0u);
        // For an existing target, the message says the old file survived, and the content and
        // listing checks confirm it.
        EXPECT_NE(partial.error.find("the previous file is unchanged"), std::string::npos) << partial.error;
        EXPECT_EQ(readFile(path), "old contents");
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"a.gam"});

        // A file that did not exist has no previous version to speak of.
        written = 0;
        const FileResult fresh = writeFileSafely(dir.file("new.gam"), big, fillsUp);
        EXPECT_FALSE(fresh);
        // For a new target, the message must not mention an earlier version, and no partial
        // new.gam may remain.
        EXPECT_EQ(fresh.error.find("unchanged"), std::string::npos) << fresh.error;
        EXPECT_NE(fresh.error.find("nothing was saved"), std::string::npos) << fresh.error;
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"a.gam"});
    }
    allowUnnamedTemporaryFiles(true);
}

TEST(SaveFile, UncreatableTargetsFailWithTheirPathNamed)
{
    TempDir dir;
    writeFile(dir.file("plain"), "x");
    // The first path has a regular file where a folder should be, and the second has a missing
    // folder; both must fail with the full path in the message.
    for (const std::string& path : {dir.file("plain") + "/a.gam", dir.file("no-such-dir") + "/a.gam"}) {
        SCOPED_TRACE(path);
        const FileResult r = writeFileSafely(path, "data");
        EXPECT_FALSE(r);
        EXPECT_NE(r.error.find(path), std::string::npos) << r.error;
    }
    // The failed attempt must not touch the file that blocked it.
    EXPECT_EQ(readFile(dir.file("plain")), "x");

    Game game = testing::makeSmallGame();
    // SaveGame reports the same failure for a path it cannot create.
    EXPECT_FALSE(SaveGame(game, dir.file("plain") + "/game.gam"));
}

// Uses lstat so that a symbolic link is described itself rather than its target; the link test
// depends on this.
struct stat statOf(const std::string& path)
{
    struct stat st
    {
    };
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}

// The user and group ids the child switches to, so that permission checks apply to it.
constexpr uid_t kNobody = 65534;

// Runs writeFileSafely as another user in a child process (root passes every permission check); the result's
// message comes back through a pipe. Empty optional when this process cannot change user.
std::optional<FileResult> saveAsNobody(const std::string& path, const std::string& data)
{
    // Only root can switch to another user, so other callers get no result and the caller decides
    // how to proceed.
    if (::geteuid() != 0)
        return std::nullopt;
    int fds[2];
    if (::pipe(fds) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    // The child drops its supplementary groups, then the group, then the user. The user changes
    // last because after that the process may no longer change its group. Exit code 3 marks a
    // failed switch, and _exit skips the exit handlers inherited through the fork.
    if (child == 0) {
        ::close(fds[0]);
        if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
            ::setresuid(kNobody, kNobody, kNobody) != 0)
            ::_exit(3);
        const FileResult r = writeFileSafely(path, data);
        // Only the message travels through the pipe; success or failure is carried by the exit
        // code.
        [[maybe_unused]] const ssize_t n = ::write(fds[1], r.error.data(), r.error.size());
        ::_exit(r ? 0 : 1);
    }
    ::close(fds[1]);
    // With the parent's write end closed, reading ends at end of file once the child's end closes.
    std::string message;
    char buffer[512];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal, or one that could not switch users, yields no result, which the
    // test turns into a skip.
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 3)
        return std::nullopt;
    // The piped message is used only when the child reported failure.
    return WEXITSTATUS(status) == 0 ? FileResult::success() : FileResult::failure(message);
}

TEST(SaveFile, AReadOnlyFileIsRefusedEvenInAWritableFolder)
{
    TempDir dir;
    ::chmod(dir.path().c_str(), 0777);
    // The folder is writable for everyone, so only the file's own 0444 mode can justify refusing
    // the save.
    const std::string path = dir.file("locked.gam");
    writeFile(path, "kept");
    ::chmod(path.c_str(), 0444);
    // As root, the save runs in the child as the other user, because root would pass the mode
    // check; otherwise it runs here directly.
    const std::optional<FileResult> r = ::geteuid() == 0 ? saveAsNobody(path, "new") : writeFileSafely(path, "new");
    if (!r)
        GTEST_SKIP() << "cannot run as another user here";
    EXPECT_FALSE(*r);
    EXPECT_NE(r->error.find("locked.gam"), std::string::npos) << r->error;
    EXPECT_NE(r->error.find("may not write"), std::string::npos) << r->error;
    EXPECT_EQ(readFile(path), "kept");
    // The refused file keeps its read-only mode, and no temporary is left beside it.
    EXPECT_EQ(statOf(path).st_mode & 0777, 0444u);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"locked.gam"});
}

TEST(SaveFile, TheReplacementKeepsModeAndOwner)
{
    TempDir dir;
    const std::string path = dir.file("shared.gam");
    writeFile(path, "old");
    ::chmod(path.c_str(), 0604);
    // As root, the file is first handed to the other user, so the test also checks that ownership
    // carries over to the replacement.
    const bool root = ::geteuid() == 0;
    if (root)
        ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
    ASSERT_TRUE(writeFileSafely(path, "new"));
    EXPECT_EQ(readFile(path), "new");
    const struct stat st = statOf(path);
    // Masking with 07777 also catches setuid, setgid and sticky bits that were lost or added.
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    if (root) {
        EXPECT_EQ(st.st_uid, kNobody);
        EXPECT_EQ(st.st_gid, kNobody);
    }
}

TEST(SaveFile, SymbolicLinksAreSavedThroughAndHardLinksAreNotSplit)
{
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "real");
    writeFile(dir.file("real/game.gam"), "old");
    // Link targets are relative and resolve against the folder holding the link. chain.gam reaches
    // the file through two links, and dangling.gam points at a file that does not exist yet.
    std::filesystem::create_symlink("real/game.gam", dir.path() / "link.gam");
    std::filesystem::create_symlink("link.gam", dir.path() / "chain.gam");
    std::filesystem::create_symlink("real/new.gam", dir.path() / "dangling.gam");

    ASSERT_TRUE(writeFileSafely(dir.file("link.gam"), "through the link"));
    EXPECT_EQ(readFile(dir.file("real/game.gam")), "through the link");
    // The link stays a link; the new content lands in the file it points to.
    EXPECT_TRUE(S_ISLNK(statOf(dir.file("link.gam")).st_mode));
    ASSERT_TRUE(writeFileSafely(dir.file("chain.gam"), "through two links"));
    EXPECT_EQ(readFile(dir.file("real/game.gam")), "through two links");
    EXPECT_TRUE(S_ISLNK(statOf(dir.file("chain.gam")).st_mode));
    // Saving through a dangling link creates the missing target instead of replacing the link.
    ASSERT_TRUE(writeFileSafely(dir.file("dangling.gam"), "created where it points"));
    EXPECT_EQ(readFile(dir.file("real/new.gam")), "created where it points");
    EXPECT_TRUE(S_ISLNK(statOf(dir.file("dangling.gam")).st_mode));

    ASSERT_EQ(::link(dir.file("real/game.gam").c_str(), dir.file("other-name.gam").c_str()), 0);
    // other-name.gam and real/game.gam are now two names for one file, and the save is refused
    // rather than giving one name a separate new file.
    const FileResult r = writeFileSafely(dir.file("other-name.gam"), "would split");
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("hard links"), std::string::npos) << r.error;
    EXPECT_EQ(readFile(dir.file("real/game.gam")), "through two links");
    // A link count still at 2 shows that both names share one file.
    EXPECT_EQ(statOf(dir.file("other-name.gam")).st_nlink, 2u);

    std::vector<std::string> names = dir.entries();
    std::sort(names.begin(), names.end());
    // No temporary files remain beside the links.
    EXPECT_EQ(names, (std::vector<std::string>{"chain.gam", "dangling.gam", "link.gam", "other-name.gam", "real"}));
}

TEST(SaveFile, ANameAtTheLengthLimitCanBeSavedEitherWay)
{
    TempDir dir;
    const std::string name = std::string(250, 'g') + ".gam"; // 254 bytes, one short of the limit
    // Both settings must succeed on this name and leave only it behind.
    for (bool unnamed : {true, false}) {
        allowUnnamedTemporaryFiles(unnamed);
        const FileResult r = writeFileSafely(dir.file(name), unnamed ? "first" : "second");
        EXPECT_TRUE(r) << r.error;
        EXPECT_EQ(readFile(dir.file(name)), unnamed ? "first" : "second");
        EXPECT_EQ(dir.entries(), std::vector<std::string>{name});
    }
    allowUnnamedTemporaryFiles(true);
}

TEST(SaveFile, TemporaryFilesOfProcessesGoneAreSweptAndNothingElse)
{
    TempDir dir;
    const std::string gone = std::to_string(INT_MAX); // no process has this id
    // The parent process exists while the test runs, so its id marks temporaries that must be
    // kept.
    const std::string alive = std::to_string(::getppid());
    // Both stale names use the dead id: one is bare, and one is prefixed with the target's name.
    const std::vector<std::string> stale = {".tv-" + gone + "-0.tmp", "game.gam.tv-" + gone + "-17.tmp"};
    // Kept names are a live process's temporary, one with a non-numeric id, one with a different
    // extension, and the target itself.
    const std::vector<std::string> kept = {".tv-" + alive + "-0.tmp", "notes.tv-x-1.tmp", ".tv-" + gone + "-1.txt",
                                           "game.gam"};
    for (const auto& name : stale)
        writeFile(dir.file(name), "left by a killed save");
    for (const auto& name : kept)
        writeFile(dir.file(name), "keep");
    allowUnnamedTemporaryFiles(false);
    const FileResult r = writeFileSafely(dir.file("game.gam"), "saved");
    allowUnnamedTemporaryFiles(true);
    ASSERT_TRUE(r) << r.error;
    std::vector<std::string> names = dir.entries();
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    // Exactly the kept names remain, so both stale files were removed and nothing else was.
    EXPECT_EQ(names, expected);
}

TEST(SaveFile, AFullDiskKeepsTheOldFileAndLeavesNothing)
{
    TempDir dir;
    const std::string mountPoint = dir.file("small");
    std::filesystem::create_directories(mountPoint);
    // Needs permission to mount; where that is missing, the test is skipped.
    if (::mount("tallyvane-test", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here: " << std::strerror(errno);
    // Detaches the mount when the test leaves this scope, including after a failed expectation.
    struct Unmount
    {
        std::string path;
        ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
    } unmount{mountPoint};
    const std::string path = mountPoint + "/game.gam";
    writeFile(path, "old");
    for (bool unnamed : {true, false}) {
        allowUnnamedTemporaryFiles(unnamed);
        // 256 KiB cannot fit in a 64 KiB filesystem.
        const FileResult r = writeFileSafely(path, std::string(256 * 1024, 'x'));
        EXPECT_FALSE(r);
        EXPECT_NE(r.error.find("No space left"), std::string::npos) << r.error;
        EXPECT_EQ(readFile(path), "old");
        // Only game.gam remains on the mount, so the partial temporary was removed.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mountPoint), {}), 1);
    }
    allowUnnamedTemporaryFiles(true);
}

TEST(SaveFile, ReadWholeFileRefusesWhatIsNotAReadableFile)
{
    TempDir dir;
    std::string data = "unchanged";
    // A missing file and a folder both fail without touching the output string.
    EXPECT_FALSE(readWholeFile(dir.file("missing"), data));
    EXPECT_FALSE(readWholeFile(dir.path().string(), data));
    EXPECT_EQ(data, "unchanged");
    writeFile(dir.file("f"), std::string("a\0b", 3));
    // Bytes after a NUL are kept.
    ASSERT_TRUE(readWholeFile(dir.file("f"), data));
    EXPECT_EQ(data, std::string("a\0b", 3));

    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
    const struct
    {
        std::string path;
        const char* expected;
    } refused[] = {
        {"/dev/zero", "is a device"},
        {dir.file("fifo"), "is a pipe"},
        {dir.path().string(), "is a directory"},
    };
    // Each refusal names the path followed by the kind of object, and leaves data unchanged.
    for (const auto& c : refused) {
        data = "unchanged";
        const FileResult r = readWholeFile(c.path, data);
        EXPECT_FALSE(r) << c.path;
        EXPECT_NE(r.error.find(c.path + ": " + c.expected), std::string::npos) << r.error;
        EXPECT_EQ(data, "unchanged");
    }
    // With a limit of 2, the 3-byte file is refused as too large.
    const FileResult large = readWholeFile(dir.file("f"), data, 2);
    EXPECT_FALSE(large);
    EXPECT_NE(large.error.find("too large"), std::string::npos) << large.error;
}

} // namespace
} // namespace tallyvane
