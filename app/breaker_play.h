#pragma once
// Hosts the brick-breaker mode in the play scene as the play game "breaker": its board under the
// play camera, bound to the play scene's controller through the mode's UI port, with the ball skins
// of the profile.
#include "profile/game_data.h"

#include <string_view>

namespace quillet {

inline constexpr std::string_view BreakerPlayGame = SavedMode::BrickBreaker;

void RegisterBreakerPlay();

}  // namespace quillet
