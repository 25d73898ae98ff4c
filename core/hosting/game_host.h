#pragma once
// What hosts the game of the play scene: the game selector, the game starter, or a scene component
// that hosts one game itself. The play-scene controller listens to the host's current game and
// re-binds to it whenever CurrentGameChanged is raised (a switch destroys the old game and builds
// the next one).
#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace quillet {

class HostedGame;

class GameHost : public Component {
public:
    // Raised after the shown game was replaced by a new one.
    Event<> CurrentGameChanged;
    // The game shown now; null while none is built.
    virtual HostedGame* CurrentGame() const = 0;
};

}  // namespace quillet
