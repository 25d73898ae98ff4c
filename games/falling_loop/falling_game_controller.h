#pragma once
// The loop every falling game shares: numbered bricks fall one at a time into five columns; the player
// steers the falling brick to a column and drops it; on landing, groups of touching equal bricks slide
// together and merge into their target, pass after pass, with the bricks above falling between passes.
// Buttons under the columns (where the scene has them) raise or lower a column by one cell. The game
// saves after every step at rest and restores a game that is not over on the next start.
//
// What the games differ in comes from their FallingRuleSet (merge target, new numbers, bottom row,
// row fall, next cell, restore validation) and from the hooks below, which the count-down game uses
// for its stars, its session score and its continue.
//
// The controller object's name is the game identifier and the preference key of its saved state.
// Input arrives through the InputController events.
#include "core/bricks/base_game_controller.h"
#include "core/state/game_state_2048_bricks.h"
#include "games/falling_loop/falling_rule_set.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/sequence.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quillet {

class FallingHud;
class NumberedBrick;
class PlaySfx;
class PlayManager;

class FallingGameController : public BaseGameController {
public:
    static constexpr int Columns = 5;
    // A brick blocked right where it appeared may still be steered aside for this share of a row time.
    static constexpr float TopRowGrace = 0.3f;
    static constexpr float EffectLifetime = 1.5f;
    // Column backgrounds alternate between these two strengths of the theme's empty-cell colour
    // over the field, so neighbouring columns read apart and bricks stand on an empty-cell ground.
    static constexpr float LaneAlphas[2] = {0.2f, 0.55f};

    // The falling game of the loaded scene, whichever it is; null when none is loaded. Cached as a
    // weak handle, looked up again once the cached one is gone.
    static FallingGameController* Current();

    // --- set in the scene ---
    float speed = 1.2f;       // rows per second while the player steers
    float fallSpeed = 30.0f;  // rows per second once dropped
    Ref<GameObject> nextBrickPoint;  // where the preview of the next brick sits
    Ref<GameObject> columnsParent;   // parent of the column backgrounds, in column order
    std::string columnTemplate = "CountDownColumn";  // resource of one column background (a Brick)
    bool spawnColumns = true;
    Ref<PlaySfx> landingSfx;
    Ref<PlaySfx> mergingSfx;
    // Per column: the "raise" and the "lower" picture of the column button.
    std::array<Ref<GameObject>, Columns> ButtoinUpImage;
    std::array<Ref<GameObject>, Columns> ButtoinDownImage;
    // Shows the score while a landing resolves, before the state takes it.
    Ref<FallingHud> hud;

    // The rules of this game.
    virtual const FallingRuleSet& Rules() const = 0;

    // --- the column buttons ---
    // Raises column `indexColumn` by one cell, or lowers it again when it is raised. Ignored while a
    // landing resolves or its bricks still slide, after game over, while the game clock stands and
    // during a scene load.
    void ExclusiveMoveUpBlocks(int indexColumn);
    void MoveUpBlocks(int indexColumn);
    void MoveDownBlocks(int indexColumn);

    // --- the hosted-game contract ---
    int Score() const override;
    bool IsGameOver() const override;
    const std::string& GameId() const override;
    bool OffersMoveHints() const override { return true; }
    // A brick is being steered: the player may act (the bot waits for this too).
    bool WaitsForMove() const override;
    std::optional<MoveHint> PlanMoveHint() const override;

    // --- read-only view (the bot, the play screen, tests) ---
    Vector2Int CurrentBrick() const { return currentBrick; }
    // The number of the brick that comes next (the preview's), 0 before the game started.
    int NextNumber() const;
    // The number in a cell, or nothing for an empty cell or one outside the field.
    bool TryGetNumber(Vector2Int cell, int& number) const;
    bool IsAnimating() const { return isAnimating; }
    bool IsFalling() const { return isFalling; }
    bool IsMoved() const { return isMoved; }
    // From a landing to the next brick: the saved state stays at the moment of the landing.
    bool IsResolving() const { return resolving; }
    bool IsUpLine(int column) const { return column >= 0 && column < Columns && isUpLine[static_cast<std::size_t>(column)]; }
    // The game's saved state (null before Start).
    const std::shared_ptr<GameState2048Bricks>& State() const { return gameState; }

