#pragma once
// The block-placing game: three slots offer figures of one to four bricks in one colour; the player
// drags a figure onto free cells, every full column and row is cleared (their union, each cell
// once), +1 per placed and per cleared cell, new figures come once all three slots are used, and
// the game is over when no figure left on offer fits anywhere.
//
// A drop reads one anchor cell (the cell under the figure's first brick, less that brick's offset)
// and places every brick at the anchor plus its shape offset, the same offsets the fit test uses:
// two bricks never share a cell and the game over agrees with what can be dropped.
//
// Bricks carry their colour as number colour + 1 (so that no brick shows the badge of 0 and a stored
// 0 stays an empty cell) and colour index = colour; they show no number.
#include "core/bricks/base_game_controller.h"
#include "core/state/game_state_1010.h"

#include <memory>
#include <string>
#include <vector>

namespace quillet {

class FigureController;
class NumberedBrick;
class PlaySfx;

class GameController1010 : public BaseGameController {
public:
    // --- set in the scene ---
    std::string emptyBrickTemplate = "Blocks1010Cell";  // a cell background (not clickable)
    std::vector<Ref<FigureController>> figureControllers;
    Ref<PlaySfx> landingSfx, mergingSfx;
    int maxColorIndex = 6;  // colours 0 … maxColorIndex − 1

    // Places the figure of slot `slot` with its lower-left corner on `anchor`; false (nothing
    // changes) when it does not fit there, the slot is used, or the game is over.
    bool TryPlace(int slot, Vector2Int anchor);
    // The anchor cell a drop of `slot` where it is drawn now would use.
    Vector2Int DropAnchor(const FigureController& slot) const;

    // --- read-only view ---
    bool IsGameOver() const override;
    int Score() const override { return gameState ? gameState->Score() : 0; }
    // True when the player may drop a figure now: the host lets the game take input.
    bool CanPlay() const;
    bool HoldsPiece() const override;  // a figure dragged or picked by keys takes the back key
    bool IsOccupied(Vector2Int cell) const { return field.Get(cell) != nullptr; }
    // The colour of the brick in `cell`, −1 for an empty cell.
    int ColorAt(Vector2Int cell) const;
    // Per slot: the shape on offer (−1 once used) and its quarter turns.
    int FigureAt(int slot) const;
    int QuarterTurnsAt(int slot) const;
    int SlotCount() const { return static_cast<int>(figureControllers.size()); }
    const std::shared_ptr<GameState1010>& State() const { return gameState; }
    const std::string& GameId() const override { return gameObject().name(); }
    bool OffersMoveHints() const override { return true; }
    bool WaitsForMove() const override;
    std::optional<MoveHint> PlanMoveHint() const override;

protected:
    void Start() override;
    bool IsAtRest() const override { return gameState && !HoldsPiece(); }
    bool RestoreStep(std::string_view stateText, const std::vector<int>& pieces) override;

private:
    NumberedBrick* Spawn(Vector2Int coords, int color);
    void SpawnBackgrounds();
    void SpawnStartingBricks();
    void SpawnNewFigures();
    void SpawnFigure(int slot, int shape, float rotation, int color);
    void FigureOnPointerUp(FigureController& slot);
    void CheckLines();
    bool CheckGameOver();
    bool LoadGame();
    void SaveGame();
    static void Play(const Ref<PlaySfx>& sfx);
    static void ShowAsColor(NumberedBrick& brick, int color);

    std::shared_ptr<GameState1010> gameState;
    std::vector<int> figures;
    std::vector<float> figureRotations;
    std::vector<Connection> slotDrops;
    std::vector<Vector2Int> clearedCells;
    std::vector<int> savedField;
};

}  // namespace quillet
