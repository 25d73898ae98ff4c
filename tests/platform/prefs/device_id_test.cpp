/*
 * Checks that a device id is 32 lowercase hexadecimal digits, is made once and then kept in the
 * preferences store. Two stores open the same file in turn; the first is closed by the end of its
 * scope, so the second can only know the id from disk.
 */
#include "platform/prefs/sqlite_prefs_store.h"
#include "platform/prefs/device_id.h"
#include "tests/platform/prefs/scratch_dir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillet {
namespace {

bool LooksLikeAnId(const std::string& id) {
    return id.size() == 32 &&
           std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

TEST(DeviceIdTest, MadeOnceAndKeptAcrossRestarts) {
    testing::ScratchDir dir;
    const SqlitePrefsStoreDef def{dir / SqlitePrefsStore::kFileName, {}};
    std::string first;
    {
        SqlitePrefsStore store(def);
        first = DeviceId::Get(store);
        EXPECT_TRUE(LooksLikeAnId(first)) << first;
        EXPECT_EQ(DeviceId::Get(store), first);
    }
    SqlitePrefsStore store(def);
    EXPECT_EQ(DeviceId::Get(store), first);

    // A stored value of the wrong shape counts as no id, so Get makes a new one.
    store.SetString(DeviceId::kKey, "not an id");
    const std::string replaced = DeviceId::Get(store);
    EXPECT_NE(replaced, first);
    EXPECT_TRUE(LooksLikeAnId(replaced)) << replaced;
}

}  // namespace
}  // namespace quillet
