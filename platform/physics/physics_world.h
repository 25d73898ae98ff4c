#pragma once
// A 2D physics world over Box2D. Box2D's callbacks run inside Step, where bodies must not change:
// this world only records contacts there, and the game reads them after the step (TakeContacts).
// Creating, moving, switching or destroying a body while the world steps is refused and logged.
#include "platform/physics/physics_types.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quillet {

class PhysicsWorld {
public:
    explicit PhysicsWorld(Vector2 gravity = {0, 0});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // A body with one collider; an invalid id while the world steps.
    BodyId CreateBody(const BodyDef& body, const ColliderDef& collider);
    void DestroyBody(BodyId id);
    bool IsValid(BodyId id) const;

    Vector2 GetPosition(BodyId id) const;
    void SetPosition(BodyId id, Vector2 position);
    Vector2 GetVelocity(BodyId id) const;
    void SetVelocity(BodyId id, Vector2 velocity);
    void ApplyImpulse(BodyId id, Vector2 impulse);
    float GetMass(BodyId id) const;
    // A switched-off body is out of the world: no contacts, no ray hits, no motion.
    void SetEnabled(BodyId id, bool enabled);
    bool IsEnabled(BodyId id) const;
    const std::string& GetName(BodyId id) const;
    const std::string& GetTag(BodyId id) const;
    int GetLayer(BodyId id) const;

    // Advances by `seconds` (nothing for 0 or less).
    void Step(float seconds, int velocityIterations = 8, int positionIterations = 3);
    bool IsStepping() const;

    // Moves the contacts recorded since the last call into `out` (emptied first).
    void TakeContacts(std::vector<ContactEvent>& out);

    // The nearest collider on a layer of `mask` (sensors included) along from → to.
    std::optional<RayHit> RayCast(Vector2 from, Vector2 to, LayerMask mask) const;

    std::size_t bodyCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace quillet
