#pragma once
// The fixed rules of the rings game that need no cell on the screen: ring slots, which cells a piece
// fits, the lines of the square field and the colours they share, and the colours in play at a score.
// The controller, the restore check and the bot share them.
#include "platform/engine/math.h"

#include <array>
#include <cstddef>
#include <span>

namespace quillet::RingsRules {

// Slot 0 is the big ring, 1 the middle one, 2 the small one; −1 an empty slot.
inline constexpr int SlotCount = 3;
inline constexpr int EmptySlot = -1;
using Slots = std::array<int, SlotCount>;
inline constexpr Slots EmptySlots{EmptySlot, EmptySlot, EmptySlot};

// True when no slot is taken in both.
constexpr bool CanMerge(const Slots& cell, const Slots& piece) {
    for (int i = 0; i < SlotCount; ++i)
        if (piece[static_cast<std::size_t>(i)] != EmptySlot && cell[static_cast<std::size_t>(i)] != EmptySlot) return false;
    return true;
}
constexpr int FreeStates(const Slots& slots) {
    int free = 0;
    for (int value : slots) free += value == EmptySlot ? 1 : 0;
    return free;
}
constexpr bool IsFull(const Slots& slots) { return FreeStates(slots) == 0; }
constexpr bool HasColor(const Slots& slots, int color) {
    for (int value : slots)
        if (value == color) return true;
    return false;
}
// The colour all three slots share, or −1.
constexpr int OneColor(const Slots& slots) {
    return slots[0] != EmptySlot && slots[0] == slots[1] && slots[1] == slots[2] ? slots[0] : EmptySlot;
}

// The lines of an n × n field in the order they are checked: the columns, the rows, the diagonal
// (i, i) and the anti-diagonal (i, n − 1 − i); each has n cells.
constexpr int LineCount(int n) { return 2 * n + 2; }
constexpr Vector2Int LineCell(int n, int line, int i) {
    if (line < n) return {line, i};
    if (line < 2 * n) return {i, line - n};
    if (line == 2 * n) return {i, i};
    return {i, n - 1 - i};
}

// The colours every cell of a line holds, in the slot order of its first cell, each once.
struct SharedColors {
    std::array<int, SlotCount> colors{};
    int count = 0;
    bool Empty() const { return count == 0; }
    bool Has(int color) const {
        for (int k = 0; k < count; ++k)
            if (colors[static_cast<std::size_t>(k)] == color) return true;
        return false;
    }
    std::span<const int> View() const { return {colors.data(), static_cast<std::size_t>(count)}; }
};
// `cellAt(i)` gives the slots of the line's i-th cell (i from 0 to n − 1).
template <class CellAt>
SharedColors FindSharedColors(int n, CellAt&& cellAt) {
    SharedColors shared;
    if (n <= 0) return shared;
    const Slots& first = cellAt(0);
    for (int candidate : first) {
        if (candidate == EmptySlot || shared.Has(candidate)) continue;
        bool everywhere = true;
        for (int i = 1; i < n && everywhere; ++i) everywhere = HasColor(cellAt(i), candidate);
        if (everywhere) shared.colors[static_cast<std::size_t>(shared.count++)] = candidate;
    }
    return shared;
}

// How many colours are in play at `score`: one more than `startColorsCount` for each threshold of
// `scoresForUpgrade` reached (the thresholds rise), never more than `colorsCount`.
int ColorsInPlay(int score, int startColorsCount, int colorsCount, std::span<const int> scoresForUpgrade);

}  // namespace quillet::RingsRules
