// The step back of the rings game: every cell's rings and the piece on offer as they were before the
// last drop.
#include "games/rings/game_controller_rings.h"
#include "games/rings/next_ring_controller.h"
#include "games/rings/restored_rings.h"
#include "games/rings/rings_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace quillet {

bool GameController_Rings::RestoreStep(std::string_view stateText, const std::vector<int>&) {
    GameStateRings stored;
    if (!stored.FromJson(stateText, GameId())) return false;
    // The state of a rest always offers a piece: one made anew is no step back.
    const RestoredRings checked =
        CheckRestoredRings(stored, bricksCount, colorsCount, static_cast<int>(colorsProbabilities.size()));
    if (checked.outcome != RestoredRings::Outcome::Restore || !checked.piece) return false;
    keys.Release();
    HighlightField(false);
    for (int x = 0; x < bricksCount.x; ++x)
        for (int y = 0; y < bricksCount.y; ++y)
            if (RingsController* cell = rings.Get({x, y})) cell->Empty();
    if (NextRingController* piece = nextRing.Get()) Destroy(&piece->gameObject());
    nextRing.Reset();
    pieceDown.Disconnect();
    pieceUp.Disconnect();
    currentRing.Reset();
    gameState->FromJson(stateText, GameId());
    LoadGame();
    return true;
}

}  // namespace quillet
