/*
 * Plays through a cycle of waiting, thinking and holding a press, with one timer shared by the
 * last two phases. Update drives it: once the controller waits for a move the thinking time runs,
 * then Plan picks a column and the move goes out, and the drop follows after the hold. While no
 * game is found nothing advances.
 */
#include "games/falling_loop/falling_bot.h"

#include "core/input/input_controller.h"
#include "games/falling_loop/falling_game_controller.h"
#include "platform/engine/time.h"

#include <algorithm>
#include <array>

namespace quillet {

FallingGameController* FallingBot::Game() {
    if (auto* known = game.Get()) return known;
    if (!gamesChanged.Changed()) return nullptr;
    game = FallingGameController::Current();
    // A think or hold begun in the game that went must not end as a drop in the new one.
    phase = Phase::Waiting;
    if (game) playedInGame = 0;
    return game.Get();
}

void FallingBot::Update() {
    FallingGameController* current = Game();
    if (!current) return;
    switch (phase) {
        case Phase::Waiting:
            if (!current->WaitsForMove()) return;
            phase = Phase::Thinking;
            timer = thinkTime;
            return;
        case Phase::Thinking:
            timer -= Time::deltaTime();
            if (timer > 0) return;
            // The brick may have landed or the game stopped during the thinking time, so the check
            // is made again before planning.
            if (!current->WaitsForMove()) {
                phase = Phase::Waiting;
                return;
            }
            // The same event a press on the column raises; it also counts as the touch a drop needs.
            InputController::OnMove(Plan(*current));
            phase = Phase::Holding;
            timer = holdTime;
            return;
        case Phase::Holding:
            timer -= Time::deltaTime();
            if (timer > 0) return;
            InputController::OnDown();
            ++played;
            ++playedInGame;
            phase = Phase::Waiting;
            return;
    }
}

int FallingBot::Plan(const FallingGameController& game) {
    // Seeding waits for the first plan, so a seed set after construction still counts.
    if (!seeded) {
        random.seed(seed);
        seeded = true;
    }
    const FallingSimulation& board = moves.Load(game);
    const Vector2Int falling = game.CurrentBrick();
    // With the default tiring the first brick has chance 0, the one after 50 drops 50 / 250 = 0.2,
    // and from 250 drops on the cap holds it at 1.
    const float carelessChance = std::min(1.0f, tiring * static_cast<float>(playedInGame));
    if (std::uniform_real_distribution<float>(0, 1)(random) < carelessChance) return CarelessColumn(board, falling);
    return moves.BestColumn(game);
}

int FallingBot::CarelessColumn(const FallingSimulation& board, Vector2Int falling) {
    std::array<int, FallingGameController::Columns> reachable{};
    int count = 0;
    for (int column = 0; column < std::min(board.Size().x, FallingGameController::Columns); ++column)
        if (board.CanSteer(falling, column)) reachable[static_cast<std::size_t>(count++)] = column;
    // The distribution below needs at least one column, so a brick with none to reach stays where
    // it is.
    if (count == 0) return falling.x;
    return reachable[static_cast<std::size_t>(std::uniform_int_distribution<int>(0, count - 1)(random))];
}

}  // namespace quillet
