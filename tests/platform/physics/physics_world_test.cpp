// The physics layer: contacts recorded during the step and read after it, layers and masks, masked
// ray casts, stale handles, the scene's fixed step and its speed keeping.
#include "platform/engine/world.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/physics_scene.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/world2d/world_space.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quillet {
namespace {

constexpr float kStep = 1.0f / 60;

// Full restitution and no friction let a ball bounce without losing speed, so the tests can
// predict its velocity exactly. The mask names the layers it may meet.
ColliderDef Circle(float radius, int layer = 0, LayerMask mask = AllLayers) {
    ColliderDef c;
    c.radius = radius;
    c.layer = layer;
    c.mask = mask;
    c.restitution = 1;
    c.friction = 0;
    return c;
}

ColliderDef Box(Vector2 size, int layer = 0, bool sensor = false) {
    ColliderDef c;
    c.shape = ShapeType::Box;
    c.size = size;
    c.layer = layer;
    c.isSensor = sensor;
    return c;
}

// Leaves the body type at its default, unlike Moving, which asks for a dynamic body.
BodyDef At(Vector2 position, std::string name = "", std::string tag = "") {
    BodyDef b;
    b.position = position;
    b.name = std::move(name);
    b.tag = std::move(tag);
    return b;
}

BodyDef Moving(Vector2 position, Vector2 velocity) {
    BodyDef b;
    b.type = BodyType::Dynamic;
    b.position = position;
    b.velocity = velocity;
    return b;
}

TEST(PhysicsWorld, ContactsAreReadAfterTheStepAndBallsOfOneLayerPassThroughEachOther) {
    PhysicsWorld world;
    const BodyId wall = world.CreateBody(At({3, 0}, "", "Wall"), Box({1, 10}, 1));
    // Two balls on layer 0 that meet only layer 1: they cross each other and both reach the wall.
    const BodyId left = world.CreateBody(Moving({-1, 0}, {10, 0}), Circle(0.1f, 0, LayerBit(1)));
    const BodyId right = world.CreateBody(Moving({1, 0}, {-10, 0}), Circle(0.1f, 0, LayerBit(1)));
    // The list in seen holds one step's contacts and is replaced by the next call, so they are
    // gathered in all. Reading only after the loop would miss the hit.
    std::vector<ContactEvent> seen, all;
    for (int i = 0; i < 60; ++i) {
        world.Step(kStep);
        world.TakeContacts(seen);
        all.insert(all.end(), seen.begin(), seen.end());
    }
    int wallHits = 0;
    for (const ContactEvent& c : all) {
        EXPECT_FALSE((c.a == left && c.b == right) || (c.a == right && c.b == left));
        if (c.kind == ContactEvent::Kind::Begin && (c.a == wall || c.b == wall)) ++wallHits;
    }
    // The wall's near face is at 3 - 0.5 = 2.5, so the left ball touches it with its centre at
    // 2.4, after 3.4 units or about 21 steps. The right ball moves away from the wall and ends
    // near -9.
    EXPECT_EQ(wallHits, 1);
    EXPECT_LT(world.GetPosition(right).x, -5);  // crossed the other ball untouched
    // Restitution 1 without friction: it comes back off the wall at full speed.
    EXPECT_NEAR(world.GetVelocity(left).x, -10, 0.01f);
    EXPECT_EQ(world.GetTag(wall), "Wall");
}

TEST(PhysicsWorld, RayCastSeesOnlyTheMaskedLayersAndSensorsToo) {
    PhysicsWorld world;
    const int near = PhysicsLayers::NameToLayer("TestNear");
    const int far = PhysicsLayers::NameToLayer("TestFar");
    // Asking again for a name must give the same number, or bodies and masks set up at different
    // times would not match.
    EXPECT_EQ(PhysicsLayers::NameToLayer("TestNear"), near);
    world.CreateBody(At({0, 2}), Box({4, 0.5f}, near, true));
    const BodyId back = world.CreateBody(At({0, 5}, "Back"), Box({4, 0.5f}, far));

    const auto both = world.RayCast({0, 0}, {0, 10}, PhysicsLayers::GetMask({"TestNear", "TestFar"}));
    ASSERT_TRUE(both);
    // The sensor is centred at 2 and is 0.5 high, so its lower face is at 1.75. It is hit before
    // the far box, whose face is at 4.75, and the normal points back towards the start of the ray.
    EXPECT_NEAR(both->point.y, 1.75f, 1e-4f);
    EXPECT_NEAR(both->normal.y, -1, 1e-4f);

    const auto farOnly = world.RayCast({0, 0}, {0, 10}, LayerBit(far));
    ASSERT_TRUE(farOnly);
    EXPECT_EQ(farOnly->body, back);
    EXPECT_EQ(world.GetName(farOnly->body), "Back");
    // The second argument is the end point of the ray, not a direction: this one stops at 1, short
    // of the face at 1.75.
    EXPECT_FALSE(world.RayCast({0, 0}, {0, 1}, AllLayers));  // too short
    EXPECT_FALSE(world.RayCast({0, 0}, {0, 0}, AllLayers));  // no direction
}

TEST(PhysicsWorld, AStaleHandleReachesNoOtherBody) {
    PhysicsWorld world;
    const BodyId first = world.CreateBody(Moving({0, 0}, {1, 0}), Circle(0.1f));
    world.DestroyBody(first);
    const BodyId second = world.CreateBody(Moving({5, 5}, {0, 1}), Circle(0.1f));
    EXPECT_EQ(second.slot, first.slot);  // the slot is reused ...
    EXPECT_FALSE(world.IsValid(first));  // ... but not through the old handle
    // Both calls through the old handle must do nothing. Going by the slot alone, they would move
    // and then destroy the second body.
    world.SetPosition(first, {9, 9});
    world.DestroyBody(first);
    EXPECT_EQ(world.GetPosition(second).x, 5);
    EXPECT_EQ(world.bodyCount(), 1u);
}

// A ball and a floor sensor as components under a world-space root.
struct Catcher : Component, ContactHandler2D {
    int triggers = 0, collisions = 0;
    // Only a body tagged Floor counts. Switching the collider off ends the contact and the
    // movement, which is what the test below measures.
    void OnTriggerEnter2D(Rigidbody2D& other) override {
        if (other.tag() == "Floor") {
            ++triggers;
            // Changing bodies in a handler is allowed: it runs after the step.
            gameObject().GetComponent<Rigidbody2D>()->SetColliderEnabled(false);
        }
    }
    void OnCollisionEnter2D(Rigidbody2D&, const ContactEvent&) override { ++collisions; }
};

// The members are initialised in the order they are declared, and each needs the one before it:
// the root is created in the world and the scene is added to the root.
class PhysicsSceneTest : public ::testing::Test {
protected:
    World world;
    GameObject* root = world.CreateObject("World");
    PhysicsScene* scene = root->AddComponent<PhysicsScene>();

