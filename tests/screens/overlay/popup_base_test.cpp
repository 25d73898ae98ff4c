// The popup base: opening marks a popup as open and brings it in on unscaled time; closing clears the
// mark and destroys the popup.
#include "platform/engine/resources.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"
#include "platform/prefs/memory_prefs_store.h"
#include "platform/ui/canvas_group.h"
#include "screens/overlay/loading_anim.h"
#include "screens/overlay/overlay_resources.h"
#include "screens/overlay/popup_base.h"
#include "shell/lifetime/app_lifetime.h"
#include "shell/flow/play_manager.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// Checks that a popup and a loading spinner reach their shown and hidden states within a set
// number of simulated frames. Each test gets its own world, an in-memory preference store and a
// restarted app lifetime. A test starts a change, steps the world through Frames, then reads the
// values the change should have reached.
class PopupBaseTest : public ::testing::Test {
protected:
    PopupBaseTest() {
        PlayerPrefs::Use(std::make_unique<MemoryPrefsStore>());
        AppLifetime::Restart();
        RegisterOverlayResources();
    }
    // Steps are a fixed 1/60 s, so 12 frames give an animation 0.2 s whatever the machine's speed.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0f / 60.0f);
    }
    World world;
};

TEST_F(PopupBaseTest, OpenThenCloseClearsTheMarkAndDestroysThePopup) {
    GameObject* object = world.CreateObject("Popup_Exit");
    auto* group = object->AddComponent<CanvasGroup>();
    group->alpha = 0;
    GameObject* box = world.CreateObject("Box", object);
    box->transform().localScale = {0, 0};
    auto* popup = object->AddComponent<PopupBase>();
    popup->canvasGroup = group;
    popup->popup = box;

    Time::SetTimeScale(0);  // opened over a paused game
    popup->Open();
    EXPECT_TRUE(PlayManager::Instance()->isPopupOn);
    Frames(12);
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(box->transform().localScale, Vector2(1, 1));

    // The Ref is tested after Close with no frame stepped between, so the popup must count as
    // destroyed at once.
    Ref<GameObject> alive = object;
    popup->Close();
    EXPECT_FALSE(PlayManager::Instance()->isPopupOn);
    EXPECT_FALSE(alive);
    // The scale is set through a static call, so it is put back for later tests.
    Time::SetTimeScale(1);
}

TEST_F(PopupBaseTest, TheTitleSpinnerFromItsResourceShowsAndHides) {
    GameObject* root = Resources::Instantiate("LoadingAnim");
    ASSERT_NE(root, nullptr);
    auto* anim = root->GetComponent<LoadingAnim>();
    ASSERT_NE(anim, nullptr);
    CanvasGroup* group = anim->canvasGroupLoading.Get();
    EXPECT_FALSE(group->gameObject().activeSelf());
    anim->SetLoading(true);
    // Showing gets 20 frames, about 0.33 s, to reach full alpha.
    Frames(20);
    EXPECT_EQ(group->alpha, 1.0f);
    anim->SetLoading(false);
    Frames(12);
    EXPECT_FALSE(group->gameObject().activeSelf());
}

}  // namespace
}  // namespace quillet
