/*
 * Keeps the overlay as a weak component handle and casts it on each read, so a destroyed overlay
 * reads as null.
 */
#include "shell/overlay_port.h"

#include "platform/engine/component.h"

namespace quillet {
namespace {

Ref<Component>& Current() {
    static Ref<Component> current;
    return current;
}

}  // namespace

OverlayPort* CurrentOverlay() { return dynamic_cast<OverlayPort*>(Current().Get()); }

void SetCurrentOverlay(Component* overlay) { Current() = overlay; }

}  // namespace quillet
