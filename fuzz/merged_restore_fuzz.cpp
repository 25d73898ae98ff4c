// A stored merged game goes through CheckRestoredMerged before the controller places a single brick;
// the controller then indexes the field by column and row and offers the piece's numbers without
// looking again. Whatever the store holds, what comes out must fit the field and be numbers the game
// can show and draw.
#include "core/state/game_state_merged.h"
#include "fuzz/fuzz_check.h"
#include "games/merged/merged_rules.h"
#include "games/merged/restored_merged.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using namespace quillet;

void CheckFits(const RestoredMerged& restored, Vector2Int size, int maxPiece) {
    if (restored.outcome != RestoredMerged::Outcome::Restore) return;
    FUZZ_CHECK(restored.field.size() == static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    for (const int number : restored.field) FUZZ_CHECK(number >= 0 && number <= MergedRules::MaxNumber);
    FUZZ_CHECK(restored.piece.size() <= static_cast<std::size_t>(std::min(maxPiece, MergedRules::MaxPieceBricks)));
    for (std::size_t i = 0; i < restored.piece.size(); ++i) {
        FUZZ_CHECK(restored.piece[i] >= 1 && restored.piece[i] <= MergedRules::HighestPieceNumber);
        for (std::size_t j = 0; j < i; ++j) FUZZ_CHECK(restored.piece[i] != restored.piece[j]);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // The first byte picks the field (one to sixteen cells a side), the second the largest piece.
    const Vector2Int field{1 + data[0] % 16, 1 + (data[0] / 16) % 16};
    const int maxPiece = data[1] % 10;
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    GameStateMerged state;
    if (!state.FromJson(text, "fuzz")) return 0;
    CheckFits(CheckRestoredMerged(state, field, maxPiece), field, maxPiece);
    return 0;
}
