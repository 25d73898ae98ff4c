#pragma once
// The merged game: an empty field and a piece of one or two numbered bricks (1 to 6, different
// within a piece) under it. The player turns the piece with a tap and drags it onto free cells.
// Three or more connected equal bricks merge into one brick of the next number on the cell of the
// brick just placed, and merges chain; a brick that would go beyond 7 explodes with its eight
// neighbours. The game is over when the next piece fits nowhere.
//
// The controller object's name is the game identifier ("GameController_Merged") and the preference
// key of its saved state. A drop resolves completely (every merge, chain and explosion) before the
// next piece appears; the game saves only then, with that piece.
#include "core/bricks/base_game_controller.h"
#include "core/state/game_state_merged.h"
#include "games/common/piece_keys.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/sequence.h"
#include "shell/lifetime/current_instance.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quillet {

class BrickMergePass;
class MergedBrick;
class NextBrickController;
class PlaySfx;

class GameController_Merged : public BaseGameController, public CurrentInstance<GameController_Merged, false> {
public:
    static constexpr int MaxNumber = 7;
    static constexpr float OffsetBetweenNextBricks = 10.0f;
    static constexpr float NextPieceDelay = 0.1f;   // from the end of a resolution to the next piece
    static constexpr float NeighboursDelay = 0.25f;  // from an explosion to its neighbours going
    static constexpr float ExplosionTime = 1.0f;

    // --- set in the scene ---
    int bricksToMerge = 3;
    int nextBrickMaxCount = 2;
    std::string emptyBrickTemplate = "MergedEmptyCell";
    Ref<NextBrickController> nextBrickController;
    Ref<GameObject> nextBrickAnimator;  // shown while the piece has two bricks or more
    Ref<PlaySfx> clickSfx, landingSfx, mergingSfx;

    // --- read-only view (the bot, the play screen, tests) ---
    const std::shared_ptr<GameStateMerged>& State() const { return gameState; }
    bool IsGameOver() const override;
    int Score() const override { return gameState ? gameState->Score() : 0; }
    // The piece is held over the field, by keys or a drag, while the player may act.
    bool HoldsPiece() const override;
    bool OffersMoveHints() const override { return true; }
    bool WaitsForMove() const override;
    std::optional<MoveHint> PlanMoveHint() const override;
    // A drop is being resolved: there is no piece until it is over.
    bool IsResolving() const { return resolving; }
    bool IsAnimating() const { return isAnimating; }
    // The number in a cell, or nothing for an empty cell or one outside the field.
    bool TryGetNumber(Vector2Int cell, int& number) const;
    // The piece's numbers in piece order (none while a drop resolves).
    int PieceCount() const;
    int PieceNumber(int index) const;
    int PieceTurns() const;
    // Keyboard play: the piece is held over KeyCell().
    bool KeysHeld() const { return keys.IsHeld(); }
    Vector2Int KeyCell() const { return keys.Cell(); }
    // Where the cells of a piece whose first brick lands on `first` are, for the piece as it is turned.
    Vector2Int PieceCell(Vector2Int first, int index) const;

protected:
    bool IsAtRest() const override { return gameState && !resolving && !isAnimating && !HoldsPiece(); }
    bool RestoreStep(std::string_view stateText, const std::vector<int>& pieces) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The player may act: the host lets the game take input and no drop is being resolved.
    bool CanPlay() const;
    void ReadKeys();
    void OnNextBrickClick(NextBrickController& piece);
    void OnNextBrickPointerUp(NextBrickController& piece);
    // Takes the piece onto the field with its first brick on `first`; false (nothing changed) when a
    // cell is outside the field or taken.
    bool Drop(Vector2Int first);

    MergedBrick* SpawnBrick(Vector2Int coords, int number);
    void SpawnNextBricks(const std::vector<int>* saved);
    bool IsCanPlaceBricks(int count) const;

    // Resolution.
    Sequence MergeBricks(std::vector<Ref<MergedBrick>> bricks, std::vector<Vector2Int> cells);
    void FinishGroup(MergedBrick& target, Vector2Int cell, std::function<void(std::vector<Vector2Int>)> done);
    Sequence Explode(Vector2Int coords, Vector2 position, std::function<void()> onComplete);
    void DestroyBrick(Vector2Int coords);
    void ShowEffect(const char* resource, Vector2 position, Vector2 size, float lifetime);

    void SaveGame();
    bool LoadGame();
    void StartNewGame(int score);
    void CheckGameOver();

    static void Play(const Ref<PlaySfx>& sfx);

    std::shared_ptr<GameStateMerged> gameState;
    bool isAnimating = false;
    bool resolving = false;
    PieceKeys keys;
    Vector2 emptyCellSize;  // an empty cell's rectangle; the gaps between cells are what is left
    std::vector<int> savedField;  // reused by SaveGame
    Connection pieceClick, pieceUp;

};

}  // namespace quillet
