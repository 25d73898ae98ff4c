// Scene loading: async progress, activation gate, kept objects, bad names.
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/world.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

class SceneTest : public ::testing::Test {
protected:
    // Registered once for the suite and used by every test, while each test gets a fresh World.
    static void SetUpTestSuite() {
        // The level silences output only: Log::Contains still finds errors logged after this.
        Log::Init(spdlog::level::off);
        SceneManager::Register("A", [] { CreateObject("a-root"); });
        SceneManager::Register("B", [] { CreateObject("b-root"); });
    }
    World world;
};

TEST_F(SceneTest, LoadWaitsForActivationThenReplacesRoots) {
    auto kept = world.CreateObject("manager");
    DontDestroyOnLoad(kept);
    auto op = world.scenes().LoadAsync("A");
    ASSERT_TRUE(op);
    // The gate must be closed before the first step, because an open one lets a load finish within
    // a single step. While closed, progress stops at 0.9 and isDone stays false.
    op->allowSceneActivation = false;
    world.Step(0.016f);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    op->allowSceneActivation = true;
    world.Step(0.016f);
    EXPECT_TRUE(op->isDone);
    EXPECT_NE(Find("a-root"), nullptr);

    // A's root goes with its scene, while the manager object, marked as kept, has now survived two
    // loads.
    world.scenes().LoadAsync("B");
    world.Step(0.016f);
    EXPECT_EQ(Find("a-root"), nullptr);
    EXPECT_NE(Find("b-root"), nullptr);
    EXPECT_NE(Find("manager"), nullptr);
    EXPECT_EQ(world.scenes().activeSceneName(), "B");
}

TEST_F(SceneTest, SecondLoadDuringALoadIsIgnored) {
    auto first = world.scenes().LoadAsync("A");
    first->allowSceneActivation = false;
    // No step has run yet, so a load counts as under way from the LoadAsync call itself. The
    // refused call returns null and leaves the first one intact.
    EXPECT_EQ(world.scenes().LoadAsync("B"), nullptr);
    first->allowSceneActivation = true;
    world.Step(0.016f);
    EXPECT_EQ(world.scenes().activeSceneName(), "A");
}

TEST_F(SceneTest, UnknownSceneLogsAnErrorAndChangesNothing) {
    // Emptied first, so that an older message cannot satisfy the check below.
    Log::ClearRecent();
    EXPECT_EQ(world.scenes().LoadAsync("Nope"), nullptr);
    EXPECT_TRUE(Log::Contains("Nope", spdlog::level::err));
    EXPECT_FALSE(world.scenes().IsLoading());
}

}  // namespace
}  // namespace quillet

#include "platform/engine/resources.h"

namespace quillet {
namespace {

TEST(Resources, UnknownNameLogsAnErrorAndBuildsNothing) {
    Log::Init(spdlog::level::off);
    World world;
    Resources::Register("Thing", [](GameObject* parent) { return CreateObject("Thing", parent); });
    Log::ClearRecent();
    EXPECT_EQ(Resources::Instantiate("Missing"), nullptr);
    EXPECT_TRUE(Log::Contains("Missing", spdlog::level::err));
    // Checked before the parent is created, since that object would itself be a root.
    EXPECT_EQ(world.roots().size(), 0u);
    auto* parent = world.CreateObject("parent");
    // The parent reaches the new object only because the registered builder passes it on to
    // CreateObject.
    EXPECT_EQ(Resources::Instantiate("Thing", parent)->parent(), parent);
}

}  // namespace
}  // namespace quillet
