// The step back of the merged game: the field and the piece on offer as they were before the last drop.
#include "games/merged/game_controller_merged.h"
#include "games/merged/merged_brick.h"
#include "games/merged/next_brick_controller.h"
#include "games/merged/restored_merged.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace quillet {

bool GameController_Merged::RestoreStep(std::string_view stateText, const std::vector<int>&) {
    GameStateMerged stored;
    if (!stored.FromJson(stateText, GameId())) return false;
    // The state of a rest always offers a piece: one drawn anew is no step back.
    const RestoredMerged checked = CheckRestoredMerged(stored, bricksCount, nextBrickMaxCount);
    if (checked.outcome != RestoredMerged::Outcome::Restore || checked.piece.empty()) return false;
    keys.Release();
    ClearField();
    if (NextBrickController* piece = nextBrickController.Get()) {
        for (const auto& brick : piece->bricks)
            if (brick) Destroy(&brick->gameObject());
        piece->bricks.clear();
        piece->ResetPosition();
    }
    gameState->FromJson(stateText, GameId());
    LoadGame();
    return true;
}

}  // namespace quillet
