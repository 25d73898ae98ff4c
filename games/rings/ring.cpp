/*
 * Passes colour, pattern and animation triggers to one ring's image and animator, skipping a
 * missing one; Clear hides the picture at once, without any trigger.
 */
#include "games/rings/ring.h"

#include "games/rings/ring_patterns.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"

namespace quillet {

void Ring::SetPattern(int color) {
    if (image) image->sprite = RingPatternSprite(slot, color);
}

void Ring::SetColor(Color color) {
    if (image) image->color = color;
    if (animator) animator->SetTrigger("SetColor");
}

void Ring::Clear() {
    if (image) image->color = Color{0, 0, 0, 0};
}

void Ring::Fade() {
    if (animator) animator->SetTrigger("Fade");
}

}  // namespace quillet
