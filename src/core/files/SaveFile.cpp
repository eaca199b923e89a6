#include "files/SaveFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>

// Replacing a file safely needs fsync, unnamed temporary files, links and permission checks, which standard C++
// lacks: POSIX and Linux calls here only.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallyvane {

namespace {

namespace fs = std::filesystem;

std::atomic<bool> g_unnamedAllowed{true};

std::string errnoText(int error)
{
    return std::strerror(error);
}

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd = -1) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }
    void reset(int fd)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    // Closing can report a delayed write error, so it is checked on the success path.
    int close()
    {
        const int rc = ::close(m_fd);
        m_fd = -1;
        return rc;
    }

private:
    int m_fd;
};

long defaultWrite(int fd, const char* data, std::size_t size)
{
    return static_cast<long>(::write(fd, data, size));
}

// The file a path names after following symbolic links (the path itself when it is no link). A link to a file
// that does not exist yet names that file.
std::optional<std::string> followLinks(const std::string& path, int& error)
{
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st
        {
        };
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n < 0) {
            error = errno;
            return std::nullopt;
        }
        target.resize(static_cast<std::size_t>(n));
        const fs::path next(target);
        current = next.is_absolute() ? target : (fs::path(current).parent_path() / next).string();
    }
    error = ELOOP;
    return std::nullopt;
}

std::string folderOf(const std::string& path)
{
    const fs::path dir = fs::path(path).parent_path();
    return dir.empty() ? std::string(".") : dir.string();
}

// Our temporary names: ".tv-PID-N.tmp", and "<name>.tv-PID-N.tmp" from earlier builds. The process id, or 0.
long temporaryOwner(const char* name)
{
    const char* tag = nullptr;
    for (const char* p = std::strstr(name, ".tv-"); p; p = std::strstr(p + 1, ".tv-"))
        tag = p;
    if (!tag)
        return 0;
    const char* p = tag + 4;
    char* end = nullptr;
    const long pid = std::strtol(p, &end, 10);
    if (end == p || *end != '-' || pid <= 0)
        return 0;
    p = end + 1;
    std::strtoul(p, &end, 10);
    if (end == p || std::strcmp(end, ".tmp") != 0)
        return 0;
    return pid;
}

// Removes the temporary files that saves of processes no longer running left in a folder (a kill between naming
// the new file and renaming it, or a save on a file system without unnamed files). Once per folder and run.
void sweepStaleTemporaries(const std::string& dir)
{
    static std::mutex mutex;
    static std::set<std::string> swept;
    {
        std::lock_guard lock(mutex);
        if (!swept.insert(dir).second)
            return;
    }
    DIR* d = ::opendir(dir.c_str());
    if (!d)
        return;
    while (const dirent* entry = ::readdir(d)) {
        const long pid = temporaryOwner(entry->d_name);
        if (pid == 0 || pid == static_cast<long>(::getpid()))
            continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)
            continue;
        struct stat st
        {
        };
        if (::fstatat(::dirfd(d), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            ::unlinkat(::dirfd(d), entry->d_name, 0);
    }
    ::closedir(d);
}

std::string temporaryNameIn(const std::string& dir)
{
    static std::atomic<unsigned> counter{0};
    // Independent of the target's name, so that a name near the length limit can still be saved.
    return (fs::path(dir) / (".tv-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp")).string();
}

struct Target
{
    std::string path; // as the caller named it, for messages
    std::string real; // after following links
    std::string dir;  // folder of real
    bool existed = false;
    struct stat old
    {
    };
};

// One attempt at writing the new file. nullopt: the unnamed way is not available here, try the named one.
class Writer
{
public:
    Writer(const Target& target, std::string_view data, const RawWrite& rawWrite, Durability durability)
        : m_target(target), m_data(data), m_rawWrite(rawWrite), m_durability(durability)
    {
    }

    std::optional<FileResult> unnamed()
    {
        FileDescriptor file(::open(m_target.dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, createMode()));
        if (file.get() < 0) {
            if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)
                return std::nullopt;
            return fail("cannot create a file to save into", errno);
        }
        if (FileResult r = fill(file); !r)
            return r;
        // Give it a name only now, for the moment before the rename.
        const std::string tempPath = temporaryNameIn(m_target.dir);
        const std::string self = "/proc/self/fd/" + std::to_string(file.get());
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, tempPath.c_str(), AT_SYMLINK_FOLLOW) != 0 &&
            ::linkat(file.get(), "", AT_FDCWD, tempPath.c_str(), AT_EMPTY_PATH) != 0) {
            if (errno == ENOENT || errno == EPERM || errno == EOPNOTSUPP)
                return std::nullopt; // no /proc and no privilege for the direct form
            return fail("cannot name the new file", errno);
        }
        return finish(file, tempPath);
    }

    FileResult named()
    {
        std::string tempPath;
        int fd = -1;
        for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
            tempPath = temporaryNameIn(m_target.dir);
            fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, createMode());
            if (fd < 0 && errno != EEXIST)
                break;
        }
        if (fd < 0)
            return fail("cannot create a file to save into", errno);
        FileDescriptor file(fd);
        if (FileResult r = fill(file); !r) {
            ::unlink(tempPath.c_str());
            return r;
        }
        return finish(file, tempPath);
    }

