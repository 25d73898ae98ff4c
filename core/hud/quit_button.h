#pragma once
// Quits the app when the button of its own object is clicked.
#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace quillet {

class QuitButton : public Component {
protected:
    void Start() override;

private:
    Connection click;
};

}  // namespace quillet
