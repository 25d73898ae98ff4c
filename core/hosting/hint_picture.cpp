/*
 * Keeps the table of picture builders by game identifier, and makes the parts those builders draw
 * with. HintBrick and HintCell choose a colour from the current theme and leave the object itself
 * to HintImage. The theme is read when a part is made, and both parts have plain colours to fall
 * back on when there is none.
 */
#include "core/hosting/hint_picture.h"

#include "core/themes/theme_controller.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_root.h"

#include <map>

namespace quillet {
namespace {

// A static inside the function is built at first use, so a registration that runs during static
// initialisation finds a ready map. std::less<> lets find take a string_view without making a
// string.
std::map<std::string, HintPictureBuilder, std::less<>>& Pictures() {
    static std::map<std::string, HintPictureBuilder, std::less<>> pictures;
    return pictures;
}

const ThemePreset* Theme() { return ThemeController::Instance().CurrentTheme().get(); }

}  // namespace

void RegisterHintPicture(std::string_view gameId, HintPictureBuilder build) { Pictures()[std::string(gameId)] = build; }

HintPictureBuilder FindHintPicture(std::string_view gameId) {
    const auto found = Pictures().find(gameId);
    return found == Pictures().end() ? nullptr : found->second;
}

GameObject* HintImage(GameObject& stage, std::string sprite, Color color, Vector2 at, Vector2 size) {
    GameObject* object = CreateObject("Part", &stage);
    auto& rect = object->transform();
    rect.SetAnchor({0.5f, 0.5f});
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    auto* image = object->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    // The parts are only looked at, so they must not catch touches.
    image->raycastTarget = false;
    return object;
}

GameObject* HintBrick(GameObject& stage, int colorIndex, std::string_view number, Vector2 at, float side) {
    const ThemePreset* theme = Theme();
    GameObject* brick = HintImage(stage, "brick", theme ? theme->spriteColors.At(colorIndex) : Color::White(), at, {side, side});
    if (!number.empty()) {
        // Large and bold as a field's numbers are, so it reads as well on the brick's shading.
        Text* label = ui::MakeText(brick, "Label", std::string(number), static_cast<int>(side * 0.8f),
                                   theme ? theme->labelColors.At(colorIndex) : Color::Black());
        label->bold = true;
        // The size is worked out from the brick's side, so the label must not grow apart from it.
        label->followsTextSize = false;
    }
    return brick;
}

GameObject* HintCell(GameObject& stage, Vector2 at, float side) {
    const ThemePreset* theme = Theme();
    return HintImage(stage, "brick", theme ? theme->emptyColor : Color::White(), at, {side, side});
}

void HintLoop(TweenHandle tween, bool thereAndBack) {
    tween.SetLoops(-1, thereAndBack ? LoopType::Yoyo : LoopType::Restart).SetUpdate(true);
}

}  // namespace quillet
