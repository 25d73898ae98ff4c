/*
 * Tries every cell as the start of a group, so a group of n bricks is collected n times, and
 * leaves `cell` untouched when no group exists.
 */
#include "games/get11/get11_planner.h"

#include "core/bricks/brick_merge_pass.h"
#include "games/get11/game_controller_get11.h"
#include "games/get11/get11_rules.h"

#include <vector>

namespace quillet {

bool PlanGet11Tap(const GameController_Get11& game, Vector2Int& cell, int& size) {
    size = 0;
    static std::vector<Vector2Int> group;  // kept between calls: planning a tap allocates nothing once grown
    group.reserve(static_cast<std::size_t>(game.bricksCount.x * game.bricksCount.y));
    for (int x = 0; x < game.bricksCount.x; ++x)
        for (int y = 0; y < game.bricksCount.y; ++y) {
            BrickMergePass::GroupAt(game, {x, y}, group);
            const int cells = static_cast<int>(group.size());
            // The strict comparison makes the first of equal groups win: sizes 3, 3, 4 met in turn
            // change the choice at the first 3 and at the 4.
            if (cells >= Get11Rules::GroupSize && cells > size) {
                size = cells;
                cell = {x, y};
            }
        }
    return size > 0;
}

}  // namespace quillet
