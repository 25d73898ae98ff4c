// A game's stored statistics go through ReadStoredGameStats before the profile page shows them or a
// finished game adds to them. Whatever the store holds, the figures read agree with each other, a
// game added to them keeps them agreeing, and what is written back reads the same without repair.
#include "fuzz/fuzz_check.h"
#include "profile/game_stats.h"
#include "profile/stored_game_stats.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numeric>
#include <string_view>

namespace {

using namespace quillet;

void CheckAgrees(const GameStats& stats) {
    FUZZ_CHECK(stats.played >= stats.scored && stats.scored >= 0 && stats.best >= 0 && stats.total >= 0);
    FUZZ_CHECK(stats.recent.size() <= GameStats::RecentCount);
    FUZZ_CHECK(static_cast<std::size_t>(stats.scored) >= stats.recent.size());
    std::int64_t sum = 0;
    for (int score : stats.recent) {
        FUZZ_CHECK(score >= 0 && score <= stats.best);
        sum += score;
    }
    FUZZ_CHECK(stats.total >= sum);
    FUZZ_CHECK(stats.total <= static_cast<std::int64_t>(stats.scored) * std::numeric_limits<int>::max());
    if (const auto average = stats.Average()) FUZZ_CHECK(*average >= 0 && *average <= stats.best);
    FUZZ_CHECK(stats.Average().has_value() == (stats.scored > 0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first four bytes are the score of a game added to what was read; the rest is the stored text.
    int score = 0;
    if (size >= sizeof score) {
        std::memcpy(&score, data, sizeof score);
        data += sizeof score;
        size -= sizeof score;
    }
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    StoredGameStats read = ReadStoredGameStats(text);
    CheckAgrees(read.stats);

    const StoredGameStats again = ReadStoredGameStats(StoredGameStatsText(read.stats));
    FUZZ_CHECK(again.repairs.empty());
    FUZZ_CHECK(again.stats == read.stats);

    GameStats added = read.stats;
    added.Add(score);
    CheckAgrees(added);
    FUZZ_CHECK(added.recent.back() == std::max(score, 0));
    const StoredGameStats stored = ReadStoredGameStats(StoredGameStatsText(added));
    FUZZ_CHECK(stored.repairs.empty());
    FUZZ_CHECK(stored.stats == added);
    return 0;
}
