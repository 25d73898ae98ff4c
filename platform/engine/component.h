#pragma once
// Scene component: behaviour attached to a GameObject, called by the frame loop.
// Lifecycle: Awake (once, when first active) → OnEnable → Start (once, before the first Update)
// → Update/FixedUpdate each frame → OnDisable → OnDestroy (when Destroy marks it).
#include "platform/engine/object.h"
#include "platform/engine/sequence.h"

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
};

}  // namespace quillet

#include "platform/engine/game_object.h"

template <class T>
T* quillet::Component::GetComponent() const {
    return owner->GetComponent<T>();
}
