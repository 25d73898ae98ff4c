#pragma once
// The get-11 game: an always-full field; a tap on a brick with at least one equal neighbour slides
// the whole group of equal bricks into it and raises it by one; the bricks above the gaps fall, new
// bricks fall in from above the field, and the game is over once no two equal bricks touch.
//
// One tap runs merge → gravity → refill → one game-over check after the last refilled brick has
// landed; `isAnimating` blocks taps all the while. The controller object's name is the game
// identifier and the key of its saved state.
#include "core/bricks/base_game_controller.h"
#include "core/bricks/brick_merge_pass.h"
#include "core/state/game_state.h"
#include "platform/engine/event.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quillet {

class NumberedBrick;
class PlaySfx;

class GameController_Get11 : public BaseGameController {
public:
    Ref<PlaySfx> mergingSfx, landingSfx;

    // A tap on a brick of the field (the keyboard cursor comes here too).
    void OnClick(NumberedBrick& brick);
    void OnCellChosen(Vector2Int cell);

    // --- read-only view ---
    bool IsAnimating() const { return isAnimating; }
    bool IsGameOver() const override;
    int Score() const override { return gameState ? gameState->Score() : 0; }
    // True when the player may tap now: the host lets the game take input and no tap is under way.
    bool CanPlay() const;
    int NumberAt(Vector2Int cell) const;
    // The largest number on the field, 0 when it is empty.
    int LargestNumber() const;
    const std::shared_ptr<GameState>& State() const { return gameState; }
    const std::string& GameId() const override { return gameObject().name(); }
    bool OffersMoveHints() const override { return true; }
    bool WaitsForMove() const override;
    std::optional<MoveHint> PlanMoveHint() const override;

protected:
    void Start() override;
    bool IsAtRest() const override { return gameState && !isAnimating; }
    bool RestoreStep(std::string_view stateText, const std::vector<int>& pieces) override;

private:
    NumberedBrick* Spawn(Vector2Int coords, int number);
    void FillField();
    bool LoadGame();
    void SaveGame();
    void FinishGroup(NumberedBrick& target, BrickMergePass::GroupDone done);
    void Normalize(std::function<void(std::vector<Vector2Int>)> onComplete);
    void SpawnNewBricks(std::function<void()> onComplete);
    // True (and the game over) when no two equal bricks touch.
    bool CheckGameOver();
    // The end of a tap (or of the start): the game over, or the field at rest for the next tap.
    void EndTap();
    static void Play(const Ref<PlaySfx>& sfx);
    int Cells() const { return bricksCount.x * bricksCount.y; }

    std::shared_ptr<GameState> gameState;
    std::shared_ptr<const BrickMergePass::Def> mergeDef;
    std::vector<Connection> clicks;
    std::vector<int> savedField;
    bool isAnimating = false;
};

}  // namespace quillet
