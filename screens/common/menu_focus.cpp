#include "screens/common/menu_focus.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/pressable_controls.h"
#include "platform/ui/ui_raycast.h"
#include "platform/ui/ui_root.h"
#include "screens/common/screen_style.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace quillet {
MenuFocus* MenuFocus::Create(std::function<bool()> active) {
    GameObject* canvas = ui::CreateCanvas("MenuFocusCanvas", FrameSortingOrder);
    auto* focus = canvas->AddComponent<MenuFocus>();
    focus->active = std::move(active);
    Image* frame = ui::MakeImage(canvas, "MenuFocusFrame", "focus_frame", style::Hex(style::Gold));
    frame->raycastTarget = false;
    RectTransform& rect = frame->gameObject().transform();
    rect.anchorMin = rect.anchorMax = {0, 0};
    frame->gameObject().SetActive(false);
    focus->frame = frame;
    return focus;
}

Selectable* MenuFocus::Focused() const { return focused.Get(); }

std::vector<MenuFocus::Candidate> MenuFocus::Candidates() const {
    std::vector<Candidate> out;
    for (const PressableControl& c : PressableControls(World::Current())) out.push_back({c.control, c.rect.Center(), c.rect});
    return out;
}

void MenuFocus::Update() {
    static constexpr struct {
        const char* key;
        Vector2 direction;
    } arrows[] = {{"Up", {0, 1}}, {"Down", {0, -1}}, {"Left", {-1, 0}}, {"Right", {1, 0}}};
    // Typing into a text field keeps Return for the field.
    const bool on = (!active || active()) && !Input::textInputActive();
    if (on) {
        for (const auto& arrow : arrows)
            if (Input::GetKeyDown(arrow.key)) Move(arrow.direction);
        if (Input::GetKeyDown("Return")) Press();
    }
    ShowFrame();
}

// The nearest control the way of `direction`: its centre ahead of the focused one's, within about 60
// degrees of the direction; a control whose extent across the way covers the focused centre (a wide
// button below a small one) counts as straight ahead. The first press shows the focus where it is.
void MenuFocus::Move(Vector2 direction) {
    const std::vector<Candidate> candidates = Candidates();
    if (candidates.empty()) return;
    const auto current = std::find_if(candidates.begin(), candidates.end(),
                                      [&](const Candidate& c) { return c.control == focused.Get(); });
    if (current == candidates.end()) {
        // The top-most, then left-most control: the first a reader's eye meets.
        focused = std::max_element(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
                      return std::tie(a.centre.y, b.centre.x) < std::tie(b.centre.y, a.centre.x);
                  })->control;
        return;
    }
    const bool vertical = direction.y != 0;
    const Candidate* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Candidate& c : candidates) {
        if (c.control == current->control) continue;
        const Vector2 d{c.centre.x - current->centre.x, c.centre.y - current->centre.y};
        const float along = d.x * direction.x + d.y * direction.y;
        const float offset = std::abs(vertical ? d.x : d.y);
        if (along <= 0 || offset > along * 1.8f) continue;
        const float halfExtent = (vertical ? c.rect.width : c.rect.height) / 2;
        const float across = std::max(0.0f, offset - halfExtent);
        const float score = along + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = &c;
        }
    }
    if (best) focused = best->control;
}

void MenuFocus::Press() {
    // Pressed only while a touch at its centre would still reach it (a popup may have come over it).
    if (Selectable* control = focused.Get()) PressControl(World::Current(), *control);
}

void MenuFocus::ShowFrame() {
    Image* image = frame.Get();
    if (!image) return;
    Selectable* control = focused.Get();
    const bool shown = control && control->gameObject().activeInHierarchy();
    if (image->gameObject().activeSelf() != shown) image->gameObject().SetActive(shown);
    if (!shown) return;
    const Rect target = CanvasRectOf(control->gameObject());
    const Rect canvas = World::Current().canvasRect;
    RectTransform& rect = image->gameObject().transform();
    rect.anchoredPosition = {target.x + target.width / 2 - canvas.x, target.y + target.height / 2 - canvas.y};
    rect.sizeDelta = {target.width + 2 * FrameMargin, target.height + 2 * FrameMargin};
}

}  // namespace quillet
