// Timed sequences: first-step timing, waits, time scale, ending with the owner.
#include "platform/engine/world.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

constexpr float kDt = 0.1f;

struct Host : Component {};

// The log is held by reference and must outlive the sequence. Its length tells how far the
// sequence got: 1 while waiting, 2 once resumed.
Sequence Steps(std::vector<std::string>& log, float wait, bool realtime) {
    log.push_back("begin");
    if (realtime)
        co_await WaitRealtime(wait);
    else
        co_await Wait(wait);
    log.push_back("after wait");
}

class SequenceTest : public ::testing::Test {
protected:
    // The world must be declared before host, whose initializer creates an object in it.
    World world;
    Host* host = world.CreateObject("host")->AddComponent<Host>();
    std::vector<std::string> log;
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kDt);
    }
};

TEST_F(SequenceTest, StartRunsToFirstWaitAndZeroWaitResumesOnALaterFrame) {
    host->StartSequence(Steps(log, 0.0f, false));
    // The text before the first wait runs inside StartSequence itself, before any frame.
    EXPECT_EQ(log, std::vector<std::string>{"begin"});
    Frames(1);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(SequenceTest, WaitResumesOnFirstFrameReachingItsTime) {
    host->StartSequence(Steps(log, 0.3f, false));
    // Two frames reach 0.2 s of the 0.3 s wait; the third reaches it.
    Frames(2);
    EXPECT_EQ(log.size(), 1u);
    Frames(1);
    EXPECT_EQ(log.size(), 2u);
}

struct ScaleCase {
    bool realtime;
    bool resumesWhilePaused;
};
class TimeScaleZero : public SequenceTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(TimeScaleZero, FreezesScaledWaitsOnly) {
    Time::SetTimeScale(0);
    host->StartSequence(Steps(log, 0.2f, GetParam().realtime));
    // Five frames are 0.5 s of real time, well past the 0.2 s wait, so only a stopped clock can
    // keep the sequence waiting.
    Frames(5);
    EXPECT_EQ(log.size() == 2, GetParam().resumesWhilePaused);
}
INSTANTIATE_TEST_SUITE_P(Clocks, TimeScaleZero, ::testing::Values(ScaleCase{false, false}, ScaleCase{true, true}),
                         [](const auto& info) { return info.param.realtime ? "Realtime" : "GameTime"; });

TEST_F(SequenceTest, DestroyedOwnerNeverResumes) {
    host->StartSequence(Steps(log, 0.1f, false));
    Destroy(&host->gameObject());
    Frames(3);
    EXPECT_EQ(log, std::vector<std::string>{"begin"});
    // The sequence is not just skipped but released with its owner.
    EXPECT_EQ(world.liveSequenceCount(), 0u);
}

TEST_F(SequenceTest, DeactivatedOwnerEndsItsSequences) {
    host->StartSequence(Steps(log, 0.1f, false));
    host->gameObject().SetActive(false);
    // Switching the owner back on does not revive the sequences that ended when it went off.
    host->gameObject().SetActive(true);
    Frames(3);
    EXPECT_EQ(log.size(), 1u);
}

Sequence DestroysItsOwner(Host& h, std::vector<std::string>& log) {
    co_await NextFrame();
    // The running stretch goes on after the owner is destroyed, so "destroyed" is still logged;
    // the sequence ends at its next wait.
    Destroy(&h.gameObject());
    log.push_back("destroyed");
    co_await Wait(0.1f);
    log.push_back("never");
}

TEST_F(SequenceTest, SequenceMayDestroyItsOwnOwner) {
    host->StartSequence(DestroysItsOwner(*host, log));
    Frames(4);
    EXPECT_EQ(log, std::vector<std::string>{"destroyed"});
}

Sequence Parent(std::vector<std::string>& log) {
    // The parent goes on only after the child has run to its end, so its entry comes last in the
    // log.
    co_await Steps(log, 0.2f, false);
    log.push_back("parent done");
}

TEST_F(SequenceTest, AwaitingAChildWaitsForItsEnd) {
    host->StartSequence(Parent(log));
    Frames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "after wait", "parent done"}));
}

TEST_F(SequenceTest, WaitUntilChecksEachFrame) {
    bool ready = false;
    // The references are passed as parameters because the lambda is a temporary: captures would
    // die with it at the end of this statement, while the sequence lives on.
    host->StartSequence([](bool& flag, std::vector<std::string>& out) -> Sequence {
        co_await WaitUntil([&flag] { return flag; });
        out.push_back("ready");
    }(ready, log));
    Frames(2);
    EXPECT_TRUE(log.empty());
    ready = true;
    Frames(1);
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
}  // namespace quillet
