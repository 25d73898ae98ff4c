/*
 * Wraps a Box2D world behind handles made of a slot and a generation. CreateBody fills a slot and
 * stores its number in the Box2D body, so the contact and ray callbacks can get from a fixture
 * back to a handle; DestroyBody frees the slot and makes old handles stale. Calls that take a
 * handle resolve it through Impl::Body: for a stale one, setters do nothing and getters return a
 * default. Contacts gather in Impl until TakeContacts collects them.
 */
#include "platform/physics/physics_world.h"

#include <box2d/box2d.h>
#include <spdlog/spdlog.h>

namespace quillet {
namespace {

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

const std::string& EmptyString() {
    static const std::string empty;
    return empty;
}

}  // namespace

struct PhysicsWorld::Impl final : b2ContactListener {
    struct Slot {
        b2Body* body = nullptr;
        std::uint32_t generation = 0;
        std::string name, tag;
        int layer = 0;
    };

    explicit Impl(Vector2 gravity) : world(ToB2(gravity)) { world.SetContactListener(this); }

    // Null for an empty, out-of-range or stale id. The slot number alone is not enough, as slots
    // are reused.
    b2Body* Body(BodyId id) const {
        if (!id.valid() || id.slot >= slots.size()) return nullptr;
        const Slot& slot = slots[id.slot];
        return slot.generation == id.generation ? slot.body : nullptr;
    }

    // The generation is read from the slot at the time of the call, so the id is current when
    // recorded and may be stale by the time it is read.
    static BodyId IdOf(const b2Fixture* fixture, const std::vector<Slot>& slots) {
        const auto slot = static_cast<std::uint32_t>(const_cast<b2Fixture*>(fixture)->GetBody()->GetUserData().pointer);
        return {slot, slots[slot].generation};
    }

    // True means the world is locked and the caller must give up. Box2D does not allow bodies to
    // be created, destroyed or moved from inside its callbacks.
    bool Refuse(const char* what) const {
        if (!world.IsLocked()) return false;
        spdlog::error("Physics: {} while the world steps was ignored; apply it after the step, from the contacts read then",
                      what);
        return true;
    }

    // Recording only: the world is locked here.
    void Record(b2Contact* contact, ContactEvent::Kind kind) {
        const b2Fixture* fa = contact->GetFixtureA();
        const b2Fixture* fb = contact->GetFixtureB();
        ContactEvent event;
        event.kind = kind;
        // One sensor is enough to make the whole contact a trigger.
        event.sensor = fa->IsSensor() || fb->IsSensor();
        event.a = IdOf(fa, slots);
        event.b = IdOf(fb, slots);
        // Box2D computes no manifold points for sensors, and an ended contact no longer touches,
        // so there is no normal to read in those cases.
        if (!event.sensor && kind == ContactEvent::Kind::Begin) {
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            event.normal = FromB2(manifold.normal);
        }
        contacts.push_back(event);
    }
    void BeginContact(b2Contact* contact) override { Record(contact, ContactEvent::Kind::Begin); }
    void EndContact(b2Contact* contact) override { Record(contact, ContactEvent::Kind::End); }

