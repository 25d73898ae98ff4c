/*
 * Plans a move by flood fill and carries it out as two spaced taps. BestMove tries each brick
 * against each empty cell it can reach and measures the group it would join there; RandomMove
 * draws a brick that can move and a cell for it. Plan stores the choice and rewinds the tap step,
 * then repeated calls of Act tap the brick, wait, tap the cell and report the move done. FindGame
 * has to have found a game before that, since Ready, Plan and Act dereference it.
 */
#include "games/lines/lines_bot.h"

#include "core/bricks/numbered_brick.h"
#include "core/input/bot_input.h"
#include "core/search/wave_algorithm.h"
#include "games/lines/game_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"

#include <vector>

namespace quillet {

namespace {

// The empty cells a brick at `from` can reach (the start first).
void Reachable(const GameController& game, Vector2Int from, std::vector<Vector2Int>& cells) {
    WaveAlgorithm::GetArea(game.bricksCount, from, game.Adjacent(),
                           [&game](Vector2Int c) { return game.NumberAt(c) == 0; }, cells);
}

}  // namespace

HostedGame* LinesBot::FindGame() {
    game = World::Current().FindObjectOfType<GameController>();
    return game.Get();
}

bool LinesBot::Ready() { return game->CanPlay(); }

bool LinesBot::BestMove(const GameController& game, Move& best) {
    best = {};
    bool found = false;
    // Kept between calls: once they have grown, planning a move allocates nothing.
    static std::vector<Vector2Int> reachable, group;
    const auto cells = static_cast<std::size_t>(game.bricksCount.x * game.bricksCount.y);
    reachable.reserve(cells);
    group.reserve(cells);
    for (int x = 0; x < game.bricksCount.x; ++x)
        for (int y = 0; y < game.bricksCount.y; ++y) {
            const Vector2Int from{x, y};
            const int number = game.NumberAt(from);
            if (number == 0) continue;
            Reachable(game, from, reachable);
            // Index 0 is the brick's own cell, so the loop starts at 1; a boxed-in brick has a
            // list of one and offers no move.
            for (std::size_t i = 1; i < reachable.size(); ++i) {
                const Vector2Int to = reachable[i];
                // The brick has left `from`: its old cell no longer counts.
                WaveAlgorithm::GetArea(game.bricksCount, to, game.Adjacent(),
                                       [&](Vector2Int c) { return c != from && game.NumberAt(c) == number; }, group);
                const int size = static_cast<int>(group.size());
                // Strictly larger, so among equal groups the first one met stays, in order of
                // column and then row.
                if (!found || size > best.groupSize) {
                    best = {from, to, size};
                    found = true;
                }
            }
        }
    return found;
}

bool LinesBot::RandomMove(Move& move) {
    static std::vector<Vector2Int> movable, reachable;  // kept between calls, as in BestMove
    const auto cells = static_cast<std::size_t>(game->bricksCount.x * game->bricksCount.y);
    movable.clear();
    movable.reserve(cells);
    reachable.reserve(cells);
    for (int x = 0; x < game->bricksCount.x; ++x)
        for (int y = 0; y < game->bricksCount.y; ++y) {
            if (game->NumberAt({x, y}) == 0) continue;
            Reachable(*game, {x, y}, reachable);
            if (reachable.size() > 1) movable.push_back({x, y});
        }
    if (movable.empty()) return false;
    const Vector2Int from = movable[std::uniform_int_distribution<std::size_t>(0, movable.size() - 1)(random)];
    // The list still holds the area of the last brick scanned, so it is filled again for the
    // chosen one. That brick passed the size test above, which keeps the range from 1 to size - 1
    // valid.
    Reachable(*game, from, reachable);
    move = {from, reachable[std::uniform_int_distribution<std::size_t>(1, reachable.size() - 1)(random)], 0};
    return true;
}

bool LinesBot::Plan(bool careless) {
    brickTapped = false;
    return careless ? RandomMove(planned) : BestMove(*game, planned);
}

bool LinesBot::Act() {
    if (!brickTapped) {
        if (const NumberedBrick* brick = game->field.Get(planned.from)) BotInput::Tap(brick->transform().position());
        brickTapped = true;
        timer = tapGap;
        return false;
    }
    // With a gap of 0.1 and frames of 0.04 s the timer goes 0.06, 0.02, -0.02, so the cell is
    // tapped on the third call after the brick.
    timer -= Time::deltaTime();
    if (timer > 0) return false;
    if (GameObject* cell = game->EmptyCellObject(planned.to)) BotInput::Tap(cell->transform().position());
    return true;
}

}  // namespace quillet
