#pragma once
// While enabled, holds a pause reason (the theme picker's unless set otherwise), so game time stands
// still; disabling it lets go of that reason only (core/contract/pause_reasons.h).
#include "core/contract/pause_reasons.h"
#include "platform/engine/component.h"

namespace quillet {

class Pause : public Component {
public:
    explicit Pause(PauseReason reason = PauseReason::ThemePicker) : hold(reason) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    PauseHold hold;
};

}  // namespace quillet
