#include "core/input/standalone_input_controller.h"

#include "platform/input/input.h"

namespace quillet {

void StandaloneInputController::Update() {
    if (Input::GetKeyDown("Left")) OnLeft();
    if (Input::GetKeyDown("Right")) OnRight();
    if (Input::GetKeyDown("Down")) {
        OnTouch();
        OnDown();
    }
}

}  // namespace quillet
