#pragma once
// A physics body bound to the object it sits on (an object of a world-space layer). Dynamic bodies
// move their object after every step; static and kinematic bodies follow their object, which game
// code moves (rows sliding down). The body is in the world while the object is active and the
// collider is on; contacts reach the handler component after the step.
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/physics/physics_types.h"

namespace quillet {

class Rigidbody2D;

// Implemented by the component that hears a body's contacts (a ball, a pickup). Called after the
// step, outside Box2D, so the handler may move, switch or destroy bodies.
class ContactHandler2D {
public:
    virtual ~ContactHandler2D() = default;
    virtual void OnCollisionEnter2D(Rigidbody2D& /*other*/, const ContactEvent& /*contact*/) {}
    virtual void OnTriggerEnter2D(Rigidbody2D& /*other*/) {}
    virtual void OnTriggerExit2D(Rigidbody2D& /*other*/) {}
};

class Rigidbody2D final : public Component {
public:
    BodyDef body;
    ColliderDef collider;
    // Speed kept after every step (0: off), with at least `minVerticalSpeed` of it upwards or
    // downwards (a flat one goes down), so a ball never settles into a horizontal loop or slows down.
    float constantSpeed = 0;
    float minVerticalSpeed = 0;
    Ref<Component> contactHandler;  // a component that is a ContactHandler2D

    BodyId id() const { return bodyId; }
    const std::string& tag() const { return body.tag; }
    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    void AddImpulse(Vector2 impulse);
    float mass() const;
    // Collider on or off while the object stays where it is.
    void SetColliderEnabled(bool enabled);
    bool colliderEnabled() const { return colliderOn; }
    // Puts body and object at a world position at once.
    void MovePosition(Vector2 position);

    // --- used by PhysicsScene ---
    void PushTransform();  // static and kinematic: body ← object, when the object moved
    void PullTransform();  // dynamic: object ← body
    void KeepSpeed();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The body is made at Start or at the first call that needs it, once the settings are written.
    bool EnsureBody();
    void ApplyEnabled();

    BodyId bodyId;
    bool colliderOn = true;
    bool started = false;
    Vector2 pushedPosition{1e30f, 1e30f};
};

}  // namespace quillet
