#include "shell/util/rotate_object.h"

#include "platform/engine/game_object.h"
#include "platform/ui/ui_tweens.h"

namespace quillet {

void RotateObject::OnEnable() {
    GameObject* object = &gameObject();
    KillTweens(object);
    object->transform().localRotation = 0;
    // Rotation is counter-clockwise positive, so a right (clockwise) turn runs to -360.
    UiTween::Rotate(object, isRight ? -360.0f : 360.0f, time).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
}

}  // namespace quillet