private:
    mode_t createMode() const { return m_target.existed ? (m_target.old.st_mode & 07777) : 0666; }

    FileResult fail(const std::string& what, int error) const
    {
        return FileResult::failure(m_target.path + ": " + what + ": " + errnoText(error) +
                                   (m_target.existed ? "; the previous file is unchanged" : "; nothing was saved"));
    }

    FileResult fill(FileDescriptor& file)
    {
        if (m_target.existed) {
            // The creation mask may have dropped bits the old file had; the owner goes back where allowed.
            ::fchmod(file.get(), m_target.old.st_mode & 07777);
            if ((m_target.old.st_uid != ::geteuid() || m_target.old.st_gid != ::getegid()) &&
                ::fchown(file.get(), m_target.old.st_uid, m_target.old.st_gid) != 0) {
                // Not ours to give away (another user's file we may write): keep at least its group.
                [[maybe_unused]] const int ignored = ::fchown(file.get(), static_cast<uid_t>(-1), m_target.old.st_gid);
            }
        }
        std::size_t done = 0;
        while (done < m_data.size()) {
            const long n = m_rawWrite(file.get(), m_data.data() + done, m_data.size() - done);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return fail("write failed", errno);
            }
            if (n == 0)
                return fail("write failed", ENOSPC);
            done += static_cast<std::size_t>(n);
        }
        if (m_durability == Durability::Flushed && ::fsync(file.get()) != 0)
            return fail("cannot flush to disk", errno);
        return FileResult::success();
    }

    FileResult finish(FileDescriptor& file, const std::string& tempPath)
    {
        if (file.close() != 0) {
            const int error = errno;
            ::unlink(tempPath.c_str());
            return fail("cannot close", error);
        }
        if (::rename(tempPath.c_str(), m_target.real.c_str()) != 0) {
            const int error = errno;
            ::unlink(tempPath.c_str());
            return fail("cannot replace the file", error);
        }
        if (m_durability == Durability::Flushed) {
            // Make the rename itself durable; a failure here no longer endangers either version.
            const int dirFd = ::open(m_target.dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (dirFd >= 0) {
                ::fsync(dirFd);
                ::close(dirFd);
            }
        }
        return FileResult::success();
    }

    const Target& m_target;
    std::string_view m_data;
    const RawWrite& m_rawWrite;
    Durability m_durability;
};

const char* kindOfNonFile(mode_t mode)
{
    if (S_ISDIR(mode))
        return "is a directory, not a file";
    if (S_ISFIFO(mode))
        return "is a pipe (FIFO), not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "is a device, not a regular file";
    if (S_ISSOCK(mode))
        return "is a socket, not a regular file";
    return "is not a regular file";
}

} // namespace

void allowUnnamedTemporaryFiles(bool allow)
{
    g_unnamedAllowed = allow;
}

FileResult writeFileSafely(const std::string& path, std::string_view data, Durability durability)
{
    return writeFileSafely(path, data, defaultWrite, durability);
}

