#pragma once
// While enabled, game time stands still (time scale 0); disabling it sets the time scale back to 1.
#include "platform/engine/component.h"

namespace quillet {

class Pause : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace quillet
