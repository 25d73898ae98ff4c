#include "games/get11/get11_bot.h"

#include "core/bricks/brick_merge_pass.h"
#include "core/bricks/numbered_brick.h"
#include "core/input/bot_input.h"
#include "games/get11/game_controller_get11.h"
#include "games/get11/get11_rules.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"

#include <algorithm>
#include <vector>

namespace quillet {

namespace {
constexpr int LookupInterval = 30;
}  // namespace

GameController_Get11* Get11Bot::Game() {
    if (auto* known = game.Get()) return known;
    if (framesUntilLookup-- > 0) return nullptr;
    framesUntilLookup = LookupInterval;
    game = World::Current().FindObjectOfType<GameController_Get11>();
    thinking = false;
    if (game) playedInGame = 0;
    return game.Get();
}

bool Get11Bot::LargestGroup(const GameController_Get11& game, Vector2Int& cell, int& size) {
    size = 0;
    std::vector<Vector2Int> group;
    for (int x = 0; x < game.bricksCount.x; ++x)
        for (int y = 0; y < game.bricksCount.y; ++y) {
            BrickMergePass::GroupAt(game, {x, y}, group);
            const int cells = static_cast<int>(group.size());
            if (cells >= Get11Rules::GroupSize && cells > size) {
                size = cells;
                cell = {x, y};
            }
        }
    return size > 0;
}

bool Get11Bot::RandomGroup(const GameController_Get11& game, Vector2Int& cell) {
    std::vector<Vector2Int> candidates, group;
    for (int x = 0; x < game.bricksCount.x; ++x)
        for (int y = 0; y < game.bricksCount.y; ++y) {
            BrickMergePass::GroupAt(game, {x, y}, group);
            if (static_cast<int>(group.size()) >= Get11Rules::GroupSize) candidates.push_back({x, y});
        }
    if (candidates.empty()) return false;
    cell = candidates[std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(random)];
    return true;
}

void Get11Bot::Update() {
    GameController_Get11* current = Game();
    if (!current) return;
    if (!seeded) {
        random.seed(seed);
        seeded = true;
    }
    if (!current->CanPlay()) {
        thinking = false;
        return;
    }
    if (!thinking) {
        thinking = true;
        timer = thinkTime;
        return;
    }
    timer -= Time::deltaTime();
    if (timer > 0) return;
    thinking = false;
    const float careless = std::min(1.0f, tiring * static_cast<float>(playedInGame));
    Vector2Int cell;
    int size = 0;
    const bool found = std::uniform_real_distribution<float>(0, 1)(random) < careless ? RandomGroup(*current, cell)
                                                                                        : LargestGroup(*current, cell, size);
    if (!found) return;
    if (const NumberedBrick* brick = current->field.Get(cell)) BotInput::Tap(brick->transform().position());
    ++played;
    ++playedInGame;
}

}  // namespace quillet
