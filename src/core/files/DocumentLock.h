#pragma once

// Two programs scoring one game would each save over the other's work. While a game is scored it is locked: a
// file "<game>.lock" beside it, held with an advisory lock (released by the system if the program dies) and
// naming who holds it. A second program asking for the lock is told who that is. And a save first checks that the
// file on disk is still the one read or last saved (FileStamp), so a file changed by another hand is never
// overwritten without a word.

#include <cstdint>
#include <optional>
#include <string>

namespace tallyvane {

class DocumentLock
{
public:
    DocumentLock() = default;
    ~DocumentLock();
    DocumentLock(const DocumentLock&) = delete;
    DocumentLock& operator=(const DocumentLock&) = delete;
    DocumentLock(DocumentLock&& other) noexcept;
    DocumentLock& operator=(DocumentLock&& other) noexcept;

    // Takes the lock of the document at path. nullopt when it was taken (or no lock can be made there: a folder
    // the user may not write; the save will say what is wrong); otherwise who holds it: "pat on scorebox
    // (process 4711) since 19:05".
    std::optional<std::string> acquire(const std::string& path);
    void release();
    bool held() const { return m_fd >= 0; }

    static std::string lockPathOf(const std::string& path) { return path + ".lock"; }

private:
    int m_fd = -1;
    std::string m_lockPath;
};

// What a file was when it was read or last written: a save over a file that is no longer so asks first.
struct FileStamp
{
    bool exists = false;
    uint64_t size = 0;
    int64_t modifiedNanoseconds = 0;
    uint64_t inode = 0;

    bool operator==(const FileStamp&) const = default;
};
FileStamp stampOf(const std::string& path);

} // namespace tallyvane
