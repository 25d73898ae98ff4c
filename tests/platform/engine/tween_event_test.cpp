// Tweens (owner lifetime, time scale, loops, easing ends, reused states) and events (changes while
// emitting).
#include "platform/engine/event.h"
#include "platform/engine/reduced_motion.h"
#include "platform/engine/world.h"

#include <gtest/gtest.h>

#include <memory>

namespace quillet {
namespace {

struct Host : Component {};

class TweenTest : public ::testing::Test {
protected:
    World world;
    Host* host = world.CreateObject("host")->AddComponent<Host>();
    float value = 0;
    bool completed = false;
    TweenHandle Start(float end, float duration) {
        return Tween::To(host, [this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear)
            .OnComplete([this] { completed = true; });
    }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
};

TEST_F(TweenTest, ReachesEndAndCompletesOnce) {
    Start(1.0f, 0.5f);
    Frames(2);
    EXPECT_NEAR(value, 0.4f, 1e-4);
    Frames(5);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, OwnerDestroyedMidTweenNeverCallsBack) {
    Start(1.0f, 0.5f);
    Frames(1);
    Destroy(&host->gameObject());
    Frames(10);
    EXPECT_FALSE(completed);
    EXPECT_LT(value, 1.0f);
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledButNotUnscaled) {
    Time::SetTimeScale(0);
    float unscaled = 0;
    Start(1.0f, 0.5f);
    Tween::To(host, [&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 0.5f).SetUpdate(true);
    Frames(10);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 1.0f);
}

TEST_F(TweenTest, DelayLeftoverCarriesAndYoyoReturns) {
    Start(1.0f, 0.4f).SetDelay(0.15f).SetLoops(2, LoopType::Yoyo);
    Frames(2);  // 0.05 s into the first loop
    EXPECT_NEAR(value, 0.125f, 1e-4);
    Frames(10);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, KillByOwnerStopsWithoutCompletion) {
    Start(1.0f, 0.5f);
    KillTweens(host);
    Frames(10);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tween::ActiveCount(), 0u);
}

TEST_F(TweenTest, ZeroDurationCompletesOnFirstStep) {
    Start(3.0f, 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_TRUE(completed);
}

// A finished tween's state runs a later tween: the old handle neither sees nor steers that one, and
// what the old closures held is let go.
TEST_F(TweenTest, AHandleOfAFinishedTweenNeverReachesTheTweenThatReusesItsState) {
    auto held = std::make_shared<int>(0);
    TweenHandle first = Start(1.0f, 0.1f).OnComplete([this, held] { completed = true; });
    Frames(2);
    ASSERT_TRUE(completed);
    EXPECT_EQ(held.use_count(), 1);

    completed = false;
    value = 0;
    TweenHandle second = Start(2.0f, 1.0f);
    EXPECT_FALSE(first.IsActive());
    first.SetEase(Ease::InCubic).SetDelay(5).Kill(true);
    EXPECT_TRUE(second.IsActive());
    EXPECT_FALSE(completed);
    Frames(5);
    EXPECT_NEAR(value, 1.0f, 1e-4);  // still linear, undelayed: half way
    Frames(6);
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_TRUE(completed);
}

// With the player's "reduce motion" on, a blink does not blink and a fade or slide is over sooner.
TEST_F(TweenTest, ReducedMotionHoldsEndlessLoopsAndShortensTheRest) {
    ReducedMotion::Set(true);
    value = 0.3f;
    Start(1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    Frames(4);
    EXPECT_FLOAT_EQ(value, 0.3f);  // held where it started
    EXPECT_EQ(world.tweens().ActiveCount(), 0u);

    value = 0;
    Start(1.0f, 0.6f);
    Frames(3);  // a third of 0.6 s is 0.2 s: over well before the 0.6 s
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_TRUE(completed);
    ReducedMotion::Set(false);
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutFlash); ++e) {
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0.0f), 0.0f, 1e-5) << e;
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1.0f), 1.0f, 1e-5) << e;
    }
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots
    EXPECT_GT(Evaluate(Ease::Flash, 0.4f), Evaluate(Ease::Flash, 0.5f));  // on its way back mid-flash
}

TEST(Event, UnsubscribingDuringEmitSkipsTheRemovedListener) {
    Event<int> event;
    std::vector<int> calls;
    Connection second;
    Connection first = event.Subscribe([&](int v) {
        calls.push_back(1 * v);
        second.Disconnect();
    });
    second = event.Subscribe([&](int v) { calls.push_back(2 * v); });
    event.Emit(10);
    EXPECT_EQ(calls, std::vector<int>{10});
}

TEST(Event, ListenerAddedDuringEmitFiresNextTime) {
    Event<> event;
    int late = 0;
    Connection added;
    Connection c = event.Subscribe([&] {
        if (!added.Connected()) added = event.Subscribe([&] { ++late; });
    });
    event.Emit();
    EXPECT_EQ(late, 0);
    event.Emit();
    EXPECT_EQ(late, 1);
}

TEST(Event, ConnectionEndsWithItsOwnerAndDestroyedOwnerIsSkipped) {
    World world;
    Event<> event;
    int calls = 0;
    auto* owner = world.CreateObject("o")->AddComponent<Host>();
    Connection kept = event.Subscribe(owner, [&] { ++calls; });
    {
        Connection scoped = event.Subscribe([&] { ++calls; });
    }
    Destroy(&owner->gameObject());
    event.Emit();
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace quillet
