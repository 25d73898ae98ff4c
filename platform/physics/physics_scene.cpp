/*
 * Binds one PhysicsWorld to the Rigidbody2D components of a scene. Registering a component creates
 * its body, files the component under the body's slot and adds it to one of two lists chosen by
 * body type. A step walks these lists on either side of the physics step, then turns the recorded
 * contacts into handler calls on both bodies' components.
 */
#include "platform/physics/physics_scene.h"

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"
#include "platform/physics/rigidbody2d.h"

namespace quillet {

PhysicsScene* PhysicsScene::instance() {
    if (PhysicsScene* recorded = current.Get()) return recorded;
    if (!World::HasCurrent()) return nullptr;
    current = FindObjectOfType<PhysicsScene>(true);
    return current.Get();
}

void PhysicsScene::Awake() {
    if (!current) current = this;
    // The physics steps at 60 Hz of game time: the frame loop's fixed step.
    World::Current().time().fixedDeltaTime = FixedStep;
}

void PhysicsScene::OnDestroy() {
    if (current == this) current.Reset();
}

BodyId PhysicsScene::Register(Rigidbody2D& rigidbody) {
    const BodyId id = physics.CreateBody(rigidbody.body, rigidbody.collider);
    if (!id.valid()) return id;
    // Owners are indexed by slot, so the gap is filled with null refs: slot 5 with 3 entries grows
    // the list to 6.
    if (owners.size() <= id.slot) owners.resize(id.slot + 1);
    owners[id.slot] = &rigidbody;
    (rigidbody.body.type == BodyType::Dynamic ? moving : following).emplace_back(&rigidbody);
    return id;
}

void PhysicsScene::Unregister(Rigidbody2D& rigidbody) {
    const BodyId id = rigidbody.id();
    if (!id.valid()) return;
    physics.DestroyBody(id);
    if (id.slot < owners.size()) owners[id.slot].Reset();
    // Refs of a destroyed component already read null: drop those.
    auto dead = [](const Ref<Rigidbody2D>& ref) { return !ref; };
    std::erase_if(moving, dead);
    std::erase_if(following, dead);
}

Rigidbody2D* PhysicsScene::BodyOwner(BodyId id) const {
    // The validity check compares generations, so an old id whose slot now holds another body does
    // not reach the new owner.
    if (!physics.IsValid(id) || id.slot >= owners.size()) return nullptr;
    return owners[id.slot].Get();
}

void PhysicsScene::FixedUpdate() { StepOnce(Time::fixedDeltaTime()); }

void PhysicsScene::StepOnce(float seconds) {
    for (const Ref<Rigidbody2D>& ref : following)
        if (Rigidbody2D* body = ref.Get(); body && body->colliderEnabled() && body->gameObject().activeInHierarchy())
            body->PushTransform();

    physics.Step(seconds);

    for (const Ref<Rigidbody2D>& ref : moving)
        if (Rigidbody2D* body = ref.Get(); body && body->colliderEnabled() && body->gameObject().activeInHierarchy()) {
            body->KeepSpeed();
            body->PullTransform();
        }

    // The batch is swapped out of the world first. A handler that switches off or destroys a body
    // makes Box2D report contact ends, and these land in the world's own list for the next step,
    // not in the vector being walked here.
    physics.TakeContacts(contacts);
    for (const ContactEvent& event : contacts) Deliver(event);
    Stepped.Emit();
}

void PhysicsScene::Deliver(const ContactEvent& event) {
    // Either side may have been switched off or destroyed by an earlier handler of this batch.
    auto tell = [&](BodyId self, BodyId otherId, Vector2 normal) {
        Rigidbody2D* body = BodyOwner(self);
        Rigidbody2D* other = BodyOwner(otherId);
        if (!body || !other) return;
        auto* handler = dynamic_cast<ContactHandler2D*>(body->contactHandler.Get());
        if (!handler) return;
        // Sensor contacts report both start and end; solid contacts report their start alone.
        if (event.sensor) {
            if (event.kind == ContactEvent::Kind::Begin)
                handler->OnTriggerEnter2D(*other);
            else
                handler->OnTriggerExit2D(*other);
        } else if (event.kind == ContactEvent::Kind::Begin) {
            ContactEvent seen = event;
            seen.a = self;
            seen.b = otherId;
            seen.normal = normal;
            handler->OnCollisionEnter2D(*other, seen);
        }
    };
    // Each side gets a normal pointing from itself to the other: with b to the right of a, a sees
    // (1, 0) and b sees (-1, 0).
    tell(event.a, event.b, event.normal);
    tell(event.b, event.a, -event.normal);
}

}  // namespace quillet
