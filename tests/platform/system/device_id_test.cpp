/*
 * Checks that a device id is made on first request, then read back from the preferences store, and
 * replaced when the stored value is malformed.
 */
#include "platform/prefs/sqlite_prefs_store.h"
#include "platform/system/device_id.h"
#include "tests/platform/prefs/scratch_dir.h"

#include <gtest/gtest.h>

#include <regex>

namespace quillet {
namespace {

TEST(DeviceIdTest, MadeOnceAndKeptAcrossRestarts) {
    testing::ScratchDir dir;
    const SqlitePrefsStoreDef def{dir / SqlitePrefsStore::kFileName, {}};
    std::string first;
    {
        // This scope closes the first store, so the second one below has to find the id in the
        // file.
        SqlitePrefsStore store(def);
        first = DeviceId::Get(store);
        EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{32}"))) << first;
        EXPECT_EQ(DeviceId::Get(store), first);
    }
    SqlitePrefsStore store(def);
    EXPECT_EQ(DeviceId::Get(store), first);

    store.SetString(DeviceId::kKey, "not an id");
    const std::string replaced = DeviceId::Get(store);
    EXPECT_NE(replaced, first);
    EXPECT_TRUE(std::regex_match(replaced, std::regex("[0-9a-f]{32}"))) << replaced;
}

}  // namespace
}  // namespace quillet
