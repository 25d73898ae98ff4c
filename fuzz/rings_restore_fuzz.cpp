// A stored rings game goes through CheckRestoredRings before the controller fills a single slot; the
// controller then copies three slots per cell, colours the rings by index and rebuilds the colour
// weights from the stored count without looking again. Whatever the store holds, what comes out must
// fit the field, the slots and the colours there are.
#include "core/state/game_state_rings.h"
#include "fuzz/fuzz_check.h"
#include "games/rings/restored_rings.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using namespace quillet;

void CheckSlots(const RingsRules::Slots& slots, int colorsCount) {
    for (const int value : slots) FUZZ_CHECK(value >= RingsRules::EmptySlot && value < colorsCount);
}

void CheckFits(const RestoredRings& restored, Vector2Int size, int colorsCount, int weights) {
    if (restored.outcome != RestoredRings::Outcome::Restore) return;
    FUZZ_CHECK(restored.cells.size() == static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    for (const auto& slots : restored.cells) CheckSlots(slots, colorsCount);
    FUZZ_CHECK(restored.colors >= 1 && restored.colors <= std::min(colorsCount, weights));
    if (restored.piece) {
        CheckSlots(*restored.piece, colorsCount);
        FUZZ_CHECK(*restored.piece != RingsRules::EmptySlots);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // The first byte picks the square field (one to eight cells a side), the second the colours and
    // how many of them have weights.
    const Vector2Int field{1 + data[0] % 8, 1 + data[0] % 8};
    const int colorsCount = data[1] % 12;
    const int weights = data[1] / 12 % 12;
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    GameStateRings state;
    if (!state.FromJson(text, "fuzz")) return 0;
    CheckFits(CheckRestoredRings(state, field, colorsCount, weights), field, colorsCount, weights);
    return 0;
}
