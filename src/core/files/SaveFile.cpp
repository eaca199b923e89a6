#include "files/SaveFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

// Durable replacement needs fsync and an exclusive create, which standard C++ lacks: POSIX calls here only.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallyvane {

namespace {

std::string errnoText(int error)
{
    return std::strerror(error);
}

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }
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

std::string temporaryPathFor(const std::string& path)
{
    static std::atomic<unsigned> counter{0};
    return path + ".tv-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
}

long defaultWrite(int fd, const char* data, std::size_t size)
{
    return static_cast<long>(::write(fd, data, size));
}

} // namespace

FileResult writeFileSafely(const std::string& path, std::string_view data)
{
    return writeFileSafely(path, data, defaultWrite);
}

FileResult writeFileSafely(const std::string& path, std::string_view data, const RawWrite& rawWrite)
{
    std::string tempPath;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tempPath = temporaryPathFor(path);
        fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return FileResult::failure(path + ": cannot create a file to save into: " + errnoText(errno));

    FileDescriptor file(fd);
    auto fail = [&](const std::string& what, int error) {
        if (file.get() >= 0)
            file.close();
        ::unlink(tempPath.c_str());
        return FileResult::failure(path + ": " + what + ": " + errnoText(error) + "; the previous file is unchanged");
    };

    // Keep the permissions of the file being replaced.
    struct stat old
    {
    };
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(file.get(), old.st_mode & 07777);

    std::size_t done = 0;
    while (done < data.size()) {
        const long n = rawWrite(file.get(), data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail("write failed", errno);
        }
        if (n == 0)
            return fail("write failed", ENOSPC);
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(file.get()) != 0)
        return fail("cannot flush to disk", errno);
    if (file.close() != 0)
        return fail("cannot close", errno);
    if (::rename(tempPath.c_str(), path.c_str()) != 0)
        return fail("cannot replace the file", errno);

    // Make the rename itself durable; a failure here no longer endangers either version.
    std::filesystem::path dir = std::filesystem::path(path).parent_path();
    if (dir.empty())
        dir = ".";
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return FileResult::success();
}

FileResult readWholeFile(const std::string& path, std::string& data)
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        return FileResult::failure(path + ": is a directory, not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return FileResult::failure(path + ": cannot open: " + errnoText(errno));
    std::string content;
    const auto expected = std::filesystem::file_size(path, ec);
    if (!ec)
        content.reserve(static_cast<std::size_t>(expected));
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        content.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (in.bad())
        return FileResult::failure(path + ": read error");
    data = std::move(content);
    return FileResult::success();
}

} // namespace tallyvane
