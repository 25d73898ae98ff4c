/*
 * Loads the progress record once, changes it through setters and keeps game states in a cache in
 * front of the preferences store. Record setters end in Changed, which writes the record and then
 * raises ProgressUpdate. Game states take a separate path: SetGameState touches only the cache,
 * and SaveGameState writes the cached object to the store. Both find their entry through StateKey,
 * so a game redirected by KeepStateUnder is cached and stored apart from its ordinary saved game,
 * while its theme is still read from the ordinary one.
 */
#include "core/state/user_progress.h"

#include "core/state/counter_limits.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace quillet {

namespace {
std::unique_ptr<UserProgress>& Instance() {
    static std::unique_ptr<UserProgress> current;
    return current;
}
}  // namespace

UserProgress& UserProgress::Current() {
    auto& current = Instance();
    if (!current) {
        const std::string text = PlayerPrefs::GetString(PrefsKey, "{}");
        spdlog::info("UserProgress : {}", text);
        current = std::make_unique<UserProgress>();
        ReadRecord(text, *current, PrefsKey);
        // Assigned to the fields directly, since the setters would write the record and raise
        // ProgressUpdate in the middle of loading.
        current->coins = ClampToRange(current->coins, 0, kMaxCounter);
        current->stars = ClampToRange(current->stars, 0, kMaxStars);
    }
    return *current;
}

// References obtained from Current() dangle after this, so callers must fetch the instance again.
void UserProgress::Unload() { Instance().reset(); }

void UserProgress::SetCoins(int value) {
    coins = value;
    Changed();
}

void UserProgress::SetStars(int value) {
    // Also where a new game starts from a stored star count (the last game's, on a replay): new brick
    // numbers are worked out from it.
    stars = ClampToRange(value, 0, kMaxStars);
    Changed();
}

void UserProgress::AddCoins(int gained) { SetCoins(SaturatingAdd(coins, gained)); }
// The lower bound comes from SetStars: with 3 stars, a gain of -5 ends at 0.
void UserProgress::AddStars(int gained) { SetStars(SaturatingAdd(stars, gained, kMaxStars)); }

void UserProgress::SetCurrentGameId(std::string value) {
    currentGameId = std::move(value);
    Changed();
}

std::optional<std::string> UserProgress::CurrentThemeId() {
    if (StateKey(currentGameId) != currentGameId) return OrdinaryThemeId(currentGameId);
    const auto state = GetGameState<GameState>(currentGameId);
    if (!state) return std::nullopt;
    return state->ThemeId();
}

void UserProgress::SetCurrentThemeId(std::string value) {
    const auto state = GetGameState<GameState>(currentGameId);
    if (!state) {
        spdlog::debug("UserProgress: no state for game '{}', theme '{}' not stored", currentGameId, value);
        return;
    }
    // Must run before the next line moves `value` away. The theme goes into both the ordinary game
    // and the redirected state.
    if (StateKey(currentGameId) != currentGameId) SetOrdinaryThemeId(currentGameId, value);
    state->SetThemeId(std::move(value));
    SetGameState(currentGameId, state);
    SaveGameState(currentGameId);
    Changed();
}

bool UserProgress::IsItemPurchased(std::string_view item) const {
    return std::find(purchasedItems.begin(), purchasedItems.end(), item) != purchasedItems.end();
}

void UserProgress::OnItemPurchased(std::string item) {
    purchasedItems.push_back(std::move(item));
    Changed();
}

int UserProgress::GetItemPurchaseProgress(std::string_view item) const {
    for (const auto& progress : purchaseInProgress)
        if (progress.item == item) return progress.value;
    return 0;
}

void UserProgress::SetItemPurchaseProgress(std::string item, int value) {
    // The lambda compares against `item` by reference, so erasing has to finish before `item` is
    // moved into the new entry.
    std::erase_if(purchaseInProgress, [&](const PurchaseProgress& progress) { return progress.item == item; });
    purchaseInProgress.push_back({std::move(item), value});
    Changed();
}

void UserProgress::SetGameState(std::string_view id, std::shared_ptr<GameState> state) {
    const std::string_view key = StateKey(id);
    const auto cached = gameStates.find(key);
    if (cached != gameStates.end()) {
        cached->second = std::move(state);
    } else {
        gameStates.emplace(std::string(key), std::move(state));
    }
}

void UserProgress::SaveGameState(std::string_view id) {
    const std::string_view key = StateKey(id);
    const auto cached = gameStates.find(key);
    if (cached == gameStates.end() || !cached->second) return;
    // One buffer for every save: a game saved on every step allocates nothing here.
    cached->second->WriteJson(saveText);
    PlayerPrefs::SetString(key, saveText);
    // Listeners get the game's id, not the key, even when the state was written under another key.
    GameStateSaved.Emit(id);
}

void UserProgress::ForgetGameState(std::string_view id) {
    const std::string_view key = StateKey(id);
    if (const auto cached = gameStates.find(key); cached != gameStates.end()) gameStates.erase(cached);
    PlayerPrefs::DeleteKey(key);
}

// Changes only the mapping: states already cached or stored under the previous key stay there. The
// mapping is not among the stored fields, so it has to be set again in each run.
void UserProgress::KeepStateUnder(std::string_view id, std::string key) {
    if (const auto kept = stateKeys.find(id); kept != stateKeys.end()) {
        kept->second = std::move(key);
    } else {
        stateKeys.emplace(std::string(id), std::move(key));
    }
}

void UserProgress::KeepStateUnderOwnKey(std::string_view id) {
    if (const auto kept = stateKeys.find(id); kept != stateKeys.end()) stateKeys.erase(kept);
}

// The view points into the caller's `id` or into the mapped string, so it must not outlive either
// or a later change of that mapping.
std::string_view UserProgress::StateKey(std::string_view id) const {
    const auto kept = stateKeys.find(id);
    return kept == stateKeys.end() ? id : std::string_view(kept->second);
}

std::optional<std::string> UserProgress::OrdinaryThemeId(std::string_view id) {
    if (const auto cached = gameStates.find(id); cached != gameStates.end() && cached->second)
        return cached->second->ThemeId();
    if (!PlayerPrefs::HasKey(id)) return std::nullopt;
    // Read into a local object and not cached, so asking for the theme leaves the cache as it was.
    GameState stored;
    if (!stored.FromJson(PlayerPrefs::GetString(id), id)) return std::nullopt;
    return stored.ThemeId();
}

void UserProgress::SetOrdinaryThemeId(std::string_view id, const std::string& value) {
    // The cached object and the stored text are updated separately, so other unsaved changes in
    // the cached state are not written here.
    if (const auto cached = gameStates.find(id); cached != gameStates.end() && cached->second)
        cached->second->SetThemeId(value);
    if (!PlayerPrefs::HasKey(id)) return;
    // Only the theme changes: the stored text keeps every field of the game's own kind of state.
    auto stored = ParseJson(PlayerPrefs::GetString(id), id);
    if (!stored || !stored->is_object()) return;
    (*stored)["themeId"] = value;
    PlayerPrefs::SetString(id, DumpJson(*stored));
}

void UserProgress::Save() { PlayerPrefs::SetString(PrefsKey, WriteRecord(*this)); }

void UserProgress::Changed() {
    // Saved first, so a listener that reads the store already finds the new values.
    Save();
    ProgressUpdate.Emit();
}

}  // namespace quillet
