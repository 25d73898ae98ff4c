/*
 * Passes a click on to PointerClick's listeners, with the brick itself.
 */
#include "core/bricks/brick.h"

namespace quillet {

void Brick::OnPointerClick(PointerEventData&) {
    if (PointerClick.HasListeners()) PointerClick.Emit(*this);
}

}  // namespace quillet
