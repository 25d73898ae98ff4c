/*
 * Gives each object a numbered slot, so that a stored (slot, generation) pair can be tested for
 * staleness without touching the object's memory. Construction takes a slot and records its
 * current generation; marking or destroying the object raises that generation, and only
 * destruction puts the slot on the free list.
 */
#include "platform/engine/object.h"

#include <vector>

namespace quillet {
namespace detail {
namespace {

struct Table {
    std::vector<std::uint32_t> generations{0};  // slot 0 is never used: a default Ref points there
    std::vector<Object*> objects{nullptr};
    std::vector<std::uint32_t> free;
    std::size_t live = 0;
};

Table& table() {
    static Table instance;
    return instance;
}

}  // namespace

std::uint32_t ObjectSlots::Acquire(Object* object) {
    auto& t = table();
    ++t.live;
    // A reused slot keeps its raised generation: after an object with (5, 1) is gone, the next one
    // gets (5, 2), so old pairs still fail to match.
    if (!t.free.empty()) {
        auto slot = t.free.back();
        t.free.pop_back();
        t.objects[slot] = object;
        return slot;
    }
    t.generations.push_back(1);
    t.objects.push_back(object);
    return static_cast<std::uint32_t>(t.generations.size() - 1);
}

void ObjectSlots::Invalidate(std::uint32_t slot) { ++table().generations[slot]; }

void ObjectSlots::Release(std::uint32_t slot) {
    auto& t = table();
    t.objects[slot] = nullptr;
    t.free.push_back(slot);
    --t.live;
}

std::uint32_t ObjectSlots::Generation(std::uint32_t slot) { return table().generations[slot]; }

Object* ObjectSlots::Resolve(std::uint32_t slot, std::uint32_t generation) {
    auto& t = table();
    return slot < t.generations.size() && t.generations[slot] == generation ? t.objects[slot] : nullptr;
}

std::size_t ObjectSlots::LiveCount() { return table().live; }

}  // namespace detail

// slot is declared before generation, so it is already set when Generation reads it.
Object::Object() : slot(detail::ObjectSlots::Acquire(this)), generation(detail::ObjectSlots::Generation(slot)) {}

Object::~Object() {
    if (!markedDestroyed) detail::ObjectSlots::Invalidate(slot);
    detail::ObjectSlots::Release(slot);
}

void Object::InvalidateRefs() {
    if (markedDestroyed) return;
    markedDestroyed = true;
    detail::ObjectSlots::Invalidate(slot);
}

}  // namespace quillet
