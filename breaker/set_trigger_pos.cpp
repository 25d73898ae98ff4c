/*
 * Moves a wall trigger inward once, on Awake, by ballRadius along the axis its side calls for.
 */
#include "breaker/set_trigger_pos.h"

#include "platform/engine/game_object.h"
#include "platform/world2d/world_space.h"

namespace quillet {

void SetTriggerPos::Awake() {
    const float r = ballRadius;
    Vector2 shift;
    switch (triggerType) {
        case TriggerType::Left: shift = {r, 0}; break;
        case TriggerType::Right: shift = {-r, 0}; break;
        case TriggerType::Top: shift = {0, -r}; break;
        case TriggerType::Bot: shift = {0, r}; break;
    }
    // Added to the placed position, so a second run would shift it again.
    WorldSpace::SetLocalPosition(gameObject(), WorldSpace::LocalPosition(gameObject()) + shift);
}

}  // namespace quillet
