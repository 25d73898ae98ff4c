// The step back of the block-placing game: the field and the figures on offer as they were before the
// last placement.
#include "core/bricks/numbered_brick.h"
#include "games/blocks1010/figure_controller.h"
#include "games/blocks1010/game_controller_1010.h"
#include "games/blocks1010/restored_1010.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

#include <algorithm>

namespace quillet {

bool GameController1010::RestoreStep(std::string_view stateText, const std::vector<int>&) {
    GameState1010 stored;
    if (!stored.FromJson(stateText, GameId())) return false;
    // The state of a rest always offers a figure: figures drawn anew are no step back.
    const Restored1010 checked = CheckRestored1010(stored, bricksCount, SlotCount(), maxColorIndex);
    if (!checked.usable || std::all_of(checked.figures.begin(), checked.figures.end(), [](int f) { return f < 0; }))
        return false;
    ClearField();
    for (const auto& ref : figureControllers)
        if (FigureController* slot = ref.Get()) {
            for (const auto& brick : slot->bricks)
                if (brick) Destroy(&brick->gameObject());
            slot->bricks.clear();
            slot->ResetPosition();
        }
    gameState->FromJson(stateText, GameId());
    LoadGame();
    return true;
}

}  // namespace quillet
