#pragma once
// A numbered brick placed in a cell of a game's field and listened to for clicks: the path-lines and
// get-11 games, whose every brick on the field is something the player taps.
#include "platform/engine/event.h"
#include "platform/engine/math.h"

#include <functional>
#include <vector>

namespace quillet {

class BaseGameController;
class NumberedBrick;

// Builds a brick of `number` in colour `colorIndex` at `cell` of the game's field and calls `onClick`
// on each of its clicks while the game lives. The connection goes into `clicks`, from which those of
// bricks merged away (read as disconnected) are dropped first. Null when the template is missing.
NumberedBrick* SpawnClickableBrick(BaseGameController& game, Vector2Int cell, int number, int colorIndex,
                                   std::vector<Connection>& clicks, std::function<void(NumberedBrick&)> onClick);

}  // namespace quillet
