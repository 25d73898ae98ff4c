// A stored rings game goes through CheckRestoredRings before the controller fills a single slot; the
// controller then copies three slots per cell, colours the rings by index and rebuilds the colour
// weights from the stored count without looking again. Whatever the store holds, what comes out must
// fit the field, the slots and the colours there are; and the game must play on from it: the piece
// dropped into the first cell that takes it, every line whose cells share a colour cleared of it and
// scored as the game scores it (rings counted × lines), without overflow or wrap.
#include "core/state/game_state_rings.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/score_check.h"
#include "games/rings/restored_rings.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

using namespace quillet;

void CheckSlots(const RingsRules::Slots& slots, int colorsCount) {
    for (const int value : slots) FUZZ_CHECK(value >= RingsRules::EmptySlot && value < colorsCount);
}

void CheckFits(const RestoredRings& restored, Vector2Int size, int colorsCount, int weights) {
    if (restored.outcome != RestoredRings::Outcome::Restore) {
        FUZZ_CHECK(!restored.reason.empty());
        return;
    }
    FUZZ_CHECK(restored.cells.size() == static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    for (const auto& slots : restored.cells) CheckSlots(slots, colorsCount);
    FUZZ_CHECK(restored.colors >= 1 && restored.colors <= std::min(colorsCount, weights));
    if (restored.piece) {
        CheckSlots(*restored.piece, colorsCount);
        FUZZ_CHECK(*restored.piece != RingsRules::EmptySlots);
    }
}

void PlayOn(GameStateRings& state, const RestoredRings& restored, Vector2Int size) {
    if (!restored.piece || size.x != size.y) return;
    std::vector<RingsRules::Slots> cells = restored.cells;
    const int n = size.x;
    const auto at = [&](Vector2Int c) -> RingsRules::Slots& { return cells[static_cast<std::size_t>(c.x * n + c.y)]; };
    auto taker = std::find_if(cells.begin(), cells.end(),
                              [&](const RingsRules::Slots& cell) { return RingsRules::CanMerge(cell, *restored.piece); });
    if (taker == cells.end()) return;  // the game is over
    for (std::size_t i = 0; i < taker->size(); ++i)
        if ((*restored.piece)[i] != RingsRules::EmptySlot) (*taker)[i] = (*restored.piece)[i];

    // The lines and the colours they share, all found before any is cleared.
    std::vector<std::pair<int, RingsRules::SharedColors>> lines;
    for (int line = 0; line < RingsRules::LineCount(n); ++line) {
        const RingsRules::SharedColors shared =
            RingsRules::FindSharedColors(n, [&](int i) -> const RingsRules::Slots& { return at(RingsRules::LineCell(n, line, i)); });
        if (!shared.Empty()) lines.emplace_back(line, shared);
    }
    int count = 0;
    for (const auto& [line, shared] : lines)
        for (const int color : shared.View())
            for (int i = 0; i < n; ++i)
                for (int& slot : at(RingsRules::LineCell(n, line, i)))
                    if (slot == color) {
                        ++count;
                        slot = RingsRules::EmptySlot;
                    }
    fuzz::AddScoreChecked(state, count * static_cast<int>(lines.size()));
}

}  // namespace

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
    const RestoredRings restored = CheckRestoredRings(state, field, colorsCount, weights);
    CheckFits(restored, field, colorsCount, weights);
    if (restored.outcome == RestoredRings::Outcome::Restore) PlayOn(state, restored, field);
    return 0;
}
