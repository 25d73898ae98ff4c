#include "screens/common/wide_layout.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace quillet {

bool WideLayout::IsWide() {
    const Rect canvas = World::Current().canvasRect;
    return canvas.width > canvas.height;
}

void WideLayout::Apply() {
    // Only a change of shape moves anything: a frame of the same shape costs one comparison.
    const bool wide = IsWide();
    if (appliedWide == wide) return;
    appliedWide = wide;
    for (const Place& place : places)
        if (GameObject* block = place.block.Get()) block->transform().anchoredPosition = wide ? place.wide : place.tall;
}

}  // namespace quillet
