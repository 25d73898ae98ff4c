/*
 * Scales one target object on press and release, with the target fixed once in Awake and looked up
 * again at each event in case it is gone.
 */
#include "shell/util/button_base.h"

#include "platform/engine/game_object.h"
#include "platform/ui/ui_tweens.h"

namespace quillet {

void ButtonBase::Awake() {
    GameObject& self = gameObject();
    // Without a child, the button itself moves even if isOtherTarget is set.
    target = isOtherTarget && self.childCount() > 0 ? self.GetChild(0) : &self;
}

void ButtonBase::OnPointerDown(PointerEventData&) {
    GameObject* moving = target.Get();
    if (!moving) return;
    KillTweens(moving);
    UiTween::Scale(moving, 0.95f, 0.1f).SetEase(Ease::OutCubic).SetUpdate(true);
}

void ButtonBase::OnPointerUp(PointerEventData&) {
    GameObject* moving = target.Get();
    if (!moving) return;
    // A quick tap releases before the 0.1 s shrink ends; killing it leaves one tween driving the
    // scale.
    KillTweens(moving);
    UiTween::Scale(moving, 1.0f, 0.4f).SetEase(Ease::OutElastic).SetUpdate(true);
}

}  // namespace quillet
