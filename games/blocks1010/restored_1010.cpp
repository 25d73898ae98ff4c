/*
 * Turns a stored game into values the controller can place, or into a reason why it cannot. The
 * field is checked first, then the lengths of the slot lists, then each slot, and the first
 * failure returns with usable still false. Field and slot values are filled in only after all
 * checks pass, so a refused result carries just its reason.
 */
#include "games/blocks1010/restored_1010.h"

#include "core/state/stored_field.h"
#include "games/blocks1010/figures_1010.h"

#include <fmt/format.h>

namespace quillet {

Restored1010 CheckRestored1010(const GameState1010& state, Vector2Int bricksCount, int slots, int colors) {
    Restored1010 result;
    // Stored cells are colour + 1, so the value of colors itself is allowed: with 6 colours, 0 to
    // 6.
    StoredField stored = CheckStoredField(state, bricksCount, [colors](int value) { return value >= 0 && value <= colors; });
    if (!stored.usable) {
        result.reason = std::move(stored.reason);
        return result;
    }
    const std::vector<int> figures = state.GetFigures();
    const std::vector<float> rotations = state.GetFigureRotations();
    const std::vector<int> indexes = state.GetFigureIndexes();
    const auto count = static_cast<std::size_t>(slots);
    // The loops below index all three lists by slot, so their lengths are settled first.
    if (figures.size() != count || rotations.size() != count || indexes.size() != count) {
        result.reason = fmt::format("the stored slots ({}, {}, {}) are not one per slot of {}", figures.size(),
                                    rotations.size(), indexes.size(), slots);
        return result;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (figures[i] < -1 || figures[i] >= Figures1010::Count) {
            result.reason = fmt::format("slot {} holds figure {}", i, figures[i]);
            return result;
        }
        if (!Figures1010::IsRotation(rotations[i])) {
            result.reason = fmt::format("slot {} is turned {} degrees", i, rotations[i]);
            return result;
        }
        // The colour of a used slot is not checked, since no brick is built from it.
        if (figures[i] >= 0 && (indexes[i] < 1 || indexes[i] > colors)) {
            result.reason = fmt::format("slot {} has colour {}", i, indexes[i]);
            return result;
        }
    }
    result.usable = true;
    result.field = std::move(stored.field);
    result.figures = figures;
    for (std::size_t i = 0; i < count; ++i) {
        result.quarterTurns.push_back(Figures1010::QuarterTurns(rotations[i]));
        // A stored 3 becomes colour 2.
        result.colors.push_back(figures[i] >= 0 ? indexes[i] - 1 : 0);
    }
    return result;
}

}  // namespace quillet
