// A texture cache's memory bound: what goes first, and what never goes.
#include "platform/render/stale_entries.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace quillet {
namespace {

struct Entry {
    unsigned long long lastUsed = 0;
    std::size_t bytes = 0;
};

TEST(StaleEntries, DropsTheLeastRecentlyUsedUnusedEntriesUntilWithinTheBudget) {
    // Against these values keys 1-3 are 900, 500 and 400 frames old, past the age of 300, while
    // key 4 is only 100 old.
    constexpr unsigned long long kFrame = 1000, kMaxAge = 300;
    struct Case {
        const char* what;
        std::size_t budget;
        std::vector<int> kept;
    };
    // Keys 1-3 unused since frames 100, 500 and 600; key 4 used at frame 900 (in use).
    const Case cases[] = {
        {"within the budget: nothing goes", 40, {1, 2, 3, 4}},
        {"the oldest goes first", 30, {2, 3, 4}},
        {"then the next oldest", 20, {3, 4}},
        {"an entry in use stays over any budget", 0, {4}},
    };
    for (const Case& c : cases) {
        // Built anew for each case because the call erases from it. Four entries of 10 bytes make
        // 40, so a budget of 20 costs keys 1 and 2.
        std::map<int, Entry> entries{{1, {100, 10}}, {2, {500, 10}}, {3, {600, 10}}, {4, {900, 10}}};
        std::vector<int> destroyed;
        DropStaleOverBudget(
            entries, c.budget, kFrame, kMaxAge, [](int, const Entry& e) { return e.bytes; },
            [&](const Entry& e) { destroyed.push_back(static_cast<int>(e.lastUsed)); });
        std::vector<int> kept;
        // A map iterates in key order, so the survivors line up with the ascending lists above.
        for (const auto& [key, entry] : entries) kept.push_back(key);
        EXPECT_EQ(kept, c.kept) << c.what;
        // Only the number of callbacks is compared: two survivors mean two calls.
        EXPECT_EQ(destroyed.size(), 4 - kept.size()) << c.what << ": every erased entry is freed";
    }
}

}  // namespace
}  // namespace quillet
