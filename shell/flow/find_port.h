#pragma once
// The first live component of an object tree that implements the interface I (the overlay or the
// spinner built by a layer above, found by what it does rather than by its type).
#include "platform/engine/game_object.h"

namespace quillet {

template <class I>
Component* FindPort(GameObject& object) {
    for (auto& component : object.components())
        if (!component->IsMarkedDestroyed() && component->template As<I>()) return component.get();
    for (std::size_t i = 0; i < object.childCount(); ++i)
        if (Component* found = FindPort<I>(*object.GetChild(i))) return found;
    return nullptr;
}

}  // namespace quillet
