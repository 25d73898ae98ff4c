/*
 * Draws the looping picture for the mode's hint from plain images and tweens, with no physics or
 * controllers behind it. Colours come from BlockRamp, so the picture matches the real blocks.
 */
#include "breaker/breaker_scene.h"

#include "core/hosting/hint_picture.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_tweens.h"

#include <string>

namespace quillet {

// A row of numbered blocks, the launcher under it and three balls of a volley flying up along the
// aim, one after the other.
void BreakerHintPicture(GameObject& stage) {
    constexpr float BlockWidth = 92, BlockHeight = 70, Top = 80, Launcher = -100, Ball = 26;
    const std::vector<Color>& ramp = BlockRamp();
    const char* hits[] = {"3", "7", "2", "5"};
    for (int i = 0; i < 4; ++i) {
        // Steps of 3 through the twelve colours give entries 0, 3, 6 and 9; the modulo keeps the
        // index inside a shorter ramp.
        const Color colour = ramp[static_cast<std::size_t>(i * 3) % ramp.size()];
        GameObject* block = HintImage(stage, "breaker_block", colour, {(static_cast<float>(i) - 1.5f) * 104, Top},
                                      {BlockWidth, BlockHeight});
        Text* points = ui::MakeText(block, "Hits", hits[i], 56);
        points->bold = true;
        points->followsTextSize = false;
    }
    HintImage(stage, "circle", Color::White(), {0, Launcher}, {Ball * 1.6f, Ball * 1.6f});
    for (int i = 0; i < 3; ++i) {
        GameObject* ball = HintImage(stage, "circle", Color::White(), {0, Launcher}, {Ball, Ball});
        const float flight = 0.9f;
        // Ends at y 80 - 35 - 13 = 32, where the ball's top touches the underside of the third
        // block.
        HintLoop(UiTween::AnchorPos(ball, {78, Top - BlockHeight / 2 - Ball / 2}, flight)
                     .SetEase(Ease::Linear)
                     .SetDelay(0.2f * static_cast<float>(i)),
                 false);
    }
}

}  // namespace quillet
