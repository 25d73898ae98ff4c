#pragma once
// The current instance of a scene component of which a scene holds at most one (the play screen's
// controller, a game's controller, the ball shooter's parts): T::instance() is the one that woke
// first, kept as a weak handle, so after a scene reload it reads null and is looked up again in the
// loaded scenes. T derives from CurrentInstance<T>, calls RecordInstance() in Awake and
// ForgetInstance() in OnDestroy. Process-wide managers use Singleton instead.
#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace quillet {

template <class T, bool FindInactive = true>
class CurrentInstance {
public:
    // Null when no such component is loaded.
    static T* instance() {
        if (T* recorded = current.Get()) return recorded;
        if (!World::HasCurrent()) return nullptr;
        current = FindObjectOfType<T>(FindInactive);
        return current.Get();
    }

protected:
    void RecordInstance() {
        if (!current) current = static_cast<T*>(this);
    }
    void ForgetInstance() {
        if (current == static_cast<T*>(this)) current.Reset();
    }

private:
    static inline Ref<T> current;
};

}  // namespace quillet