    b2World world;
    // Indexed by BodyId::slot. Entries are never removed, because that would shift the numbers
    // held by ids and Box2D bodies.
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    // Grows over steps until TakeContacts empties it. Destroying or disabling a touching body adds
    // ends here outside a step as well.
    std::vector<ContactEvent> contacts;
    std::size_t live = 0;
};

PhysicsWorld::PhysicsWorld(Vector2 gravity) : impl(std::make_unique<Impl>(gravity)) {}
PhysicsWorld::~PhysicsWorld() = default;

BodyId PhysicsWorld::CreateBody(const BodyDef& def, const ColliderDef& collider) {
    if (impl->Refuse("creating a body")) return {};
    std::uint32_t slot;
    // The slot freed last is reused first; its generation carries on from where it stood.
    if (!impl->freeSlots.empty()) {
        slot = impl->freeSlots.back();
        impl->freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(impl->slots.size());
        impl->slots.emplace_back();
    }

    b2BodyDef bd;
    bd.type = def.type == BodyType::Dynamic     ? b2_dynamicBody
              : def.type == BodyType::Kinematic ? b2_kinematicBody
                                                : b2_staticBody;
    bd.position = ToB2(def.position);
    bd.linearVelocity = ToB2(def.velocity);
    bd.gravityScale = def.gravityScale;
    bd.bullet = def.bullet;
    // Bodies never turn, which is why SetPosition can pass angle 0.
    bd.fixedRotation = true;
    bd.enabled = def.enabled;
    bd.userData.pointer = slot;
    b2Body* body = impl->world.CreateBody(&bd);

    // These shapes may live on the stack: CreateFixture copies the shape it is given.
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef fd;
    if (collider.shape == ShapeType::Circle) {
        circle.m_radius = collider.radius;
        circle.m_p = ToB2(collider.offset);
        fd.shape = &circle;
    } else {
        // SetAsBox takes half extents: a size of 2 by 1 becomes 1 and 0.5.
        box.SetAsBox(collider.size.x / 2, collider.size.y / 2, ToB2(collider.offset), 0);
        fd.shape = &box;
    }
    fd.isSensor = collider.isSensor;
    fd.restitution = collider.restitution;
    // A ball of restitution 1 must bounce at any speed, not stick to a wall below the threshold.
    fd.restitutionThreshold = collider.restitution > 0 ? 0.0f : 1.0f;
    fd.friction = collider.friction;
    fd.density = collider.density;
    // Clamping keeps the shift inside the 16 bits: layer 3 gives bit 8, and layer 20 is treated as
    // 15.
    fd.filter.categoryBits = LayerBit(std::clamp(collider.layer, 0, 15));
    // Box2D lets two fixtures meet when each one's mask holds the other's category, so one side's
    // mask can rule the pair out.
    fd.filter.maskBits = collider.mask;
    body->CreateFixture(&fd);

    Impl::Slot& s = impl->slots[slot];
    s.body = body;
    // Generation 0 means no body, so a counter that wraps around skips to 1.
    if (++s.generation == 0) s.generation = 1;
    s.name = def.name;
    s.tag = def.tag;
    s.layer = collider.layer;
    ++impl->live;
    return {slot, s.generation};
}

void PhysicsWorld::DestroyBody(BodyId id) {
    b2Body* body = impl->Body(id);
    if (!body || impl->Refuse("destroying a body")) return;
    Impl::Slot& slot = impl->slots[id.slot];
    // Ends of its contacts are recorded with the id still valid, then the id turns stale.
    impl->world.DestroyBody(body);
    slot.body = nullptr;
    // Raised here as well as on creation, so copies of the id go stale at once, before the slot is
    // reused: a first body has generation 1, its destruction makes it 2, and the next body there
    // gets 3.
    if (++slot.generation == 0) slot.generation = 1;
    impl->freeSlots.push_back(id.slot);
    --impl->live;
}

bool PhysicsWorld::IsValid(BodyId id) const { return impl->Body(id) != nullptr; }

Vector2 PhysicsWorld::GetPosition(BodyId id) const {
    const b2Body* body = impl->Body(id);
    return body ? FromB2(body->GetPosition()) : Vector2{};
}

void PhysicsWorld::SetPosition(BodyId id, Vector2 position) {
    b2Body* body = impl->Body(id);
    if (!body || impl->Refuse("moving a body")) return;
    body->SetTransform(ToB2(position), 0);
}

Vector2 PhysicsWorld::GetVelocity(BodyId id) const {
    const b2Body* body = impl->Body(id);
    return body ? FromB2(body->GetLinearVelocity()) : Vector2{};
}

void PhysicsWorld::SetVelocity(BodyId id, Vector2 velocity) {
    if (b2Body* body = impl->Body(id)) body->SetLinearVelocity(ToB2(velocity));
}

void PhysicsWorld::ApplyImpulse(BodyId id, Vector2 impulse) {
    // Changes the velocity by impulse / mass: an impulse of 2 on a mass of 0.5 adds 4. The flag
    // wakes a sleeping body. Box2D ignores impulses on static and kinematic bodies.
    if (b2Body* body = impl->Body(id)) body->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}

float PhysicsWorld::GetMass(BodyId id) const {
    const b2Body* body = impl->Body(id);
    return body ? body->GetMass() : 0.0f;
}

void PhysicsWorld::SetEnabled(BodyId id, bool enabled) {
    b2Body* body = impl->Body(id);
    // The comparison comes before Refuse, so asking for the state the body already has logs
    // nothing during a step.
    if (!body || body->IsEnabled() == enabled || impl->Refuse("switching a body")) return;
    body->SetEnabled(enabled);
}

bool PhysicsWorld::IsEnabled(BodyId id) const {
    const b2Body* body = impl->Body(id);
    return body && body->IsEnabled();
}

// The reference points into the slot list, which CreateBody may reallocate or overwrite: copy the
// string to keep it longer.
const std::string& PhysicsWorld::GetName(BodyId id) const {
    return impl->Body(id) ? impl->slots[id.slot].name : EmptyString();
}

const std::string& PhysicsWorld::GetTag(BodyId id) const {
    return impl->Body(id) ? impl->slots[id.slot].tag : EmptyString();
}

int PhysicsWorld::GetLayer(BodyId id) const { return impl->Body(id) ? impl->slots[id.slot].layer : -1; }

void PhysicsWorld::Step(float seconds, int velocityIterations, int positionIterations) {
    if (seconds <= 0) return;
    impl->world.Step(seconds, velocityIterations, positionIterations);
}

bool PhysicsWorld::IsStepping() const { return impl->world.IsLocked(); }

void PhysicsWorld::TakeContacts(std::vector<ContactEvent>& out) {
    out.clear();
    // Swapping hands the caller's emptied buffer back to the world, so both vectors keep their
    // memory from step to step.
    out.swap(impl->contacts);
}

std::optional<RayHit> PhysicsWorld::RayCast(Vector2 from, Vector2 to, LayerMask mask) const {
    struct Nearest final : b2RayCastCallback {
        LayerMask mask;
        const std::vector<Impl::Slot>* slots;
        std::optional<RayHit> hit;
        // Box2D reports fixtures in no fixed order, and the return value steers the rest of the
        // cast. With hits at 0.7 and then 0.4, the first clips the ray to 0.7 and the second
        // overwrites it; in the other order the one at 0.7 is never reported.
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            if ((fixture->GetFilterData().categoryBits & mask) == 0) return -1;  // not this layer: go on
            hit = RayHit{Impl::IdOf(fixture, *slots), FromB2(point), FromB2(normal), fraction};
            return fraction;  // clip the ray: only nearer hits follow
        }
    } nearest;
    nearest.mask = mask;
    nearest.slots = &impl->slots;
    // Box2D asserts on a ray of zero length, so such a cast counts as a miss.
    if ((to - from).Length() <= 0) return std::nullopt;
    impl->world.RayCast(&nearest, ToB2(from), ToB2(to));
    return nearest.hit;
}

std::size_t PhysicsWorld::bodyCount() const { return impl->live; }

}  // namespace quillet
