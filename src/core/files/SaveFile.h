#pragma once

#include "files/FileResult.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tallyvane {

// Writes data to a temporary file beside path, flushes it to disk and renames it over path. A failure at any
// step leaves the old file as it was and removes the temporary file.
FileResult writeFileSafely(const std::string& path, std::string_view data);

// The same with the raw write replaced (tests route it to a failing device). It behaves like POSIX write():
// returns the bytes written or -1 with errno set.
using RawWrite = std::function<long(int fd, const char* data, std::size_t size)>;
FileResult writeFileSafely(const std::string& path, std::string_view data, const RawWrite& rawWrite);

// Reads a whole file; a missing or unreadable file is a failure naming the path.
FileResult readWholeFile(const std::string& path, std::string& data);

} // namespace tallyvane
