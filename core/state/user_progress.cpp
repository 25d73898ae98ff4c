/*
 * Loads the progress record on first use and writes it back whole after each change made through a
 * setter. The setters end in Changed, which saves before it emits, so the new value has gone to
 * the store by the time listeners run. Game states take a separate path: they sit in a cache as
 * shared pointers and are written under their own key by SaveGameState.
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
        // The stored text may hold numbers outside the range, so both counters are brought within
        // their limits before a caller sees them.
        current->coins = ClampToRange(current->coins, 0, kMaxCounter);
        current->stars = ClampToRange(current->stars, 0, kMaxStars);
    }
    return *current;
}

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
void UserProgress::AddStars(int gained) { SetStars(SaturatingAdd(stars, gained, kMaxStars)); }

void UserProgress::SetCurrentGameId(std::string value) {
    currentGameId = std::move(value);
    Changed();
}

std::optional<std::string> UserProgress::CurrentThemeId() {
    // Asking for the base type matches a cached state of any subclass. A state not yet cached is
    // read as a plain GameState, and is read again once a game asks for its own type.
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
    // The lambda compares against item by reference, so the erase must finish before item is moved
    // into the new entry.
    std::erase_if(purchaseInProgress, [&](const PurchaseProgress& progress) { return progress.item == item; });
    purchaseInProgress.push_back({std::move(item), value});
    Changed();
}

void UserProgress::SetGameState(std::string_view id, std::shared_ptr<GameState> state) {
    // Looked up by view first, so a string key is built only for a new id.
    const auto cached = gameStates.find(id);
    if (cached != gameStates.end()) {
        cached->second = std::move(state);
    } else {
        gameStates.emplace(std::string(id), std::move(state));
    }
}

void UserProgress::SaveGameState(std::string_view id) {
    const auto cached = gameStates.find(id);
    // The cache can hold a null pointer, which is skipped like a missing entry.
    if (cached == gameStates.end() || !cached->second) return;
    // One buffer for every save: a game saved on every step allocates nothing here.
    cached->second->WriteJson(saveText);
    PlayerPrefs::SetString(id, saveText);
}

void UserProgress::Save() { PlayerPrefs::SetString(PrefsKey, WriteRecord(*this)); }

void UserProgress::Changed() {
    Save();
    ProgressUpdate.Emit();
}

}  // namespace quillet
