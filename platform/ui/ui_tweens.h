#pragma once
// Typed tweens of user-interface values over Tween::To. Transform tweens belong to the object
// (KillTweens(object) stops them); the others to the component they change. A null target gives an
// inactive handle.
//     UiTween::Fade(canvasGroup, 1.0f, 0.25f).SetEase(Ease::OutSine).SetUpdate(true);
#include "platform/engine/math.h"
#include "platform/engine/tween.h"

namespace quillet {

class CanvasGroup;
class GameObject;
class Graphic;
class Image;
class Slider;

namespace UiTween {

// Opacity of an image's or text's colour, or of a group.
TweenHandle Fade(Graphic* graphic, float endAlpha, float duration);
TweenHandle Fade(CanvasGroup* group, float endAlpha, float duration);
TweenHandle Color(Graphic* graphic, quillet::Color end, float duration);
TweenHandle Scale(GameObject* object, Vector2 end, float duration);
TweenHandle Scale(GameObject* object, float end, float duration);
// Anchored position (reference units, relative to the anchors).
TweenHandle AnchorPos(GameObject* object, Vector2 end, float duration);
TweenHandle AnchorPosX(GameObject* object, float end, float duration);
TweenHandle AnchorPosY(GameObject* object, float end, float duration);
// Position of the pivot on the canvas.
TweenHandle Move(GameObject* object, Vector2 canvasEnd, float duration);
// Rotation in degrees, counter-clockwise.
TweenHandle Rotate(GameObject* object, float endDegrees, float duration);
TweenHandle Fill(Image* image, float end, float duration);
// Raises the slider's onValueChanged as it moves.
TweenHandle SliderValue(Slider* slider, float end, float duration);

}  // namespace UiTween
}  // namespace quillet
