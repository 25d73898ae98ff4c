// Fast-forward: the scaled clock and the number of fixed steps per frame grow with it, the step
// itself does not, a long frame never runs more than the cap of steps, and the pause still stops all.
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

struct StepCounter : Component {
    int steps = 0;
    float stepSeconds = 0;
    void FixedUpdate() override {
        ++steps;
        stepSeconds = Time::fixedDeltaTime();
    }
};

struct FastForwardCase {
    const char* name;
    float fastForward;
    float timeScale;
    float frameSeconds;
    int frames;
    int expectedSteps;
    float expectedGameSeconds;
};

class FastForward : public ::testing::TestWithParam<FastForwardCase> {};

TEST_P(FastForward, RunsMoreFixedStepsOfTheSameLength) {
    const FastForwardCase& c = GetParam();
    World world;
    world.time().fixedDeltaTime = 1.0f / 60;
    auto* counter = world.CreateObject("Counter")->AddComponent<StepCounter>();
    Time::SetFastForward(c.fastForward);
    Time::SetTimeScale(c.timeScale);
    // Half a step more than whole steps, so float rounding cannot move a step across frames.
    world.Step(0.5f / 60);
    counter->steps = 0;
    const float start = Time::time();
    for (int i = 0; i < c.frames; ++i) world.Step(c.frameSeconds);
    EXPECT_EQ(counter->steps, c.expectedSteps);
    if (counter->steps > 0) EXPECT_FLOAT_EQ(counter->stepSeconds, 1.0f / 60);
    EXPECT_NEAR(Time::time() - start, c.expectedGameSeconds, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, FastForward,
    ::testing::Values(FastForwardCase{"Normal", 1, 1, 1.0f / 60, 60, 60, 1},
                      FastForwardCase{"Double", 2, 1, 1.0f / 60, 60, 120, 2},
                      FastForwardCase{"Triple", 3, 1, 1.0f / 60, 60, 180, 3},
                      // 0.1 s frames at x3 would want 18 steps each: 8 run, the rest is dropped.
                      FastForwardCase{"TripleLongFramesCapped", 3, 1, 0.1f, 10, 80, 3},
                      FastForwardCase{"PausedStaysStopped", 3, 0, 1.0f / 60, 60, 0, 0},
                      FastForwardCase{"BelowOneReadsAsOne", 0.25f, 1, 1.0f / 60, 60, 60, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet
