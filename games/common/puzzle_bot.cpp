/*
 * Plays one move at a time across frames: wait, think, then act until the hook reports the move
 * played. Losing readiness drops the plan and starts over, while a busy frame holds everything
 * still, the think timer included.
 */
#include "games/common/puzzle_bot.h"

#include "core/contract/hosted_game.h"
#include "platform/engine/time.h"

#include <algorithm>

namespace quillet {

bool PuzzleBot::LookUp() {
    if (game) return true;
    if (!gamesChanged.Changed()) return false;
    game = FindGame();
    phase = Phase::Waiting;
    if (game) playedInGame = 0;
    return static_cast<bool>(game);
}

void PuzzleBot::Update() {
    if (!LookUp()) return;
    if (!seeded) {
        random.seed(seed);
        seeded = true;
    }
    if (!Ready()) {
        phase = Phase::Waiting;
        return;
    }
    if (Busy()) return;
    switch (phase) {
        case Phase::Waiting:
            phase = Phase::Thinking;
            timer = thinkTime;
            return;
        case Phase::Thinking: {
            timer -= Time::deltaTime();
            if (timer > 0) return;
            // At the default tiring, 50 moves give a chance of 0.25.
            const float chance = std::min(1.0f, tiring * static_cast<float>(playedInGame));
            const bool careless = std::uniform_real_distribution<float>(0, 1)(random) < chance;
            // A failed plan leaves the timer spent, so planning runs again next frame with a fresh
            // draw.
            if (Plan(careless)) phase = Phase::Acting;
            return;
        }
        case Phase::Acting:
            if (!Act()) return;
            ++played;
            ++playedInGame;
            phase = Phase::Waiting;
            return;
    }
}

}  // namespace quillet
