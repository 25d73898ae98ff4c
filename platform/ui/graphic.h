#pragma once
// Base of everything the renderer draws on a canvas (images and texts): a colour, a tint set by the
// controls (press and disabled states, toggle marks) and whether pointer events can hit it.
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace quillet {

class Graphic : public Component {
public:
    Color color = Color::White();
    // Multiplied with `color` when drawn; owned by the controls (Selectable, Toggle), not game code.
    Color tint = Color::White();
    bool raycastTarget = true;
};

}  // namespace quillet
