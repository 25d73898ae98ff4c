#include "games/countdown/game_controller_countdown.h"

#include "core/bricks/numbered_brick.h"
#include "core/hud/play_sfx.h"
#include "core/input/input_controller.h"
#include "core/state/user_progress.h"
#include "games/countdown/count_down_hud.h"
#include "games/countdown/count_down_rules.h"
#include "games/countdown/restored_count_down.h"
#include "platform/engine/random.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"
#include "platform/services/haptics.h"
#include "shell/flow/play_manager.h"
#include "shell/profile/game_data.h"
#include "shell/services/game_manager.h"
#include "shell/sound/sound_list.h"
#include "shell/sound/sound_manager.h"

#include <cmath>

namespace quillet {

GameController_CountDown* GameController_CountDown::instance() {
    if (auto* cached = _instance.Get()) return cached;
    if (!World::HasCurrent()) return nullptr;
    _instance = FindObjectOfType<GameController_CountDown>();
    return _instance.Get();
}

void GameController_CountDown::Awake() {
    if (!_instance) _instance = this;
}

void GameController_CountDown::Start() {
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

    // The home screen's resume offer, after a watched advert: a new game that starts from the stored
    // stars and score of the last one.
    if (rules.sessionScore && sessionManager && sessionManager->isSaveGameStart) {
        sessionManager->isSaveGameStart = false;
        StartNewGame(GameData::Save_Stars(), GameData::Save_Score());
        return;
    }
    if (LoadGame()) {
        resolutionScore = gameState->Score();
        if (rules.sessionScore && sessionManager) sessionManager->score = resolutionScore;
        return;
    }
    StartNewGame();
}

void GameController_CountDown::StartNewGame(int stars, int score) {
    ResetGameOver();
    gameState->SetScore(score);
    gameState->SetIsGameOver(false);
    resolutionScore = score;
    if (rules.sessionScore) {
        if (sessionManager) sessionManager->score = score;
        UserProgress::Current().SetStars(stars);
    }
    SpawnStartingBricks();
    SpawnNextBrick();
    for (int column = 0; column < Columns; ++column) {
        MoveDownBlocks(column);
        isUpLine[static_cast<std::size_t>(column)] = false;
        ShowColumnButton(column, false);
    }
    if (auto* manager = rules.sessionScore ? GameManager::Instance() : nullptr) {
        manager->playtime = 0;
        manager->playtime_begin = static_cast<int>(Time::time());
        manager->continue_no = 0;
    }
    SaveGame();
    ResetLandingLineImages();
}

void GameController_CountDown::OnDestroy() {
    FlushStarAwards();
    if (_instance == this) _instance.Reset();
}

const std::string& GameController_CountDown::GameId() const { return gameObject().name(); }

int GameController_CountDown::NextNumber() const { return nextBrick ? nextBrick->Number() : 0; }

bool GameController_CountDown::TryGetNumber(Vector2Int cell, int& number) const {
    const NumberedBrick* brick = field.Get(cell);
    if (!brick) return false;
    number = brick->Number();
    return true;
}

bool GameController_CountDown::IsGameOver() const { return gameState && gameState->IsGameOver(); }

int GameController_CountDown::Score() const { return gameState ? gameState->Score() : 0; }

int GameController_CountDown::Stars() const { return UserProgress::Current().Stars(); }

void GameController_CountDown::SetIsAnimating(bool value) {
    isAnimating = value;
    if (value) isMoved = false;
}

bool GameController_CountDown::CanAdvance() const {
    if (World::Current().scenes().IsLoading()) return false;
    return !(sessionManager && sessionManager->isLoadScene);
}

bool GameController_CountDown::TakesInput() const { return AcceptsInput() && Time::timeScale() > 0 && CanAdvance(); }

bool GameController_CountDown::IsSettling() {
    std::erase_if(settling, [](const Ref<NumberedBrick>& brick) { return !brick; });
    return !settling.empty();
}

int GameController_CountDown::DrawNumber() const {
    const int stars = UserProgress::Current().Stars();
    return Random::Range(CountDownRules::LowestNewNumber(stars), CountDownRules::HighestNewNumber(stars) + 1);
}

// --- the falling clock ---------------------------------------------------------------------------

void GameController_CountDown::Update() {
    if (!gameState || isAnimating || IsFrozen() || !CanAdvance()) return;
    timeSinceMoveDown += Time::deltaTime();
    if (isFalling) {
        const float fallStep = 1.0f / fallSpeed;
        if (timeSinceMoveDown < fallStep) return;
        timeSinceMoveDown -= fallStep;
        MoveDown();
        if (isFalling) return;
    }
    const float rowTime = 1.0f / speed;
    if (timeSinceMoveDown >= rowTime) {
        timeSinceMoveDown -= rowTime;
        MoveDown();
    } else if (rules.partWayFall) {
        MoveDownContinue(timeSinceMoveDown * speed);
    }
}

void GameController_CountDown::MoveDownContinue(float fraction) {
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

void GameController_CountDown::MoveDown() {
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
    MoveInField(currentBrick, below);
    currentBrick = below;
    PlaceOn(*brick, currentBrick);
    SaveGame();
}

void GameController_CountDown::Land(NumberedBrick& brick) {
    // The moment a restore goes back to: the brick in the cell it landed in, score and coins as they
    // were. It lands again at once and the resolution is played in full.
    SaveGame();
    resolving = true;
    resolutionCoins = 0;
    SetIsAnimating(true);
    Play(landingSfx);
    _UpdtateShowLandingLineImage(currentBrick.x, brick.Number());
    brick.DoLandingAnimation([self = Ref<GameController_CountDown>(this)] {
        if (!self) return;
        self->SetIsAnimating(false);
        LightImpact();
        self->Merge({self->currentBrick}, [self] {
            if (self) self->BringNextBrick();
        });
    });
}

Vector2Int GameController_CountDown::NextBrickCell() { return SpawnCell(bricksCount); }

void GameController_CountDown::BringNextBrick() {
    currentBrick = NextBrickCell();
    isFalling = false;
    if (field.Get(currentBrick)) {
        OnGameOverReached();
        return;
    }
    Spawn(currentBrick, NextNumber());
    SpawnNextBrick();
    CommitResolution();
}

void GameController_CountDown::CommitResolution() {
    resolving = false;
    if (gameState->Score() != resolutionScore) gameState->SetScore(resolutionScore);
    if (resolutionCoins > 0) {
        auto& progress = UserProgress::Current();
        progress.AddCoins(resolutionCoins);
        resolutionCoins = 0;
    }
    SaveGame();
}

// --- game over and continue ----------------------------------------------------------------------

void GameController_CountDown::OnGameOverReached() {
    SetIsAnimating(true);
    gameState->SetIsGameOver(true);
    FlushStarAwards();
    CommitResolution();
    RaiseGameOver();
}

void GameController_CountDown::ContinueGame() {
    if (!CanContinue()) return;
    for (int x = 0; x < bricksCount.x; ++x)
        for (int y = 3; y < bricksCount.y; ++y) DestroyBrick({x, y});
    gameState->SetIsGameOver(false);
    SetIsAnimating(false);
    currentBrick = SpawnCell(bricksCount);
    isFalling = false;
    Spawn(currentBrick, NextNumber());
    SpawnNextBrick();
    if (auto* manager = GameManager::Instance()) ++manager->continue_no;
    SaveGame();
    RaiseGameContinue();
}

bool GameController_CountDown::Continue() {
    if (!CanContinue()) return false;
    ContinueGame();
    return true;
}

// --- player moves --------------------------------------------------------------------------------

void GameController_CountDown::OnLeft() {
    if (!TakesInput()) return;
    isMoved = true;
    if (isAnimating || isFalling) return;
    MoveHorizontally(-1);
}

void GameController_CountDown::OnRight() {
    if (!TakesInput()) return;
    isMoved = true;
    if (isAnimating || isFalling) return;
    MoveHorizontally(1);
}

void GameController_CountDown::OnTouch() {
    if (TakesInput()) isMoved = true;
}

void GameController_CountDown::MoveHorizontally(int delta) {
    Move(Mathf::Clamp(currentBrick.x + delta, 0, Columns - 1));
}

void GameController_CountDown::OnTapMove(int column) {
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

void GameController_CountDown::Move(int column) {
    const Vector2Int target{column, currentBrick.y};
    if (!field.Contains(target) || field.Get(target)) return;
    NumberedBrick* brick = field.Get(currentBrick);
    if (!brick) return;
    MoveInField(currentBrick, target);
    currentBrick = target;
    PlaceOn(*brick, currentBrick);
}

void GameController_CountDown::OnDown() {
    if (isAnimating || isFalling || !isMoved || !TakesInput()) return;
    timeSinceMoveDown = 0;
    isFalling = true;
    MoveDown();
}

// --- field ---------------------------------------------------------------------------------------

NumberedBrick* GameController_CountDown::Spawn(Vector2Int coords, int number) {
    NumberedBrick* brick = CreateBrick();
    if (!brick) return nullptr;
    brick->SetNumber(number);
    brick->SetColorIndex(ColorIndexOf(number));
    PlaceOn(*brick, coords);
    field[coords] = brick;
    return brick;
}

void GameController_CountDown::SpawnNextBrick() {
    if (!nextBrick) return;
    const int number = DrawNumber();
    nextBrick->SetNumber(number);
    nextBrick->SetColorIndex(ColorIndexOf(number));
}

int GameController_CountDown::ColorIndexOf(int number) const { return CountDownRules::ColorIndexFor(number); }

void GameController_CountDown::SpawnStartingBricks() {
    currentBrick = SpawnCell(bricksCount);
    Spawn(currentBrick, DrawNumber());
}

void GameController_CountDown::PlaceOn(NumberedBrick& brick, Vector2Int cell) {
    brick.transform().anchoredPosition = GetBrickPosition(static_cast<Vector2>(cell));
}

void GameController_CountDown::MoveInField(Vector2Int from, Vector2Int to) {
    field[to] = field[from];
    field[from].Reset();
}

void GameController_CountDown::DestroyBrick(Vector2Int coords) {
    NumberedBrick* brick = field.Get(coords);
    if (!brick) return;
    if (auto* sound = SoundManager::Instance(); sound && rules.floorSound)
        sound->PlayEffect(SoundList::sound_result_sfx_levelup);
    Destroy(&brick->gameObject());
    field[coords].Reset();
}

// --- sound and feel ------------------------------------------------------------------------------

void GameController_CountDown::Play(const Ref<PlaySfx>& sfx) {
    if (sfx) sfx->Play();
}

void GameController_CountDown::LightImpact() {
    if (!GameData::HapticOff()) Haptics::LightImpact();
}

}  // namespace quillet
