#pragma once
// The path-lines game: the player selects a numbered brick and then an empty cell; the brick slides
// there along a shortest path over empty cells. A group of `bricksToMerge` or more equal bricks
// around the arrival merges into one brick of the number times `bricksToMerge` (chaining on), or
// else the announced next bricks drop one at a time on random empty cells, each followed by its own
// merge pass. The game is over when no empty cell is left.
//
// One busy flag (`isAnimating`) covers a whole move, from the click on the empty cell until its
// drop or its merge chain has settled, so no second move can start meanwhile. The controller
// object's name is the game identifier and the key of its saved state. The hexagonal variant
// changes only the neighbour rule and the cell geometry.
#include "core/bricks/base_game_controller.h"
#include "core/bricks/brick_merge_pass.h"
#include "core/hud/no_path_source.h"
#include "core/state/game_state.h"
#include "platform/engine/event.h"

#include <memory>
#include <string>
#include <vector>

namespace quillet {

class NumberedBrick;
class PlaySfx;

class GameController : public BaseGameController, public NoPathSource {
public:
    // --- set in the scene ---
    int bricksToMerge = 4;
    int nextBricksCount = 3;
    std::string emptyBrickTemplate = "LinesEmptyCell";  // resource of the clickable empty cell
    Ref<GameObject> nextBricksParent;                   // where the announced bricks are shown
    Ref<PlaySfx> clickSfx, landingSfx, mergingSfx;

    // Raised when the chosen cell cannot be reached.
    Event<> NoPath;
    Event<>& NoPathEvent() override { return NoPath; }

    // --- the player's moves (clicks and the keyboard cursor both come here) ---
    void OnNumberedBrickClick(NumberedBrick& brick);
    void OnEmptyBrickClick(Vector2Int cell);
    // A click on a cell, brick or not: selects the brick there or sends the selected one there.
    void OnCellChosen(Vector2Int cell);

    // --- read-only view (bot, cursor, play screen, tests) ---
    bool IsAnimating() const { return isAnimating; }
    bool IsGameOver() const override;
    int Score() const override { return gameState ? gameState->Score() : 0; }
    // True when the player may act now: the host lets the game take input and no move is under way.
    bool CanPlay() const;
    bool HasSelection() const { return static_cast<bool>(currentBrick); }
    Vector2Int SelectedCell() const { return currentBrickCoords; }
    // 0 for an empty cell or one outside the field.
    int NumberAt(Vector2Int cell) const;
    std::vector<int> NextNumbers() const;
    const std::shared_ptr<GameState>& State() const { return gameState; }
    const std::string& GameId() const override { return gameObject().name(); }
    bool OffersMoveHints() const override { return true; }
    bool WaitsForMove() const override;
    std::optional<MoveHint> PlanMoveHint() const override;
    // The clickable empty cell over `cell` (the bot presses it), or null.
    GameObject* EmptyCellObject(Vector2Int cell) const;

protected:
    void Start() override;
    bool IsAtRest() const override { return gameState && !isAnimating; }
    // The announced bricks are drawn anew on every start: the step back keeps them itself.
    std::vector<int> UnstoredPieces() const override { return NextNumbers(); }
    bool RestoreStep(std::string_view stateText, const std::vector<int>& pieces) override;

private:
    NumberedBrick* Spawn(Vector2Int coords, int number);
    void SpawnEmptyCells();
    void SpawnStartingBricks();
    void SpawnNextBricks();
    void StartNewGame();
    bool LoadGame();
    void SaveGame();

    void Arrived(Vector2Int cell, int number);
    void SpawnNewBricks(std::function<void()> onComplete);
    void DropNext(std::shared_ptr<std::vector<int>> numbers, std::function<void()> onComplete);
    void Merge(Vector2Int cell, std::function<void()> onComplete);
    void FinishGroup(NumberedBrick& target, BrickMergePass::GroupDone done);
    void CheckGameOver();
    void EndMove();
    static void Play(const Ref<PlaySfx>& sfx);

    std::shared_ptr<GameState> gameState;
    std::shared_ptr<const BrickMergePass::Def> mergeDef;
    Ref<NumberedBrick> currentBrick;
    Vector2Int currentBrickCoords;
    std::vector<Ref<NumberedBrick>> nextBricks;
    std::vector<Ref<GameObject>> emptyCells;  // x-major, one per cell
    std::vector<Connection> clicks;
    std::vector<int> savedField;
    bool isAnimating = false;
};

}  // namespace quillet
