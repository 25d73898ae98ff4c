// A brick-breaker resume reads the stored mode, turn and score and goes through CheckRestoredBreaker
// before the game gives the launcher one ball per turn. Whatever the store holds, a resume must start
// at a turn of 1 to MaxTurn with a score of 0 or more, and only from a brick-breaker game.
#include "breaker/restored_breaker.h"
#include "fuzz/fuzz_check.h"
#include "profile/game_data.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quillet;
    if (size < 9) return 0;
    // One byte for the resume request, two stored ints, and the stored mode's text.
    std::int32_t turn, score;
    std::memcpy(&turn, data + 1, 4);
    std::memcpy(&score, data + 5, 4);
    const std::string_view mode(reinterpret_cast<const char*>(data + 9), size - 9);
    const RestoredBreaker restored = CheckRestoredBreaker(data[0] & 1, mode, turn, score);
    if (!restored.resume) return 0;
    FUZZ_CHECK(mode == SavedMode::BrickBreaker);
    FUZZ_CHECK(restored.turn >= 1 && restored.turn <= RestoredBreaker::MaxTurn);
    FUZZ_CHECK(restored.score >= 0);
    return 0;
}