    PhysicsSceneTest() { root->AddComponent<WorldSpace>(); }

    // The object's own position places the body; the tests leave the position in def at zero. The
    // definitions are filled in after AddComponent, so the tests run a frame before they use the
    // velocity or the id.
    Rigidbody2D* Body(const char* name, Vector2 at, BodyDef def, ColliderDef collider) {
        GameObject* object = world.CreateObject(name, root);
        WorldSpace::SetLocalPosition(*object, at);
        auto* body = object->AddComponent<Rigidbody2D>();
        body->body = std::move(def);
        body->collider = collider;
        return body;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kStep);
    }
};

TEST_F(PhysicsSceneTest, HandlersHearContactsAfterTheStepAndNothingMovesAtTimeScaleZero) {
    Body("Floor", {0, -3}, At({}, "", "Floor"), Box({10, 1}, 0, true));
    Rigidbody2D* ball = Body("Ball", {0, 0}, Moving({}, {}), Circle(0.12f));
    ball->body.tag = "Ball";
    auto* catcher = ball->gameObject().AddComponent<Catcher>();
    ball->contactHandler = catcher;
    Frames(1);
    ball->SetVelocity({0, -10});

    // The velocity is already set, so only the time scale can hold the ball still. It has to go
    // back to 1 before the fall can be tested.
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_FLOAT_EQ(WorldSpace::Position(ball->gameObject()).y, 0);
    Time::SetTimeScale(1);
    Frames(30);
    EXPECT_EQ(catcher->triggers, 1);
    EXPECT_FALSE(ball->colliderEnabled());
    const float stoppedAt = WorldSpace::Position(ball->gameObject()).y;
    // The floor's top is at -3 + 0.5 = -2.5, so a ball of radius 0.12 touches it at -2.38. At 10
    // units a second that takes about 15 of the 30 frames; unstopped, it would go on to about -5.
    EXPECT_LT(stoppedAt, -2.3f);
    Frames(10);  // switched off: it no longer moves its object
    EXPECT_EQ(WorldSpace::Position(ball->gameObject()).y, stoppedAt);
}

TEST_F(PhysicsSceneTest, KeptSpeedHasAMinimumVerticalPart) {
    Rigidbody2D* ball = Body("Ball", {0, 0}, Moving({}, {}), Circle(0.12f));
    ball->constantSpeed = 10;
    ball->minVerticalSpeed = 1;
    Frames(1);
    ball->SetVelocity({3, 0});  // slow and flat
    Frames(1);
    // The speed is raised from 3 to 10 with a vertical part of 1, which leaves sqrt(100 - 1),
    // about 9.95, for x. The sign of y is left open because the flat start gives none.
    const Vector2 v = ball->velocity();
    EXPECT_NEAR(v.Length(), 10, 1e-3f);
    EXPECT_NEAR(std::fabs(v.y), 1, 1e-3f);
    EXPECT_GT(v.x, 0);
}

TEST_F(PhysicsSceneTest, AStaticBodyFollowsItsObject) {
    Rigidbody2D* block = Body("Block", {0, 2}, {}, Box({1, 1}));
    Frames(1);
    WorldSpace::SetLocalPosition(block->gameObject(), {0, 1});
    Frames(1);
    EXPECT_FLOAT_EQ(scene->world().GetPosition(block->id()).y, 1);
    // The ray shows that the shape has moved too, not just the reported position: with the block
    // centred at 1 its lower face is at 0.5, while at the old place it would be at 1.5.
    const auto hit = scene->world().RayCast({0, -5}, {0, 5}, AllLayers);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace quillet
