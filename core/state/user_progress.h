#pragma once
// The puzzle side's progress record (coins, stars, unlocked items, unlock progress, the game played
// last), stored under "UserProgress", and the cache of every game's state by game identifier.
//
// One instance for the run, loaded from the preferences store on first use. Every part of the app that
// asks for a game's state gets the same object; games change it in place and call SaveGameState.
#include "core/state/game_state.h"
#include "core/state/purchase_progress.h"
#include "platform/engine/event.h"
#include "platform/json/json_records.h"
#include "platform/prefs/prefs_store.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace quillet {

class UserProgress {
public:
    static constexpr std::string_view PrefsKey = "UserProgress";

    // The single instance; the first call reads it from the store.
    static UserProgress& Current();
    // Forgets the instance (as at the end of a run): the next Current() reads the store again.
    // States already handed out stay valid for whoever holds them.
    static void Unload();

    UserProgress() = default;
    UserProgress(const UserProgress&) = delete;
    UserProgress& operator=(const UserProgress&) = delete;

    // Each setter stores the value, saves the record and raises ProgressUpdate.
    int Coins() const { return coins; }
    void SetCoins(int value);
    int Stars() const { return stars; }
    void SetStars(int value);
    // Add to (or, negative, take from) the counters, held within their ranges instead of wrapping.
    void AddCoins(int gained);
    void AddStars(int gained);
    const std::string& CurrentGameId() const { return currentGameId; }
    void SetCurrentGameId(std::string value);

    // The theme stored in the current game's state; nothing when there is no current game or it has
    // no state.
    std::optional<std::string> CurrentThemeId();
    // Stores the theme in the current game's state and writes it. Does nothing when there is no current
    // game or it has no state yet: a game registers its state before it is shown.
    void SetCurrentThemeId(std::string value);

    bool IsItemPurchased(std::string_view item) const;
    // Appends without looking for a copy already listed; nothing removes items.
    void OnItemPurchased(std::string item);
    // The progress of the first entry for `item`, 0 when there is none.
    int GetItemPurchaseProgress(std::string_view item) const;
    // Replaces every entry for `item` with one entry of `value`.
    void SetItemPurchaseProgress(std::string item, int value);

    // The state of game `id` as a T (GameState or a subclass), or null: the cached state when it is a T;
    // otherwise, when the store holds `id`, the stored text read as a T (replacing the cache entry); null
    // when `id` is empty, the store has no such key or its text is not a JSON object.
    template <class T>
    std::shared_ptr<T> GetGameState(std::string_view id);
    // Puts `state` into the cache under `id`, replacing any entry. Writes nothing to the store.
    void SetGameState(std::string_view id, std::shared_ptr<GameState> state);
    // Writes the cached state of `id` under its key (StateKey), then raises GameStateSaved; nothing
    // when none is cached.
    void SaveGameState(std::string_view id);
    // Drops the state of `id` from the cache and the store.
    void ForgetGameState(std::string_view id);

    // The state of game `id` is kept under `key` instead of under `id` (a daily game, apart from the
    // ordinary saved game) until KeepStateUnderOwnKey. The theme stays the ordinary game's: it is the
    // player's choice for the game.
    void KeepStateUnder(std::string_view id, std::string key);
    void KeepStateUnderOwnKey(std::string_view id);
    // The key the state of `id` is kept under: `id` itself unless KeepStateUnder said otherwise.
    std::string_view StateKey(std::string_view id) const;
    // Writes this record under "UserProgress".
    void Save();

    // Raised after every change of the record. Not stored.
    Event<> ProgressUpdate;
    // Raised with the game's id after its state was written.
    Event<std::string_view> GameStateSaved;

    // Stored keys, in order.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("coins", self.coins);
        visit("stars", self.stars);
        visit("purchasedItems", self.purchasedItems);
        visit("purchaseInProgress", self.purchaseInProgress);
        visit("currentGameId", self.currentGameId);
    }

private:
    void Changed();
    // The theme of the ordinary saved game of `id`, while its state is kept under another key.
    std::optional<std::string> OrdinaryThemeId(std::string_view id);
    void SetOrdinaryThemeId(std::string_view id, const std::string& value);

    int coins = 0;
    int stars = 0;
    std::vector<std::string> purchasedItems;
    std::vector<PurchaseProgress> purchaseInProgress;
    std::string currentGameId;

    // Cached by the key each state is kept under.
    std::map<std::string, std::shared_ptr<GameState>, std::less<>> gameStates;
    std::map<std::string, std::string, std::less<>> stateKeys;
    std::string saveText;  // reused by SaveGameState
};

template <class T>
std::shared_ptr<T> UserProgress::GetGameState(std::string_view id) {
    static_assert(std::is_base_of_v<GameState, T>, "game states derive from GameState");
    if (id.empty()) return nullptr;
    const std::string_view key = StateKey(id);
    const auto cached = gameStates.find(key);
    if (cached != gameStates.end()) {
        if (auto typed = std::dynamic_pointer_cast<T>(cached->second)) return typed;
    }
    if (!PlayerPrefs::HasKey(key)) return nullptr;
    // Cached as another type: read the stored text again as the type asked for.
    if (cached != gameStates.end()) gameStates.erase(cached);
    auto state = std::make_shared<T>();
    if (!state->FromJson(PlayerPrefs::GetString(key), key)) return nullptr;
    gameStates.emplace(std::string(key), state);
    return state;
}

}  // namespace quillet
