/*
 * Gives the highest brick its special look and runs the rotation that keeps a brick upright while
 * its piece turns.
 */
#include "games/merged/merged_brick.h"

#include "core/motion/move_helper.h"
#include "platform/engine/game_object.h"
#include "platform/engine/set_shown.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace quillet {

void MergedBrick::UpdateColors(const ThemePreset& theme) {
    // The base colouring runs first: below the highest number it stands as it is, and at the
    // highest the lines after it replace its label and body colour.
    NumberedBrick::UpdateColors(theme);
    if (!IsMaxNumber()) return;
    const int last = static_cast<int>(theme.spriteColors.Size()) - 1;
    SetShown(label, false);
    if (labelImage) {
        SetShown(labelImage, true);
        labelImage->sprite = xBrick;
        labelImage->color = theme.labelColors.At(static_cast<int>(theme.labelColors.Size()) - 1);
    }
    if (sprite) sprite->color = theme.spriteColors.At(last);
}

void MergedBrick::DoRotate(float targetDegrees, std::function<void()> onComplete) {
    StartSequence(MoveHelper::DoRotation(Ref<GameObject>(&gameObject()), targetDegrees, std::move(onComplete)));
}

}  // namespace quillet
