// World-space particles: a burst flies out, fades and is gone after its lifetime; a second burst
// reuses the dots of the first.
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/world2d/world_particles.h"
#include "platform/world2d/world_space.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(WorldParticles, ABurstFadesOutAndItsDotsAreReused) {
    World world;
    GameObject* root = world.CreateObject("World");
    root->AddComponent<WorldSpace>();
    auto* burst = world.CreateObject("Fx", root)->AddComponent<WorldParticles>();
    burst->maxParticles = 8;
    burst->lifetime = 0.5f;
    world.Step(1.0f / 60);

    burst->Play({1, 1}, 8);
    EXPECT_EQ(burst->aliveCount(), 8);
    for (int i = 0; i < 15; ++i) world.Step(1.0f / 60);
    const GameObject& dot = *burst->gameObject().GetChild(0);
    EXPECT_GT(Vector2::Distance(WorldSpace::Position(dot), {1, 1}), 0.1f);  // flew out
    EXPECT_LT(dot.GetComponent<Image>()->color.a, 1.0f);                    // and fades
    for (int i = 0; i < 30; ++i) world.Step(1.0f / 60);
    EXPECT_EQ(burst->aliveCount(), 0);

    burst->Play({0, 0}, 12);  // more than it holds: the dots go round
    EXPECT_EQ(burst->gameObject().childCount(), 8u);
    EXPECT_EQ(burst->aliveCount(), 8);
}

}  // namespace
}  // namespace quillet
