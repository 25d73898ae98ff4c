#pragma once
// Scene component: behaviour attached to a GameObject, called by the frame loop.
// Lifecycle: Awake (once, when first active) → OnEnable → Start (once, before the first Update)
// → Update/FixedUpdate each frame → OnDisable → OnDestroy (when Destroy marks it).
#include "platform/engine/component_cast.h"
#include "platform/engine/object.h"
#include "platform/engine/sequence.h"

#include <cstdint>
#include <string>

namespace quillet {

class GameObject;
class RectTransform;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner; }
    RectTransform& transform() const;
    const std::string& name() const;

    bool enabled() const { return isEnabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // This component as a T (a class it derives from), or null: dynamic_cast, answered once per type.
    template <class T>
    T* As() {
        return detail::CastComponent<T>(this, typeId);
    }
    template <class T>
    const T* As() const {
        return detail::CastComponent<const T>(const_cast<Component*>(this), typeId);
    }

    // Runs the sequence at once up to its first wait; it ends when this component is destroyed or
    // its object becomes inactive.
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(const SequenceHandle& handle);
    void StopAllSequences();

    // Readable type name for log lines ("Brick", "CtrUI").
    std::string TypeName() const;

protected:
    Component() = default;
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions take the component out of the per-frame lists on their first call, so only
    // components that override them cost anything per frame.
    virtual void Update() { wantsUpdate = false; }
    virtual void FixedUpdate() { wantsFixedUpdate = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The object or one of its ancestors moved under another parent (active components only).
    virtual void OnTransformParentChanged() {}

private:
    friend class GameObject;
    friend class World;
    GameObject* owner = nullptr;
    bool isEnabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledCalled = false;  // OnEnable ran and OnDisable has not yet
    bool wantsUpdate = true;
    bool wantsFixedUpdate = true;
    int updateIndex = -1;
    int fixedIndex = -1;
    std::uint32_t typeId = 0;  // of the concrete type, for look-ups by type (component_cast.h)
};

}  // namespace quillet

#include "platform/engine/game_object.h"

template <class T>
T* quillet::Component::GetComponent() const {
    return owner->GetComponent<T>();
}
