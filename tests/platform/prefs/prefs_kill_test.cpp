// A game killed at any moment (SIGKILL, no chance to clean up) leaves a store that opens cleanly
// and holds the last frame it committed, or the frame after when the kill came between the commit
// and its report.
#include "platform/engine/log.h"
#include "platform/prefs/sqlite_prefs_store.h"
#include "tests/platform/prefs/scratch_dir.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace quillet {
namespace {

std::string StateFor(int counter) { return fmt::format("{{\"counter\":{},\"field\":[{:>180}]}}", counter, counter); }

// The child: one frame sets the counter and a game state that names it, commits, then reports the
// committed counter through the pipe. It runs until it is killed.
[[noreturn]] void RunFrames(const std::filesystem::path& file, int reportFd) {
    SqlitePrefsStore store({file, {}});
    int counter = store.GetInt("counter");
    for (int frame = 0; frame < 1000000; ++frame) {
        ++counter;
        store.SetInt("counter", counter);
        store.SetString("state", StateFor(counter));
        store.CommitIfDirty();
        if (::write(reportFd, &counter, sizeof counter) != sizeof counter) break;
    }
    ::_exit(3);
}

TEST(PrefsKillTest, EveryKillLeavesTheLastOrNextCommittedFrame) {
    Log::Init(spdlog::level::off);
    Log::ClearRecent();
    testing::ScratchDir dir;
    const auto file = dir / SqlitePrefsStore::kFileName;
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> killAfterMicroseconds(0, 12000);

    constexpr int kKills = 60;
    int committed = 0;  // the counter the store held when the round began
    for (int round = 0; round < kKills; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            RunFrames(file, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

        int reported = committed;
        int value = 0;
        while (::read(pipeFds[0], &value, sizeof value) == sizeof value) reported = value;
        ::close(pipeFds[0]);

        SqlitePrefsStore store({file, {}});
        ASSERT_TRUE(store.IsOnDisk()) << "round " << round;
        const int stored = store.GetInt("counter");
        ASSERT_TRUE(stored == reported || stored == reported + 1)
            << "round " << round << ": stored " << stored << ", last reported " << reported;
        if (stored > 0) {
            ASSERT_EQ(store.GetString("state"), StateFor(stored)) << "round " << round;
        }
        committed = stored;
    }
    EXPECT_GT(committed, kKills);  // the children got far enough to be killed mid-work
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
    EXPECT_EQ(Log::ErrorCount(), 0u);
}

}  // namespace
}  // namespace quillet
