/*
 * Hands the hosting code the game set in the scene.
 */
#include "breaker/breaker_host.h"

#include "breaker/ctr_game.h"

namespace quillet {

HostedGame* BreakerHost::CurrentGame() const { return game.Get(); }

}  // namespace quillet
