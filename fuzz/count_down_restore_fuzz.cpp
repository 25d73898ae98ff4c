// A stored count-down game goes through CheckRestoredFallingGame before the controller places a single
// brick, and the controller then indexes the field and the floors by column and row without looking
// again. Whatever the store holds, what comes out must fit the field it was checked for.
#include "core/state/counter_limits.h"
#include "core/state/game_state_2048_bricks.h"
#include "fuzz/fuzz_check.h"
#include "games/countdown/count_down_rules.h"
#include "games/falling_loop/restored_falling_game.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using namespace quillet;

void CheckFits(const RestoredFallingGame& restored, Vector2Int size) {
    if (restored.outcome != RestoredFallingGame::Outcome::Restore) return;
    FUZZ_CHECK(restored.field.size() == static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    FUZZ_CHECK(restored.floors.size() == static_cast<std::size_t>(size.x));
    const Vector2Int cell = restored.currentBrick;
    FUZZ_CHECK(cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y);
    // Numbers within what play reaches: merging the largest over the whole field must still not overflow
    // (the sanitizers halt the fuzzer if it does).
    const int cells = size.x * size.y;
    for (const int number : restored.field) {
        FUZZ_CHECK(number >= 0 && number <= kMaxBrickNumber);
        if (number > 0) FUZZ_CHECK(CountDownRules::MergeScore(CountDownRules::MergedNumber(number, 2), cells) > 0);
    }
    if (!restored.drawNextNumber) FUZZ_CHECK(restored.nextNumber >= 1 && restored.nextNumber <= kMaxBrickNumber);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // The first byte picks the field: the game's five columns and one to sixteen rows.
    const Vector2Int field{5, 1 + data[0] % 16};
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    GameState2048Bricks state;
    if (!state.FromJson(text, "fuzz")) return 0;
    FUZZ_CHECK(state.Score() >= 0 && state.TopScore() >= 0);
    CheckFits(CheckRestoredFallingGame(state, field), field);
    return 0;
}
