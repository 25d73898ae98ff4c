/*
 * Implements the parts of Component that need the full World and GameObject types. State lives in
 * the component, while activation and sequences are passed to the current World.
 */
#include "platform/engine/component.h"

#include "platform/engine/world.h"

namespace quillet {

Component::~Component() = default;

std::uint32_t detail::NextComponentTypeId() {
    static std::uint32_t next = 0;
    // Ids run from 0 without gaps, which keeps the cast tables they index small.
    return next++;
}

RectTransform& Component::transform() const { return owner->transform(); }
const std::string& Component::name() const { return owner->name(); }

void Component::SetEnabled(bool value) {
    if (isEnabled == value || IsMarkedDestroyed()) return;
    isEnabled = value;
    // Under an inactive object only the flag changes, and World is not told.
    if (!owner->activeInHierarchy()) return;
    if (value)
        World::Current().ActivateComponent(this);
    else
        World::Current().DeactivateComponent(this);
}

bool Component::isActiveAndEnabled() const { return isEnabled && owner->activeInHierarchy() && !IsMarkedDestroyed(); }

SequenceHandle Component::StartSequence(Sequence sequence) {
    return SequenceHandle(World::Current().StartSequence(this, std::move(sequence)));
}

void Component::StopSequence(const SequenceHandle& handle) { World::Current().StopSequence(handle.Lock()); }

void Component::StopAllSequences() { World::Current().StopSequencesOf(this); }

}  // namespace quillet
