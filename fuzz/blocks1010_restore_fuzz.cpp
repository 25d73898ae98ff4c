// A stored block-placing game goes through CheckRestored1010 before the controller places a brick or
// fills a slot, and the controller then indexes the field, the slots and the shape table without
// looking again. Whatever the store holds, what comes out must fit the field and the slots.
#include "core/state/game_state_1010.h"
#include "fuzz/fuzz_check.h"
#include "games/blocks1010/figures_1010.h"
#include "games/blocks1010/restored_1010.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using namespace quillet;

void CheckFits(const Restored1010& restored, Vector2Int size, int slots, int colors) {
    if (!restored.usable) {
        FUZZ_CHECK(!restored.reason.empty());
        return;
    }
    FUZZ_CHECK(restored.field.size() == static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    for (const int value : restored.field) FUZZ_CHECK(value >= 0 && value <= colors);
    const auto count = static_cast<std::size_t>(slots);
    FUZZ_CHECK(restored.figures.size() == count && restored.quarterTurns.size() == count && restored.colors.size() == count);
    for (std::size_t i = 0; i < count; ++i) {
        FUZZ_CHECK(restored.figures[i] >= -1 && restored.figures[i] < Figures1010::Count);
        FUZZ_CHECK(restored.quarterTurns[i] >= 0 && restored.quarterTurns[i] < 4);
        FUZZ_CHECK(restored.colors[i] >= 0 && restored.colors[i] < colors);
        if (restored.figures[i] >= 0) FUZZ_CHECK(!Figures1010::Offsets(restored.figures[i], restored.quarterTurns[i]).empty());
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // The first byte picks a field of one to ten cells a side and one to four slots.
    const Vector2Int field{1 + data[0] % 10, 1 + (data[0] >> 2) % 10};
    const int slots = 1 + (data[0] >> 6);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    GameState1010 state;
    if (!state.FromJson(text, "fuzz")) return 0;
    CheckFits(CheckRestored1010(state, field, slots, 6), field, slots, 6);
    return 0;
}
