// The overlay built from its resource: the toast that a new one replaces, the fade picture, the
// spinner (also hidden without being shown), the input switch and the currency refresh.
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"
#include "platform/prefs/memory_prefs_store.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/overlay/common_ui.h"
#include "screens/currency/currency_holders.h"
#include "screens/overlay/overlay_resources.h"
#include "shell/lifetime/app_lifetime.h"
#include "shell/flow/play_manager.h"
#include "profile/game_data.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// Builds the overlay through the session manager and steps a world by hand to check its toast,
// fade picture, spinner, input switch and currency refresh. The fixture prepares empty preferences
// and registers the resources before it first asks for the manager, whose overlay the tests then
// use. Effects run over time, so a test calls the overlay, steps some frames and reads positions
// or alpha. The small counter component stands in for the coin text and records the amount it was
// last asked to show.
class CoinCounter final : public Component, public CoinTextHolder {
public:
    // Starts at a value that is no coin amount, so a refresh that never came cannot pass for a
    // balance of zero.
    int shown = -1;
    void SetCoin() override { shown = GameData::Coin(); }
};

class CommonUITest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    CommonUITest() {
        Log::Init(spdlog::level::off);
        Log::ClearRecent();
        PlayerPrefs::Use(std::make_unique<MemoryPrefsStore>());
        AppLifetime::Restart();
        // Must come before the manager is asked for below, because the overlay is built from these
        // resources.
        RegisterOverlayResources();
        overlay = RefCast<CommonUI>(PlayManager::Instance()->commonUI);
    }
    void StepFor(float seconds) {
        // The small slack absorbs float rounding in the summed frame times, so half a second is 30
        // frames and not 31.
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) world.Step(kFrame);
    }
    float ToastY() { return overlay->toast->transform().anchoredPosition.y; }

    // Declared first, so it exists before the constructor builds the overlay and is destroyed
    // after the reference to it.
    World world;
    EventSystem events;
    Ref<CommonUI> overlay;
};

TEST_F(CommonUITest, TheSessionManagerFindsTheOverlayItBuilt) {
    ASSERT_TRUE(overlay);
    EXPECT_EQ(PlayManager::Instance()->overlay(), overlay.Get());
    EXPECT_EQ(ToastY(), CommonUI::kToastHidden);
    EXPECT_EQ(overlay->canvasGroupLoading->alpha, 0.0f);
    EXPECT_FALSE(overlay->fade->gameObject().activeSelf());
    EXPECT_EQ(Log::ErrorCount(), 0u);
}

TEST_F(CommonUITest, ASecondToastReplacesTheFirstAndStaysItsOwnTime) {
    overlay->SetToast("Not enough gem.", 1.5f);
    StepFor(0.5f);
    EXPECT_NEAR(ToastY(), CommonUI::kToastShown, 1e-3f);
    EXPECT_EQ(overlay->textToast->text, "Not enough gem.");

    overlay->SetToast("Failed to authenticate", 1.5f);
    EXPECT_EQ(ToastY(), CommonUI::kToastHidden);  // jumps back at once and slides in again
    EXPECT_EQ(overlay->textToast->text, "Failed to authenticate");
    StepFor(0.3f);
    EXPECT_NEAR(ToastY(), CommonUI::kToastShown, 1e-3f);
    // Now 1.9 seconds after the first toast was set but only 1.4 after the second, which asked for
    // 1.5. A hide left over from the first would show here; 0.4 seconds later the second has gone
    // too.
    StepFor(1.1f);  // past the first toast's end: the second stays
    EXPECT_NEAR(ToastY(), CommonUI::kToastShown, 1e-3f);
    StepFor(0.4f);
    EXPECT_NEAR(ToastY(), CommonUI::kToastHidden, 1e-3f);
}

TEST_F(CommonUITest, FadeCoversAtOnceAndUncoversOverTime) {
    // A duration of zero covers the screen within the call, so the checks need no frame.
    overlay->FadeOut(0);
    Image* fade = overlay->fade.Get();
    EXPECT_TRUE(fade->gameObject().activeSelf());
    EXPECT_EQ(fade->color.a, 1.0f);
    overlay->FadeIn(0.25f);
    StepFor(0.1f);
    EXPECT_GT(fade->color.a, 0.0f);
    StepFor(0.2f);
    EXPECT_FALSE(fade->gameObject().activeSelf());
    EXPECT_EQ(fade->color.a, 0.0f);
}

TEST_F(CommonUITest, TheSpinnerTurnsWhilePausedAndHidesEvenIfNeverShown) {
    CanvasGroup* group = overlay->canvasGroupLoading.Get();
    overlay->Loading(false);
    StepFor(0.3f);
    EXPECT_FALSE(group->gameObject().activeSelf());
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(Log::ErrorCount(), 0u);

    // With game time stopped, the spinner can turn only if it runs on unscaled time.
    Time::SetTimeScale(0);
    overlay->Loading(true);
    overlay->Loading(true);  // one turn, not two
    StepFor(0.5f);
    EXPECT_TRUE(group->gameObject().activeSelf());
    EXPECT_EQ(group->alpha, 1.0f);
    // Half a second gives half a turn, so a second turn started by the repeated call would have
    // brought it to about -360.
    EXPECT_NEAR(overlay->loading->transform().localRotation, -180.0f, 2.0f);

    overlay->Loading(false);
    StepFor(0.3f);
    EXPECT_FALSE(group->gameObject().activeSelf());
    const float stopped = overlay->loading->transform().localRotation;
    // Shown again by hand, so that a turn still running after the hide would move the picture and
    // be noticed.
    group->gameObject().SetActive(true);
    StepFor(0.2f);
    EXPECT_EQ(overlay->loading->transform().localRotation, stopped);
    // The time scale is global and would otherwise stay at zero for later tests.
    Time::SetTimeScale(1);
}

TEST_F(CommonUITest, TouchSwitchAndCoinRefreshGoThroughTheSessionManager) {
    PlayManager::Instance()->SetIsTouch(false);
    EXPECT_FALSE(events.enabled);
    PlayManager::Instance()->SetIsTouch(true);
    EXPECT_TRUE(events.enabled);

    auto* counter = overlay->gameObject().AddComponent<CoinCounter>();
    // Puts the counter in the overlay's holder slot, so the refresh set off by the coin setter
    // reaches it.
    overlay->_CoinGem = counter;
    GameData::SetCoin(1200);
    EXPECT_EQ(counter->shown, 1200);
    GameData::SetGem(3);  // the gem setter refreshes the coin text too
    EXPECT_EQ(counter->shown, 1200);
}

TEST_F(CommonUITest, AfterTheSplashHandsOverTheScreenIsUncovered) {
    // The flag and the opaque picture are in place before the overlay's first frame. The test
    // never calls FadeIn, so the overlay must uncover the screen by itself.
    PlayManager::Instance()->isFade = true;
    overlay->FadeOut(0);
    world.Step(kFrame);  // the overlay's first frame
    EXPECT_TRUE(PlayManager::Instance()->isFade);
    StepFor(0.3f);
    EXPECT_FALSE(overlay->fade->gameObject().activeSelf());
}

}  // namespace
}  // namespace quillet
