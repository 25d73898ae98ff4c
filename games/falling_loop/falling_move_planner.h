#pragma once
// The falling games' planner, read from the controller's public view: it copies the field (without
// the falling brick) into a simulation of the game's rules and asks the look-ahead (FallingBotPlanner)
// for the column. The bot steers where it picks and the move hint shows it; it draws no random
// numbers. The storage is sized to the field and its rules on the first game of them and kept.
#include "games/falling_loop/falling_bot_planner.h"
#include "games/falling_loop/falling_simulation.h"

#include <optional>

namespace quillet {

class FallingGameController;

class FallingMovePlanner {
public:
    // Copies the game's field without its falling brick; the board stays valid until the next Load.
    const FallingSimulation& Load(const FallingGameController& game);
    // The column for the falling brick on the board loaded last from `game`.
    int BestColumn(const FallingGameController& game);

private:
    int fallingNumber = 0;
    std::optional<FallingSimulation> board;
    std::optional<FallingBotPlanner> planner;
};

}  // namespace quillet
