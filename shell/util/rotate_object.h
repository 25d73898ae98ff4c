#pragma once
// Spins its object endlessly about the view axis: one full turn every `time` seconds, clockwise with
// isRight. Restarts from upright each time it is enabled.
#include "platform/engine/component.h"

namespace quillet {

class RotateObject final : public Component {
public:
    float time = 2;
    bool isRight = false;

protected:
    void OnEnable() override;
};

}  // namespace quillet
