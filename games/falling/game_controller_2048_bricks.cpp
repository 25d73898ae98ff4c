/*
 * Hands each controller its shared rule set; 2048Up gets the one that picks a new brick's column.
 */
#include "games/falling/game_controller_2048_bricks.h"

#include "games/falling/falling_merge_rule_sets.h"

namespace quillet {

const FallingRuleSet& GameController_2048Bricks::Rules() const { return FallingMergeRuleSet::Instance(); }

const FallingRuleSet& GameController_2048Up::Rules() const { return FallingMergeUpRuleSet::Instance(); }

}  // namespace quillet
