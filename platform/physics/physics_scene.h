#pragma once
// The physics world of a scene, stepped on the frame loop's fixed step, which it sets to 1/60 s of
// game time (so nothing steps at time scale 0). Each step: bodies follow moved objects, Box2D steps, moving objects follow
// their bodies, speeds are restored, and then the recorded contacts go to the handlers. Nothing
// touches a body while Box2D runs.
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/physics/physics_world.h"

#include <vector>

namespace quillet {

class Rigidbody2D;

class PhysicsScene final : public Component {
public:
    static constexpr float FixedStep = 1.0f / 60;

    // The scene's physics, looked up on first use and after a scene change.
    static PhysicsScene* instance();

    PhysicsWorld& world() { return physics; }
    const PhysicsWorld& world() const { return physics; }
    // The body's component, or null once the body or the component is gone.
    Rigidbody2D* BodyOwner(BodyId id) const;

    // Raised after each step once the contacts are delivered (the aim line recasts here).
    Event<> Stepped;

    // One step of `seconds`; the fixed update calls it with the fixed step.
    void StepOnce(float seconds);

    // --- used by Rigidbody2D ---
    BodyId Register(Rigidbody2D& rigidbody);
    void Unregister(Rigidbody2D& rigidbody);

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void Deliver(const ContactEvent& event);

    PhysicsWorld physics;
    std::vector<Ref<Rigidbody2D>> owners;  // by body slot
    std::vector<Ref<Rigidbody2D>> moving;  // dynamic bodies
    std::vector<Ref<Rigidbody2D>> following;  // static and kinematic bodies
    std::vector<ContactEvent> contacts;
    static inline Ref<PhysicsScene> current;
};

}  // namespace quillet
