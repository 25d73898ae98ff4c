/*
 * Runs a tap puzzle on a field that is full between taps. An accepted tap passes through a chain
 * of callbacks: OnClick starts the merge pass, FinishGroup raises the target's number, Normalize
 * drops the bricks above the gaps, SpawnNewBricks refills the field and EndTap checks for the end
 * of the game. isAnimating is set from the tap until EndTap clears it, and CanPlay refuses input
 * meanwhile. The falls and the refill change the field before their animations run, so the cells
 * already hold the final layout while bricks still move. The callbacks hold a Ref to the
 * controller and stop when it is gone.
 */
#include "games/get11/game_controller_get11.h"

#include "core/bricks/coin_reward.h"
#include "core/bricks/numbered_brick.h"
#include "core/hud/play_sfx.h"
#include "core/motion/move_helper.h"
#include "core/search/wave_algorithm.h"
#include "core/state/user_progress.h"
#include "games/common/clickable_brick.h"
#include "games/common/field_numbers.h"
#include "games/get11/get11_rules.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/world.h"

#include <algorithm>

namespace quillet {

void GameController_Get11::Start() {
    field.Resize(bricksCount);
    auto def = std::make_shared<BrickMergePass::Def>();
    def->groupSize = Get11Rules::GroupSize;
    def->chain = false;
    def->finishGroup = [this](NumberedBrick& target, Vector2Int, int, BrickMergePass::GroupDone done) {
        FinishGroup(target, std::move(done));
    };
    mergeDef = std::move(def);

    auto& progress = UserProgress::Current();
    gameState = progress.GetGameState<GameState>(GameId());
    if (!gameState) {
        gameState = std::make_shared<GameState>();
        progress.SetGameState(GameId(), gameState);
    }
    BecomeCurrentGame();
    if (LoadGame()) {
        UndoRestored();
    } else {
        // The refused state may still carry an old score and a game-over flag. A flag left set
        // would make CheckGameOver return true at once, and the new field would never accept a
        // tap.
        gameState->SetScore(0);
        gameState->SetIsGameOver(false);
        ResetGameOver();
        FillField();
        SaveGame();
        UndoNewGame();
    }
    // A field that is already stuck ends at once, once the scene is up and listening (a frame on).
    const Ref<GameController_Get11> self(this);
    // Holds back taps until the delayed EndTap has judged the field.
    isAnimating = true;
    MoveHelper::DelayedCall(*this, 0, [self] {
        if (self) self->EndTap();
    });
}

// When the game is over this returns with isAnimating still set, so the field stays locked and no
// resting position is reported to the undo.
void GameController_Get11::EndTap() {
    if (CheckGameOver()) return;
    isAnimating = false;
    UndoAtRest();
}

bool GameController_Get11::IsGameOver() const { return gameState && gameState->IsGameOver(); }

bool GameController_Get11::CanPlay() const {
    return gameState && !isAnimating && AcceptsInput() && !World::Current().scenes().IsLoading();
}

// An empty cell counts as 0, which is also what LargestNumber gives for an empty field, and so
// what the first draw of FillField receives.
int GameController_Get11::NumberAt(Vector2Int cell) const {
    const NumberedBrick* brick = field.Get(cell);
    return brick ? brick->Number() : 0;
}

int GameController_Get11::LargestNumber() const {
    int largest = 0;
    for (int x = 0; x < bricksCount.x; ++x)
        for (int y = 0; y < bricksCount.y; ++y) largest = std::max(largest, NumberAt({x, y}));
    return largest;
}

void GameController_Get11::Play(const Ref<PlaySfx>& sfx) {
    if (sfx) sfx->Play();
}

NumberedBrick* GameController_Get11::Spawn(Vector2Int coords, int number) {
    return SpawnClickableBrick(*this, coords, number, Get11Rules::ColorIndexFor(number), clicks,
                               [this](NumberedBrick& clicked) { OnClick(clicked); });
}

void GameController_Get11::FillField() {
    // Each draw sees the bricks placed before it.
    for (int x = 0; x < bricksCount.x; ++x)
        for (int y = 0; y < bricksCount.y; ++y) Spawn({x, y}, Get11Rules::NewNumber(LargestNumber()));
}

void GameController_Get11::SaveGame() {
    if (gameState) SaveFieldNumbers(*this, *gameState, savedField);
}

bool GameController_Get11::LoadGame() {
    // The field is always full between taps: an empty or broken cell means the store is not ours.
    return RestoreFieldNumbers(*this, *gameState, Get11Rules::IsStoredCell, Get11Rules::LargestNumber(Cells()),
                               [this](Vector2Int cell, int number) { Spawn(cell, number); });
}

void GameController_Get11::OnCellChosen(Vector2Int cell) {
    if (NumberedBrick* brick = field.Get(cell)) OnClick(*brick);
}

void GameController_Get11::OnClick(NumberedBrick& brick) {
    if (!CanPlay()) return;
    for (int x = 0; x < bricksCount.x; ++x)
        for (int y = 0; y < bricksCount.y; ++y) {
            // The cell is found by comparing pointers, so a brick that has already left the field
            // matches nothing and the tap has no effect.
            if (field.Get({x, y}) != &brick) continue;
            std::vector<Vector2Int> group;
            BrickMergePass::GroupAt(*this, {x, y}, group);
            // A brick without an equal neighbour: nothing happens at all.
            if (static_cast<int>(group.size()) < Get11Rules::GroupSize) return;
            // Comes after the group check, so a tap that merges nothing does not count as a move,
            // and before the pass starts to change the field.
            UndoMoveBegins();
            isAnimating = true;
            const Ref<GameController_Get11> self(this);
            BrickMergePass::Run(*this, {{x, y}}, mergeDef, [self] {
                if (!self) return;
                self->SpawnNewBricks([self] {
                    if (self) self->EndTap();
                });
            });
            return;
        }
}

void GameController_Get11::FinishGroup(NumberedBrick& target, BrickMergePass::GroupDone done) {
    Play(mergingSfx);
    const int merged = Get11Rules::MergedNumber(target.Number(), Cells());
    target.SetNumber(merged);
    target.SetColorIndex(Get11Rules::ColorIndexFor(merged));
    target.gameObject().SetAsLastSibling();
    // The points equal the new number, whatever the size of the group.
    gameState->AddScore(merged);
    const Ref<GameController_Get11> self(this);
    target.DoMergingAnimation([self, brick = Ref<NumberedBrick>(&target), done = std::move(done)] {
        if (!self) return;
        // The coin depends on the brick still being there, but the fall below goes on either way,
        // as the rest of the tap waits for it.
        if (brick) GiveCoinByChance(*self, self->coinProbability, brick->transform().position());
        self->Normalize(done);
    });
}

// Columns are scanned from the bottom up, so the bricks below have settled before the next one
// looks for its row. With bricks in rows 0, 2 and 4, the one in row 2 drops to 1, and the one in
// row 4 then drops to 2. The order of bricks in a column is kept.
void GameController_Get11::Normalize(std::function<void(std::vector<Vector2Int>)> onComplete) {
    std::vector<Vector2Int> moved;
    std::vector<Ref<NumberedBrick>> bricks;
    for (int x = 0; x < bricksCount.x; ++x)
        for (int y = 0; y < bricksCount.y; ++y) {
            NumberedBrick* brick = field.Get({x, y});
            if (!brick) continue;
            int to = y;
            while (to > 0 && !field.Get({x, to - 1})) --to;
            if (to == y) continue;
            field[{x, to}] = brick;
            field[{x, y}].Reset();
            moved.push_back({x, to});
            bricks.emplace_back(brick);
        }
    if (bricks.empty()) {
        onComplete(std::move(moved));
        return;
    }
    // All slides take the same time; the pass goes on once the last of them has landed.
    auto left = std::make_shared<int>(static_cast<int>(bricks.size()));
    auto done = std::make_shared<std::function<void(std::vector<Vector2Int>)>>(std::move(onComplete));
    // A separate copy, because the last landing moves the list out to the callback while the loop
    // below reads its targets from `moved`.
    auto cells = std::make_shared<std::vector<Vector2Int>>(moved);
    const Ref<GameController_Get11> self(this);
    for (std::size_t i = 0; i < bricks.size(); ++i) {
        NumberedBrick* brick = bricks[i].Get();
        brick->DoLocalMove(GetBrickPosition(static_cast<Vector2>(moved[i])), [self, ref = bricks[i], left, done, cells] {
            if (!self) return;
            auto landed = [self, left, done, cells] {
                if (self && --*left == 0) (*done)(std::move(*cells));
            };
            // A brick destroyed on its way still counts as landed; otherwise the count would never
            // reach 0 and the tap would not finish.
            if (ref) ref->DoLandingAnimation(landed);
            else landed();
        });
    }
}

void GameController_Get11::SpawnNewBricks(std::function<void()> onComplete) {
    isAnimating = true;
    std::vector<Vector2Int> empty;
    // Scanned row by row from the bottom, so the first entry lies in the lowest row with a gap.
    for (int y = 0; y < bricksCount.y; ++y)
        for (int x = 0; x < bricksCount.x; ++x)
            if (!field.Get({x, y})) empty.push_back({x, y});
    if (empty.empty()) {
        // Even without gaps to fill, the merge may have changed the field, so it is stored before
        // going on.
        SaveGame();
        onComplete();
        return;
    }
    // The lowest new brick starts just above the top row, the others as far above their cells.
    const int lowest = empty.front().y;
    auto left = std::make_shared<int>(static_cast<int>(empty.size()));
    auto done = std::make_shared<std::function<void()>>(std::move(onComplete));
    const Ref<GameController_Get11> self(this);
    for (const Vector2Int cell : empty) {
        NumberedBrick* brick = Spawn(cell, Get11Rules::NewNumber(LargestNumber()));
        // A brick that could not be spawned will never land, so it is taken off the count here.
        if (!brick) {
            --*left;
            continue;
        }
        // All new bricks fall the same distance. With 5 rows and gaps in rows 3 and 4, they start
        // at rows 5 and 6 and both drop by 2.
        brick->transform().anchoredPosition =
            GetBrickPosition(Vector2{static_cast<float>(cell.x), static_cast<float>(cell.y + bricksCount.y - lowest)});
        brick->DoLocalMove(GetBrickPosition(static_cast<Vector2>(cell)), [self, ref = Ref<NumberedBrick>(brick), left, done] {
            if (!self) return;
            auto landed = [self, left, done] {
                // One check for the whole refill, after its last landing.
                if (self && --*left == 0) (*done)();
            };
            if (ref) ref->DoLandingAnimation(landed);
            else landed();
        });
    }
    Play(landingSfx);
    // Stored while the bricks are still falling, which is enough because their cells and numbers
    // are already final.
    SaveGame();
    if (*left == 0) (*done)();
}

// One group that is large enough keeps the game going. A game already over returns true without
// raising the event a second time.
bool GameController_Get11::CheckGameOver() {
    if (!gameState || gameState->IsGameOver()) return true;
    std::vector<Vector2Int> group;
    for (int x = 0; x < bricksCount.x; ++x)
        for (int y = 0; y < bricksCount.y; ++y) {
            BrickMergePass::GroupAt(*this, {x, y}, group);
            if (static_cast<int>(group.size()) >= Get11Rules::GroupSize) return false;
        }
    isAnimating = true;  // for good
    gameState->SetIsGameOver(true);
    // Just the flag is new here, since the numbers were stored with the last refill or at the
    // start. It is saved before RaiseGameOver, so listeners meet a finished state.
    UserProgress::Current().SaveGameState(GameId());
    RaiseGameOver();
    return true;
}

}  // namespace quillet
