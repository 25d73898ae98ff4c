// A disk that refuses writes (read-only or full) and then takes them again: the game runs on,
// one error is logged, and every change reaches the file once the disk is back. A stored file that
// cannot be opened at the start is never written by that session.
#include "platform/engine/log.h"
#include "platform/prefs/sqlite_prefs_store.h"
#include "tests/platform/prefs/fault_vfs.h"
#include "tests/platform/prefs/scratch_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace quillet {
namespace {

// One way the disk refuses writes. The name ends up in the generated test name, where gtest
// accepts only letters, digits and underscores.
struct Fault {
    const char* name;
    int error;
};

class PrefsFaultFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // With the level off the log stays quiet, yet the tests still find their lines in
        // Log::Recent(). It is cleared so that ErrorLines() counts this test's errors alone.
        Log::Init(spdlog::level::off);
        Log::ClearRecent();
        testing::FaultVfs::Register();
    }
    // The switches are static and outlive the test. One left on, for instance after a failed
    // ASSERT, would make the next test run on a broken disk.
    void TearDown() override {
        testing::FaultVfs::SetFailure(SQLITE_OK);
        testing::FaultVfs::SetReadOnly(false);
        testing::FaultVfs::SetUnreadable(false);
    }

    // Passing false leaves out the name of the fault VFS. The tests use that to prepare the stored
    // file and to check it afterwards, apart from the switches.
    std::unique_ptr<SqlitePrefsStore> Open(bool throughFaults = true) {
        return std::make_unique<SqlitePrefsStore>(
            SqlitePrefsStoreDef{file, throughFaults ? testing::FaultVfs::kName : ""});
    }
    static std::size_t ErrorLines() {
        const auto lines = Log::Recent();
        // spdlog orders its levels by severity, so >= err takes in critical lines as well.
        return std::count_if(lines.begin(), lines.end(),
                             [](const LogLine& line) { return line.level >= spdlog::level::err; });
    }

    // The player's progress from an earlier run.
    void StoreEarlierProgress() {
        // No Save is needed: the store goes out of scope at the end of this function and commits
        // its pending values as it closes.
        auto earlier = Open(false);
        earlier->SetInt("Coin", 41);
        earlier->SetString("UserProgress", "resumable game");
    }
    // What the next start finds: the earlier progress, untouched.
    void ExpectEarlierProgressKept() {
        auto next = Open(false);
        EXPECT_TRUE(next->KeepsProgress());
        EXPECT_EQ(next->GetInt("Coin"), 41);
        EXPECT_EQ(next->GetString("UserProgress"), "resumable game");
    }
    // What the session does once space comes free: without the fix a blank profile went over the file.
    static void PlayOnAfterTheFaultClears(SqlitePrefsStore& store) {
        // Both changes touch keys that the earlier run stored. Should one of them reach the file,
        // ExpectEarlierProgressKept() would see Coin at 18 instead of 41, or UserProgress gone.
        store.SetInt("Coin", 18);
        store.DeleteKey("UserProgress");
        // This commit runs while the fault still holds. The three commits and the Save below run
        // on a working disk, where a store that tried again would succeed in overwriting the file.
        store.CommitIfDirty();
        testing::FaultVfs::SetFailure(SQLITE_OK);
        testing::FaultVfs::SetReadOnly(false);
        testing::FaultVfs::SetUnreadable(false);
        for (int frame = 0; frame < 3; ++frame) store.CommitIfDirty();
        store.Save();
        EXPECT_EQ(store.GetInt("Coin"), 18);  // the session itself plays on with its own values
        EXPECT_FALSE(store.IsOnDisk());
    }

    // Members are initialised in the order they are declared, and the path in file is built from
    // dir, so dir must stay first.
    testing::ScratchDir dir;
    std::filesystem::path file = dir / SqlitePrefsStore::kFileName;
};

// The parameter is added here and not in the fixture, so that tests needing no Fault can use
// PrefsFaultFixture directly with TEST_F.
class PrefsDiskFaultTest : public PrefsFaultFixture, public ::testing::WithParamInterface<Fault> {};

