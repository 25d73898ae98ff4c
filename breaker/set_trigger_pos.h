#pragma once
// Pulls a wall trigger in by one ball radius when it is created, so the aim line's rays meet the
// walls where a ball's centre stands when its edge touches them.
#include "platform/engine/component.h"

namespace quillet {

class SetTriggerPos final : public Component {
public:
    enum class TriggerType { Left = 0, Right = 1, Top = 2, Bot = 3 };

    TriggerType triggerType = TriggerType::Left;
    float ballRadius = 0;  // the ball templates' collider radius

protected:
    void Awake() override;
};

}  // namespace quillet
