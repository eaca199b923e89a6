#pragma once

#include "files/FileResult.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tallyvane {

// How hard a save insists that the new contents reach the disk before it replaces the old file.
enum class Durability
{
    // Documents (games, teams, schedules, settings): flushed to disk before the rename, and the rename flushed too.
    Flushed,
    // Regenerated output (reports, pages): still replaced in one step, but left to the system to write back.
    Atomic
};

// Writes data to a new file in the target's folder and renames it over the target, so that a reader sees either
// the old or the new contents. A symbolic link is followed: the file it points to is replaced and the link stays.
// A file the user may not write is refused, as is one with further hard links (replacing it would split them);
// the replacement keeps the old file's mode and, where permitted, its owner. The temporary file has no name
// while it is written (where the file system allows), so an interrupted save leaves nothing behind; otherwise it
// is a short hidden name, swept up by the next save into that folder once its process is gone. Any failure leaves
// the old file as it was.
FileResult writeFileSafely(const std::string& path, std::string_view data, Durability durability = Durability::Flushed);

// The same with the raw write replaced (tests route it to a failing device). It behaves like POSIX write():
// returns the bytes written or -1 with errno set.
using RawWrite = std::function<long(int fd, const char* data, std::size_t size)>;
FileResult writeFileSafely(const std::string& path, std::string_view data, const RawWrite& rawWrite,
                           Durability durability = Durability::Flushed);

// For tests: whether the next saves may use an unnamed temporary file (on by default); off forces the named path.
void allowUnnamedTemporaryFiles(bool allow);

// Upper bounds on what a reader takes in, per kind of file: far above any real file, low enough that a wrong file
// is refused before it is read.
inline constexpr std::size_t kMaxDocumentBytes = std::size_t{1} << 30; // team and schedule files, JSON
// A game file: room for about 26,000 at-bats, where a long real game holds a few hundred. The bound also keeps
// the statistics' 32-bit sums over 1000 games (at most 25 counted entries per at-bat) from overflowing.
inline constexpr std::size_t kMaxGameFileBytes = std::size_t{64} << 20;
inline constexpr std::size_t kMaxTextFileBytes = std::size_t{1} << 20; // settings, layouts, JSON descriptions

// Reads a whole regular file of at most maxBytes. Anything else (a directory, a device such as /dev/zero, a FIFO)
// and a larger file are refused at once, naming the path; never more than the size found at opening is read.
FileResult readWholeFile(const std::string& path, std::string& data, std::size_t maxBytes = kMaxDocumentBytes);

// The first maxBytes (or fewer) of a regular file, refusing anything else as readWholeFile does.
FileResult readFileHead(const std::string& path, std::string& data, std::size_t maxBytes);

// The same into storage the caller keeps between files: storage(n) returns room for n bytes (kept until the next
// call); size receives the bytes read.
using ReadStorage = std::function<uint8_t*(std::size_t size)>;
FileResult readWholeFile(const std::string& path, const ReadStorage& storage, std::size_t& size,
                         std::size_t maxBytes = kMaxDocumentBytes);

} // namespace tallyvane
