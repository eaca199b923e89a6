/*
 * Checks the per-game lock and the file stamp. acquire returns nothing on success and a
 * description of the holder when another DocumentLock has the file, or a symlink to it. release
 * removes the file at lockPathOf. A moved-from lock hands its hold to the new object, and that
 * object's end frees the game. FileStamp changes when the file is rewritten or replaced by a
 * rename.
 */
#include "files/DocumentLock.h"

#include "FilesTestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace tallyvane::testing {
namespace {

TEST(DocumentLock, ASecondHolderIsToldWhoHoldsTheGameUntilItIsReleased)
{
    TempDir dir;
    const std::string game = dir.file("opener.gam");
    writeFile(game, "game");

    DocumentLock first;
    EXPECT_FALSE(first.acquire(game).has_value());
    EXPECT_TRUE(first.held());

    DocumentLock second;
    const auto holder = second.acquire(game);
    ASSERT_TRUE(holder.has_value());
    // Both holders are in this process, so the description carries its own pid.
    EXPECT_NE(holder->find(" (process " + std::to_string(::getpid()) + ") since "), std::string::npos) << *holder;
    EXPECT_FALSE(second.held());

    // Another name of the same file is the same game.
    const std::string link = dir.file("link.gam");
    std::filesystem::create_symlink(game, link);
    EXPECT_TRUE(DocumentLock().acquire(link).has_value());

    first.release();
    EXPECT_FALSE(std::filesystem::exists(DocumentLock::lockPathOf(game)));
    EXPECT_FALSE(second.acquire(game).has_value());
    EXPECT_TRUE(second.held());

    // Moving the lock keeps one holder; its end releases it.
    {
        DocumentLock moved(std::move(second));
        EXPECT_TRUE(moved.held());
        EXPECT_TRUE(DocumentLock().acquire(game).has_value());
    }
    // The moved lock's end of scope released the game, so a fresh lock gets it.
    EXPECT_FALSE(DocumentLock().acquire(game).has_value());
}

TEST(DocumentLock, AFolderWithoutRoomForALockLeavesTheGameUnlocked)
{
    DocumentLock lock;
    // No holder and nothing held: the game opens without a lock.
    EXPECT_FALSE(lock.acquire("/nonexistent-folder/opener.gam").has_value());
    EXPECT_FALSE(lock.held());
}

TEST(FileStamp, ChangesWhenTheFileIsWrittenOrReplaced)
{
    TempDir dir;
    const std::string game = dir.file("opener.gam");
    EXPECT_FALSE(stampOf(game).exists);
    writeFile(game, "first");
    const FileStamp read = stampOf(game);
    EXPECT_TRUE(read.exists);
    EXPECT_EQ(read, stampOf(game));

    writeFile(game, "second, longer");
    EXPECT_NE(read, stampOf(game));

    // Same size, written into a new file renamed over it, as a safe save does.
    const FileStamp before = stampOf(game);
    writeFile(dir.file("new"), "second, LONGER");
    std::filesystem::rename(dir.file("new"), game);
    EXPECT_NE(before, stampOf(game));
}

} // namespace
} // namespace tallyvane::testing
