// The step back of the path-lines games: the field and the announced bricks as they were before the
// last move.
#include "core/bricks/numbered_brick.h"
#include "core/state/stored_field.h"
#include "games/lines/game_controller.h"
#include "games/lines/lines_rules.h"

#include <algorithm>

namespace quillet {

// A refusal has to leave the running game alone, so the text is parsed into a scratch state and
// the pieces are checked before anything on the field changes.
bool GameController::RestoreStep(std::string_view stateText, const std::vector<int>& pieces) {
    GameState stored;
    if (!stored.FromJson(stateText, GameId())) return false;
    if (!CheckStoredField(stored, bricksCount, LinesRules::IsStoredCell, LinesRules::LargestNumber).usable) return false;
    // The loop below indexes `pieces` by announced brick, so the counts must agree.
    const bool piecesFit = pieces.size() == nextBricks.size() &&
                           std::all_of(pieces.begin(), pieces.end(), [](int n) { return LinesRules::IsBrickNumber(n); });
    if (!piecesFit) return false;

    // The selection belongs to the position being left, so it ends before the field is cleared.
    if (NumberedBrick* selected = currentBrick.Get()) selected->DoStopBlinking();
    currentBrick.Reset();
    ClearField();
    gameState->FromJson(stateText, GameId());
    LoadGame();
    // The brick objects stay and take new numbers: an 8 gets colour index 3.
    for (std::size_t i = 0; i < nextBricks.size(); ++i)
        if (NumberedBrick* next = nextBricks[i].Get()) {
            next->SetNumber(pieces[i]);
            next->SetColorIndex(LinesRules::ColorIndexFor(pieces[i]));
        }
    isAnimating = false;
    return true;
}

}  // namespace quillet
