/*
 * Checks the player's record and the cache of game states, both kept in PlayerPrefs, here backed
 * by a store in memory. The record is loaded on the first call of Current and written back by each
 * of its setters, while a game state lives under its own key and is written only when it is saved.
 * Tests change things through the record, then look at the raw text in the store or call Restart
 * to see what a new run would read. The record and the store are global, so the fixture resets
 * both around each test.
 */
#include "core/state/user_progress.h"

#include "core/state/counter_limits.h"
#include "core/state/game_ids.h"
#include "core/state/game_state_2048_bricks.h"
#include "core/state/game_state_merged.h"
#include "platform/engine/log.h"
#include "platform/prefs/memory_prefs_store.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace quillet {
namespace {

// The id is also the key under which this game's state is stored, so the tests pass it both to the
// record and to the store.
const std::string kCountDown(GameIds::CountDown);

class UserProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::Init(spdlog::level::off);
        Log::ClearRecent();
        // Drops a record that may still be loaded, so that the next Current reads from the store
        // installed below.
        UserProgress::Unload();
        auto memory = std::make_unique<MemoryPrefsStore>();
        // The plain pointer has to be taken before the move empties the unique_ptr. PlayerPrefs
        // owns the store from then on, so the pointer is good only until TearDown.
        store = memory.get();
        PlayerPrefs::Use(std::move(memory));
    }
    void TearDown() override {
        // Both globals are reset here, so neither the record nor its store carries over into the
        // next test.
        UserProgress::Unload();
        PlayerPrefs::Use(nullptr);
    }

    // A new run of the app on the same stored data.
    UserProgress& Restart() {
        // References to the earlier record must not be used after this; take the returned one
        // instead. Anything not yet written to the store is lost, as it would be when the app
        // closes.
        UserProgress::Unload();
        return UserProgress::Current();
    }

    MemoryPrefsStore* store = nullptr;
};

// Stored counters beyond what play reaches are brought into range, and adding to them saturates: a
// count near the 32-bit limit used to wrap (or halt the sanitizer build) at the next gain.
TEST_F(UserProgressTest, StoredCountersAreClampedAndGainsSaturate) {
    // Coins and stars have separate upper limits, and both stop at 0 below. The last case lies
    // within range and must come through unchanged.
    const struct {
        const char* stored;
        int coins, stars;
    } cases[] = {
        {R"({"coins":2147483647,"stars":2147483647})", kMaxCounter, kMaxStars},
        {R"({"coins":-5,"stars":-2147483648})", 0, 0},
        {R"({"coins":41,"stars":10})", 41, 10},
    };
    for (const auto& c : cases) {
        store->SetString(UserProgress::PrefsKey, c.stored);
        auto& progress = Restart();
        EXPECT_EQ(progress.Coins(), c.coins) << c.stored;
        EXPECT_EQ(progress.Stars(), c.stars) << c.stored;
    }
    auto& progress = Restart();
    // One below the limit plus 5 stops at the limit, and 3 minus 10 stops at 0. The sum must be
    // limited before it is stored in an int, or it could overflow first.
    progress.SetCoins(kMaxCounter - 1);
    progress.AddCoins(5);
    EXPECT_EQ(progress.Coins(), kMaxCounter);
    progress.SetCoins(3);
    progress.AddCoins(-10);
    EXPECT_EQ(progress.Coins(), 0);
    progress.SetStars(kMaxStars - 2);
    progress.AddStars(6);
    EXPECT_EQ(progress.Stars(), kMaxStars);
}

TEST_F(UserProgressTest, FirstUseOfAnEmptyStoreGivesAnEmptyRecordAndLogsTheText) {
    auto& progress = UserProgress::Current();
    // Repeated calls must give the same object, not a second copy of the record.
    EXPECT_EQ(&progress, &UserProgress::Current());
    EXPECT_EQ(progress.Coins(), 0);
    EXPECT_EQ(progress.Stars(), 0);
    EXPECT_EQ(progress.CurrentGameId(), "");
    EXPECT_FALSE(progress.IsItemPurchased(""));
    EXPECT_TRUE(Log::Contains("UserProgress : {}"));
    // Loading alone writes nothing; the key appears only with the first change.
    EXPECT_FALSE(store->HasKey("UserProgress"));
}

TEST_F(UserProgressTest, RecordIsStoredWithItsKeysInOrderAndReadBack) {
    auto& progress = UserProgress::Current();
    progress.SetCoins(120);
    progress.SetStars(3);
    progress.OnItemPurchased("Dark");
    progress.SetItemPurchaseProgress("Candy", 2);
    progress.SetCurrentGameId(kCountDown);
    // No save is called, since each setter has already written the whole record. The text is
    // compared exactly because records stored on devices depend on these names and shapes.
    EXPECT_EQ(store->GetString("UserProgress", ""),
              R"({"coins":120,"stars":3,"purchasedItems":["Dark"],"purchaseInProgress":[{"item":"Candy","value":2}],)"
              R"("currentGameId":"GameController_CountDown"})");

    // Reloading makes the checks below read the stored text and not the values still in memory.
    auto& again = Restart();
    EXPECT_EQ(again.Coins(), 120);
    EXPECT_EQ(again.Stars(), 3);
    EXPECT_TRUE(again.IsItemPurchased("Dark"));
    EXPECT_EQ(again.GetItemPurchaseProgress("Candy"), 2);
    EXPECT_EQ(again.CurrentGameId(), kCountDown);
}

TEST_F(UserProgressTest, EveryChangeSavesAndAnnounces) {
    auto& progress = UserProgress::Current();
    int updates = 0;
    auto connection = progress.ProgressUpdate.Subscribe([&] { ++updates; });
    const std::function<void()> changes[] = {
        [&] { progress.SetCoins(1); },
        [&] { progress.SetStars(2); },
        [&] { progress.SetCurrentGameId("x"); },
        [&] { progress.OnItemPurchased("item"); },
        [&] { progress.SetItemPurchaseProgress("item", 1); },
    };
    for (const auto& change : changes) {
        // The key is removed before each change, so finding it afterwards proves that this change
        // wrote it, not an earlier one.
        store->DeleteKey("UserProgress");
        const int before = updates;
        change();
        // Exactly one announcement per change: listeners are told, and not told twice.
        EXPECT_EQ(updates, before + 1);
        EXPECT_TRUE(store->HasKey("UserProgress"));
    }
}

TEST_F(UserProgressTest, PurchasesAccumulateAndProgressKeepsOneEntryPerItem) {
    auto& progress = UserProgress::Current();
    progress.OnItemPurchased("Dark");
    progress.OnItemPurchased("Dark");
    EXPECT_TRUE(progress.IsItemPurchased("Dark"));
    // Buying the same item again adds a second entry; the list is not a set.
    EXPECT_NE(store->GetString("UserProgress", "").find(R"("purchasedItems":["Dark","Dark"])"), std::string::npos);

    // An item without an entry reads as progress 0.
    EXPECT_EQ(progress.GetItemPurchaseProgress("Candy"), 0);
    progress.SetItemPurchaseProgress("Candy", 3);
    progress.SetItemPurchaseProgress("Other", 1);
    // Setting Candy again removes its old entry and adds the new one at the end, so the stored
    // order becomes Other, then Candy with 4.
    progress.SetItemPurchaseProgress("Candy", 4);
    EXPECT_EQ(progress.GetItemPurchaseProgress("Candy"), 4);
    EXPECT_NE(store->GetString("UserProgress", "")
                  .find(R"("purchaseInProgress":[{"item":"Other","value":1},{"item":"Candy","value":4}])"),
              std::string::npos);
}

TEST_F(UserProgressTest, BadStoredRecordCountsAsMissing) {
    // Three kinds of damage: text that does not parse, a root that is not an object, and a field
    // of the wrong type. Each gives 0 coins and a warning with the key. The order matters, as the
    // check after the loop looks at the record left by the last text.
    for (const char* text : {"{oops", R"(["coins"])", R"({"coins":"many","stars":2})"}) {
        SCOPED_TRACE(text);
        Log::ClearRecent();
        store->SetString("UserProgress", text);
        auto& progress = Restart();
        EXPECT_EQ(progress.Coins(), 0);
        EXPECT_TRUE(Log::Contains("'UserProgress'", spdlog::level::warn));
    }
    EXPECT_EQ(UserProgress::Current().Stars(), 2);  // the last text: only the bad field is dropped
}

TEST_F(UserProgressTest, GameStatesAreSharedAndOnlyWrittenOnSave) {
    auto& progress = UserProgress::Current();
    // With an empty id there is no game to look up, so the result is null.
    EXPECT_EQ(progress.GetGameState<GameState>(""), nullptr);
    EXPECT_EQ(progress.GetGameState<GameState2048Bricks>(kCountDown), nullptr);

    auto state = std::make_shared<GameState2048Bricks>();
    state->SetScore(15);
    progress.SetGameState(kCountDown, state);
    // The cache hands out the very object that was set, so changes made through either pointer are
    // seen by both.
    EXPECT_EQ(progress.GetGameState<GameState2048Bricks>(kCountDown), state);
    EXPECT_EQ(progress.GetGameState<GameState>(kCountDown), state);  // a subclass of the type asked for
    // Setting a state only puts it in the cache.
    EXPECT_FALSE(store->HasKey(kCountDown));
    EXPECT_EQ(Restart().GetGameState<GameState2048Bricks>(kCountDown), nullptr);  // never saved: lost

    // Restart has replaced the record, so the reference is taken again and the state, gone with
    // the old cache, is set once more.
    auto& run = UserProgress::Current();
    run.SetGameState(kCountDown, state);
    // Changed after it was handed over. The save writes the state as it is at that moment, so 6
    // must be in the text.
    state->SetNextBrick(6);
    run.SaveGameState(kCountDown);
    // Saving an id that has no state does nothing and must not create a key.
    run.SaveGameState("GameController_Unknown");
    EXPECT_FALSE(store->HasKey("GameController_Unknown"));
    const auto restored = Restart().GetGameState<GameState2048Bricks>(kCountDown);
    ASSERT_NE(restored, nullptr);
    // After a restart the state is a new object built from the text, equal in content but not the
    // one set earlier.
    EXPECT_NE(restored, state);
    EXPECT_EQ(restored->Score(), 15);
    EXPECT_EQ(restored->NextBrick(), 6);
}

