// The theme picker and its tiles: remaining price and ads icon, check marks, trying a locked theme
// and closing, unlocking by coins or adverts, and one record per purchase.
#include "core/hud/monetize_button.h"
#include "core/state/game_ids.h"
#include "core/themes/theme_panel.h"
#include "core/themes/theme_picker_button.h"
#include "core/themes/theme_picker_templates.h"
#include "core/themes/theme_preview.h"
#include "platform/engine/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_root.h"
#include "tests/core/support/adverts.h"
#include "tests/core/support/core_fixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace quillet {
namespace {

using testing_support::Adverts;
using testing_support::CoreFixture;

// The count-down game's themes: Classic, Midnight, Contrast (free), Candy (300 coins),
// Chalkboard (3 adverts).
class ThemePickerTest : public CoreFixture {
protected:
    // Runs before the member initialisers of the derived fixtures, so the tile and the palette
    // button are built with the templates registered, the count-down game current and an advert
    // ready. The new game state holds no theme choice, so the tests start on Classic.
    ThemePickerTest() {
        RegisterThemePickerTemplates();
        auto& progress = UserProgress::Current();
        progress.SetGameState(GameIds::CountDown, std::make_shared<GameState>());
        progress.SetCurrentGameId(std::string(GameIds::CountDown));
        Adverts::MakeReady();
    }

    ThemeController& Themes() { return ThemeController::Instance(); }
    // Returns null for a name that is not in the current list. The tests use the result directly,
    // so they must pass names of the count-down game's themes.
    ThemeRef Named(std::string_view name) {
        for (auto& t : Themes().GetThemes())
            if (t->name == name) return t;
        return nullptr;
    }
    // How often the stored record lists `item` as unlocked.
    static long PurchaseRecords(std::string_view item) {
        // Reads the stored JSON instead of asking UserProgress, because IsItemPurchased answers
        // yes or no and would hide a second entry for the same item. It needs a record that has
        // been written already.
        const auto stored = nlohmann::json::parse(PlayerPrefs::GetString(UserProgress::PrefsKey));
        const auto& items = stored.at("purchasedItems");
        return std::count(items.begin(), items.end(), std::string(item));
    }
};

class ThemePreviewTest : public ThemePickerTest {
protected:
    ThemePreview* tile = BuildThemePreview(nullptr)->GetComponent<ThemePreview>();
    bool AdsShown() const { return tile->ads->gameObject().activeSelf(); }
};

TEST_F(ThemePreviewTest, LockedAdsThemeShowsWhatRemainsWithTheIconUntilUnlocked) {
    // Chalkboard costs three adverts and one is recorded as watched, so the tile must show 3 - 1 =
    // 2. The progress is set before SetTheme, and the text is checked without a frame in between.
    UserProgress::Current().SetItemPurchaseProgress("Chalkboard", 1);
    tile->SetTheme(Named("Chalkboard"));
    EXPECT_EQ(tile->price->text, "2");
    EXPECT_TRUE(AdsShown());
    EXPECT_EQ(tile->price->color, Named("Chalkboard")->text);
    Frames(1);
    Themes().OnThemePurchased(Named("Chalkboard"));  // tiles refresh on every unlock
    EXPECT_EQ(tile->price->text, "");
    EXPECT_FALSE(AdsShown());
}

TEST_F(ThemePreviewTest, ATokenPriceShowsTheTokenAndTheLockAndFreeThemesShowNeither) {
    tile->SetTheme(Named("Candy"));
    EXPECT_EQ(tile->title->text, "Candy");
    EXPECT_EQ(tile->price->text, "300");
    EXPECT_FALSE(AdsShown());
    EXPECT_TRUE(tile->token->gameObject().activeSelf());
    EXPECT_TRUE(tile->lock->gameObject().activeSelf());
    // The same tile is given a second theme, as token and lock were switched on for Candy and must
    // be switched off again, not just left alone for a free theme.
    tile->SetTheme(Named("Midnight"));
    EXPECT_EQ(tile->title->text, "Midnight");
    EXPECT_EQ(tile->price->text, "");
    EXPECT_FALSE(tile->token->gameObject().activeSelf());
    EXPECT_FALSE(tile->lock->gameObject().activeSelf());
}

TEST_F(ThemePreviewTest, SampleBricksTakeTheButtonColoursAndTheMarkFollowsTheCurrentTheme) {
    const auto midnight = Named("Midnight");
    tile->SetTheme(midnight);
    Frames(1);
    for (std::size_t i = 0; i < tile->bricks.size(); ++i)
        EXPECT_EQ(tile->bricks[i]->color, midnight->buttonColors.At(static_cast<int>(i)));
    EXPECT_EQ(tile->background[0]->color, midnight->fieldColor);
    // Midnight is shown on the tile but Classic is still current, so there is no mark yet. The two
    // theme changes below must move the mark at once, since no frame runs before the checks.
    EXPECT_FALSE(tile->checkMarks[0]->activeSelf());
    Themes().SetCurrentTheme(midnight);
    EXPECT_TRUE(tile->checkMarks[0]->activeSelf());
    Themes().SetCurrentTheme(Named("Classic"));
    EXPECT_FALSE(tile->checkMarks[0]->activeSelf());
}

class ThemePanelTest : public ThemePickerTest {
protected:
    // Must be declared before palette, whose initialiser uses it as parent; members are
    // initialised in order of declaration.
    GameObject* canvas = ui::CreateCanvas("Canvas");
    Toggle* palette = BuildThemePaletteButton(canvas)->GetComponent<Toggle>();
    ThemePanel* panel = nullptr;

