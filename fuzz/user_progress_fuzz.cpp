// The progress record and a game's state as the game loads them: through UserProgress from the
// preferences store, whose values may hold anything. Loading must never crash; the record saved
// back must load to the same record.
#include "core/state/counter_limits.h"
#include "core/state/game_ids.h"
#include "core/state/game_state_2048_bricks.h"
#include "core/state/user_progress.h"
#include "fuzz/fuzz_check.h"
#include "platform/prefs/memory_prefs_store.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace {

using namespace quillet;

std::string SavedProgress() {
    UserProgress::Current().Save();
    return PlayerPrefs::GetString(UserProgress::PrefsKey);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    PlayerPrefs::Use(std::make_unique<MemoryPrefsStore>());
    UserProgress::Unload();
    // The same text as the record and as the state of the game it names (and of the count-down game).
    PlayerPrefs::SetString(UserProgress::PrefsKey, text);
    PlayerPrefs::SetString(GameIds::CountDown, text);

    auto& progress = UserProgress::Current();
    // Restored counters are within what play reaches, and adding to them saturates.
    FUZZ_CHECK(progress.Coins() >= 0 && progress.Stars() >= 0 && progress.Stars() <= kMaxStars);
    FUZZ_CHECK(SaturatingAdd(progress.Coins(), kMaxCounter) == kMaxCounter);
    if (!progress.CurrentGameId().empty()) PlayerPrefs::SetString(progress.CurrentGameId(), text);
    (void)progress.CurrentThemeId();
    (void)progress.GetItemPurchaseProgress("fuzz");
    if (auto state = progress.GetGameState<GameState2048Bricks>(GameIds::CountDown)) {
        (void)state->GetField();
        progress.SaveGameState(GameIds::CountDown);
    }

    const std::string saved = SavedProgress();
    UserProgress::Unload();
    FUZZ_CHECK(SavedProgress() == saved);

    UserProgress::Unload();
    PlayerPrefs::Use(nullptr);
    return 0;
}
