#pragma once
// The process-wide input events of the falling-brick games. Input components translate raw
// input into them; the games subscribe when they start and drop the Connection when destroyed.
// Several input components may be active at once, and every listener hears all of them.
#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace quillet {

class InputController : public Component {
public:
    // Move the falling brick one column left / right, drop it, or move it to a column.
    static Event<>& Left();
    static Event<>& Right();
    static Event<>& Down();
    static Event<int>& Move();
    // A key pressed at the game, or a finger put on a field steered by swipes: it counts as the touch
    // that lets the next brick drop, as a finger put on a column does (raised before the key's or the
    // swipe's own event).
    static Event<>& Touch();

    // Raise the event; with no listener nothing happens.
    static void OnLeft();
    static void OnRight();
    static void OnDown();
    static void OnMove(int value);
    static void OnTouch();

protected:
    InputController() = default;
};

}  // namespace quillet
