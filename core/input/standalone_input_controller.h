#pragma once
// Arrow keys to input events, polled every frame: left, right, then down. Down is a fresh press, so
// it raises Touch first: a keyboard player may drop in the column the brick appeared in.
#include "core/input/input_controller.h"

namespace quillet {

class StandaloneInputController : public InputController {
protected:
    void Update() override;
};

}  // namespace quillet
