// Motion helpers: first-frame timing, exact end values, stopping with the owner, time scale 0.
#include "core/motion/move_helper.h"
#include "platform/engine/world.h"
#include "tests/case_name.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillet {
namespace {

// Sequences are started on a component, which then owns them. This empty one lets a test destroy
// the owner while the object being moved lives on.
struct Host : Component {};

class MoveHelperTest : public ::testing::Test {
protected:
    World world;
    GameObject* object = world.CreateObject("piece");
    Host* host = object->AddComponent<Host>();

    // Starts inside a frame, as game code does, so the first step sees that frame's time step.
    void StartInFrame(Sequence sequence, float dt) {
        // No frame is running when a test calls this, so the time step is set by hand, scaled as a
        // real frame's would be; at time scale 0 it becomes 0. StartSequence runs the first slice
        // before it returns and reads this value.
        world.time().deltaTime = dt * world.time().timeScale;
        host->StartSequence(std::move(sequence));
    }
};

// With a motion of 0.1 s, the expected x is 100 × min(1, dt × (framesAfterStart + 1) / 0.1).
struct FirstFrameCase {
    float dt;
    int framesAfterStart;   // frames stepped after the starting frame
    float expectedX;        // anchored x of a 0 → 100 move
};

class FirstFrame : public MoveHelperTest, public ::testing::WithParamInterface<FirstFrameCase> {};

TEST_P(FirstFrame, CountsTheStartingFrameAndEndsExactlyOnTarget) {
    const auto c = GetParam();
    StartInFrame(MoveHelper::DoLocalMove(Ref<GameObject>(object), {100, 0}), c.dt);
    for (int i = 0; i < c.framesAfterStart; ++i) world.Step(c.dt);
    EXPECT_FLOAT_EQ(object->transform().anchoredPosition.x, c.expectedX);
}

// The 0.25 case begins with a step two and a half times the motion's length; without the clamp x
// would be 250.
INSTANTIATE_TEST_SUITE_P(MoveHelper, FirstFrame,
                         ::testing::Values(FirstFrameCase{0.1f, 0, 100},     // one long frame: done at once
                                           FirstFrameCase{0.25f, 0, 100},    // longer still: exact target
                                           FirstFrameCase{0.025f, 0, 25},    // starting frame already counts
                                           FirstFrameCase{0.025f, 2, 75},
                                           FirstFrameCase{0.025f, 3, 100},   // 4 × 0.025 reaches 0.1
                                           FirstFrameCase{0.04f, 2, 100}),  // 0.12 ≥ 0.1: clamped to target
                         [](const auto& info) {
                             return case_name::Of("Dt{}Frames{}", info.param.dt, info.param.framesAfterStart);
                         });

// The starting frame covers half of the 0.1 s and reports (5, 10); the next reports the end. The
// third frame must add no call, which is why the size is checked as exactly 2. The last vector is
// compared exactly because it has to be the target itself, not a rounded interpolation.
TEST_F(MoveHelperTest, LerpCallsBackEveryFrameAndLastWithTheEndVector) {
    std::vector<Vector2> seen;
    StartInFrame(MoveHelper::DoLerp({0, 0}, {10, 20}, [&](Vector2 v) { seen.push_back(v); }), 0.05f);
    world.Step(0.05f);
    world.Step(0.05f);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen[0].x, 5);
    EXPECT_EQ(seen[1], (Vector2{10, 20}));
}

// Started without setting a time step, so the two frames of 0.05 s cover the full 0.1 s by
// themselves. The sequence has to keep its length even with nobody to call, since other code may
// wait on the handle.
TEST_F(MoveHelperTest, LerpWithoutCallbackStillRunsItsFrames) {
    auto handle = host->StartSequence(MoveHelper::DoLerp({0, 0}, {1, 1}, nullptr));
    EXPECT_TRUE(handle.IsRunning());
    world.Step(0.05f);
    world.Step(0.05f);
    EXPECT_FALSE(handle.IsRunning());
}

// The object starts at scale 1, so half of the way to 2 is 1.5 after the starting frame.
TEST_F(MoveHelperTest, ScaleEndsOnTarget) {
    StartInFrame(MoveHelper::DoLocalScale(Ref<GameObject>(object), {2, 2}), 0.05f);
    EXPECT_FLOAT_EQ(object->transform().localScale.x, 1.5f);
    world.Step(0.05f);
    EXPECT_EQ(object->transform().localScale, (Vector2{2, 2}));
}

