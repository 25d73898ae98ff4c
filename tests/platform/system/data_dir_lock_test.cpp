// One game per data folder: a second one is refused with a message and exit status 1.
#include "platform/system/data_dir_lock.h"
#include "tests/platform/prefs/scratch_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace quillet {
namespace {

// What a second game does at start: take the lock or print the message and exit with its status.
int ExitStatusOfSecondProcess(const std::filesystem::path& dir, const std::filesystem::path& messageFile) {
    const pid_t child = ::fork();
    if (child == 0) {
        auto lock = DataDirLock::Acquire(dir);
        if (!lock.Held()) {
            testing::WriteAll(messageFile, lock.Message());
            ::_exit(DataDirLock::kRefusedExitStatus);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DataDirLockTest, ASecondProcessIsRefusedUntilTheFirstLetsGo) {
    testing::ScratchDir dir;
    const auto data = dir / "data";
    const auto message = dir / "message.txt";

    auto first = DataDirLock::Acquire(data);
    ASSERT_TRUE(first.Held()) << first.Message();
    EXPECT_EQ(ExitStatusOfSecondProcess(data, message), 1);
    const std::string text = testing::ReadAll(message);
    EXPECT_NE(text.find("already running"), std::string::npos) << text;
    EXPECT_NE(text.find(data.string()), std::string::npos) << text;
    EXPECT_NE(text.find("--data-dir"), std::string::npos) << text;

    // Another folder is free.
    EXPECT_EQ(ExitStatusOfSecondProcess(dir / "other", message), 0);

    first.Release();
    EXPECT_EQ(ExitStatusOfSecondProcess(data, message), 0);
}

TEST(DataDirLockTest, TheLockMovesWithItsOwnerAndEndsWithIt) {
    testing::ScratchDir dir;
    {
        auto first = DataDirLock::Acquire(dir.Path());
        DataDirLock moved = std::move(first);
        EXPECT_FALSE(first.Held());
        EXPECT_TRUE(moved.Held());
        EXPECT_FALSE(DataDirLock::Acquire(dir.Path()).Held());
    }
    EXPECT_TRUE(DataDirLock::Acquire(dir.Path()).Held());
}

TEST(DataDirLockTest, AFolderThatCannotBeMadeIsReported) {
    testing::ScratchDir dir;
    testing::WriteAll(dir / "file", "x");
    auto lock = DataDirLock::Acquire(dir / "file" / "data");
    EXPECT_FALSE(lock.Held());
    EXPECT_NE(lock.Message().find("Cannot create the data folder"), std::string::npos) << lock.Message();
}

// A folder the player may not write is started on, like a read-only store file: nothing of the session
// is kept, so no second copy can overwrite anything.
TEST(DataDirLockTest, AReadOnlyFolderIsStartedOn) {
    testing::ScratchDir dir;
    const auto data = dir / "data";
    std::filesystem::create_directories(data);
    std::filesystem::permissions(data, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (::access(data.c_str(), W_OK) == 0) GTEST_SKIP() << "this user may write any folder (root)";
    auto lock = DataDirLock::Acquire(data);
    EXPECT_TRUE(lock.Held()) << lock.Message();
    EXPECT_TRUE(lock.ReadOnly());
    std::filesystem::permissions(data, std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace quillet
