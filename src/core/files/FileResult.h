#pragma once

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

} // namespace tallyvane
