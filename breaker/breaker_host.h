#pragma once
// Hosts the one brick-breaker game of a play scene. The mode is no preset of the game selector: it has
// no arrows, no unlocking and no game-over panel of its own, and ends on the continue popup and the
// result screen like the count-down game; "play again" loads the scene anew.
#include "core/hosting/game_host.h"
#include "platform/engine/object.h"

namespace quillet {

class CtrGame;

class BreakerHost final : public GameHost {
public:
    Ref<CtrGame> game;  // set in the scene

    HostedGame* CurrentGame() const override;
};

}  // namespace quillet
