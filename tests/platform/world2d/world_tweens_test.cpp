// World-space moves: each starts from where its object is when the tween begins, passes the middle
// and ends on its target; a height move keeps the object's x. They die with their object.
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/world2d/world_space.h"
#include "platform/world2d/world_tweens.h"

#include <gtest/gtest.h>

#include <functional>

namespace quillet {
namespace {

struct MoveCase {
    const char* name;
    std::function<TweenHandle(GameObject*)> start;  // over 1 s
    Vector2 middle, end;                            // world positions
};

class WorldTweens : public ::testing::TestWithParam<MoveCase> {
protected:
    WorldTweens() {
        GameObject* root = world.CreateObject("World");
        root->AddComponent<WorldSpace>();
        GameObject* parent = world.CreateObject("Parent", root);
        WorldSpace::SetLocalPosition(*parent, {1, 1});
        object = world.CreateObject("Moved", parent);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(0.1f);
    }
    static void ExpectAt(const GameObject& object, Vector2 at) {
        const Vector2 p = WorldSpace::Position(object);
        EXPECT_NEAR(p.x, at.x, 1e-4f);
        EXPECT_NEAR(p.y, at.y, 1e-4f);
    }

    World world;
    GameObject* object = nullptr;
};

TEST_P(WorldTweens, StartWhereTheObjectIsWhenTheyBeginAndEndOnTheTarget) {
    GetParam().start(object).SetEase(Ease::Linear);
    WorldSpace::SetPosition(*object, {2, 1});  // moved after the call, before the first frame
    Frames(5);
    ExpectAt(*object, GetParam().middle);
    Frames(6);
    ExpectAt(*object, GetParam().end);
    EXPECT_EQ(world.tweens().ActiveCount(), 0u);
}

TEST_P(WorldTweens, StopWithTheirObject) {
    GetParam().start(object);
    Frames(2);
    world.Destroy(object);
    Frames(1);
    EXPECT_EQ(world.tweens().ActiveCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, WorldTweens,
    ::testing::Values(
        MoveCase{"Move", [](GameObject* o) { return WorldTween::Move(o, {4, 5}, 1); }, {3, 3}, {4, 5}},
        MoveCase{"MoveY", [](GameObject* o) { return WorldTween::MoveY(o, 5, 1); }, {2, 3}, {2, 5}},
        // Local {3, 4} under the parent at {1, 1}; the start is local {1, 0}.
        MoveCase{"MoveLocal", [](GameObject* o) { return WorldTween::MoveLocal(o, {3, 4}, 1); }, {3, 3}, {4, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WorldTweenY, KeepsAnXTheObjectIsGivenWhileItFalls) {
    World world;
    GameObject* root = world.CreateObject("World");
    root->AddComponent<WorldSpace>();
    GameObject* pickup = world.CreateObject("Pickup", root);
    WorldTween::MoveY(pickup, -4, 1).SetEase(Ease::Linear);
    world.Step(0.1f);
    WorldSpace::SetPosition(*pickup, {1.5f, WorldSpace::Position(*pickup).y});
    for (int i = 0; i < 10; ++i) world.Step(0.1f);
    EXPECT_FLOAT_EQ(WorldSpace::Position(*pickup).x, 1.5f);
    EXPECT_NEAR(WorldSpace::Position(*pickup).y, -4, 1e-4f);
}

}  // namespace
}  // namespace quillet
