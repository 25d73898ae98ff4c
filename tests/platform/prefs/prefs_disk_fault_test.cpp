// A disk that refuses writes (read-only or full) and then takes them again: the game runs on,
// one error is logged, and every change reaches the file once the disk is back.
#include "platform/engine/log.h"
#include "platform/prefs/sqlite_prefs_store.h"
#include "tests/platform/prefs/fault_vfs.h"
#include "tests/platform/prefs/scratch_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace quillet {
namespace {

struct Fault {
    const char* name;
    int error;
};

class PrefsDiskFaultTest : public ::testing::TestWithParam<Fault> {
protected:
    void SetUp() override {
        Log::Init(spdlog::level::off);
        Log::ClearRecent();
        testing::FaultVfs::Register();
    }
    void TearDown() override { testing::FaultVfs::SetFailure(SQLITE_OK); }

    std::unique_ptr<SqlitePrefsStore> Open(bool throughFaults = true) {
        return std::make_unique<SqlitePrefsStore>(
            SqlitePrefsStoreDef{file, throughFaults ? testing::FaultVfs::kName : ""});
    }
    static std::size_t ErrorLines() {
        const auto lines = Log::Recent();
        return std::count_if(lines.begin(), lines.end(),
                             [](const LogLine& line) { return line.level >= spdlog::level::err; });
    }

    testing::ScratchDir dir;
    std::filesystem::path file = dir / SqlitePrefsStore::kFileName;
};

TEST_P(PrefsDiskFaultTest, ChangesMadeWhileTheDiskRefusesAreWrittenWhenItIsBack) {
    auto store = Open();
    store->SetInt("Coin", 10);
    store->SetInt("Gem", 1);
    store->Save();
    ASSERT_TRUE(store->IsOnDisk());

    testing::FaultVfs::SetFailure(GetParam().error);
    store->SetInt("Coin", 20);
    store->SetString("UserProgress", std::string(5000, 'p'));  // several pages
    store->DeleteKey("Gem");
    for (int frame = 0; frame < 5; ++frame) {
        store->SetInt("frame", frame);
        store->CommitIfDirty();
    }
    EXPECT_FALSE(store->IsOnDisk());
    EXPECT_TRUE(store->IsDirty());
    EXPECT_EQ(store->GetInt("Coin"), 20);  // the game reads its own changes all along
    EXPECT_EQ(ErrorLines(), 1u);
    EXPECT_TRUE(Log::Contains("Cannot save the preferences", spdlog::level::err));

    testing::FaultVfs::SetFailure(SQLITE_OK);
    store->CommitIfDirty();
    EXPECT_TRUE(store->IsOnDisk());
    EXPECT_FALSE(store->IsDirty());
    EXPECT_TRUE(Log::Contains("saved to", spdlog::level::info));
    store.reset();

    auto reopened = Open(false);
    EXPECT_EQ(reopened->GetInt("Coin"), 20);
    EXPECT_EQ(reopened->GetInt("frame"), 4);
    EXPECT_EQ(reopened->GetString("UserProgress").size(), 5000u);
    EXPECT_FALSE(reopened->HasKey("Gem"));
    EXPECT_EQ(ErrorLines(), 1u);
}

TEST_P(PrefsDiskFaultTest, AStoreThatCannotOpenItsFileRunsOnMemoryAndKeepsTheFileValues) {
    Open(false)->SetInt("BestScore", 900);  // a file from an earlier run

    testing::FaultVfs::SetFailure(GetParam().error);
    auto store = Open();
    EXPECT_FALSE(store->IsOnDisk());
    store->SetInt("Coin", 5);
    store->CommitIfDirty();
    store->CommitIfDirty();
    EXPECT_EQ(ErrorLines(), 1u);

    testing::FaultVfs::SetFailure(SQLITE_OK);
    store->CommitIfDirty();
    EXPECT_TRUE(store->IsOnDisk());
    // Values of the file that this run did not change are read once the file opens.
    EXPECT_EQ(store->GetInt("BestScore"), 900);
    store.reset();

    auto reopened = Open(false);
    EXPECT_EQ(reopened->GetInt("Coin"), 5);
    EXPECT_EQ(reopened->GetInt("BestScore"), 900);
}

INSTANTIATE_TEST_SUITE_P(Faults, PrefsDiskFaultTest,
                         ::testing::Values(Fault{"ReadOnly", SQLITE_IOERR_WRITE}, Fault{"Full", SQLITE_FULL}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet
