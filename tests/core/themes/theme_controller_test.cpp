// ThemeController: choosing the stored theme of the current game, following game changes, storing
// the choice, unlocks.
#include "core/state/game_ids.h"
#include "tests/core/support/core_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillet {
namespace {

using testing_support::CoreFixture;

class ThemeControllerTest : public CoreFixture {
protected:
    static constexpr std::string_view CountDown = GameIds::CountDown;
    static constexpr std::string_view Lines = GameIds::Lines;

    // The game's state, with `theme` stored, written to the store; then forget every instance, as a
    // new run would.
    void StoreTheme(std::string_view game, const std::string& theme) {
        // A new state replaces whatever the game had, so the theme identifier is the only thing
        // set in it. SaveGameState is what carries it to the store, where it can be read after the
        // instances are unloaded.
        auto state = std::make_shared<GameState>();
        state->SetThemeId(theme);
        UserProgress::Current().SetGameState(game, state);
        UserProgress::Current().SaveGameState(game);
    }
    // The game identifier is set on the old progress record before that record is dropped, so that
    // the next one can find it in the store. PlayerPrefs is left alone here, unlike in
    // ForgetPuzzleProgress, which is why stored choices outlive the call.
    void NewRun(std::string_view game) {
        UserProgress::Current().SetCurrentGameId(std::string(game));
        ThemeController::Unload();
        UserProgress::Unload();
    }
    // Asks for the instance on each call, so after NewRun it reads the new controller and not one
    // that was unloaded.
    static std::string CurrentName() { return ThemeController::Instance().CurrentTheme()->name; }
    static std::string FirstName() { return ThemeController::Instance().GetThemes().front()->name; }
};

struct StoredCase {
    const char* name;
    const char* stored;  // null: the game has no state
    const char* expected;
};

class StoredChoice : public ThemeControllerTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredChoice, StoredNameOrTheFirstTheme) {
    // A null case leaves the game without any state, while an empty string saves a state whose
    // theme identifier is empty. Both must end at the first theme.
    if (GetParam().stored) StoreTheme(CountDown, GetParam().stored);
    NewRun(CountDown);
    EXPECT_EQ(ThemeController::Instance().currentGameId(), CountDown);
    EXPECT_EQ(CurrentName(), GetParam().expected);
}

// The last argument names each case after its name field, so those names must be unique and made
// of characters GoogleTest accepts. The lower-case "midnight" does not match the theme "Midnight"
// and falls back to Classic.
INSTANTIATE_TEST_SUITE_P(ThemeController, StoredChoice,
                         ::testing::Values(StoredCase{"NoState", nullptr, "Classic"},
                                           StoredCase{"NothingStored", "", "Classic"},
                                           StoredCase{"NotInTheList", "NoSuchTheme", "Classic"},
                                           StoredCase{"ExactNameOnly", "midnight", "Classic"},
                                           StoredCase{"Stored", "Contrast", "Contrast"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThemeControllerTest, BeforeAnyGameTheCollectionWithoutIdentifierIsLoaded) {
    EXPECT_EQ(ThemeController::Instance().currentGameId(), "");
    EXPECT_FALSE(ThemeController::Instance().GetThemes().empty());
    EXPECT_EQ(CurrentName(), FirstName());
}

TEST_F(ThemeControllerTest, EveryAssignmentIsAnnouncedAlsoOfTheSameTheme) {
    auto& themes = ThemeController::Instance();
    std::vector<std::string> heard;
    auto listening = themes.ThemeChanged.Subscribe([&](const ThemePreset& t) { heard.push_back(t.name); });
    const auto list = themes.GetThemes();
    themes.SetCurrentTheme(list[1]);
    themes.SetCurrentTheme(list[1]);
    // Two assignments of one theme give two entries. Listeners therefore cannot take an
    // announcement as proof that the theme differs from the one before.
    EXPECT_EQ(heard, (std::vector<std::string>{list[1]->name, list[1]->name}));
}

TEST_F(ThemeControllerTest, ChangingGameReloadsAndTakesThatGamesStoredThemeOverATrialOne) {
    StoreTheme(CountDown, "Midnight");
    StoreTheme(Lines, "Candy");
    UserProgress::Current().SetCurrentGameId(std::string(CountDown));
    auto& themes = ThemeController::Instance();
    EXPECT_EQ(CurrentName(), "Midnight");
    // The trial theme is set but not saved, so it must not carry over into the next game.
    // Subscribing only after this line keeps its announcement out of the list.
    themes.SetCurrentTheme(themes.GetThemes().back());  // trying a theme in the picker

    std::vector<std::string> heard;
    auto listening = themes.ThemeChanged.Subscribe([&](const ThemePreset& t) { heard.push_back(t.name); });
    UserProgress::Current().SetCurrentGameId(std::string(Lines));
    EXPECT_EQ(themes.currentGameId(), Lines);
    EXPECT_EQ(CurrentName(), "Candy");
    // One entry means that the change of game announces the final theme once, with no announcement
    // of a default theme or of the old game's theme on the way.
    EXPECT_EQ(heard, (std::vector<std::string>{"Candy"}));
    EXPECT_EQ(themes.GetThemes().size(), 4u);  // the path-lines game's own list
}

TEST_F(ThemeControllerTest, OtherProgressUpdatesLeaveTheThemeAlone) {
    StoreTheme(CountDown, "Midnight");
    UserProgress::Current().SetCurrentGameId(std::string(CountDown));
    auto& themes = ThemeController::Instance();
    // The theme chosen here is not the stored Midnight, so a needless reload on a progress update
    // would switch back to Midnight and be noticed even if nothing were announced.
    themes.SetCurrentTheme(themes.GetThemes()[2]);
    int changes = 0;
    auto listening = themes.ThemeChanged.Subscribe([&](const ThemePreset&) { ++changes; });
    UserProgress::Current().SetCoins(40);
    UserProgress::Current().OnItemPurchased("Something");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(CurrentName(), themes.GetThemes()[2]->name);
}

TEST_F(ThemeControllerTest, SettingDoesNotStoreSavingDoes) {
    StoreTheme(CountDown, "Classic");
    UserProgress::Current().SetCurrentGameId(std::string(CountDown));
    auto& themes = ThemeController::Instance();
    const auto contrast = themes.GetThemes()[2];
    themes.SetCurrentTheme(contrast);
    // SetCurrentTheme changes only what the controller shows; the progress record still names
    // Classic until SaveCurrentTheme is called. The new run below then proves that the saved name
    // reached the store and not just the record in memory.
    EXPECT_EQ(UserProgress::Current().CurrentThemeId(), "Classic");
    themes.SaveCurrentTheme();
    EXPECT_EQ(UserProgress::Current().CurrentThemeId(), contrast->name);
    NewRun(CountDown);
    EXPECT_EQ(CurrentName(), contrast->name);
}

TEST_F(ThemeControllerTest, PurchaseIsRecordedThenAnnounced) {
    UserProgress::Current().SetCurrentGameId(std::string(CountDown));
    auto& themes = ThemeController::Instance();
    const auto candy = themes.GetThemes()[3];
    // The index relies on the order of the count-down collection. The check stops the test if that
    // order changes, since the rest refers to Candy by name.
    ASSERT_EQ(candy->name, "Candy");
    EXPECT_FALSE(themes.IsThemeUsable(*candy));
    // The listener asks the controller about the purchase while the announcement is still running.
    // The flag stays false if the event comes before the record, or does not come at all.
    bool recordedFirst = false;
    auto listening = themes.ThemePurchased.Subscribe(
        [&](const ThemePreset& t) { recordedFirst = t.name == "Candy" && themes.IsThemePurchased(t); });
    themes.OnThemePurchased(candy);
    EXPECT_TRUE(recordedFirst);
    EXPECT_TRUE(themes.IsThemeUsable(*candy));
}

}  // namespace
}  // namespace quillet
