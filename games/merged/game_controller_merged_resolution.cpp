// The resolution of a drop in the merged game: each placed brick in turn, smallest number first,
// merges with its group of equal neighbours, chain after chain; a brick that would pass the highest
// number explodes with its eight neighbours. The next piece comes only when all of it is over.
#include "core/bricks/brick_merge_pass.h"
#include "core/bricks/coin_reward.h"
#include "core/hud/play_sfx.h"
#include "core/search/wave_algorithm.h"
#include "core/state/user_progress.h"
#include "games/merged/game_controller_merged.h"
#include "games/merged/merged_brick.h"
#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"

#include <algorithm>
#include <numeric>

namespace quillet {

Sequence GameController_Merged::MergeBricks(std::vector<Ref<MergedBrick>> bricks, std::vector<Vector2Int> cells) {
    std::vector<std::size_t> order(bricks.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return (bricks[a] ? bricks[a]->Number() : 0) < (bricks[b] ? bricks[b]->Number() : 0);
    });

    auto def = std::make_shared<BrickMergePass::Def>();
    def->groupSize = bricksToMerge;
    def->chain = true;
    const Ref<GameController_Merged> self(this);
    def->finishGroup = [self](NumberedBrick& target, Vector2Int cell, int, BrickMergePass::GroupDone done) {
        auto* brick = dynamic_cast<MergedBrick*>(&target);
        if (!self || !brick) {
            if (done) done({});
            return;
        }
        self->FinishGroup(*brick, cell, std::move(done));
    };

    std::vector<Vector2Int> group;
    for (const std::size_t i : order) {
        // A brick an earlier merge took in, or an explosion destroyed, is gone.
        const Ref<MergedBrick>& brick = bricks[i];
        if (!brick || field[cells[i]].Get() != brick.Get()) continue;
        BrickMergePass::GroupAt(*this, cells[i], group);
        if (static_cast<int>(group.size()) < bricksToMerge) continue;
        isAnimating = true;
        BrickMergePass::Run(*this, {cells[i]}, def, [self] {
            if (self) self->isAnimating = false;
        });
        co_await WaitWhile([this] { return isAnimating; });
    }

    co_await Wait(NextPieceDelay);
    resolving = false;
    SpawnNextBricks(nullptr);
    SaveGame();
    CheckGameOver();
    UndoAtRest();
}

void GameController_Merged::FinishGroup(MergedBrick& target, Vector2Int cell,
                                        std::function<void(std::vector<Vector2Int>)> done) {
    Play(mergingSfx);
    const int number = target.Number() + 1;
    target.SetNumber(number);
    target.SetColorIndex(number - 1);
    target.gameObject().SetAsLastSibling();
    gameState->AddScore(number);
    if (number > MaxNumber) {
        // The exploding brick goes at once, so its merge animation and coin never come.
        StartSequence(Explode(cell, target.transform().position(), [done] {
            if (done) done({});
        }));
        return;
    }
    const Ref<GameController_Merged> self(this);
    target.DoMergingAnimation([self, brick = Ref<MergedBrick>(&target), done] {
        if (self && brick) GiveCoinByChance(*self, self->coinProbability, brick->transform().position());
        if (done) done({});
    });
}

Sequence GameController_Merged::Explode(Vector2Int coords, Vector2 position, std::function<void()> onComplete) {
    CellNeighbours around;
    GetAdjacentAreaCoords(coords, around);
    DestroyBrick(coords);
    // Three cells and the two gaps between them, each way.
    const Vector2 gap = GetBrickSize() - emptyCellSize;
    ShowEffect("DestroyVFX", position, emptyCellSize * 3.0f + gap * 2.0f, ExplosionTime);
    co_await Wait(NeighboursDelay);
    for (const Vector2Int neighbour : around) DestroyBrick(neighbour);
    co_await Wait(ExplosionTime - NeighboursDelay);
    if (onComplete) onComplete();
}

void GameController_Merged::DestroyBrick(Vector2Int coords) {
    NumberedBrick* brick = field.Get(coords);
    if (!brick) return;
    Destroy(&brick->gameObject());
    field[coords].Reset();
}

void GameController_Merged::ShowEffect(const char* resource, Vector2 position, Vector2 size, float lifetime) {
    GameObject* parent = fieldTransform ? fieldTransform->parent() : nullptr;
    GameObject* effect = Resources::Instantiate(resource, parent);
    if (!effect) return;
    effect->transform().SetPosition(position);
    effect->transform().sizeDelta = size;
    Destroy(effect, lifetime);
}

}  // namespace quillet
