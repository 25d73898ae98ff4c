#pragma once
// Base of everything that lives in the object tree, and the weak handle `Ref<T>` that reads null
// once its object is destroyed. Every reference kept across frames is a Ref, never a raw pointer.
#include <cassert>
#include <cstdint>
#include <string>
#include <type_traits>

namespace quillet {

class Object;

namespace detail {
// Slot table shared by every Object: a Ref stores (slot, generation) and is valid while the slot's
// generation still matches. Destroy bumps the generation at once; the slot is reused after the free.
struct ObjectSlots {
    static std::uint32_t Acquire(Object* object);
    static void Invalidate(std::uint32_t slot);  // Refs read null from now on
    static void Release(std::uint32_t slot);     // the object's memory is gone
    static std::uint32_t Generation(std::uint32_t slot);
    static Object* Resolve(std::uint32_t slot, std::uint32_t generation);
    static std::size_t LiveCount();
};
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True from the moment Destroy marks the object (before its memory is freed).
    bool IsMarkedDestroyed() const { return markedDestroyed; }
    std::uint32_t RefSlot() const { return slot; }
    std::uint32_t RefGeneration() const { return generation; }

protected:
    // Marks the object dead for every Ref. Idempotent.
    void InvalidateRefs();

private:
    std::uint32_t slot;
    std::uint32_t generation;
    bool markedDestroyed = false;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {  // NOLINT: implicit, like a pointer
        if (object && !object->IsMarkedDestroyed()) {
            slot = object->RefSlot();
            generation = object->RefGeneration();
            pointer = object;
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const {
        if (!pointer || detail::ObjectSlots::Generation(slot) != generation) return nullptr;
        return pointer;
    }
    T* operator->() const { return Get(); }
    // A dead handle has no object to give: debug builds stop here instead of reading through null.
    T& operator*() const {
        T* object = Get();
        assert(object && "Ref dereferenced after its object was destroyed");
        return *object;
    }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { *this = Ref(); }

private:
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    T* pointer = nullptr;
};

// Ref<Derived> from a Ref of a base, null when the object is of another type.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& ref) {
    return Ref<T>(dynamic_cast<T*>(ref.Get()));
}

}  // namespace quillet
