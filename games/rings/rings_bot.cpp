/*
 * Finds the rings game and plans a cell, at random when careless; the later steps dereference the
 * game directly, so FindGame must have succeeded first.
 */
#include "games/rings/rings_bot.h"

#include "games/rings/game_controller_rings.h"

namespace quillet {

HostedGame* RingsBot::FindGame() {
    game = GameController_Rings::instance();
    return game.Get();
}

bool RingsBot::Ready() {
    return game->WaitsForMove();
}

bool RingsBot::Plan(bool careless) { return PlanRingsCell(*game, planned, careless ? &random : nullptr); }

bool RingsBot::Act() { return keys.StepTowards(game->KeysHeld(), game->KeyCell(), planned.cell); }

}  // namespace quillet
