// The singleton accessor: creation, scene look-up, duplicates, access during creation, re-creation
// during a run and refusal after the application began quitting.
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "shell/lifetime/app_lifetime.h"
#include "shell/lifetime/singleton.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// Counts how often it wakes and asks for the instance from inside its own Awake. That call has to
// find the object being created; if it did not, it would start a second creation.
class Counter final : public Singleton<Counter> {
public:
    Counter* seenDuringCreation = nullptr;
    static inline int created = 0;

protected:
    void Awake() override {
        ++created;
        seenDuringCreation = Instance();
    }
};

class Plain final : public Singleton<Plain> {};

class SingletonTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Log::Init(spdlog::level::off); }
    // The log, the application lifetime and the creation count are static and outlive a test, so
    // each test starts by resetting them.
    SingletonTest() {
        Log::ClearRecent();
        AppLifetime::Restart();
        Counter::created = 0;
    }
    // Takes back the quit that the last test begins, so that singletons can be created again
    // afterwards.
    ~SingletonTest() override { AppLifetime::Restart(); }
    World world;
};

TEST_F(SingletonTest, FirstAccessCreatesAKeptObjectAndAccessDuringCreationReturnsIt) {
    Counter* counter = Counter::Instance();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(Counter::created, 1);
    EXPECT_EQ(counter->seenDuringCreation, counter);
    EXPECT_EQ(counter->gameObject().name(), "(Singleton) Counter");
    EXPECT_TRUE(counter->gameObject().dontDestroyOnLoad);
    EXPECT_EQ(Counter::Instance(), counter);
    EXPECT_EQ(Counter::created, 1);
}

TEST_F(SingletonTest, TwoComponentsInTheScenesLogTheErrorAndOneIsKept) {
    Plain* first = world.CreateObject("A")->AddComponent<Plain>();
    world.CreateObject("B")->AddComponent<Plain>();
    EXPECT_EQ(Plain::Instance(), first);
    EXPECT_TRUE(Log::Contains(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning the scene "
        "might fix it.",
        spdlog::level::err));
    // Clearing the log makes the error count below speak for the second access alone.
    Log::ClearRecent();
    EXPECT_EQ(Plain::Instance(), first);
    EXPECT_EQ(Log::ErrorCount(), 0u);  // recorded: no second look
}

TEST_F(SingletonTest, DestroyedDuringTheRunItIsMadeAgain) {
    Counter* counter = Counter::Instance();
    world.Destroy(&counter->gameObject());
    // Runs a frame so that the destruction is complete before the next access.
    world.Step(0.016f);
    Counter* again = Counter::Instance();
    ASSERT_NE(again, nullptr);
    // One creation for the original and one for its replacement. Making it again during a run is
    // normal and logs no warning.
    EXPECT_EQ(Counter::created, 2);
    EXPECT_EQ(Log::WarningCount(), 0u);
}

TEST_F(SingletonTest, AfterTheQuitBeganADestroyedInstanceIsNotMadeAgain) {
    Counter* counter = Counter::Instance();
    // The quit has to begin before the next access; without it, Instance() would create a
    // replacement as in the test above. The count therefore stays at 1.
    AppLifetime::BeginQuit();
    world.Destroy(&counter->gameObject());
    EXPECT_EQ(Counter::Instance(), nullptr);
    EXPECT_TRUE(Log::Contains(
        "[Singleton] Instance 'Counter' already destroyed on application quit. Won't create again - returning null.",
        spdlog::level::warn));
    EXPECT_EQ(Counter::created, 1);
}

}  // namespace
}  // namespace quillet
