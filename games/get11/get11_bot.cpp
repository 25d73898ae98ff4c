/*
 * Plays through the shared puzzle bot's hooks. FindGame stores the controller in `game`, which the
 * later steps read without a null test, so they may run only after it has found one. Plan leaves
 * its choice in `planned`, and Act turns that cell into a tap at the brick's position.
 */
#include "games/get11/get11_bot.h"

#include "core/bricks/brick_merge_pass.h"
#include "core/bricks/numbered_brick.h"
#include "core/input/bot_input.h"
#include "games/get11/game_controller_get11.h"
#include "games/get11/get11_planner.h"
#include "games/get11/get11_rules.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

#include <vector>

namespace quillet {

HostedGame* Get11Bot::FindGame() {
    game = World::Current().FindObjectOfType<GameController_Get11>();
    return game.Get();
}

bool Get11Bot::Ready() { return game->WaitsForMove(); }

bool Get11Bot::RandomGroup(Vector2Int& cell) {
    static std::vector<Vector2Int> candidates, group;  // kept between calls, as in the planner
    const auto cells = static_cast<std::size_t>(game->bricksCount.x * game->bricksCount.y);
    candidates.clear();
    candidates.reserve(cells);
    group.reserve(cells);
    for (int x = 0; x < game->bricksCount.x; ++x)
        for (int y = 0; y < game->bricksCount.y; ++y) {
            BrickMergePass::GroupAt(*game, {x, y}, group);
            if (static_cast<int>(group.size()) >= Get11Rules::GroupSize) candidates.push_back({x, y});
        }
    if (candidates.empty()) return false;
    // Candidates are cells, not groups, so a group of six bricks is three times as likely to be
    // tapped as a pair.
    cell = candidates[std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(random)];
    return true;
}

bool Get11Bot::Plan(bool careless) {
    int size = 0;
    return careless ? RandomGroup(planned) : PlanGet11Tap(*game, planned, size);
}

bool Get11Bot::Act() {
    // A planned cell that holds no brick gets no tap, yet the act still returns true.
    if (const NumberedBrick* brick = game->field.Get(planned)) BotInput::Tap(brick->transform().position());
    return true;
}

}  // namespace quillet
