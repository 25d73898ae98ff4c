/*
 * Subscribes in Start to the Button on the same object, or does nothing without one; each click
 * checks that the controller still exists.
 */
#include "games/countdown/count_down_column_button.h"

#include "games/countdown/game_controller_countdown.h"
#include "platform/ui/button.h"

namespace quillet {

void CountDownColumnButton::Start() {
    auto* button = GetComponent<Button>();
    if (!button) return;
    click = button->onClick.Subscribe(this, [this] {
        if (auto* controller = game.Get()) controller->ExclusiveMoveUpBlocks(column);
    });
}

}  // namespace quillet
