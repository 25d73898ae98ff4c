#include "platform/ui/pressable_controls.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_raycast.h"

#include <algorithm>
#include <cmath>

namespace quillet {

std::vector<PressableControl> PressableControls(const World& world) {
    std::vector<GameObject*> roots;
    Canvas::CollectRoots(world, roots);
    std::vector<Selectable*> controls;
    for (GameObject* root : roots) root->GetComponentsInChildren(controls);
    std::vector<PressableControl> out;
    const Rect canvas = world.canvasRect;
    for (Selectable* control : controls) {
        GameObject& object = control->gameObject();
        // Pressed with a click: buttons, toggles and switches (sliders and text fields take drags and typing).
        if (!dynamic_cast<IPointerClickHandler*>(control) || !control->IsInteractable()) continue;
        const Rect rect = CanvasRectOf(object);
        if (rect.width <= 0 || rect.height <= 0) continue;
        // A control over the whole screen catches a tap beside a sheet; it is no button to go to.
        if (rect.width >= canvas.width * 0.9f && rect.height >= canvas.height * 0.9f) continue;
        if (!TouchReaches(world, object)) continue;
        out.push_back({control, rect});
    }
    return out;
}

std::vector<PressableControl> PressableControlsInReadingOrder(const World& world) {
    std::vector<PressableControl> controls = PressableControls(world);
    std::stable_sort(controls.begin(), controls.end(), [](const PressableControl& a, const PressableControl& b) {
        return a.rect.Center().y > b.rect.Center().y;
    });
    // Rows from the top: each row gathers the controls level with its first, then goes left to right.
    for (auto row = controls.begin(); row != controls.end();) {
        auto end = std::next(row);
        while (end != controls.end() &&
               std::abs(row->rect.Center().y - end->rect.Center().y) <= std::min(row->rect.height, end->rect.height) / 2)
            ++end;
        std::stable_sort(row, end, [](const PressableControl& a, const PressableControl& b) {
            return a.rect.Center().x < b.rect.Center().x;
        });
        row = end;
    }
    return controls;
}

bool PressControl(const World& world, Selectable& control) {
    const std::vector<PressableControl> controls = PressableControls(world);
    if (std::none_of(controls.begin(), controls.end(), [&](const PressableControl& c) { return c.control == &control; }))
        return false;
    PointerEventData data;
    data.position = data.pressPosition = CanvasRectOf(control.gameObject()).Center();
    data.pointerPress = data.pointerCurrent = &control.gameObject();
    dynamic_cast<IPointerClickHandler*>(&control)->OnPointerClick(data);
    return true;
}

}  // namespace quillet
