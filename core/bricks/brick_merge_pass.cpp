/*
 * Runs a merge as a chain of callbacks. Run finds the groups and takes their sliding bricks out of
 * the field, Step moves those bricks cell by cell until they reach the target, and GroupFinished
 * counts the groups down, then either starts another pass or reports the end. What must outlive a
 * call is held in shared objects, one Pass for each Run and one slide list for each group, kept
 * alive by the lambdas that capture them. After a wait, the handle to the game has to be tested
 * before the game is used.
 */
#include "core/bricks/brick_merge_pass.h"

#include "core/bricks/base_game_controller.h"
#include "core/bricks/numbered_brick.h"
#include "core/search/wave_algorithm.h"
#include "platform/engine/world.h"

#include <algorithm>

namespace quillet {

// One pass: the groups still to finish, the cells the next pass looks at, and what runs at the end.
struct BrickMergePass::Pass {
    std::shared_ptr<const Def> def;
    std::function<void()> onComplete;
    std::vector<Vector2Int> nextCells;
    // Raised before a group's first Step and lowered once in GroupFinished; zero there means the
    // pass is over.
    int groupsLeft = 0;
};

namespace {

auto HoldsNumber(const BaseGameController& game, int number) {
    return [&game, number](Vector2Int cell) {
        const NumberedBrick* brick = game.field.Get(cell);
        return brick && brick->Number() == number;
    };
}

}  // namespace

void BrickMergePass::GroupAt(const BaseGameController& game, Vector2Int cell, std::vector<Vector2Int>& group) {
    group.clear();
    const NumberedBrick* brick = game.field.Get(cell);
    if (!brick) return;
    WaveAlgorithm::GetArea(game.bricksCount, cell, game.Adjacent(), HoldsNumber(game, brick->Number()), group);
}

void BrickMergePass::Run(BaseGameController& game, std::vector<Vector2Int> toMerge, std::shared_ptr<const Def> def,
                         std::function<void()> onComplete) {
    auto pass = std::make_shared<Pass>();
    pass->def = std::move(def);
    pass->onComplete = std::move(onComplete);
    const Ref<BaseGameController> self(&game);

    std::vector<Vector2Int> group, path;
    for (const Vector2Int cell : toMerge) {
        NumberedBrick* target = game.field.Get(cell);
        if (!target) continue;
        // Cells of a group merged earlier in this loop now read as empty and were skipped above.
        // If the target is listed again, it finds only itself, too few for a groupSize of 4.
        GroupAt(game, cell, group);
        if (static_cast<int>(group.size()) < pass->def->groupSize) continue;
        // The target is included, because its new number may match its neighbours in the next
        // pass.
        pass->nextCells.insert(pass->nextCells.end(), group.begin(), group.end());

        // Every path is found on the whole group before any of its cells is emptied.
        auto slides = std::make_shared<std::vector<Slide>>();
        slides->reserve(group.size() - 1);
        for (std::size_t i = 1; i < group.size(); ++i) {
            WaveAlgorithm::GetPath(game.bricksCount, group[i], cell, game.Adjacent(),
                                   HoldsNumber(game, target->Number()), path);
            Slide slide;
            slide.brick = game.field[group[i]];
            // The path starts on the brick's own cell. Dropping that makes Remaining() the number
            // of moves still to make.
            if (!path.empty()) slide.path.assign(path.begin() + 1, path.end());
            slides->push_back(std::move(slide));
        }
        // This clears only the field's handles; the bricks live on in `slides` until they arrive.
        for (std::size_t i = 1; i < group.size(); ++i) game.field[group[i]].Reset();

        // Counted before Step, which calls `arrived` within this same call when there is nothing
        // to move.
        ++pass->groupsLeft;
        const int cells = static_cast<int>(group.size());
        Step(self, slides, [self, pass, brick = Ref<NumberedBrick>(target), cell, cells] {
            if (!self) return;
            // A target destroyed on the way still has to report its group, or the pass would wait
            // for it forever.
            if (!brick || !pass->def->finishGroup) {
                GroupFinished(self, pass, {});
                return;
            }
            pass->def->finishGroup(*brick, cell, cells, [self, pass](std::vector<Vector2Int> extra) {
                if (self) GroupFinished(self, pass, std::move(extra));
            });
        });
    }

    if (pass->groupsLeft == 0 && pass->onComplete) {
        auto done = std::move(pass->onComplete);
        done();
    }
}

void BrickMergePass::GroupFinished(Ref<BaseGameController> game, const std::shared_ptr<Pass>& pass,
                                   std::vector<Vector2Int> extraCells) {
    pass->nextCells.insert(pass->nextCells.end(), extraCells.begin(), extraCells.end());
    // The next pass waits for every group of this one.
    if (--pass->groupsLeft > 0) return;
    // The callback travels on with the chain, so it runs after the last pass and not after each
    // one.
    auto onComplete = std::move(pass->onComplete);
    if (pass->def->chain) {
        Run(*game, std::move(pass->nextCells), pass->def, std::move(onComplete));
        return;
    }
    if (onComplete) onComplete();
}

void BrickMergePass::Step(Ref<BaseGameController> game, std::shared_ptr<std::vector<Slide>> slides,
                          std::function<void()> arrived) {
    auto& list = *slides;
    // With 3, 2 and 1 cells to go, the first brick moves alone (2, 2, 1), then the first two (1,
    // 1, 1), then all three arrive together.
    std::stable_sort(list.begin(), list.end(), [](const Slide& a, const Slide& b) { return a.Remaining() > b.Remaining(); });
    const std::size_t longest = list.empty() ? 0 : list.front().Remaining();
    if (longest == 0) {
        for (auto& slide : list)
            if (slide.brick) Destroy(&slide.brick->gameObject());
        arrived();
        return;
    }
    auto arrivalsLeft = std::make_shared<int>(0);
    auto done = std::make_shared<std::function<void()>>(std::move(arrived));
    for (auto& slide : list) {
        if (slide.Remaining() != longest) break;
        // The index advances even for a brick that is gone, so the longest distance shrinks and
        // the recursion ends.
        const Vector2Int cell = slide.path[slide.next++];
        if (!slide.brick) continue;
        ++*arrivalsLeft;
        slide.brick->DoLocalMove(game->GetBrickPosition(static_cast<Vector2>(cell)), [game, slides, arrivalsLeft, done] {
            // Only the last arrival of a step starts the next one, so the shared `done` is moved
            // out once.
            if (--*arrivalsLeft > 0 || !game) return;
            Step(game, slides, std::move(*done));
        });
    }
    // Every brick of this step was already gone: go on without waiting for arrivals.
    if (*arrivalsLeft == 0) Step(game, slides, std::move(*done));
}

}  // namespace quillet
