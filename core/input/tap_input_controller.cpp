#include "core/input/tap_input_controller.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_raycast.h"

namespace quillet {

void TapInputController::OnPointerDown(PointerEventData& eventData) {
    if (GameObject* under = eventData.pointerCurrent) OnMove(static_cast<int>(under->GetSiblingIndex()));
}

void TapInputController::OnDrag(PointerEventData& eventData) {
    // Looked up here: the event's pointerCurrent still names the object under the press.
    GameObject* under = RaycastTopmost(World::Current(), eventData.position);
    if (under && under->name() != FieldBackgroundName) OnMove(static_cast<int>(under->GetSiblingIndex()));
}

void TapInputController::OnPointerUp(PointerEventData&) { OnDown(); }

}  // namespace quillet