// The callback reads the live rotation, so 90 proves that the final angle was assigned before the
// call. The initial -1 would remain if it were not called. Frames continue after the motion ends,
// to catch a second call.
TEST_F(MoveHelperTest, RotationCallsItsCompletionOnceAfterTheFinalAssignment) {
    int calls = 0;
    float angleAtCall = -1;
    StartInFrame(MoveHelper::DoRotation(Ref<GameObject>(object), 90,
                                        [&] {
                                            ++calls;
                                            angleAtCall = object->transform().localRotation;
                                        }),
                 0.05f);
    EXPECT_EQ(calls, 0);
    for (int i = 0; i < 5; ++i) world.Step(0.05f);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(angleAtCall, 90);
}

// Ten frames make 0.5 s, enough for the turn to finish. A null completion must be skipped without
// costing the final angle.
TEST_F(MoveHelperTest, RotationWithoutCompletionEndsSilently) {
    auto handle = host->StartSequence(MoveHelper::DoRotation(Ref<GameObject>(object), 45, nullptr));
    for (int i = 0; i < 10; ++i) world.Step(0.05f);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FLOAT_EQ(object->transform().localRotation, 45);
}

TEST(MoveHelperNlerp, TurnsTheShortWayAndMatchesTheQuaternionMidpoint) {
    EXPECT_NEAR(MoveHelper::NlerpDegrees(0, 90, 0.5f), 45, 1e-3);
    // 0 → 270 is the same as 0 → −90: the half-way point is −45, not 135.
    EXPECT_NEAR(MoveHelper::NlerpDegrees(0, 270, 0.5f), -45, 1e-3);
    // Normalised lerp is not linear in the angle: a quarter of the way to 170 lags behind 42.5.
    EXPECT_NEAR(MoveHelper::NlerpDegrees(0, 170, 0.25f), 35.75f, 0.05f);
}

// A caller may rely on its own code after DelayedCall running before the callback, even for a
// delay of 0.
TEST_F(MoveHelperTest, DelayedCallOfZeroFiresOnALaterFrameNotInTheCall) {
    int calls = 0;
    MoveHelper::DelayedCall(*host, 0, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    world.Step(0.016f);
    EXPECT_EQ(calls, 1);
}

// The scale is set to 0 before anything starts, so the starting frame also has a step of 0 and x
// stays 0. The twenty frames would add up to 1 s, well past the 0.2 s delay. Once the scale is 1
// again, four frames of 0.05 s are just enough for the delay and more than enough for the move.
TEST_F(MoveHelperTest, TimeScaleZeroFreezesDelaysAndMotions) {
    int calls = 0;
    Time::SetTimeScale(0);
    MoveHelper::DelayedCall(*host, 0.2f, [&] { ++calls; });
    StartInFrame(MoveHelper::DoLocalMove(Ref<GameObject>(object), {100, 0}), 0.05f);
    for (int i = 0; i < 20; ++i) world.Step(0.05f);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(object->transform().anchoredPosition.x, 0);
    Time::SetTimeScale(1);
    for (int i = 0; i < 4; ++i) world.Step(0.05f);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(object->transform().anchoredPosition.x, 100);
}

struct StopCase {
    const char* name;
    bool destroy;  // otherwise the owner's object is deactivated
};

class OwnerStops : public MoveHelperTest, public ::testing::WithParamInterface<StopCase> {};

// One frame passes first, so both the delay and the turn are under way when the owner stops. They
// share one counter, so a completion from either fails the test. The destroy case removes only the
// component and leaves its object in the world.
TEST_P(OwnerStops, CompletionsNeverRun) {
    int calls = 0;
    MoveHelper::DelayedCall(*host, 0.1f, [&] { ++calls; });
    host->StartSequence(MoveHelper::DoRotation(Ref<GameObject>(object), 90, [&] { ++calls; }));
    world.Step(0.05f);
    if (GetParam().destroy)
        world.Destroy(host);
    else
        object->SetActive(false);
    for (int i = 0; i < 10; ++i) world.Step(0.05f);
    EXPECT_EQ(calls, 0);
}

INSTANTIATE_TEST_SUITE_P(MoveHelper, OwnerStops,
                         ::testing::Values(StopCase{"Destroyed", true}, StopCase{"Disabled", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The reverse of OwnerStops: the owner lives on while the object it moves goes away. The ten
// frames afterwards make 0.5 s, past the 0.3 given to Slide, so a motion that carried on would
// have set arrived.
TEST_F(MoveHelperTest, DrivenObjectDestroyedMidMotionEndsTheSequenceQuietly) {
    GameObject* other = world.CreateObject("other");
    bool arrived = false;
    auto handle = host->StartSequence(MoveHelper::Slide(Ref<GameObject>(other), {50, 0}, 0.3f, [&] { arrived = true; }));
    world.Step(0.05f);
    world.Destroy(other);
    for (int i = 0; i < 10; ++i) world.Step(0.05f);
    EXPECT_FALSE(arrived);
    EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
}  // namespace quillet
