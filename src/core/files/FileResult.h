#pragma once

#include <cstddef>
#include <string>

namespace tallyvane {

// Outcome of reading or writing a file: on failure, one line naming the file and what is wrong with it.
struct FileResult
{
    bool ok = true;
    std::string error;

    explicit operator bool() const { return ok; }
    static FileResult success() { return {}; }
    static FileResult failure(std::string message) { return {false, std::move(message)}; }
};

// A game or team keeps the path of its file in a fixed field of this many bytes: a longer path would be cut, and
// the next save would write another file. Such a path is refused when a file is opened or saved.
inline constexpr std::size_t kMaxDocumentPathBytes = 259;
inline FileResult checkDocumentPath(const std::string& path, const char* document)
{
    if (path.size() <= kMaxDocumentPathBytes)
        return FileResult::success();
    return FileResult::failure(path + ": the path is " + std::to_string(path.size()) + " bytes long; a " + document +
                               " keeps at most " + std::to_string(kMaxDocumentPathBytes) +
                               ": move or rename the file to a shorter path");
}

} // namespace tallyvane
