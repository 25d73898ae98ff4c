// Triggered clips on an animator and named animations of a skeleton view.
#include "platform/ui/animator.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/skeleton_view.h"
#include "tests/platform/ui/ui_fixture.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

using testing::kDt;
using testing::UiFixture;

struct AnimatorTest : ::testing::Test, UiFixture {
    Image* brick = nullptr;
    Animator* animator = nullptr;
    // Land and Small end by themselves, Blink loops, and Default puts the plain look back. The
    // brick starts at scale 1 with full alpha, which the expected values below build on.
    void SetUp() override {
        brick = Box(canvas, "Brick", {0, 0, 100, 100});
        animator = brick->gameObject().AddComponent<Animator>();
        animator->AddClip("Land", Clips::ScalePunch(1.2f, 0.2f));
        animator->AddClip("Blink", Clips::Blink(0.2f, 0.5f));
        animator->AddClip("Default", Clips::Pose({1, 1}, 1));
        animator->AddClip("Small", Clips::ScaleTo({0.5f, 0.5f}, 0.3f, Ease::Linear));
        Step();
    }
    float Scale() const { return brick->transform().localScale.x; }
};

TEST_F(AnimatorTest, TriggerPlaysItsClipOnceAndHoldsTheEnd) {
    animator->SetTrigger("Land");
    EXPECT_EQ(animator->currentState(), "Land");
    Step(6);  // 0.1 s: the top of the bump
    EXPECT_NEAR(Scale(), 1.2f, 0.01f);
    // 18 steps in all make 0.3 s, past the 0.2 s of the clip, so it has stopped with the scale
    // back at 1.
    Step(12);
    EXPECT_FALSE(animator->isPlaying());
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
}

TEST_F(AnimatorTest, LoopingClipRunsUntilAnotherTrigger) {
    animator->SetTrigger("Blink");
    // The minimum is gathered over 90 steps, or 1.5 s, because a single check could land anywhere
    // in the blink. It has to reach the 0.2 given to the clip.
    float lowest = 1;
    for (int i = 0; i < 90; ++i) {
        Step();
        lowest = std::min(lowest, brick->color.a);
    }
    EXPECT_TRUE(animator->isPlaying());
    EXPECT_NEAR(lowest, 0.2f, 0.02f);
    // One step is enough for Default to undo the alpha that Blink left part way, and to finish.
    animator->SetTrigger("Default");
    Step();
    EXPECT_EQ(brick->color.a, 1.0f);
    EXPECT_FALSE(animator->isPlaying());
}

TEST_F(AnimatorTest, ScaleToStartsFromWhereTheObjectIs) {
    // Small names only its end value, so the start comes from the object: half way from 0.8 to 0.5
    // is 0.65, reached after 9 of the 18 steps in 0.3 s.
    brick->transform().localScale = {0.8f, 0.8f};
    animator->SetTrigger("Small");
    Step(9);  // half way
    EXPECT_NEAR(Scale(), 0.65f, 0.01f);
    // Runs well past the end to show that the scale stops at 0.5 and does not overshoot.
    Step(30);
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
}

TEST_F(AnimatorTest, UnknownTriggerIsIgnored) {
    EXPECT_FALSE(animator->HasClip("NoSuchTrigger"));
    animator->SetTrigger("Land");
    // An unknown name must neither stop the running clip nor change the reported state.
    animator->SetTrigger("NoSuchTrigger");
    EXPECT_EQ(animator->currentState(), "Land");
    EXPECT_TRUE(animator->isPlaying());
}

TEST_F(AnimatorTest, TriggerSetWhileInactiveWaitsUntilActiveUnlessReset) {
    brick->gameObject().SetActive(false);
    // The trigger is kept while the object is inactive and takes effect on activation itself, with
    // no Step in between.
    animator->SetTrigger("Blink");
    EXPECT_FALSE(animator->isPlaying());
    brick->gameObject().SetActive(true);
    EXPECT_EQ(animator->currentState(), "Blink");

    brick->gameObject().SetActive(false);
    animator->SetTrigger("Land");
    // Takes back the waiting trigger, so activation finds nothing new and the state stays at
    // Blink.
    animator->ResetTrigger("Land");
    brick->gameObject().SetActive(true);
    EXPECT_EQ(animator->currentState(), "Blink");
}

TEST_F(AnimatorTest, PausedGameStopsScaledClipsButNotUnscaledOnes) {
    world.time().timeScale = 0;
    animator->SetTrigger("Small");
    Step(30);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    // The clip triggered during the pause is still pending at its start. Once it uses unscaled
    // time, the next 30 steps, 0.5 s, carry it through its 0.3 s without a second trigger.
    animator->unscaledTime = true;
    Step(30);
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
}

struct SkeletonTest : ::testing::Test, UiFixture {
    SkeletonView* view = nullptr;
    Image* image = nullptr;
    std::vector<std::string> completed;
    Connection done;
    void SetUp() override {
        image = Box(canvas, "Lucky", {0, 0, 100, 100});
        // This scale of 0.5 is the setup pose that the tests expect to get back.
        image->transform().localScale = {0.5f, 0.5f};
        view = image->gameObject().AddComponent<SkeletonView>();
        view->AddAnimation("", "animation", Clips::ScaleTo({1, 1}, 0.5f));
        // Shares its name with the clip above but belongs to skin x2, so the final scale, 1 or 2,
        // tells which one ran.
        view->AddAnimation("x2", "animation", Clips::ScaleTo({2, 2}, 0.5f));
        view->AddAnimation("", "fade", Clips::Fade(1, 0, 0.5f));
        done = view->animationComplete.Subscribe([this](const std::string& n) { completed.push_back(n); });
        Step();
    }
};

TEST_F(SkeletonTest, SkinPicksItsOwnClipOrTheSharedOne) {
    view->SetSkin("None");
    ASSERT_TRUE(view->SetAnimation(0, "animation", false));
    Step(60);
    EXPECT_FLOAT_EQ(image->transform().localScale.x, 1.0f);

    view->SetSkin("x2");
    // Undoes the scale of 1 held from the finished clip, so the second run starts from 0.5 again.
    view->SetToSetupPose();
    EXPECT_FLOAT_EQ(image->transform().localScale.x, 0.5f);
    ASSERT_TRUE(view->SetAnimation(0, "animation", false));
    EXPECT_EQ(view->CurrentAnimation(0), "animation");
    Step(60);
    EXPECT_FLOAT_EQ(image->transform().localScale.x, 2.0f);
    // Each finished play is reported once, under the animation's name without the skin.
    EXPECT_EQ(completed, (std::vector<std::string>{"animation", "animation"}));
    EXPECT_EQ(view->CurrentAnimation(0), "");
}

TEST_F(SkeletonTest, TracksPlayTogetherAndMissingAnimationsAreRefused) {
    ASSERT_TRUE(view->SetAnimation(0, "animation", true));
    ASSERT_TRUE(view->SetAnimation(1, "fade", false));
    // A refused call returns false and leaves the loop on track 0 running, as the check after 60
    // steps shows. kMaxTracks itself is already out of range.
    EXPECT_FALSE(view->SetAnimation(0, "missing", false));
    EXPECT_FALSE(view->SetAnimation(SkeletonView::kMaxTracks, "fade", false));
    Step(60);
    EXPECT_TRUE(view->IsPlaying(0));
    EXPECT_FALSE(view->IsPlaying(1));
    // The finished fade keeps its last alpha of 0 until the setup pose is restored.
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    view->SetToSetupPose();
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    view->ClearTracks();
    EXPECT_FALSE(view->IsPlaying(0));
}

}  // namespace
}  // namespace quillet
