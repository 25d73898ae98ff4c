// The typed tweens reach their end values and die with what they animate.
#include "platform/ui/canvas_group.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_tweens.h"
#include "tests/platform/ui/ui_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace quillet {
namespace {

using testing::UiFixture;

// Runs every tween in the table twice on a fresh image: once to its end and once with the image
// destroyed on the way. An entry's start function launches the tween and returns a closure that
// reads the animated property, so the test bodies need not know which property moves. The closures
// refer to objects owned by the fixture's world and may be called only while those objects exist.
struct TweenCase {
    const char* name;
    // Starts the tween on the object and returns a check of its end value.
    std::function<std::function<bool()>(Image&)> start;
};

// The second base builds a new world and canvas for each test instance, so objects do not carry
// over from one case to the next.
class UiTweenTest : public ::testing::TestWithParam<TweenCase>, public UiFixture {};

TEST_P(UiTweenTest, ReachesTheEndValue) {
    Image* image = Box(canvas, "Target", {100, 100, 100, 100});
    auto reached = GetParam().start(*image);
    // Guards against a check that is true from the start: the tween must not jump to its end when
    // launched, and a new entry needs a target that differs from the initial value.
    EXPECT_FALSE(reached());
    Step(40);  // 0.5 s tweens: done after 30 frames
    EXPECT_TRUE(reached()) << GetParam().name;
}

TEST_P(UiTweenTest, StopsWhenItsTargetIsDestroyed) {
    Image* image = Box(canvas, "Target", {100, 100, 100, 100});
    // The returned check is dropped on purpose, since it refers to the image that is about to be
    // destroyed.
    GetParam().start(*image);
    // Five frames are about 0.08 s of a 0.5 s tween, so it is under way when its target goes.
    Step(5);
    Destroy(&image->gameObject());
    Step(40);  // must not touch the freed object (checked under AddressSanitizer)
    EXPECT_EQ(Tween::ActiveCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Helpers, UiTweenTest,
    ::testing::Values(
        TweenCase{"FadeImage",
                  [](Image& i) {
                      UiTween::Fade(&i, 0.0f, 0.5f);
                      return std::function<bool()>([&i] { return i.color.a == 0.0f; });
                  }},
        TweenCase{"FadeGroup",
                  [](Image& i) {
                      auto* g = i.gameObject().AddComponent<CanvasGroup>();
                      UiTween::Fade(g, 0.25f, 0.5f);
                      // The pointer is captured by value because g is a local of the start
                      // function, which has returned by the time the check runs.
                      return std::function<bool()>([g] { return g->alpha == 0.25f; });
                  }},
        TweenCase{"Color",
                  [](Image& i) {
                      UiTween::Color(&i, {1, 0, 0, 0.5f}, 0.5f);
                      return std::function<bool()>([&i] { return i.color == Color{1, 0, 0, 0.5f}; });
                  }},
        TweenCase{"Scale",
                  [](Image& i) {
                      UiTween::Scale(&i.gameObject(), 2.0f, 0.5f);
                      // A single factor is given, and both axes must end at it.
                      return std::function<bool()>([&i] { return i.transform().localScale == Vector2{2, 2}; });
                  }},
        TweenCase{"AnchorPos",
                  [](Image& i) {
                      UiTween::AnchorPos(&i.gameObject(), {300, 400}, 0.5f);
                      return std::function<bool()>([&i] { return i.transform().anchoredPosition == Vector2{300, 400}; });
                  }},
        TweenCase{"AnchorPosY",
                  [](Image& i) {
                      UiTween::AnchorPosY(&i.gameObject(), 150, 0.5f).SetEase(Ease::InOutFlash);
                      // Box placed the image at (100, 100), so x must still be 100 while y goes to
                      // 150. The easing set above must also finish exactly on the target.
                      return std::function<bool()>([&i] { return i.transform().anchoredPosition == Vector2{100, 150}; });
                  }},
        TweenCase{"Move",
                  [](Image& i) {
                      UiTween::Move(&i.gameObject(), {540, 960}, 0.5f);
                      return std::function<bool()>([&i] {
                          // This check reads the world position and allows a small distance, where
                          // the other entries compare for exact equality.
                          return Vector2::Distance(i.transform().position(), {540, 960}) < 1e-3f;
                      });
                  }},
        TweenCase{"Rotate",
                  [](Image& i) {
                      UiTween::Rotate(&i.gameObject(), 90, 0.5f);
                      return std::function<bool()>([&i] { return i.transform().localRotation == 90; });
                  }},
        TweenCase{"Fill",
                  [](Image& i) {
                      UiTween::Fill(&i, 0.3f, 0.5f).SetUpdate(true);
                      return std::function<bool()>([&i] { return i.fillAmount == 0.3f; });
                  }},
        TweenCase{"SliderValue",
                  [](Image& i) {
                      auto* s = i.gameObject().AddComponent<Slider>();
                      // The counter is shared by the subscriber and the check, so it outlives this
                      // function while the tween is still running.
                      auto changes = std::make_shared<int>(0);
                      // Kept by the lambda: the subscription lives as long as the check.
                      auto c = std::make_shared<Connection>(s->onValueChanged.Subscribe([changes](float) { ++*changes; }));
                      UiTween::SliderValue(s, 0.8f, 0.5f);
                      // More than one notification shows that the slider passed through
                      // intermediate values and did not just jump to 0.8.
                      return std::function<bool()>([s, changes, c] { return s->value() == 0.8f && *changes > 1; });
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UiTweenNullTest, NullTargetGivesAnInactiveHandle) {
    UiFixture f;
    // Fade takes either a graphic or a canvas group, so a bare nullptr would not say which
    // overload is meant; the cast picks one.
    EXPECT_FALSE(UiTween::Fade(static_cast<Graphic*>(nullptr), 0, 1).IsActive());
    EXPECT_FALSE(UiTween::Scale(nullptr, 2.0f, 1).IsActive());
}

}  // namespace
}  // namespace quillet
