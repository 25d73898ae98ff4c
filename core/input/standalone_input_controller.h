#pragma once
// Arrow keys to input events, polled every frame: left, right, then down.
#include "core/input/input_controller.h"

namespace quillet {

class StandaloneInputController : public InputController {
protected:
    void Update() override;
};

}  // namespace quillet
