/*
 * Locks a game with an exclusive, non-blocking flock on its lock file, writes the holder's line
 * into that file, and removes the file on release; stampOf records how a file looks on disk. The
 * open descriptor in m_fd is the lock, and a move hands it over by leaving -1 behind. release
 * unlinks before unlocking, which pairs with acquire's inode check: a program that opened the old
 * file finds it no longer named and tries again.
 */
#include "files/DocumentLock.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallyvane {

namespace {

// Builds the line another program shows: the name from the password database, else $USER, else the
// numeric uid, then host, process id and the local hour and minute the lock was taken.
std::string whoAmI()
{
    std::string user;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_name)
        user = pw->pw_name;
    else if (const char* name = std::getenv("USER"))
        user = name;
    else
        user = "uid " + std::to_string(::getuid());
    char host[256] = {};
    // One byte less than the buffer keeps a terminating zero even when the name fills it; on
    // failure the host reads as "this computer".
    if (::gethostname(host, sizeof host - 1) != 0)
        host[0] = 0;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char since[16];
    std::strftime(since, sizeof since, "%H:%M", &local);
    return user + " on " + (host[0] ? host : "this computer") + " (process " + std::to_string(::getpid()) + ") since " +
           since;
}

} // namespace

DocumentLock::~DocumentLock()
{
    release();
}

DocumentLock::DocumentLock(DocumentLock&& other) noexcept : m_fd(other.m_fd), m_lockPath(std::move(other.m_lockPath))
{
    other.m_fd = -1;
}

DocumentLock& DocumentLock::operator=(DocumentLock&& other) noexcept
{
    if (this != &other) {
        release();
        m_fd = other.m_fd;
        m_lockPath = std::move(other.m_lockPath);
        other.m_fd = -1;
    }
    return *this;
}

std::optional<std::string> DocumentLock::acquire(const std::string& path)
{
    // Any lock this object held goes first, so one object holds at most one lock.
    release();
    // One lock for every name of the file: a link or a relative path reaches the same lock.
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::weakly_canonical(path, ec);
    const std::string lockPath = lockPathOf(ec ? path : real.string());
    // Each retry follows a lost race with a holder that removed its file; after five the call
    // returns nullopt without holding a lock.
    for (int attempt = 0; attempt < 5; ++attempt) {
        // O_NOFOLLOW refuses a lock path that is a symbolic link.
        const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0)
            return std::nullopt; // no lock can be made here
        // Busy: up to 511 bytes of the holder's line are read from the start, and an empty or
        // unreadable file is reported as "another program".
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            std::string holder;
            char buffer[512];
            const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
            if (n > 0)
                holder.assign(buffer, static_cast<std::size_t>(n));
            ::close(fd);
            while (!holder.empty() && (holder.back() == '\n' || holder.back() == '\r'))
                holder.pop_back();
            return holder.empty() ? std::string("another program") : holder;
        }
        // The holder before us may have removed the file between our open and our lock: a lock on a file no
        // longer there would not keep the next program out.
        struct stat opened
        {
        };
        struct stat named
        {
        };
        if (::fstat(fd, &opened) != 0 || ::lstat(lockPath.c_str(), &named) != 0 || opened.st_ino != named.st_ino ||
            opened.st_dev != named.st_dev) {
            ::close(fd);
            continue;
        }
        const std::string me = whoAmI() + "\n";
        // The old holder's line is cleared first, so a shorter line leaves no tail of a longer
        // one.
        if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, me.data(), me.size(), 0) < 0) {
            // Held all the same: only the name of the holder is missing.
        }
        m_fd = fd;
        m_lockPath = lockPath;
        return std::nullopt;
    }
    return std::nullopt;
}

void DocumentLock::release()
{
    // m_fd is -1 when nothing is held, so a second call, or one on a moved-from object, does
    // nothing.
    if (m_fd < 0)
        return;
    ::unlink(m_lockPath.c_str());
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    m_fd = -1;
    m_lockPath.clear();
}

FileStamp stampOf(const std::string& path)
{
    FileStamp stamp;
    struct stat st
    {
    };
    // A missing or unreadable file gives a stamp with exists false and every other field zero.
    if (::stat(path.c_str(), &st) != 0)
        return stamp;
    stamp.exists = true;
    stamp.size = static_cast<uint64_t>(st.st_size);
    stamp.modifiedNanoseconds = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.inode = static_cast<uint64_t>(st.st_ino);
    return stamp;
}

} // namespace tallyvane
