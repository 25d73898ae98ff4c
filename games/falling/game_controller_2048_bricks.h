#pragma once
// The falling-merge games played the classic way, on the falling loop: bricks carry powers of two (2,
// 4, 8 or 16 when new), an area of k bricks multiplies its target by the power of two nearest k and
// scores the new number, a new game starts with 2¹ … 2⁵ in random order along the bottom row, and the
// brick keeps to whole rows as it falls. The score stays in the game's own state: these games end on
// their host's game-over panel, never on the result screen, and offer no continue.
//
// GameController_2048Move is the same game (its scene steers it by swipes and lets it fall faster);
// GameController_2048Up adds the column buttons and brings each brick in a random column.
#include "games/falling_loop/falling_game_controller.h"

namespace quillet {

class GameController_2048Bricks : public FallingGameController {
public:
    const FallingRuleSet& Rules() const override;
};

class GameController_2048Move : public GameController_2048Bricks {};

class GameController_2048Up : public FallingGameController {
public:
    const FallingRuleSet& Rules() const override;
};

}  // namespace quillet
