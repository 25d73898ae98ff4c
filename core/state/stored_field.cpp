/*
 * Decides whether a saved field can be played on, stopping at the first failed check and giving
 * its reason. The caller gets a complete, capped copy or an empty field, never a half-checked one.
 */
#include "core/state/stored_field.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstddef>

namespace quillet {

StoredField CheckStoredField(const GameState& state, Vector2Int bricksCount, const std::function<bool(int)>& acceptsCell,
                             int largest) {
    StoredField result;
    if (state.IsGameOver()) {
        result.reason = "the stored game is over";
        return result;
    }
    std::vector<int> field = state.GetField();
    if (field.empty()) {
        result.reason = "no field is stored";
        return result;
    }
    // A negative dimension counts as 0, since casting it to size_t would give a huge number.
    const std::size_t cells = static_cast<std::size_t>(bricksCount.x < 0 ? 0 : bricksCount.x) *
                              static_cast<std::size_t>(bricksCount.y < 0 ? 0 : bricksCount.y);
    if (field.size() != cells) {
        result.reason = fmt::format("the stored field has {} cells, not {}", field.size(), cells);
        return result;
    }
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (!acceptsCell(field[i])) {
            result.reason = fmt::format("cell {} holds {}, which this game cannot show", i, field[i]);
            return result;
        }
        // The cap follows acceptsCell, which therefore judges the raw value: with `largest` 100,
        // an accepted 250 becomes 100, in this copy only.
        field[i] = std::min(field[i], largest);
    }
    result.usable = true;
    result.field = std::move(field);
    return result;
}

void WarnNewGameInstead(std::string_view gameId, const GameState& state, std::string_view reason) {
    if (state.HoldsGameInProgress()) spdlog::warn("{}: a new game starts, {}", gameId, reason);
}

}  // namespace quillet
