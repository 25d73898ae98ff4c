#pragma once
// Plays the animation trigger "Play" of its own object whenever the game reports that no path was
// found. The game is any hosted game that is also a NoPathSource.
#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace quillet {

class HostedGame;

class NoPathWarning : public Component {
public:
    Ref<HostedGame> gameController;

protected:
    void Start() override;

private:
    Connection noPath;
};

}  // namespace quillet
