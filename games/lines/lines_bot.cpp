/*
 * Plays a move as two taps separated in time. Plan fixes one move in `planned`, either the
 * planner's or a random one, and Act carries it out over several calls: the first taps the brick
 * and starts the timer, later ones count it down and tap the cell. Act returns false until that
 * second step is done, so the planned move must stay unchanged in between.
 */
#include "games/lines/lines_bot.h"

#include "core/bricks/numbered_brick.h"
#include "core/input/bot_input.h"
#include "games/lines/game_controller.h"
#include "games/lines/lines_planner.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"

#include <vector>

namespace quillet {

HostedGame* LinesBot::FindGame() {
    game = World::Current().FindObjectOfType<GameController>();
    return game.Get();
}

bool LinesBot::Ready() { return game->WaitsForMove(); }

// Draws the brick evenly among those that can move, then its cell evenly among those it can reach.
bool LinesBot::RandomMove(LinesMove& move) {
    static std::vector<Vector2Int> movable, reachable;  // kept between calls, as in the planner
    const auto cells = static_cast<std::size_t>(game->bricksCount.x * game->bricksCount.y);
    movable.clear();
    movable.reserve(cells);
    reachable.reserve(cells);
    for (int x = 0; x < game->bricksCount.x; ++x)
        for (int y = 0; y < game->bricksCount.y; ++y) {
            if (game->NumberAt({x, y}) == 0) continue;
            LinesReachable(*game, {x, y}, reachable);
            // The list starts with the brick's own cell, so a size of 1 means it is shut in.
            if (reachable.size() > 1) movable.push_back({x, y});
        }
    if (movable.empty()) return false;
    const Vector2Int from = movable[std::uniform_int_distribution<std::size_t>(0, movable.size() - 1)(random)];
    // The scan reused this list for later bricks, so it is filled again for the chosen one.
    LinesReachable(*game, from, reachable);
    // Drawing from index 1 leaves out the brick's own cell.
    move = {from, reachable[std::uniform_int_distribution<std::size_t>(1, reachable.size() - 1)(random)], 0};
    return true;
}

bool LinesBot::Plan(bool careless) {
    // A new plan has to begin with the brick's tap.
    brickTapped = false;
    return careless ? RandomMove(planned) : PlanLinesMove(*game, planned);
}

bool LinesBot::Act() {
    if (!brickTapped) {
        if (const NumberedBrick* brick = game->field.Get(planned.from)) BotInput::Tap(brick->transform().position());
        brickTapped = true;
        timer = tapGap;
        return false;
    }
    timer -= Time::deltaTime();
    if (timer > 0) return false;
    if (GameObject* cell = game->EmptyCellObject(planned.to)) BotInput::Tap(cell->transform().position());
    return true;
}

}  // namespace quillet