    void SetUp() override {
        Frames(1);  // the palette button builds the picker; the picker builds its tiles
        panel = palette->GetComponent<ThemePickerButton>()->panel.Get();
        ASSERT_NE(panel, nullptr);
    }
    void Open() {
        palette->SetIsOn(true);
        Frames(1);
    }
    void Close() {
        palette->SetIsOn(false);
        Frames(1);
    }
    void ClickTile(std::string_view theme) {
        // Returning from the loop ends the search at the first match, so the failure below is
        // reached only when no tile fits. The picker has more tiles than this game has themes,
        // hence the check for a tile without a theme.
        for (auto& tile : panel->Previews())
            if (tile && tile->Theme() && tile->Theme()->name == theme) return tile->button->onClick.Emit();
        ADD_FAILURE() << "no tile for " << theme;
    }
    // The argument lets the search include inactive objects. UnlockShown needs that, since it has
    // to find the button in order to report that it is hidden.
    MonetizeButton* Unlock() { return panel->gameObject().GetComponentInChildren<MonetizeButton>(true); }
    bool PlayShown() { return panel->gameObject().Find("Content/Window/Play")->activeSelf(); }
    bool UnlockShown() { return Unlock()->gameObject().activeSelf(); }
    std::string Current() { return Themes().CurrentTheme()->name; }
};

TEST_F(ThemePanelTest, OpensWithATileForEachThemeAndPausesTheGame) {
    // All eight tiles exist before the first opening. Opening then shows five, one for each theme
    // of the count-down game, and leaves the other three inactive.
    EXPECT_EQ(panel->Previews().size(), 8u);
    Open();
    const auto shown = std::count_if(panel->Previews().begin(), panel->Previews().end(),
                                     [](const Ref<ThemePreview>& t) { return t->gameObject().activeSelf(); });
    EXPECT_EQ(shown, 5);
    EXPECT_TRUE(PlayShown());
    EXPECT_EQ(Time::timeScale(), 0);
    Close();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(panel->Previews()[0]->gameObject().activeSelf());
}

TEST_F(ThemePanelTest, TryingALockedThemeThenClosingKeepsTheLastUsableAndStoresIt) {
    Open();
    ClickTile("Midnight");
    EXPECT_TRUE(PlayShown());
    ClickTile("Candy");  // locked: shown at once, free to try
    EXPECT_EQ(Current(), "Candy");
    EXPECT_FALSE(PlayShown());
    EXPECT_TRUE(UnlockShown());
    // Closing on a locked theme goes back to Midnight, the last usable theme clicked, and not to
    // Classic, which was current at opening. The trial leaves no purchase behind, and Midnight is
    // what gets stored.
    Close();
    EXPECT_EQ(Current(), "Midnight");
    EXPECT_EQ(UserProgress::Current().CurrentThemeId(), "Midnight");
    EXPECT_FALSE(UserProgress::Current().IsItemPurchased("Candy"));
}

TEST_F(ThemePanelTest, OpeningSeveralTimesThenOnePurchaseRecordsItOnce) {
    UserProgress::Current().SetCoins(1000);
    // Each round opens the picker, tries Candy and closes again. If a listener were added per
    // round and kept, the single click on buy below would be handled several times.
    for (int i = 0; i < 3; ++i) {
        Open();
        ClickTile("Candy");
        Close();
    }
    Open();
    ClickTile("Candy");
    ASSERT_TRUE(Unlock()->buy->gameObject().activeSelf());
    Unlock()->buy->onClick.Emit();
    // 1000 - 300 = 700 shows that the price was taken once. Together with the count of stored
    // records at the end, this rules out a repeated purchase.
    EXPECT_EQ(UserProgress::Current().Coins(), 700);
    EXPECT_TRUE(PlayShown());
    EXPECT_EQ(UserProgress::Current().CurrentThemeId(), "Candy");  // stored on purchase
    Close();
    EXPECT_EQ(Current(), "Candy");
    EXPECT_EQ(PurchaseRecords("Candy"), 1);
}

TEST_F(ThemePanelTest, ThreeAdvertsUnlockAnAdsTheme) {
    Open();
    ClickTile("Chalkboard");
    for (int watched = 1; watched <= 3; ++watched) {
        // Each round makes sure an advert is loaded, because the unlock button offers watching
        // only while one is ready and the previous round has used one up.
        Adverts::MakeReady();
        ASSERT_TRUE(Unlock()->watchAds->gameObject().activeSelf()) << watched;
        Unlock()->watchAds->onClick.Emit();
        Adverts::WatchToTheEnd();
        // The progress rises by one for each advert watched to the end. The third reaches the
        // price of three and unlocks the theme without another click.
        EXPECT_EQ(UserProgress::Current().GetItemPurchaseProgress("Chalkboard"), watched);
    }
    EXPECT_TRUE(UserProgress::Current().IsItemPurchased("Chalkboard"));
    EXPECT_TRUE(PlayShown());
    Close();
    EXPECT_EQ(Current(), "Chalkboard");
    EXPECT_EQ(PurchaseRecords("Chalkboard"), 1);
}

TEST_F(ThemePanelTest, StoredAdvertsCoveringThePriceUnlockOnTheClick) {
    // The progress already equals the price, but no purchase is recorded. Selecting the tile must
    // complete the unlock by itself; otherwise the player would have to watch a fourth advert.
    UserProgress::Current().SetItemPurchaseProgress("Chalkboard", 3);
    Open();
    ClickTile("Chalkboard");
    EXPECT_TRUE(UserProgress::Current().IsItemPurchased("Chalkboard"));
    EXPECT_TRUE(PlayShown());
    EXPECT_FALSE(UnlockShown());
}

TEST_F(ThemePanelTest, PlayButtonClosesThePickerKeepingTheTheme) {
    Open();
    ClickTile("Contrast");
    panel->gameObject().Find("Content/Window/Play")->GetComponent<Button>()->onClick.Emit();
    Frames(1);
    // Play has to switch the palette toggle off as well as hide the content. A toggle left on
    // would need an extra click before the picker could open again.
    EXPECT_FALSE(palette->isOn());
    EXPECT_FALSE(panel->content->activeSelf());
    EXPECT_EQ(UserProgress::Current().CurrentThemeId(), "Contrast");
}

}  // namespace
}  // namespace quillet
