#pragma once
// Points added the way every game adds them, checked: the score never drops or wraps, and the best
// score keeps up with it.
#include "core/state/game_state.h"
#include "fuzz/fuzz_check.h"

namespace quillet::fuzz {

inline void AddScoreChecked(GameState& state, int points) {
    const int before = state.Score();
    state.AddScore(points);
    FUZZ_CHECK(state.Score() >= before && state.TopScore() >= state.Score());
}

}  // namespace quillet::fuzz
