#pragma once
// Shows or hides what a handle points at: a game object, or the object a component sits on.
// Nothing happens when the handle reads null, so optional parts of a screen need no check.
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"

#include <type_traits>

namespace quillet {

template <class T>
void SetShown(const Ref<T>& target, bool shown) {
    T* object = target.Get();
    if (!object) return;
    if constexpr (std::is_same_v<T, GameObject>)
        object->SetActive(shown);
    else
        object->gameObject().SetActive(shown);
}

}  // namespace quillet