FileResult writeFileSafely(const std::string& path, std::string_view data, const RawWrite& rawWrite,
                           Durability durability)
{
    Target target;
    target.path = path;
    int error = 0;
    const std::optional<std::string> real = followLinks(path, error);
    if (!real)
        return FileResult::failure(path + ": cannot follow the link: " + errnoText(error) + "; nothing was saved");
    target.real = *real;
    target.dir = folderOf(target.real);
    if (::stat(target.real.c_str(), &target.old) == 0) {
        target.existed = true;
        if (!S_ISREG(target.old.st_mode))
            return FileResult::failure(path + ": " + kindOfNonFile(target.old.st_mode) + "; nothing was saved");
        if (::faccessat(AT_FDCWD, target.real.c_str(), W_OK, AT_EACCESS) != 0)
            return FileResult::failure(path + ": you may not write this file (" + errnoText(errno) +
                                       "); it was left as it was");
        if (target.old.st_nlink > 1)
            return FileResult::failure(path + ": the file has " + std::to_string(target.old.st_nlink) +
                                       " names (hard links), and saving would part this name from the others; "
                                       "it was left as it was");
    } else if (errno != ENOENT) {
        return FileResult::failure(path + ": cannot save: " + errnoText(errno) + "; nothing was saved");
    }

    sweepStaleTemporaries(target.dir);
    Writer writer(target, data, rawWrite, durability);
    if (g_unnamedAllowed)
        if (std::optional<FileResult> result = writer.unnamed())
            return *result;
    return writer.named();
}

namespace {

// Opens a regular file for reading (never blocking on a FIFO); its size in expected.
FileResult openRegularFile(const std::string& path, FileDescriptor& file, std::size_t& expected)
{
    // Not blocking on open: a FIFO would otherwise wait for a writer for ever.
    file.reset(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return FileResult::failure(path + ": cannot open: " + errnoText(errno));
    struct stat st
    {
    };
    if (::fstat(file.get(), &st) != 0)
        return FileResult::failure(path + ": cannot open: " + errnoText(errno));
    if (!S_ISREG(st.st_mode))
        return FileResult::failure(path + ": " + kindOfNonFile(st.st_mode));
    expected = static_cast<std::size_t>(st.st_size);
    return FileResult::success();
}

// Reads up to wanted bytes into out; size receives how many.
FileResult readInto(const std::string& path, int fd, uint8_t* out, std::size_t wanted, std::size_t& size)
{
    while (size < wanted) {
        const ssize_t n = ::read(fd, out + size, wanted - size);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return FileResult::failure(path + ": read error: " + errnoText(errno));
        }
        if (n == 0)
            break;
        size += static_cast<std::size_t>(n);
    }
    return FileResult::success();
}

} // namespace

FileResult readFileHead(const std::string& path, std::string& data, std::size_t maxBytes)
{
    data.clear();
    FileDescriptor file(-1);
    std::size_t expected = 0;
    if (FileResult r = openRegularFile(path, file, expected); !r)
        return r;
    data.resize(std::min(expected, maxBytes));
    std::size_t size = 0;
    const FileResult r = readInto(path, file.get(), reinterpret_cast<uint8_t*>(data.data()), data.size(), size);
    data.resize(size);
    return r;
}

FileResult readWholeFile(const std::string& path, const ReadStorage& storage, std::size_t& size, std::size_t maxBytes)
{
    size = 0;
    FileDescriptor file(-1);
    std::size_t expected = 0;
    if (FileResult r = openRegularFile(path, file, expected); !r)
        return r;
    if (expected > maxBytes)
        return FileResult::failure(path + ": too large to be this kind of file (" + std::to_string(expected) +
                                   " bytes, at most " + std::to_string(maxBytes) + ")");
    // Never past the size found at opening: a file that grows meanwhile is read as it was.
    return readInto(path, file.get(), storage(expected), expected, size);
}

FileResult readWholeFile(const std::string& path, std::string& data, std::size_t maxBytes)
{
    std::string content;
    std::size_t size = 0;
    const FileResult result = readWholeFile(
        path,
        [&](std::size_t n) {
            content.resize(n);
            return reinterpret_cast<uint8_t*>(content.data());
        },
        size, maxBytes);
    if (!result)
        return result;
    content.resize(size);
    data = std::move(content);
    return FileResult::success();
}

} // namespace tallyvane
