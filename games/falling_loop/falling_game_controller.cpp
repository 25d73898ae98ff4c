/*
 * Runs the falling brick from the start of a game to its end: Start restores or creates the state,
 * Update turns elapsed time into row steps, and MoveDown lowers the brick or hands it to Land. A
 * landing passes through its animation and Merge to BringNextBrick, which commits the result or
 * ends the game. The field holds bricks by cell and currentBrick names the falling one's cell, so
 * both must change together. While isAnimating is set the clock and steering stand still;
 * isFalling marks a dropped brick, which can no longer be steered.
 */
#include "games/falling_loop/falling_game_controller.h"

#include "core/bricks/numbered_brick.h"
#include "core/hud/play_sfx.h"
#include "core/input/input_controller.h"
#include "core/state/user_progress.h"
#include "games/falling_loop/falling_hud.h"
#include "games/falling_loop/restored_falling_game.h"
#include "platform/engine/random.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"
#include "shell/flow/play_manager.h"

#include <cmath>

namespace quillet {

// A search that finds nothing leaves the handle empty, so the next call searches again.
FallingGameController* FallingGameController::Current() {
    if (auto* cached = current.Get()) return cached;
    if (!World::HasCurrent()) return nullptr;
    current = FindObjectOfType<FallingGameController>();
    return current.Get();
}

void FallingGameController::Awake() {
    if (!current) current = this;
}

void FallingGameController::Start() {
    // The per-column arrays have Columns entries, so the field takes that width whatever the scene
    // set.
    bricksCount.x = Columns;
    if (spawnColumns) SpawnColumns();

    leftInput = InputController::Left().Subscribe(this, [this] { OnLeft(); });
    rightInput = InputController::Right().Subscribe(this, [this] { OnRight(); });
    downInput = InputController::Down().Subscribe(this, [this] { OnDown(); });
    moveInput = InputController::Move().Subscribe(this, [this](int column) { OnTapMove(column); });
    touchInput = InputController::Touch().Subscribe(this, [this] { OnTouch(); });

    if (GameObject* preview = Resources::Instantiate(brickTemplate, nextBrickPoint.Get())) {
        preview->transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        preview->transform().anchoredPosition = {0, 0};
        preview->transform().sizeDelta = nextBrickPoint ? nextBrickPoint->transform().size() : GetBrickSize();
        nextBrick = preview->GetComponent<NumberedBrick>();
    }

    field.Resize(bricksCount);

    auto& progress = UserProgress::Current();
    gameState = progress.GetGameState<GameState2048Bricks>(GameId());
    if (!gameState) {
        gameState = std::make_shared<GameState2048Bricks>();
        progress.SetGameState(GameId(), gameState);
    }
    BecomeCurrentGame();
    sessionManager = PlayManager::Instance();

    // The order decides which game is played: a special start goes before a saved game, and a
    // plain new game comes last.
    if (StartOtherwise()) return;
    if (LoadGame()) {
        // The running score must begin at the saved one. With 120 saved and 0 here, the next
        // CommitResolution would see a difference and write the score without those 120 points.
        resolutionScore = gameState->Score();
        OnScoreShown(resolutionScore);
        // A game left during a landing lands again at once and plays its resolution to its rest.
        UndoRestored();
        if (!UndoMoveUnderWay()) UndoAtRest();
        return;
    }
    StartNewGame();
}

void FallingGameController::StartNewGame(int stars, int score) {
    ResetGameOver();
    gameState->SetScore(score);
    gameState->SetIsGameOver(false);
    resolutionScore = score;
    OnNewGame(stars, score);
    OnScoreShown(score);
    SpawnStartingBricks();
    SpawnNextBrick();
    // Every column starts lowered: floor bricks in the bottom row are removed, and flags and
    // buttons are set to match before the save.
    for (int column = 0; column < Columns; ++column) {
        MoveDownBlocks(column);
        isUpLine[static_cast<std::size_t>(column)] = false;
        ShowColumnButton(column, false);
    }
    SaveGame();
    UndoNewGame();
    UndoAtRest();
}

void FallingGameController::SpawnStartingBricks() {
    currentBrick = SpawnCell(bricksCount);
    Spawn(currentBrick, Rules().DrawNumber(UserProgress::Current().Stars()));
    Rules().StartingBottomRow(bricksCount.x, bottomRow);
    for (std::size_t x = 0; x < bottomRow.size() && static_cast<int>(x) < bricksCount.x; ++x)
        Spawn({static_cast<int>(x), 0}, bottomRow[x]);
}

void FallingGameController::OnDestroy() {
    // Another controller may hold the handle by now, and its entry must stay.
    if (current == this) current.Reset();
}

const std::string& FallingGameController::GameId() const { return gameObject().name(); }

int FallingGameController::NextNumber() const { return nextBrick ? nextBrick->Number() : 0; }

// When it returns false, `number` keeps the value it had.
bool FallingGameController::TryGetNumber(Vector2Int cell, int& number) const {
    const NumberedBrick* brick = field.Get(cell);
    if (!brick) return false;
    number = brick->Number();
    return true;
}

bool FallingGameController::IsGameOver() const { return gameState && gameState->IsGameOver(); }

int FallingGameController::Score() const { return gameState ? gameState->Score() : 0; }

void FallingGameController::SetIsAnimating(bool value) {
    isAnimating = value;
    if (value) isMoved = false;
}

bool FallingGameController::CanAdvance() const {
    if (World::Current().scenes().IsLoading()) return false;
    return !(sessionManager && sessionManager->isLoadScene);
}

bool FallingGameController::TakesInput() const { return AcceptsInput() && Time::timeScale() > 0 && CanAdvance(); }

bool FallingGameController::IsSettling() {
    // A brick destroyed while it slides leaves an empty handle, which would otherwise count as
    // settling and keep the column buttons locked.
    std::erase_if(settling, [](const Ref<NumberedBrick>& brick) { return !brick; });
    return !settling.empty();
}

// --- the falling clock ---------------------------------------------------------------------------

void FallingGameController::Update() {
    // Time is not gathered while the game is held up, so the brick does not jump ahead when it
    // goes on.
    if (!gameState || isAnimating || IsFrozen() || !CanAdvance()) return;
    timeSinceMoveDown += Time::deltaTime();
    if (isFalling) {
        // At the default 30 rows per second a step is about 0.033 s. Only one step is taken per
        // update and the rest is carried over: 0.05 s gives one row and leaves about 0.017 s.
        const float fallStep = 1.0f / fallSpeed;
        if (timeSinceMoveDown < fallStep) return;
        timeSinceMoveDown -= fallStep;
        MoveDown();
        if (isFalling) return;
    }
    // At the default speed of 1.2 a row takes about 0.83 s. Between rows the brick either stands
    // in its cell or, if the rules say so, is drawn part way down.
    const float rowTime = 1.0f / speed;
    if (timeSinceMoveDown >= rowTime) {
        timeSinceMoveDown -= rowTime;
        MoveDown();
    } else if (Rules().FallsPartWay()) {
        MoveDownContinue(timeSinceMoveDown * speed);
    }
}

// Only the picture moves here: at row 6 with fraction 0.25 the brick is drawn at height 5.75, but
// the field and currentBrick keep row 6 until MoveDown. In the top row a blocked brick has until
// fraction 0.3, about 0.25 s at the default speed, before it is sent to land.
void FallingGameController::MoveDownContinue(float fraction) {
    NumberedBrick* brick = field.Get(currentBrick);
    if (!brick) return;
    if (currentBrick.y > 0 && !field.Get({currentBrick.x, currentBrick.y - 1})) {
        brick->transform().anchoredPosition =
            GetBrickPosition({static_cast<float>(currentBrick.x), static_cast<float>(currentBrick.y) - fraction});
        return;
    }
    // It can go no lower: it lands at the next quick step, unless it is blocked right where it appeared,
    // where the player still has a moment to steer it aside.
    if (currentBrick.y == bricksCount.y - 1 && fraction <= TopRowGrace) return;
    timeSinceMoveDown = 0;
    isFalling = true;
}

void FallingGameController::MoveDown() {
    NumberedBrick* brick = field.Get(currentBrick);
    if (!brick) {
        // The falling brick went missing (it cannot, short of a broken field): bring the next one.
        BringNextBrick();
        return;
    }
    const Vector2Int below{currentBrick.x, currentBrick.y - 1};
    if (currentBrick.y == 0 || field.Get(below)) {
        Land(*brick);
        return;
    }
    // The cell is read from currentBrick, so the field must change before currentBrick does.
    // PlaceOn then sets the picture exactly on the new row, ending any part-way offset.
    MoveInField(currentBrick, below);
    currentBrick = below;
    PlaceOn(*brick, currentBrick);
    SaveGame();
}

// Starts the resolution. The save has to come before `resolving` is set, because no save is made
// while a landing resolves.
void FallingGameController::Land(NumberedBrick& brick) {
    // The moment a restore goes back to: the brick in the cell it landed in, score and coins as they
    // were. It lands again at once and the resolution is played in full.
    SaveGame();
    UndoMoveBegins();
    resolving = true;
    resolutionCoins = 0;
    SetIsAnimating(true);
    Play(landingSfx);
    OnLanded(currentBrick.x, brick.Number());
    // The animation may outlast the controller, so the callbacks hold a handle and do nothing once
    // it is gone. The landing cell is still in currentBrick here, as it changes only in
    // BringNextBrick, after the merges are done.
    brick.DoLandingAnimation([self = Ref<FallingGameController>(this)] {
        if (!self) return;
        self->SetIsAnimating(false);
        self->FeelLanding();
        self->Merge({self->currentBrick}, [self] {
            if (self) self->BringNextBrick();
        });
    });
}

void FallingGameController::BringNextBrick() {
    isFalling = false;
    // A draw only for a game whose next cell depends on one, so the others' numbers stay as they were.
    const int draws = Rules().NextCellDraws(bricksCount.x);
    const int draw = draws > 1 ? Random::Deal().Range(0, draws) : 0;
    const auto cell = Rules().NextCell(bricksCount, draw,
                                       [this](int column) { return field.Get({column, bricksCount.y - 1}) != nullptr; });
    if (!cell) {
        EndGame();
        return;
    }
    currentBrick = *cell;
    // The falling brick takes the preview's number, so it must be spawned before SpawnNextBrick
    // draws a new one over it.
    Spawn(currentBrick, NextNumber());
    SpawnNextBrick();
    CommitResolution();
}

// Closes a resolution, whether a new brick came or the game ended. `resolving` is cleared first so
// that SaveGame takes effect, and the coins are set to zero once paid so that a later commit does
// not pay them again.
void FallingGameController::CommitResolution() {
    resolving = false;
    if (gameState->Score() != resolutionScore) gameState->SetScore(resolutionScore);
    if (resolutionCoins > 0) {
        UserProgress::Current().AddCoins(resolutionCoins);
        resolutionCoins = 0;
    }
    SaveGame();
    UndoAtRest();
}

// The flag stays set to stop the clock and steering. The state is marked as over before the commit
// so that the save includes it, and the event is raised only after that.
void FallingGameController::EndGame() {
    SetIsAnimating(true);
    gameState->SetIsGameOver(true);
    OnGameOverReached();
    CommitResolution();
    RaiseGameOver();
}

// Releases the hold EndGame left on the clock, then takes the number from the preview before
// drawing the next.
void FallingGameController::BringBrickAfterContinue() {
    SetIsAnimating(false);
    currentBrick = SpawnCell(bricksCount);
    isFalling = false;
    Spawn(currentBrick, NextNumber());
    SpawnNextBrick();
}

// --- player moves --------------------------------------------------------------------------------

void FallingGameController::OnLeft() {
    if (!TakesInput()) return;
    // The touch counts even if the brick cannot be steered right now, so one made during the merge
    // passes allows the next drop.
    isMoved = true;
    if (isAnimating || isFalling) return;
    MoveHorizontally(-1);
}

void FallingGameController::OnRight() {
    if (!TakesInput()) return;
    isMoved = true;
    if (isAnimating || isFalling) return;
    MoveHorizontally(1);
}

void FallingGameController::OnTouch() {
    if (TakesInput()) isMoved = true;
}

void FallingGameController::MoveHorizontally(int delta) {
    Move(Mathf::Clamp(currentBrick.x + delta, 0, Columns - 1));
}

// The brick goes all the way or not at all. From column 1 to 4 with column 3 filled, one free cell
// is counted out of three needed, so it stays in 1. Passing its own column to Move changes
// nothing, since that cell is occupied by the brick itself.
void FallingGameController::OnTapMove(int column) {
    if (!TakesInput()) return;
    isMoved = true;
    if (isAnimating || isFalling) return;
    const int target = Mathf::Clamp(column, 0, Columns - 1);
    const int step = target > currentBrick.x ? 1 : -1;
    int empty = 0;
    for (int x = currentBrick.x; x != target;) {
        x += step;
        if (field.Get({x, currentBrick.y})) break;
        ++empty;
    }
    Move(empty < std::abs(target - currentBrick.x) ? currentBrick.x : target);
}

void FallingGameController::Move(int column) {
    const Vector2Int target{column, currentBrick.y};
    if (!field.Contains(target) || field.Get(target)) return;
    NumberedBrick* brick = field.Get(currentBrick);
    if (!brick) return;
    MoveInField(currentBrick, target);
    currentBrick = target;
    // This puts the brick at full row height; where bricks fall part way, the next Update lowers
    // the picture again by the time already gathered.
    PlaceOn(*brick, currentBrick);
}

// Takes the first row at once instead of waiting for a quick step, so a brick that already rests
// on something lands right here.
void FallingGameController::OnDown() {
    if (isAnimating || isFalling || !isMoved || !TakesInput()) return;
    timeSinceMoveDown = 0;
    isFalling = true;
    MoveDown();
}

// --- field ---------------------------------------------------------------------------------------

NumberedBrick* FallingGameController::Spawn(Vector2Int coords, int number) {
    NumberedBrick* brick = CreateBrick();
    if (!brick) return nullptr;
    brick->SetNumber(number);
    brick->SetColorIndex(Rules().ColorIndexFor(number));
    PlaceOn(*brick, coords);
    // Whatever the cell held is replaced without being destroyed, so callers pass a cell that is
    // free.
    field[coords] = brick;
    return brick;
}

void FallingGameController::SpawnNextBrick() {
    if (!nextBrick) return;
    const int number = Rules().DrawNumber(UserProgress::Current().Stars());
    nextBrick->SetNumber(number);
    nextBrick->SetColorIndex(Rules().ColorIndexFor(number));
}

void FallingGameController::PlaceOn(NumberedBrick& brick, Vector2Int cell) {
    brick.transform().anchoredPosition = GetBrickPosition(static_cast<Vector2>(cell));
}

// The cells must differ, or the reset would empty the one just filled, and `to` must be free, as
// its handle is overwritten.
void FallingGameController::MoveInField(Vector2Int from, Vector2Int to) {
    field[to] = field[from];
    field[from].Reset();
}

void FallingGameController::DestroyBrick(Vector2Int coords) {
    NumberedBrick* brick = field.Get(coords);
    if (!brick) return;
    // The hook runs while the brick is still in the field, and not at all for an empty cell.
    OnBrickDestroyed();
    Destroy(&brick->gameObject());
    field[coords].Reset();
}

void FallingGameController::ShowEffect(const char* resource, Vector2 canvasPosition) {
    GameObject* parent = fieldTransform ? fieldTransform->parent() : nullptr;
    GameObject* effect = Resources::Instantiate(resource, parent);
    if (!effect) return;
    effect->transform().SetPosition(canvasPosition);
    Destroy(effect, EffectLifetime);
}

void FallingGameController::Play(const Ref<PlaySfx>& sfx) {
    if (sfx) sfx->Play();
}

}  // namespace quillet
