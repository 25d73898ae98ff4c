/*
 * Turns a MergedPlacement into key presses over repeated Act calls: first Space until the piece's
 * turns match the plan, then steps towards planned.first.
 */
#include "games/merged/merged_bot.h"

#include "games/merged/game_controller_merged.h"
#include "platform/engine/time.h"

namespace quillet {

HostedGame* MergedBot::FindGame() {
    game = GameController_Merged::instance();
    return game.Get();
}

bool MergedBot::Ready() {
    return game->WaitsForMove();
}

bool MergedBot::Plan(bool careless) {
    // Zero lets the first key go out at once; after a turn, the next key waits turnGap.
    turnWait = 0;
    return PlanMergedPlacement(*game, planned, careless ? &random : nullptr);
}

bool MergedBot::Act() {
    turnWait -= Time::deltaTime();
    if (turnWait > 0) return false;
    if (game->PieceTurns() != planned.turns) {
        keys.Press("Space");
        turnWait = turnGap;
        return false;
    }
    return keys.StepTowards(game->KeysHeld(), game->KeyCell(), planned.first);
}

}  // namespace quillet
