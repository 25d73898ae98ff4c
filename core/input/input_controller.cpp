/*
 * Holds each event as a function-local static, built on first use, so listeners can subscribe
 * before any input component exists. The On functions emit to whoever is subscribed, whichever
 * component calls them.
 */
#include "core/input/input_controller.h"

namespace quillet {

Event<>& InputController::Left() {
    static Event<> event;
    return event;
}

Event<>& InputController::Right() {
    static Event<> event;
    return event;
}

Event<>& InputController::Down() {
    static Event<> event;
    return event;
}

Event<int>& InputController::Move() {
    static Event<int> event;
    return event;
}

Event<>& InputController::Touch() {
    static Event<> event;
    return event;
}

void InputController::OnLeft() { Left().Emit(); }
void InputController::OnRight() { Right().Emit(); }
void InputController::OnDown() { Down().Emit(); }
void InputController::OnMove(int value) { Move().Emit(value); }
void InputController::OnTouch() { Touch().Emit(); }

}  // namespace quillet
