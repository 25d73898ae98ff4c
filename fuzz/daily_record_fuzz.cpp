// The daily challenge's record as the game loads it from the preferences store, whose value may hold
// anything. Loading must never crash; what it gives holds the record's rules, and saved back it loads
// to the same record.
#include "core/daily/daily_record.h"
#include "core/daily/daily_streak.h"
#include "fuzz/fuzz_check.h"
#include "platform/prefs/memory_prefs_store.h"
#include "platform/system/calendar_date.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quillet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    PlayerPrefs::Use(std::make_unique<MemoryPrefsStore>());
    PlayerPrefs::SetString(DailyRecord::PrefsKey, text);

    DailyRecord record = DailyRecord::Load();
    FUZZ_CHECK(record.streak >= 0 && record.lastDay >= 0 && record.lastDay <= kLastDayNumber);
    FUZZ_CHECK(record.longestStreak >= record.streak);
    FUZZ_CHECK(record.streak == 0 || record.lastDay > 0);
    for (const DailyGameRecord& entry : record.games) {
        FUZZ_CHECK(entry.best >= 0 && entry.draws >= 0 && entry.day >= 0 && entry.day <= kLastDayNumber);
        FUZZ_CHECK(record.Find(entry.game) == &entry);
    }
    record.Save();
    FUZZ_CHECK(DailyRecord::Load() == record);
    // Play goes on from any record it accepted.
    if (!record.games.empty()) FinishDailyGame(record, record.games.front().game, record.lastDay + 1, 1);
    (void)ShownStreak(record, record.lastDay);

    PlayerPrefs::Use(nullptr);
    return 0;
}
