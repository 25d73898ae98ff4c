/*
 * Runs the path-lines game as a chain of callbacks. A click selects a brick, a click on an empty
 * cell sends it along a free path, and its arrival either merges the group it completes or drops
 * the next numbers one by one, each with its own merge. The field is then saved and EndMove lets
 * the next move in. `isAnimating` stays set from the start of the slide until then, and callbacks
 * hold a Ref to the controller so that they do nothing once it is gone.
 */
#include "games/lines/game_controller.h"

#include "core/bricks/brick.h"
#include "core/bricks/coin_reward.h"
#include "core/bricks/numbered_brick.h"
#include "core/hud/play_sfx.h"
#include "core/search/wave_algorithm.h"
#include "core/state/user_progress.h"
#include "games/common/clickable_brick.h"
#include "games/common/field_numbers.h"
#include "games/lines/lines_rules.h"
#include "platform/engine/random.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/world.h"

#include <algorithm>

namespace quillet {

void GameController::Start() {
    field.Resize(bricksCount);
    auto def = std::make_shared<BrickMergePass::Def>();
    def->groupSize = bricksToMerge;
    def->chain = true;
    // The pass calls this only while the controller lives.
    def->finishGroup = [this](NumberedBrick& target, Vector2Int, int, BrickMergePass::GroupDone done) {
        FinishGroup(target, std::move(done));
    };
    mergeDef = std::move(def);

    SpawnEmptyCells();
    SpawnNextBricks();

    auto& progress = UserProgress::Current();
    gameState = progress.GetGameState<GameState>(GameId());
    if (!gameState) {
        // A first run hands its new state to UserProgress at once, because CheckGameOver later
        // saves by identifier alone.
        gameState = std::make_shared<GameState>();
        progress.SetGameState(GameId(), gameState);
    }
    BecomeCurrentGame();
    // StartNewGame reports its own rest state to the undo, hence the early return.
    if (!LoadGame()) {
        StartNewGame();
        return;
    }
    UndoRestored();
    UndoAtRest();
}

// Removes no bricks: SpawnStartingBricks takes every cell as free, so the field must be empty on
// entry.
void GameController::StartNewGame() {
    gameState->SetScore(0);
    gameState->SetIsGameOver(false);
    ResetGameOver();
    SpawnStartingBricks();
    SaveGame();
    UndoNewGame();
    UndoAtRest();
}

bool GameController::IsGameOver() const { return gameState && gameState->IsGameOver(); }

bool GameController::CanPlay() const {
    return gameState && !isAnimating && AcceptsInput() && !World::Current().scenes().IsLoading();
}

int GameController::NumberAt(Vector2Int cell) const {
    const NumberedBrick* brick = field.Get(cell);
    return brick ? brick->Number() : 0;
}

// Preview bricks that no longer exist are skipped, so the list can be shorter than
// `nextBricksCount`.
std::vector<int> GameController::NextNumbers() const {
    std::vector<int> numbers;
    for (const auto& brick : nextBricks)
        if (brick) numbers.push_back(brick->Number());
    return numbers;
}

GameObject* GameController::EmptyCellObject(Vector2Int cell) const {
    if (!field.Contains(cell)) return nullptr;
    // Cells are stored column by column, in the order SpawnEmptyCells adds them: on a 7×9 field
    // cell (2, 3) is at 2 × 9 + 3 = 21.
    return emptyCells[static_cast<std::size_t>(cell.x) * static_cast<std::size_t>(bricksCount.y) +
                      static_cast<std::size_t>(cell.y)]
        .Get();
}

void GameController::Play(const Ref<PlaySfx>& sfx) {
    if (sfx) sfx->Play();
}

// --- building the field ---

void GameController::SpawnEmptyCells() {
    emptyCells.clear();
    for (int x = 0; x < bricksCount.x; ++x)
        for (int y = 0; y < bricksCount.y; ++y) {
            GameObject* object = Resources::Instantiate(emptyBrickTemplate, fieldTransform.Get());
            // A failed instantiation is stored too; skipping it would shift the index of every
            // later cell in EmptyCellObject.
            emptyCells.emplace_back(object);
            if (!object) continue;
            auto& rect = object->transform();
            rect.SetAnchors({0, 0}, {0, 0});
            rect.sizeDelta = GetBrickSize();
            rect.anchoredPosition = GetBrickPosition(Vector2{static_cast<float>(x), static_cast<float>(y)});
            if (auto* cell = object->GetComponent<Brick>())
                clicks.push_back(cell->PointerClick.Subscribe(this, [this, c = Vector2Int{x, y}](Brick&) { OnEmptyBrickClick(c); }));
        }
}

NumberedBrick* GameController::Spawn(Vector2Int coords, int number) {
    return SpawnClickableBrick(*this, coords, number, LinesRules::ColorIndexFor(number), clicks,
                               [this](NumberedBrick& clicked) { OnNumberedBrickClick(clicked); });
}

void GameController::SpawnStartingBricks() {
    std::vector<Vector2Int> cells;
    for (int x = 0; x < bricksCount.x; ++x)
        for (int y = 0; y < bricksCount.y; ++y) cells.push_back({x, y});
    // Brick p gets the number 2 to the power p: 2, 4, 8 and so on. A field with fewer cells than
    // starting bricks ends the loop early.
    for (int p = 1; p <= LinesRules::StartingBricks && !cells.empty(); ++p) {
        const int index = Random::Deal().Range(0, static_cast<int>(cells.size()));
        Spawn(cells[static_cast<std::size_t>(index)], 1 << p);
        // A used cell leaves the list, so no two starting bricks share one.
        cells.erase(cells.begin() + index);
    }
}

// Clears only the references; SpawnNewBricks destroys the old preview objects before calling this.
void GameController::SpawnNextBricks() {
    nextBricks.clear();
    for (int i = 0; i < nextBricksCount; ++i) {
        GameObject* object = Resources::Instantiate(brickTemplate, nextBricksParent.Get());
        if (!object) continue;
        auto* brick = object->GetComponent<NumberedBrick>();
        if (!brick) continue;
        const int number = LinesRules::NewNumber();
        brick->SetNumber(number);
        brick->SetColorIndex(LinesRules::ColorIndexFor(number));
        nextBricks.emplace_back(brick);
    }
}

// --- saving ---

void GameController::SaveGame() {
    if (gameState) SaveFieldNumbers(*this, *gameState, savedField);
}

bool GameController::LoadGame() {
    // Restored bricks go through Spawn, so they get the same colour and click handler as new ones.
    return RestoreFieldNumbers(*this, *gameState, LinesRules::IsStoredCell, LinesRules::LargestNumber,
                               [this](Vector2Int cell, int number) { Spawn(cell, number); });
}

// --- moves ---

void GameController::OnCellChosen(Vector2Int cell) {
    if (NumberedBrick* brick = field.Get(cell))
        OnNumberedBrickClick(*brick);
    else
        OnEmptyBrickClick(cell);
}

// The click brings the brick but not its cell, so the field is searched for it. A brick that is
// not on the field changes nothing, and a second click on the selected brick keeps it selected.
void GameController::OnNumberedBrickClick(NumberedBrick& brick) {
    if (!CanPlay() || currentBrick.Get() == &brick) return;
    for (int x = 0; x < bricksCount.x; ++x)
        for (int y = 0; y < bricksCount.y; ++y) {
            if (field.Get({x, y}) != &brick) continue;
            if (NumberedBrick* selected = currentBrick.Get()) selected->DoStopBlinking();
            brick.DoBlinkingAnimation();
            currentBrick = &brick;
            currentBrickCoords = {x, y};
            Play(clickSfx);
            return;
        }
}

void GameController::OnEmptyBrickClick(Vector2Int cell) {
    NumberedBrick* brick = currentBrick.Get();
    if (!CanPlay() || !brick || !field.Contains(cell) || field.Get(cell)) return;
    brick->DoStopBlinking();
    std::vector<Vector2Int> path;
    WaveAlgorithm::GetPath(bricksCount, currentBrickCoords, cell, Adjacent(),
                           [this](Vector2Int c) { return field.Get(c) == nullptr; }, path);
    // The selection is dropped before the path is judged, so after a blocked move the player has
    // to select a brick again.
    currentBrick.Reset();
    // A move has at least a start and an end, so fewer than two cells means there is no way
    // through.
    if (path.size() < 2) {
        NoPath.Emit();
        return;
    }
    // Busy from here until the drop or the merge chain has settled.
    UndoMoveBegins();
    isAnimating = true;
    // The undo is told of the move before the field changes here. The brick takes its new cell at
    // once, while its object is still sliding, so Arrived can look for groups directly.
    field[currentBrickCoords].Reset();
    field[cell] = brick;
    const int number = brick->Number();
    std::vector<Vector2> positions;
    positions.reserve(path.size());
    for (const Vector2Int c : path) positions.push_back(GetBrickPosition(static_cast<Vector2>(c)));
    const Ref<GameController> self(this);
    brick->DoLocalPath(std::move(positions), [self, cell, number] {
        if (self) self->Arrived(cell, number);
    });
}

void GameController::Arrived(Vector2Int cell, int number) {
    std::vector<Vector2Int> group;
    const NumberedBrick* brick = field.Get(cell);
    // If the cell no longer holds the expected number, the group stays empty and the move counts
    // as one without a merge.
    if (brick && brick->Number() == number) BrickMergePass::GroupAt(*this, cell, group);
    const Ref<GameController> self(this);
    if (static_cast<int>(group.size()) < bricksToMerge) {
        SpawnNewBricks([self] {
            if (!self) return;
            self->CheckGameOver();
            self->EndMove();
        });
        return;
    }
    // A move that merges drops nothing.
    Merge(cell, [self] {
        if (!self) return;
        self->SaveGame();
        self->EndMove();
    });
}

void GameController::EndMove() {
    // CheckGameOver may have just ended the game; returning here keeps `isAnimating` set and
    // reports no rest state to the undo.
    if (IsGameOver()) return;
    isAnimating = false;
    UndoAtRest();
}

void GameController::SpawnNewBricks(std::function<void()> onComplete) {
    isAnimating = true;
    // The numbers are copied before their bricks are destroyed. They are shared because each
    // DropNext call takes one off the same list from a later callback.
    auto numbers = std::make_shared<std::vector<int>>(NextNumbers());
    for (auto& brick : nextBricks)
        if (brick) Destroy(&brick->gameObject());
    SpawnNextBricks();
    const Ref<GameController> self(this);
    DropNext(numbers, [self, onComplete = std::move(onComplete)] {
        if (!self) return;
        self->SaveGame();
        if (onComplete) onComplete();
    });
}

// Handles one number per call and continues from the landing and merge callbacks. The empty cells
// are gathered anew each time, since a merge may have freed some: with three numbers and two empty
// cells, the third is lost unless a merge makes room.
void GameController::DropNext(std::shared_ptr<std::vector<int>> numbers, std::function<void()> onComplete) {
    std::vector<Vector2Int> empty;
    for (int x = 0; x < bricksCount.x; ++x)
        for (int y = 0; y < bricksCount.y; ++y)
            if (!field.Get({x, y})) empty.push_back({x, y});
    // Numbers that find no cell are lost.
    if (numbers->empty() || empty.empty()) {
        onComplete();
        return;
    }
    const Vector2Int cell = empty[static_cast<std::size_t>(Random::Deal().Range(0, static_cast<int>(empty.size())))];
    const int number = numbers->front();
    numbers->erase(numbers->begin());
    NumberedBrick* brick = Spawn(cell, number);
    // A failed spawn gives up the remaining numbers but still completes, otherwise the move would
    // never end and taps would stay blocked.
    if (!brick) {
        onComplete();
        return;
    }
    Play(landingSfx);
    const Ref<GameController> self(this);
    // The lambda is mutable so that it can move the completion on to the next step; it is meant to
    // run once.
    brick->DoLandingAnimation([self, cell, numbers, onComplete = std::move(onComplete)]() mutable {
        if (!self) return;
        // A drop that completes a group merges before the next number drops.
        self->Merge(cell, [self, numbers, onComplete = std::move(onComplete)]() mutable {
            if (self) self->DropNext(numbers, std::move(onComplete));
        });
    });
}

// DropNext calls this for every landed brick, so it relies on the completion arriving even when
// the brick completes no group.
void GameController::Merge(Vector2Int cell, std::function<void()> onComplete) {
    BrickMergePass::Run(*this, {cell}, mergeDef, std::move(onComplete));
}

void GameController::FinishGroup(NumberedBrick& target, BrickMergePass::GroupDone done) {
    Play(mergingSfx);
    // The result depends on the target's number and `bricksToMerge`, not on the group's size, so
    // extra bricks in a group add nothing to the number or the score.
    const int merged = LinesRules::MergedNumber(target.Number(), bricksToMerge);
    target.SetNumber(merged);
    target.SetColorIndex(LinesRules::ColorIndexFor(merged));
    target.gameObject().SetAsLastSibling();
    gameState->AddScore(merged);
    const Ref<GameController> self(this);
    // The target is held by its own Ref: if it is gone when the animation ends there is no coin,
    // but `done` is still called so that the merge pass can go on.
    target.DoMergingAnimation([self, brick = Ref<NumberedBrick>(&target), done = std::move(done)] {
        if (!self) return;
        if (brick) GiveCoinByChance(*self, self->coinProbability, brick->transform().position());
        done({});
    });
}

// A single empty cell keeps the game going. Only a move without a merge leads here, after its
// drops and their merges have settled.
void GameController::CheckGameOver() {
    for (int x = 0; x < bricksCount.x; ++x)
        for (int y = 0; y < bricksCount.y; ++y)
            if (!field.Get({x, y})) return;
    isAnimating = true;  // for good
    gameState->SetIsGameOver(true);
    // SpawnNewBricks saved the field before the game-over flag was set, so the state has to be
    // saved once more.
    UserProgress::Current().SaveGameState(GameId());
    RaiseGameOver();
}

}  // namespace quillet
