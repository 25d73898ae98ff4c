/*
 * Gives the default next cell, ignoring the draw, and nothing once that column's top is taken.
 */
#include "games/falling_loop/falling_rule_set.h"

namespace quillet {

std::optional<Vector2Int> FallingRuleSet::NextCell(Vector2Int size, int, const TopTaken& topTaken) const {
    const Vector2Int cell = SpawnCell(size);
    if (topTaken(cell.x)) return std::nullopt;
    return cell;
}

}  // namespace quillet
