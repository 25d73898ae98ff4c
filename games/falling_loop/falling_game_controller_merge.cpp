// The landing resolution of the falling games: merge passes, slides into the targets, the merge
// rule of the game's rule set, and the falls between passes.
#include "core/bricks/numbered_brick.h"
#include "core/search/wave_algorithm.h"
#include "core/state/counter_limits.h"
#include "games/falling_loop/falling_hud.h"
#include "games/falling_loop/falling_game_controller.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "shell/flow/play_manager.h"

#include <algorithm>

namespace quillet {

// One pass of a resolution: the areas still to finish, the cells that start the next pass and the
// completion of the whole resolution, handed on from pass to pass.
struct FallingGameController::MergePass {
    int animationsLeft = 0;
    std::vector<Vector2Int> newCoords;
    std::function<void()> onComplete;
};

void FallingGameController::Merge(std::vector<Vector2Int> toMerge, std::function<void()> onComplete) {
    // Not SetIsAnimating: the touch a drop needs counts from the landing on, also while this resolves.
    isAnimating = true;
    auto pass = std::make_shared<MergePass>();
    pass->onComplete = std::move(onComplete);
    const Ref<FallingGameController> self(this);

    std::vector<Vector2Int> area, path;
    for (const Vector2Int c : toMerge) {
        NumberedBrick* target = field.Get(c);
        if (!target) continue;
        const int number = target->Number();
        const auto holdsNumber = [&](Vector2Int cell) {
            const NumberedBrick* brick = field.Get(cell);
            return brick && brick->Number() == number;
        };
        WaveAlgorithm::GetArea(bricksCount, c, Adjacent(), holdsNumber, area);
        if (area.size() < 2) continue;
        pass->newCoords.insert(pass->newCoords.end(), area.begin(), area.end());

        // Every path is found before any cell of the area is emptied.
        auto paths = std::make_shared<std::vector<BrickPath>>();
        paths->reserve(area.size() - 1);
        for (std::size_t i = 1; i < area.size(); ++i) {
            WaveAlgorithm::GetPath(bricksCount, area[i], c, Adjacent(), holdsNumber, path);
            BrickPath slide;
            slide.brick = field[area[i]];
            if (!path.empty()) slide.path.assign(path.begin() + 1, path.end());
            paths->push_back(std::move(slide));
        }
        for (std::size_t i = 1; i < area.size(); ++i) field[area[i]].Reset();

        ++pass->animationsLeft;
        const int areaSize = static_cast<int>(area.size());
        AnimateMerge(paths, [self, pass, target = Ref<NumberedBrick>(target), areaSize] {
            if (self) self->CompleteArea(pass, target, areaSize);
        });
    }

    if (pass->newCoords.empty()) {
        OnPassesDone();
        SetIsAnimating(false);
        if (pass->onComplete) pass->onComplete();
    }
}

void FallingGameController::AnimateMerge(std::shared_ptr<std::vector<BrickPath>> brickPaths,
                                            std::function<void()> onComplete) {
    auto& paths = *brickPaths;
    std::stable_sort(paths.begin(), paths.end(),
                     [](const BrickPath& a, const BrickPath& b) { return a.Remaining() > b.Remaining(); });
    const std::size_t longest = paths.empty() ? 0 : paths.front().Remaining();
    if (longest == 0) {
        for (auto& slide : paths)
            if (slide.brick) Destroy(&slide.brick->gameObject());
        if (onComplete) onComplete();
        return;
    }
    // The bricks furthest away move first, so all of them reach the target together.
    auto arrivalsLeft = std::make_shared<int>(0);
    auto done = std::make_shared<std::function<void()>>(std::move(onComplete));
    const Ref<FallingGameController> self(this);
    for (auto& slide : paths) {
        if (slide.Remaining() != longest) break;
        const Vector2Int cell = slide.path[slide.next++];
        if (!slide.brick) continue;
        ++*arrivalsLeft;
        slide.brick->DoLocalMove(GetBrickPosition(static_cast<Vector2>(cell)), [self, brickPaths, arrivalsLeft, done] {
            if (--*arrivalsLeft > 0 || !self) return;
            self->AnimateMerge(brickPaths, std::move(*done));
        });
    }
    // Every brick of this step was already gone: go on without waiting for arrivals.
    if (*arrivalsLeft == 0) AnimateMerge(brickPaths, std::move(*done));
}

void FallingGameController::CompleteArea(const std::shared_ptr<MergePass>& pass, Ref<NumberedBrick> target,
                                            int areaSize) {
    Play(mergingSfx);
    if (!target) {
        FinishArea(pass);
        return;
    }
    const int merged = Rules().MergedNumber(target->Number(), areaSize);
    target->SetNumber(merged);
    target->SetColorIndex(Rules().ColorIndexFor(merged));
    const Ref<FallingGameController> self(this);
    target->DoMergingAnimation([self, pass, target] {
        if (!self) return;
        if (target) self->GiveCoin(*target);
        self->FinishArea(pass);
    });
    // The state takes the score when the resolution ends, with the field it belongs to.
    resolutionScore = SaturatingAdd(resolutionScore, Rules().MergeScore(merged, areaSize));
    OnScoreShown(resolutionScore);
    if (hud) hud->ShowScore(resolutionScore);
}

void FallingGameController::GiveCoin(NumberedBrick& target) {
    const float r = Random::value();
    if (r >= coinProbability || !Rules().PaysCoinFor(target.Number())) return;
    // Paid with the score when the resolution ends.
    ++resolutionCoins;
    ShowEffect("CoinVFX", target.transform().position());
}

void FallingGameController::FinishArea(const std::shared_ptr<MergePass>& pass) {
    // Every area of the pass counts its own target down; the fall waits for the last of them.
    if (--pass->animationsLeft > 0) return;
    const Ref<FallingGameController> self(this);
    Normalize([self, pass](std::vector<Vector2Int> moved) {
        if (!self) return;
        std::vector<Vector2Int> next = std::move(pass->newCoords);
        next.insert(next.end(), moved.begin(), moved.end());
        self->Merge(std::move(next), std::move(pass->onComplete));
    });
}

void FallingGameController::FallInField(std::vector<Ref<NumberedBrick>>& bricks, std::vector<Vector2Int>& cells) {
    for (int x = 0; x < bricksCount.x; ++x)
        for (int y = 1; y < bricksCount.y; ++y) {
            NumberedBrick* brick = field.Get({x, y});
            // Floors sit in the bottom row and never move; the bricks above rest on them.
            if (!brick || brick->Number() == FallingRuleSet::FloorNumber) continue;
            int to = y;
            while (to > 0 && !field.Get({x, to - 1})) --to;
            if (to == y) continue;
            MoveInField({x, y}, {x, to});
            bricks.emplace_back(brick);
            cells.push_back({x, to});
        }
}

void FallingGameController::Normalize(std::function<void(std::vector<Vector2Int>)> onComplete) {
    std::vector<Ref<NumberedBrick>> bricks;
    std::vector<Vector2Int> cells;
    FallInField(bricks, cells);
    if (bricks.empty()) {
        onComplete({});
        return;
    }
    const Ref<FallingGameController> self(this);
    auto done = std::make_shared<std::function<void(std::vector<Vector2Int>)>>(std::move(onComplete));
    auto moved = std::make_shared<std::vector<Vector2Int>>(cells);
    bool first = true;
    for (std::size_t i = 0; i < bricks.size(); ++i) {
        NumberedBrick* brick = bricks[i].Get();
        if (!brick) continue;
        const Ref<NumberedBrick> ref(brick);
        if (first) {
            first = false;
            brick->DoLocalMove(GetBrickPosition(static_cast<Vector2>(cells[i])), [self, ref, done, moved] {
                if (!self || !ref) return;
                Play(self->landingSfx);
                self->FeelLanding();
                ref->DoLandingAnimation([self, done, moved] {
                    if (self) (*done)(std::move(*moved));
                });
            });
        } else {
            brick->DoLocalMove(GetBrickPosition(static_cast<Vector2>(cells[i])), [ref] {
                if (ref) ref->DoLandingAnimation(nullptr);
            });
        }
    }
}

}  // namespace quillet
