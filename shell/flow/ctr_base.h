#pragma once
// Base of every scene controller. Its creation step makes it the session's current controller; its
// start step applies the start-up settings of the platform services. Controllers that must not do
// either override the step without calling the base.
#include "platform/engine/component.h"

namespace quillet {

class CtrBase : public Component {
protected:
    void Awake() override;
    void Start() override;
};

}  // namespace quillet
