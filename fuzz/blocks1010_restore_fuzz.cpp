// A stored block-placing game goes through CheckRestored1010 before the controller places a brick or
// fills a slot, and the controller then indexes the field, the slots and the shape table without
// looking again. Whatever the store holds, what comes out must fit the field and the slots; and the
// game must play on from it: each figure on offer placed where it first fits, full columns and rows
// cleared, one point a placed brick and one a cleared cell, without overflow or wrap.
#include "core/state/game_state_1010.h"
#include "fuzz/field_play.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/score_check.h"
#include "games/blocks1010/blocks_rules.h"
#include "games/blocks1010/figures_1010.h"
#include "games/blocks1010/restored_1010.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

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

void PlayOn(GameState1010& state, const Restored1010& restored, Vector2Int size) {
    std::vector<int> field = restored.field;
    const auto at = [&](Vector2Int c) -> int& { return fuzz::CellOf(field, size, c); };
    const auto occupied = [&](Vector2Int c) { return at(c) != 0; };
    std::vector<Vector2Int> cleared;
    for (std::size_t slot = 0; slot < restored.figures.size(); ++slot) {
        if (restored.figures[slot] < 0) continue;
        const auto offsets = Figures1010::Offsets(restored.figures[slot], restored.quarterTurns[slot]);
        Vector2Int anchor;
        if (!BlocksRules::FindFit(size, offsets, occupied, anchor)) return;  // the game is over
        for (const Vector2Int offset : offsets) at(anchor + offset) = restored.colors[slot] + 1;
        BlocksRules::FullLines(size, occupied, cleared);
        for (const Vector2Int c : cleared) at(c) = 0;
        fuzz::AddScoreChecked(state, static_cast<int>(offsets.size() + cleared.size()));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // The first byte picks a field of one to ten cells a side and one to four slots.
    const Vector2Int field{1 + data[0] % 10, 1 + (data[0] >> 2) % 10};
    const int slots = 1 + (data[0] >> 6);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    GameState1010 state;
    if (!state.FromJson(text, "fuzz")) return 0;
    const Restored1010 restored = CheckRestored1010(state, field, slots, 6);
    CheckFits(restored, field, slots, 6);
    if (restored.usable) PlayOn(state, restored, field);
    return 0;
}
