#pragma once
// The count-down game: numbered bricks fall one at a time into five columns; the player steers the
// falling brick to a column and drops it; on landing, groups of touching equal bricks slide together
// and merge into one brick whose number is smaller, and a brick that counts down past 1 becomes a
// star brick that is collected as stars. Buttons under the columns raise or lower a column by one
// cell. The game saves after every step and restores a game that is not over on the next start.
//
// The controller object's name is the game identifier ("GameController_CountDown") and the
// preference key of its saved state. Input arrives through the InputController events.
#include "core/bricks/base_game_controller.h"
#include "core/state/game_state_2048_bricks.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/sequence.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quillet {

class CountDownHud;
class Image;
class NumberedBrick;
class PlaySfx;
class PlayManager;

// What the falling games differ in besides the hooks below; the count-down game's values are the
// defaults.
struct FallingRules {
    bool partWayFall = true;   // drawn between rows while it falls, with a grace on the top row
    bool sessionScore = true;  // the score is the session's; stars, resume offer and play counters apply
    bool floorSound = true;    // destroying a column floor plays a sound
};

// The loop of every falling game: the clock, steering, landing, merge passes, falls, saves, the restore
// check and the column buttons. The count-down game is this class; the falling-merge variants derive
// from it and override the rule hooks.
class GameController_CountDown : public BaseGameController {
public:
    static constexpr int Columns = 5;
    // A brick blocked right where it appeared may still be steered aside for this share of a row time.
    static constexpr float TopRowGrace = 0.3f;
    static constexpr float LandingLineFlash = 0.2f;
    static constexpr float StarAwardDelay = 1.0f;
    static constexpr float EffectLifetime = 1.5f;

    // The controller of the loaded scene: the cached one, or the one found when the cache is empty
    // (after a scene reload the cache reads null). Null when no count-down game is loaded.
    static GameController_CountDown* instance();

    // --- set in the scene ---
    float speed = 1.2f;       // rows per second while the player steers
    float fallSpeed = 30.0f;  // rows per second once dropped
    Ref<GameObject> nextBrickPoint;  // where the preview of the next brick sits
    Ref<GameObject> columnsParent;   // parent of the column backgrounds, in column order
    std::string columnTemplate = "CountDownColumn";  // resource of one column background (a Brick)
    bool spawnColumns = true;
    Ref<PlaySfx> landingSfx;
    Ref<PlaySfx> mergingSfx;
    // Per column: the "raise" and the "lower" picture of the column button, and the landing strip.
    std::array<Ref<GameObject>, Columns> ButtoinUpImage;
    std::array<Ref<GameObject>, Columns> ButtoinDownImage;
    std::array<Ref<Image>, Columns> backLandingLineImage;
    // Shows the score while a landing resolves, before the state takes it.
    Ref<CountDownHud> hud;

    // --- the column buttons ---
    // Raises column `indexColumn` by one cell, or lowers it again when it is raised. Ignored while a
    // landing resolves or its bricks still slide, after game over, while the game clock stands and
    // during a scene load.
    void ExclusiveMoveUpBlocks(int indexColumn);
    void MoveUpBlocks(int indexColumn);
    void MoveDownBlocks(int indexColumn);

    // Continues after game over: clears rows 3 and above and brings the next brick. Does nothing
    // unless the game is over.
    void ContinueGame();

    // --- the hosted-game contract ---
    // Its score is the session's: game over goes through the continue popup to the result screen.
    bool EndsOnResult() const override { return true; }
    bool CanContinue() const override { return IsGameOver(); }
    bool Continue() override;
    int Score() const override;
    int Stars() const override;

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
    bool IsGameOver() const override;
    // The game's saved state (null before Start).
    const std::shared_ptr<GameState2048Bricks>& State() const { return gameState; }
    // Stars of resolutions whose delayed award has not yet been added.
    int PendingStars() const;
    const std::string& GameId() const override;

