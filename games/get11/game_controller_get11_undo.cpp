// The step back of the get-11 game: the full field as it was before the last tap.
#include "core/state/stored_field.h"
#include "games/get11/game_controller_get11.h"
#include "games/get11/get11_rules.h"

namespace quillet {

bool GameController_Get11::RestoreStep(std::string_view stateText, const std::vector<int>&) {
    GameState stored;
    if (!stored.FromJson(stateText, GameId())) return false;
    if (!CheckStoredField(stored, bricksCount, Get11Rules::IsStoredCell, Get11Rules::LargestNumber(Cells())).usable)
        return false;
    ClearField();
    gameState->FromJson(stateText, GameId());
    LoadGame();
    isAnimating = false;
    return true;
}

}  // namespace quillet
