// The behaviour both stores share, through the PlayerPrefs facade that game code uses.
#include "platform/engine/log.h"
#include "platform/prefs/memory_prefs_store.h"
#include "platform/prefs/sqlite_prefs_store.h"
#include "tests/platform/prefs/scratch_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace quillet {
namespace {

// A store implementation under test. make gets the test's scratch folder, which the memory store
// ignores.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<PrefsStore>(const std::filesystem::path& dir)> make;
};

// Runs each TEST_P below once per store, through the static PlayerPrefs facade, so both stores
// must give the same answers.
class PrefsStoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        Log::Init(spdlog::level::off);
        PlayerPrefs::Use(GetParam().make(dir.Path()));
    }
    // PlayerPrefs is shared by all tests in the process. Going back to memory here happens while
    // dir still exists, as TearDown runs before the fixture's members are destroyed.
    void TearDown() override { PlayerPrefs::Use(nullptr); }

    testing::ScratchDir dir;
};

TEST_P(PrefsStoreTest, ReadsBackEachKindAndDefaultsForOthers) {
    PlayerPrefs::SetInt("Coin", -42);
    PlayerPrefs::SetFloat("VolumeMusic", 0.25f);
    // The quotes, semicolon and comment marker would break or change a statement if the value were
    // pasted into SQL text. They must come back unchanged.
    PlayerPrefs::SetString("NickName", "Zoë \"the\" 'quick'; DROP TABLE prefs; --");
    PlayerPrefs::SetString("Empty", "");

    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), -42);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("VolumeMusic"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("NickName"), "Zoë \"the\" 'quick'; DROP TABLE prefs; --");
    EXPECT_TRUE(PlayerPrefs::HasKey("Empty"));
    // An empty string is a stored value, so the fallback must not replace it.
    EXPECT_EQ(PlayerPrefs::GetString("Empty", "fallback"), "");

    // A missing key, or one of another kind, reads the caller's default.
    EXPECT_FALSE(PlayerPrefs::HasKey("Gem"));
    EXPECT_EQ(PlayerPrefs::GetInt("Gem", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("NickName", 3), 3);
    EXPECT_EQ(PlayerPrefs::GetString("Coin", "none"), "none");
    // Kinds are not converted: the int -42 read as a float gives the default 1.5, not -42.0.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Coin", 1.5f), 1.5f);
}

TEST_P(PrefsStoreTest, ChangingKindDeletingAndClearing) {
    PlayerPrefs::SetInt("myrank", 3);
    // A key holds one value of one kind, so the string replaces the int instead of standing beside
    // it.
    PlayerPrefs::SetString("myrank", "three");
    EXPECT_EQ(PlayerPrefs::GetString("myrank"), "three");
    EXPECT_EQ(PlayerPrefs::GetInt("myrank", -1), -1);

    PlayerPrefs::DeleteKey("myrank");
    EXPECT_FALSE(PlayerPrefs::HasKey("myrank"));
    // Deleting a key that was never set is allowed.
    PlayerPrefs::DeleteKey("never-set");

    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::Store().DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    // Nothing is committed between DeleteAll and this line, so the pending clear must not swallow
    // a value set after it.
    PlayerPrefs::SetInt("b", 5);
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 5);
}

TEST_P(PrefsStoreTest, BooleansAreTrueOnlyForOne) {
    const struct {
        int stored;
        bool expected;
    } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        PlayerPrefs::SetInt("HapticOff", c.stored);
        // The default is true, so each false result must come from the stored number and not from
        // the fallback.
        EXPECT_EQ(PlayerPrefs::GetBool("HapticOff", true), c.expected) << "stored " << c.stored;
    }
    EXPECT_FALSE(PlayerPrefs::GetBool("AutoLogin"));
    PlayerPrefs::SetBool("AutoLogin", true);
    // SetBool stores a plain int, which GetInt can read back as 1.
    EXPECT_EQ(PlayerPrefs::GetInt("AutoLogin"), 1);
}

TEST_P(PrefsStoreTest, DirtyUntilCommitted) {
    EXPECT_FALSE(PlayerPrefs::Store().IsDirty());
    PlayerPrefs::SetInt("BestScore", 10);
    EXPECT_TRUE(PlayerPrefs::Store().IsDirty());
    PlayerPrefs::Store().CommitIfDirty();
    EXPECT_FALSE(PlayerPrefs::Store().IsDirty());
    // The key is already committed here, so the deletion itself has to count as a change that
    // needs writing.
    PlayerPrefs::DeleteKey("BestScore");
    EXPECT_TRUE(PlayerPrefs::Store().IsDirty());
    PlayerPrefs::Save();
    EXPECT_FALSE(PlayerPrefs::Store().IsDirty());
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PrefsStoreTest,
    ::testing::Values(StoreKind{"Memory", [](const std::filesystem::path&) -> std::unique_ptr<PrefsStore> {
                                    return std::make_unique<MemoryPrefsStore>();
                                }},
                      StoreKind{"Sqlite",
                                [](const std::filesystem::path& dir) -> std::unique_ptr<PrefsStore> {
                                    return std::make_unique<SqlitePrefsStore>(
                                        SqlitePrefsStoreDef{dir / SqlitePrefsStore::kFileName, {}});
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerPrefsTest, StartsInMemoryAndUseNullGoesBackToMemory) {
    PlayerPrefs::Use(nullptr);
    // dynamic_cast on a pointer gives null for another type, so this checks which kind of store is
    // active.
    EXPECT_NE(dynamic_cast<MemoryPrefsStore*>(&PlayerPrefs::Store()), nullptr);
    PlayerPrefs::SetInt("x", 1);
    // The active store is already a memory store. Use(nullptr) must still replace it with an empty
    // one, or x would survive.
    PlayerPrefs::Use(nullptr);
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
}

}  // namespace
}  // namespace quillet
