#include "core/input/standalone_input_controller.h"

#include "platform/input/input.h"

namespace quillet {

void StandaloneInputController::Update() {
    if (Input::GetKeyDown("Left")) OnLeft();
    if (Input::GetKeyDown("Right")) OnRight();
    // Return is also a controller's A button.
    if (Input::GetKeyDown("Down") || Input::GetKeyDown("Return")) {
        OnTouch();
        OnDown();
    }
}

}  // namespace quillet
