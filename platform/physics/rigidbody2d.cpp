/*
 * Keeps a game object and its physics body together. EnsureBody creates the body late from the
 * public settings; before that, reads give zero, while setting a velocity, impulse or position
 * creates it first. Afterwards PhysicsScene calls PushTransform or PullTransform around each step,
 * depending on the body type, and pushedPosition holds the object position last handed to the
 * body.
 */
#include "platform/physics/rigidbody2d.h"

#include "platform/engine/game_object.h"
#include "platform/physics/physics_scene.h"
#include "platform/world2d/world_space.h"

#include <cmath>

namespace quillet {
namespace {

// Null without a body id or a scene. A stale id still gets a world, whose calls then ignore it.
PhysicsWorld* WorldOf(BodyId id) {
    if (!id.valid()) return nullptr;
    PhysicsScene* scene = PhysicsScene::instance();
    return scene ? &scene->world() : nullptr;
}

}  // namespace

bool Rigidbody2D::EnsureBody() {
    PhysicsScene* scene = PhysicsScene::instance();
    if (!scene) return false;
    if (bodyId.valid() && scene->world().IsValid(bodyId)) return true;
    body.position = WorldSpace::Position(gameObject());
    // While the world steps this yields an invalid id, and the next call that needs the body tries
    // again.
    bodyId = scene->Register(*this);
    pushedPosition = body.position;
    ApplyEnabled();
    return bodyId.valid();
}

void Rigidbody2D::Start() {
    started = true;
    EnsureBody();
}

void Rigidbody2D::OnEnable() {
    // Before Start the settings may still be written (a template being built): the body waits.
    if (!started && !bodyId.valid()) return;
    if (!EnsureBody()) return;
    // The object may have been moved while it was disabled, so the body catches up before it is
    // switched on.
    MovePosition(WorldSpace::Position(gameObject()));
    ApplyEnabled();
}

void Rigidbody2D::OnDisable() {
    if (PhysicsWorld* world = WorldOf(bodyId)) {
        // A body enabled again starts at rest; SetColliderEnabled(false), in contrast, leaves the
        // velocity alone.
        world->SetVelocity(bodyId, {});
        world->SetEnabled(bodyId, false);
    }
}

void Rigidbody2D::OnDestroy() {
    // Unregister reads id(), so the id is cleared only afterwards.
    if (PhysicsScene* scene = PhysicsScene::instance()) scene->Unregister(*this);
    bodyId = {};
}

void Rigidbody2D::ApplyEnabled() {
    if (PhysicsWorld* world = WorldOf(bodyId)) world->SetEnabled(bodyId, colliderOn && gameObject().activeInHierarchy());
}

Vector2 Rigidbody2D::velocity() const {
    PhysicsWorld* world = WorldOf(bodyId);
    return world ? world->GetVelocity(bodyId) : Vector2{};
}

void Rigidbody2D::SetVelocity(Vector2 value) {
    EnsureBody();
    if (PhysicsWorld* world = WorldOf(bodyId)) world->SetVelocity(bodyId, value);
}

void Rigidbody2D::AddImpulse(Vector2 impulse) {
    EnsureBody();
    if (PhysicsWorld* world = WorldOf(bodyId)) world->ApplyImpulse(bodyId, impulse);
}

float Rigidbody2D::mass() const {
    PhysicsWorld* world = WorldOf(bodyId);
    return world ? world->GetMass(bodyId) : 0.0f;
}

void Rigidbody2D::SetColliderEnabled(bool enabled) {
    colliderOn = enabled;
    if (!EnsureBody()) return;
    ApplyEnabled();
}

void Rigidbody2D::MovePosition(Vector2 position) {
    WorldSpace::SetPosition(gameObject(), position);
    EnsureBody();
    if (PhysicsWorld* world = WorldOf(bodyId)) world->SetPosition(bodyId, position);
    // As the object reads back (reference units round): PushTransform compares with exactly this.
    pushedPosition = WorldSpace::Position(gameObject());
}

void Rigidbody2D::PushTransform() {
    const Vector2 position = WorldSpace::Position(gameObject());
    if (position == pushedPosition) return;
    if (PhysicsWorld* world = WorldOf(bodyId)) world->SetPosition(bodyId, position);
    pushedPosition = position;
}

void Rigidbody2D::PullTransform() {
    if (PhysicsWorld* world = WorldOf(bodyId)) {
        WorldSpace::SetPosition(gameObject(), world->GetPosition(bodyId));
    }
}

void Rigidbody2D::KeepSpeed() {
    if (constantSpeed <= 0) return;
    PhysicsWorld* world = WorldOf(bodyId);
    if (!world) return;
    Vector2 v = world->GetVelocity(bodyId);
    const float length = v.Length();
    if (length <= 0) return;  // stopped on purpose (flying home)
    v = v * (constantSpeed / length);
    // With constantSpeed 10 and minVerticalSpeed 2, a velocity of (3, 0) is scaled to (10, 0),
    // then becomes vy = -2 and vx = sqrt(100 - 4), about 9.8, so the total stays 10. The max keeps
    // the root's argument from going negative when the minimum is above the speed.
    if (std::fabs(v.y) < minVerticalSpeed) {
        const float vy = v.y > 0 ? minVerticalSpeed : -minVerticalSpeed;  // a flat ball sinks
        const float vx = std::sqrt(std::max(constantSpeed * constantSpeed - vy * vy, 0.0f));
        v = {v.x < 0 ? -vx : vx, vy};
    }
    world->SetVelocity(bodyId, v);
}

}  // namespace quillet
