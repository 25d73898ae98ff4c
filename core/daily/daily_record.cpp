/*
 * Turns the daily record into one text value in the preferences store and back. Load hands out a
 * separate copy, so a caller's changes last only once it calls Save on that copy.
 */
#include "core/daily/daily_record.h"

#include "core/daily/daily_record_check.h"
#include "platform/json/json_records.h"
#include "platform/prefs/prefs_store.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace quillet {

const DailyGameRecord* DailyRecord::Find(std::string_view game) const {
    const auto found =
        std::find_if(games.begin(), games.end(), [&](const DailyGameRecord& entry) { return entry.game == game; });
    return found == games.end() ? nullptr : &*found;
}

// The reference points into `games`: adding an entry for another game can move the storage and
// leave it dangling.
DailyGameRecord& DailyRecord::Entry(std::string_view game) {
    for (DailyGameRecord& entry : games)
        if (entry.game == game) return entry;
    games.push_back({.game = std::string(game)});
    return games.back();
}

DailyRecord DailyRecord::Load() {
    DailyRecord read;
    if (!PlayerPrefs::HasKey(PrefsKey)) return read;
    // Starts from a fresh record, so nothing a failed read left in `read` is used.
    if (!ReadRecord(PlayerPrefs::GetString(PrefsKey), read, PrefsKey)) return {};
    CheckedDailyRecord checked = CheckDailyRecord(std::move(read));
    // Repairs are logged only; the stored text keeps its old values until the next Save.
    for (const std::string& repair : checked.repairs) spdlog::warn("{}: {}", PrefsKey, repair);
    return std::move(checked.record);
}

void DailyRecord::Save() const { PlayerPrefs::SetString(PrefsKey, WriteRecord(*this)); }

std::string DailyStateKey(std::string_view gameId) { return "Daily_" + std::string(gameId); }

}  // namespace quillet
