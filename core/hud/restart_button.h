#pragma once
// Restarts the current game: marks its stored state over, saves, and loads the active scene again,
// where the game finds its state over and starts a new one.
#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace quillet {

class RestartButton : public Component {
public:
    // The same as a click of the button of its own object.
    void OnClick_RestartButton();

protected:
    void Start() override;

private:
    Connection click;
};

}  // namespace quillet