TEST_F(UserProgressTest, StateCachedAsAnotherTypeIsReadAgainFromTheStore) {
    auto& progress = UserProgress::Current();
    auto bricks = std::make_shared<GameState2048Bricks>();
    bricks->SetScore(7);
    bricks->SetNextBrick(3);
    progress.SetGameState(kCountDown, bricks);
    progress.SaveGameState(kCountDown);
    // Makes the cache and the store differ, 9 against 7, so the score read below tells which of
    // them was used.
    bricks->SetScore(9);  // changed in place, not saved
    int updates = 0;
    auto counter = bricks->StateUpdate.Subscribe([&] { ++updates; });

    // The cached object is not a GameStateMerged, so the stored text is read as one. The score is
    // a shared key and comes through as 7; the text has no next bricks, so that list stays empty.
    const auto merged = progress.GetGameState<GameStateMerged>(kCountDown);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->Score(), 7);  // as stored, not as cached
    EXPECT_TRUE(merged->GetNextBricks().empty());
    // The new object has taken the place of the old one in the cache, which a request for the base
    // type shows.
    EXPECT_EQ(progress.GetGameState<GameState>(kCountDown), merged);

    // The replaced state stays alive and heard for whoever still holds it.
    bricks->SetScore(10);
    EXPECT_EQ(updates, 1);

    // And back: the merged entry is not a falling-brick state, so the stored text is read again.
    const auto bricksAgain = progress.GetGameState<GameState2048Bricks>(kCountDown);
    ASSERT_NE(bricksAgain, nullptr);
    EXPECT_NE(bricksAgain, bricks);
    EXPECT_EQ(bricksAgain->Score(), 7);
    EXPECT_EQ(bricksAgain->NextBrick(), 3);
}

TEST_F(UserProgressTest, StateCachedAsAnotherTypeWithNothingStoredGivesNothingAndKeepsTheCache) {
    auto& progress = UserProgress::Current();
    auto merged = std::make_shared<GameStateMerged>();
    progress.SetGameState("GameController_Merged", merged);
    // The type does not fit and the store has no text to read, so the answer is null. The cached
    // state must survive the failed request, or an unsaved game would be lost.
    EXPECT_EQ(progress.GetGameState<GameState2048Bricks>("GameController_Merged"), nullptr);
    EXPECT_EQ(progress.GetGameState<GameStateMerged>("GameController_Merged"), merged);
}

TEST_F(UserProgressTest, UnreadableStoredStateGivesNothing) {
    // The text breaks off after the first field. It counts as no state at all, and the value
    // already seen is not used.
    store->SetString(kCountDown, R"({"score":1,)");
    EXPECT_EQ(UserProgress::Current().GetGameState<GameState2048Bricks>(kCountDown), nullptr);
    EXPECT_TRUE(Log::Contains("'GameController_CountDown'", spdlog::level::warn));
}

TEST_F(UserProgressTest, CurrentThemeIdFollowsTheCurrentGamesState) {
    auto& progress = UserProgress::Current();
    // An absent value means there is no state to ask; an empty string, as further down, means a
    // state exists but has no theme set.
    EXPECT_EQ(progress.CurrentThemeId(), std::nullopt);  // no current game
    progress.SetCurrentThemeId("Dark");
    // The game id is still empty, so a write made without checking for a state would have landed
    // under the empty key.
    EXPECT_FALSE(store->HasKey(""));

    progress.SetCurrentGameId(kCountDown);
    EXPECT_EQ(progress.CurrentThemeId(), std::nullopt);  // no state yet
    progress.SetCurrentThemeId("Dark");
    // A current game without a state is not enough either: no state is created just to hold the
    // theme.
    EXPECT_FALSE(store->HasKey(kCountDown));

    auto state = std::make_shared<GameState2048Bricks>();
    progress.SetGameState(kCountDown, state);
    EXPECT_EQ(progress.CurrentThemeId(), "");
    int updates = 0;
    auto connection = progress.ProgressUpdate.Subscribe([&] { ++updates; });
    // One call does three things: it sets the theme in the cached state, writes that state to the
    // store and announces the change once on the record.
    progress.SetCurrentThemeId("Dark");
    EXPECT_EQ(state->ThemeId(), "Dark");
    EXPECT_EQ(updates, 1);
    EXPECT_NE(store->GetString(kCountDown, "").find(R"("themeId":"Dark")"), std::string::npos);
    // Works after a restart because the current game id was stored by its setter and the state by
    // the theme change.
    EXPECT_EQ(Restart().CurrentThemeId(), "Dark");
}

}  // namespace
}  // namespace quillet
