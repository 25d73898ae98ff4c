/*
 * Recolours a block through the shared brick first, then gives its mark, if one is set, the
 * matching picture and a faint tint.
 */
#include "games/blocks1010/block_brick.h"

#include "games/blocks1010/block_marks.h"
#include "platform/ui/image.h"

namespace quillet {

void BlockBrick::UpdateColors(const ThemePreset& theme) {
    NumberedBrick::UpdateColors(theme);
    if (Image* picture = mark.Get()) {
        picture->sprite = BlockMarkSprite(ColorIndex());
        picture->color = theme.labelColors.At(ColorIndex()).WithAlpha(MarkAlpha);
    }
}

}  // namespace quillet