TEST_P(PrefsDiskFaultTest, ChangesMadeWhileTheDiskRefusesAreWrittenWhenItIsBack) {
    auto store = Open();
    store->SetInt("Coin", 10);
    store->SetInt("Gem", 1);
    // Gem has to be in the file before the fault starts. Otherwise its deletion below would have
    // no row to remove and the last HasKey check would prove nothing.
    store->Save();
    ASSERT_TRUE(store->IsOnDisk());

    testing::FaultVfs::SetFailure(GetParam().error);
    store->SetInt("Coin", 20);
    store->SetString("UserProgress", std::string(5000, 'p'));  // several pages
    store->DeleteKey("Gem");
    // Five commits fail, each with a fresh change, but only the first may log an error. The last
    // value of "frame" is 4, which the reopened store must show.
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
    // A single commit has to write the whole backlog: the new Coin, the long string, the deletion
    // and the last frame.
    store->CommitIfDirty();
    EXPECT_TRUE(store->IsOnDisk());
    EXPECT_FALSE(store->IsDirty());
    EXPECT_TRUE(Log::Contains("saved to", spdlog::level::info));
    // The store is closed before the file is opened again, so the values below come from the file
    // and not from this store's memory.
    store.reset();

    auto reopened = Open(false);
    EXPECT_EQ(reopened->GetInt("Coin"), 20);
    EXPECT_EQ(reopened->GetInt("frame"), 4);
    EXPECT_EQ(reopened->GetString("UserProgress").size(), 5000u);
    EXPECT_FALSE(reopened->HasKey("Gem"));
    EXPECT_EQ(ErrorLines(), 1u);
}

TEST_P(PrefsDiskFaultTest, AStoreWithoutAFileRunsOnMemoryAndWritesOnceTheDiskIsBack) {
    // The fault is set before the first open, so no file can be created. KeepsProgress() still
    // holds, because there is no earlier progress that a late write could destroy.
    testing::FaultVfs::SetFailure(GetParam().error);
    auto store = Open();
    EXPECT_FALSE(store->IsOnDisk());
    EXPECT_TRUE(store->KeepsProgress());
    store->SetInt("Coin", 5);
    store->CommitIfDirty();
    store->CommitIfDirty();
    EXPECT_EQ(ErrorLines(), 1u);

    testing::FaultVfs::SetFailure(SQLITE_OK);
    store->CommitIfDirty();
    EXPECT_TRUE(store->IsOnDisk());
    store.reset();
    EXPECT_EQ(Open(false)->GetInt("Coin"), 5);
}

TEST_P(PrefsDiskFaultTest, AStoredFileThatCannotBeOpenedIsReadButNeverWrittenThatSession) {
    StoreEarlierProgress();
    // The same fault now meets a file that already exists. The store reads it but gives up writing
    // for the whole session, even once the fault has cleared.
    testing::FaultVfs::SetFailure(GetParam().error);
    auto store = Open();
    EXPECT_FALSE(store->KeepsProgress());
    EXPECT_EQ(store->GetInt("Coin"), 41);  // read without opening it for writing
    PlayOnAfterTheFaultClears(*store);
    store.reset();
    // Counted after the store is closed, so that an error logged during closing would be noticed
    // too.
    EXPECT_EQ(ErrorLines(), 1u);
    EXPECT_TRUE(Log::Contains("this session's progress will not be kept", spdlog::level::err));
    ExpectEarlierProgressKept();
}

INSTANTIATE_TEST_SUITE_P(Faults, PrefsDiskFaultTest,
                         ::testing::Values(Fault{"ReadOnly", SQLITE_IOERR_WRITE}, Fault{"Full", SQLITE_FULL}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsFaultFixture, AStoredFileThatCannotBeReadStartsFreshAndIsLeftForTheNextStart) {
    StoreEarlierProgress();
    testing::FaultVfs::SetUnreadable(true);
    auto store = Open();
    EXPECT_FALSE(store->KeepsProgress());
    // Unlike the write faults above, this one hides the stored values, so the session starts
    // without Coin. Writing from that state would replace real progress with a nearly empty
    // profile.
    EXPECT_FALSE(store->HasKey("Coin"));
    PlayOnAfterTheFaultClears(*store);
    store.reset();
    EXPECT_EQ(ErrorLines(), 1u);
    EXPECT_TRUE(Log::Contains("exists but cannot be read", spdlog::level::err));
    ExpectEarlierProgressKept();
}

TEST_F(PrefsFaultFixture, AReadOnlyStoreIsReadAndSaysPlainlyThatProgressWillNotBeKept) {
    StoreEarlierProgress();
    testing::FaultVfs::SetReadOnly(true);
    auto store = Open();
    EXPECT_FALSE(store->KeepsProgress());
    EXPECT_EQ(store->GetString("UserProgress"), "resumable game");
    PlayOnAfterTheFaultClears(*store);
    store.reset();
    EXPECT_EQ(ErrorLines(), 1u);
    EXPECT_TRUE(Log::Contains("is read-only: this session's progress will not be kept", spdlog::level::err));
    // "not an error" is SQLite's own text for SQLITE_OK. Opening a write-protected file can
    // succeed in read-only mode, which leaves no error code to describe, so the message must not
    // quote that text as the cause.
    EXPECT_FALSE(Log::Contains("not an error", spdlog::level::err));
    ExpectEarlierProgressKept();
}

}  // namespace
}  // namespace quillet