    // Paths of the bricks that slide into a merge target: the cells still to pass, ending there.
    struct BrickPath {
        Ref<NumberedBrick> brick;
        std::vector<Vector2Int> path;
        std::size_t next = 0;  // first cell not yet reached
        std::size_t Remaining() const { return path.size() - next; }
    };

protected:
    // --- hooks (nothing by default) ---
    // Starts the game some other way than restoring or a plain new game; true when it did.
    virtual bool StartOtherwise() { return false; }
    // A new game began from `stars` and `score`.
    virtual void OnNewGame(int /*stars*/, int /*score*/) {}
    // The score the game shows changed (merges of a resolution, a restore, a new game).
    virtual void OnScoreShown(int /*score*/) {}
    // A brick landed in `column` with `number`.
    virtual void OnLanded(int /*column*/, int /*number*/) {}
    // A landing to be felt: after the landing animation and when the first brick of a fall arrives.
    virtual void FeelLanding() {}
    // A pass merged nothing: the resolution ends (the count-down game collects its stars here).
    virtual void OnPassesDone() {}
    // The game is over, just before the state is written and GameOver raised.
    virtual void OnGameOverReached() {}
    // A brick is destroyed (a floor lowered, a star collected, a row cleared).
    virtual void OnBrickDestroyed() {}

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // --- the step back ---
    // A brick steered at the top is at rest; a dropped one, a landing and its passes, the bricks still
    // settling after them and a star award still to come are not.
    bool IsAtRest() const override;
    bool RestoreStep(std::string_view stateText, const std::vector<int>& pieces) override;

    NumberedBrick* Spawn(Vector2Int coords, int number);
    void SpawnNextBrick();
    // Setting it also clears isMoved: a landing (or the end of the game) asks for a new touch before
    // the next drop. The merge passes of a resolution set the flag alone, so a touch made while they
    // run counts for the next brick.
    void SetIsAnimating(bool value);
    // A new game from these stars and score (0 and 0 unless a saved game is resumed).
    void StartNewGame(int stars = 0, int score = 0);
    void DestroyBrick(Vector2Int coords);
    void PlaceOn(NumberedBrick& brick, Vector2Int cell);
    // Lets every brick fall down its column at once in the field; appends the moved bricks and cells.
    void FallInField(std::vector<Ref<NumberedBrick>>& bricks, std::vector<Vector2Int>& cells);
    // The falling brick of the continued game, at the top of the middle column.
    void BringBrickAfterContinue();
    // Saving: once per step, never while a landing resolves (a restore must not replay half of it).
    void SaveGame();
    void ShowEffect(const char* resource, Vector2 canvasPosition);
    static void Play(const Ref<PlaySfx>& sfx);

    std::shared_ptr<GameState2048Bricks> gameState;
    Ref<PlayManager> sessionManager;
    bool isAnimating = false;
    std::vector<Ref<NumberedBrick>> settling;  // bricks of a fall after the passes, still sliding

private:
    struct MergePass;

    // False while a scene load is under way: the old scene must not change the saved game any more.
    bool CanAdvance() const;
    // The player's moves and the column buttons: not while the game clock stands (pause, theme
    // picker) or a scene loads.
    bool TakesInput() const;
    // A brick of the last resolution is still sliding to its cell.
    bool IsSettling();

    // Player moves.
    void OnLeft();
    void OnRight();
    void OnDown();
    void OnTapMove(int column);
    void OnTouch();
    void MoveHorizontally(int delta);
    void Move(int column);

    // The falling brick.
    void MoveDown();
    void MoveDownContinue(float fraction);
    void Land(NumberedBrick& brick);
    // The end of a resolution: the state takes its score and the coins it dropped, then it is saved.
    void CommitResolution();
    void BringNextBrick();
    void EndGame();

    // Field.
    void SpawnColumns();
    void SpawnStartingBricks();
    void MoveInField(Vector2Int from, Vector2Int to);
    void ShowColumnButton(int column, bool raised);
    bool LoadGame();

    // Resolution.
    void Merge(std::vector<Vector2Int> toMerge, std::function<void()> onComplete);
    void AnimateMerge(std::shared_ptr<std::vector<BrickPath>> brickPaths, std::function<void()> onComplete);
    void CompleteArea(const std::shared_ptr<MergePass>& pass, Ref<NumberedBrick> target, int areaSize);
    void FinishArea(const std::shared_ptr<MergePass>& pass);
    void Normalize(std::function<void(std::vector<Vector2Int>)> onComplete);
    void GiveCoin(NumberedBrick& target);

    Ref<NumberedBrick> nextBrick;
    Vector2Int currentBrick;
    float timeSinceMoveDown = 0;
    bool isFalling = false;
    bool isMoved = false;
    bool resolving = false;
    int resolutionScore = 0;  // the score with the merges of the running resolution
    int resolutionCoins = 0;  // coins dropped by the running resolution, paid when it ends
    std::array<bool, Columns> isUpLine{};
    std::vector<int> savedField;  // reused by SaveGame
    std::vector<int> bottomRow;   // reused by SpawnStartingBricks
    Connection leftInput, rightInput, downInput, moveInput, touchInput;

    static inline Ref<FallingGameController> current;
};

}  // namespace quillet
