#pragma once
// One merge pass of the tap and path games: for each given cell whose brick has a group of equal
// bricks around it (the game's neighbour rule, at least `groupSize` cells), every other brick of the
// group slides into that cell along its own shortest path through the group, the paths all found
// before any brick leaves the field; the bricks furthest away step first, so all of them reach the
// target together, and vanish there. The game then finishes the group (new number, score, sound,
// gravity) and hands back any cells worth another look; with `chain` set, a new pass runs on the
// group's cells and those, until a pass finds nothing to merge. Then `onComplete` runs, once.
//
// The pass owns no busy flag: the game keeps its own from the move until everything has settled.
// Every callback holds a handle to the game and stops if the game is gone.
#include "platform/engine/math.h"
#include "platform/engine/object.h"

#include <functional>
#include <memory>
#include <vector>

namespace quillet {

class BaseGameController;
class NumberedBrick;

class BrickMergePass {
public:
    // Cells to look at again after a group has finished (gravity's landing cells), or none.
    using GroupDone = std::function<void(std::vector<Vector2Int> extraCells)>;

    struct Def {
        int groupSize = 4;   // smallest group that merges
        bool chain = false;  // pass again on the merged cells until nothing merges
        // The group at `cell` has arrived in `target`; the game finishes it and then calls `done`.
        std::function<void(NumberedBrick& target, Vector2Int cell, int groupCells, GroupDone done)> finishGroup;
    };

    // Runs a pass on `toMerge` (cells without a brick are skipped). `onComplete` runs once the last
    // pass found nothing (in this call when nothing merges at all).
    static void Run(BaseGameController& game, std::vector<Vector2Int> toMerge, std::shared_ptr<const Def> def,
                    std::function<void()> onComplete);

    // The group of equal bricks around `cell` by the game's neighbour rule, `cell` first; empty
    // when the cell holds no brick. `group` is cleared first and reused.
    static void GroupAt(const BaseGameController& game, Vector2Int cell, std::vector<Vector2Int>& group);

private:
    struct Pass;
    struct Slide {
        Ref<NumberedBrick> brick;
        std::vector<Vector2Int> path;  // cells still to pass, ending on the target
        std::size_t next = 0;
        std::size_t Remaining() const { return path.size() - next; }
    };
    static void Step(Ref<BaseGameController> game, std::shared_ptr<std::vector<Slide>> slides,
                     std::function<void()> arrived);
    static void GroupFinished(Ref<BaseGameController> game, const std::shared_ptr<Pass>& pass,
                              std::vector<Vector2Int> extraCells);
};

}  // namespace quillet
