/*
 * Wraps Tween::To for common properties: the functions pass the target as owner, a getter, a
 * setter, the end value and the duration. No start value is passed; it can only come from the
 * getter. Setters write straight to the property except in Move and SliderValue, which go through
 * SetPosition and SetValue.
 */
#include "platform/ui/ui_tweens.h"

#include "platform/engine/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace quillet::UiTween {

// The captured pointers are safe: a tween only runs while its owner (that very object) lives.

TweenHandle Fade(Graphic* graphic, float endAlpha, float duration) {
    // Only the alpha is written, so the red, green and blue of the same graphic can change
    // meanwhile.
    if (!graphic) return {};
    return Tween::To(
        graphic, [graphic] { return graphic->color.a; }, [graphic](float a) { graphic->color.a = a; }, endAlpha,
        duration);
}

TweenHandle Fade(CanvasGroup* group, float endAlpha, float duration) {
    if (!group) return {};
    return Tween::To(
        group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, endAlpha, duration);
}

// The type is written quillet::Color because this function hides the shorter name inside the
// namespace. The whole colour is written, so a Fade on the same graphic would compete for the
// alpha.
TweenHandle Color(Graphic* graphic, quillet::Color end, float duration) {
    if (!graphic) return {};
    return Tween::To(
        graphic, [graphic] { return graphic->color; }, [graphic](quillet::Color c) { graphic->color = c; }, end,
        duration);
}

TweenHandle Scale(GameObject* object, Vector2 end, float duration) {
    if (!object) return {};
    return Tween::To(
        object, [object] { return object->transform().localScale; },
        [object](Vector2 s) { object->transform().localScale = s; }, end, duration);
}

TweenHandle Scale(GameObject* object, float end, float duration) { return Scale(object, Vector2{end, end}, duration); }

TweenHandle AnchorPos(GameObject* object, Vector2 end, float duration) {
    if (!object) return {};
    return Tween::To(
        object, [object] { return object->transform().anchoredPosition; },
        [object](Vector2 p) { object->transform().anchoredPosition = p; }, end, duration);
}

// Touches x alone, so it can run beside AnchorPosY on the same object.
TweenHandle AnchorPosX(GameObject* object, float end, float duration) {
    if (!object) return {};
    return Tween::To(
        object, [object] { return object->transform().anchoredPosition.x; },
        [object](float x) { object->transform().anchoredPosition.x = x; }, end, duration);
}

TweenHandle AnchorPosY(GameObject* object, float end, float duration) {
    if (!object) return {};
    return Tween::To(
        object, [object] { return object->transform().anchoredPosition.y; },
        [object](float y) { object->transform().anchoredPosition.y = y; }, end, duration);
}

TweenHandle Move(GameObject* object, Vector2 canvasEnd, float duration) {
    if (!object) return {};
    return Tween::To(
        object, [object] { return object->transform().position(); },
        [object](Vector2 p) { object->transform().SetPosition(p); }, canvasEnd, duration);
}

// The angle is a plain number: from 350 to 10 it turns back through 340 degrees, not forward by
// 20.
TweenHandle Rotate(GameObject* object, float endDegrees, float duration) {
    if (!object) return {};
    return Tween::To(
        object, [object] { return object->transform().localRotation; },
        [object](float r) { object->transform().localRotation = r; }, endDegrees, duration);
}

TweenHandle Fill(Image* image, float end, float duration) {
    if (!image) return {};
    return Tween::To(
        image, [image] { return image->fillAmount; }, [image](float f) { image->fillAmount = f; }, end, duration);
}

// SetValue clamps and, with wholeNumbers, rounds each step, so a tween from 0 to 3 then raises the
// event just when the rounded value changes.
TweenHandle SliderValue(Slider* slider, float end, float duration) {
    if (!slider) return {};
    return Tween::To(
        slider, [slider] { return slider->value(); }, [slider](float v) { slider->SetValue(v); }, end, duration);
}

}  // namespace quillet::UiTween