    // Paths of the bricks that slide into a merge target: the cells still to pass, ending there.
    struct BrickPath {
        Ref<NumberedBrick> brick;
        std::vector<Vector2Int> path;
        std::size_t next = 0;  // first cell not yet reached
        std::size_t Remaining() const { return path.size() - next; }
    };

protected:
    // --- rule hooks (the count-down game's rules unless overridden) ---
    virtual int DrawNumber() const;
    virtual int ColorIndexOf(int number) const;
    virtual int MergedNumberOf(int number, int areaSize) const;
    virtual int MergeScoreOf(int mergedNumber, int areaSize) const;
    // The bricks of a new game; currentBrick must name the falling one.
    virtual void SpawnStartingBricks();
    // Where the next brick appears; a taken cell ends the game.
    virtual Vector2Int NextBrickCell();
    // The numbers a restored cell or preview may hold (null: any ordinary brick).
    using NumberCheck = bool (*)(int);
    virtual NumberCheck StoredNumberCheck() const { return nullptr; }

    NumberedBrick* Spawn(Vector2Int coords, int number);
    // The falling brick of a new game, at `cell`.
    void SpawnFalling(Vector2Int cell, int number) {
        currentBrick = cell;
        Spawn(cell, number);
    }
    bool IsTopTaken(int column) const { return field.Get({column, bricksCount.y - 1}) != nullptr; }

    FallingRules rules;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct MergePass;
    struct PendingAward {
        int total = 0;
        SequenceHandle sequence;
    };

    // Setting it also clears isMoved: a landing (or the end of the game) asks for a new touch before
    // the next drop. The merge passes of a resolution set the flag alone, so a touch made while they
    // run counts for the next brick.
    void SetIsAnimating(bool value);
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
    void OnGameOverReached();

    // Field.
    void SpawnNextBrick();
    void SpawnColumns();
    // A new game from these stars and score (0 and 0 unless a saved game is resumed).
    void StartNewGame(int stars = 0, int score = 0);
    void DestroyBrick(Vector2Int coords);
    void PlaceOn(NumberedBrick& brick, Vector2Int cell);
    void MoveInField(Vector2Int from, Vector2Int to);
    void ShowColumnButton(int column, bool raised);

    // Saving: once per step, never while a landing resolves (a restore must not replay half of it).
    void SaveGame();
    bool LoadGame();

    // Landing strips.
    void ResetLandingLineImages();
    void _UpdtateShowLandingLineImage(int indexLandingLine, int number);

    // Resolution.
    void Merge(std::vector<Vector2Int> toMerge, std::function<void()> onComplete);
    void AnimateMerge(std::shared_ptr<std::vector<BrickPath>> brickPaths, std::function<void()> onComplete);
    void CompleteArea(const std::shared_ptr<MergePass>& pass, Ref<NumberedBrick> target, int areaSize);
    void FinishArea(const std::shared_ptr<MergePass>& pass);
    void Normalize(std::function<void(std::vector<Vector2Int>)> onComplete);
    void CheckNumberZero();
    // Lets every brick fall down its column at once in the field; appends the moved bricks and cells.
    void FallInField(std::vector<Ref<NumberedBrick>>& bricks, std::vector<Vector2Int>& cells);

    // Stars and effects.
    void UpdateGetStars(int getStars);
    Sequence StarAward(int getStars);
    void AddStars(int getStars);
    // Adds every award still waiting, in order (at game over; when the controller goes away).
    void FlushStarAwards();
    void ShowEffect(const char* resource, Vector2 canvasPosition);
    void GiveCoin(NumberedBrick& target);

    // Sound and feel.
    static void Play(const Ref<PlaySfx>& sfx);
    static void LightImpact();

    std::shared_ptr<GameState2048Bricks> gameState;
    Ref<NumberedBrick> nextBrick;
    Ref<PlayManager> sessionManager;
    Vector2Int currentBrick;
    float timeSinceMoveDown = 0;
    bool isFalling = false;
    bool isAnimating = false;
    bool isMoved = false;
    bool resolving = false;
    int resolutionScore = 0;  // the score with the merges of the running resolution
    int resolutionCoins = 0;  // coins dropped by the running resolution, paid when it ends
    std::array<bool, Columns> isUpLine{};
    std::array<SequenceHandle, Columns> landingLineHide;
    std::vector<PendingAward> pendingAwards;
    std::vector<int> savedField;  // reused by SaveGame
    std::vector<Ref<NumberedBrick>> settling;  // bricks of the star-collection fall still sliding
    Connection leftInput, rightInput, downInput, moveInput, touchInput;

    static inline Ref<GameController_CountDown> _instance;
};

}  // namespace quillet
