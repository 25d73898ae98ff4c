#pragma once
// Where objects lie on the canvas, for the layout tests: an object's rectangle in canvas units, and
// whether two rectangles overlap.
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"

namespace quillet::testing {

inline Rect WorldRect(const GameObject& object) {
    const auto corners = object.transform().GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

inline bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace quillet::testing
