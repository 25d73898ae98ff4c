// A saved game state is text from the preferences store, which anything may have written. Reading it
// must never crash, and whatever was read must write back to text that reads the same again: a state
// that changes each time it is saved and restored would slowly corrupt a player's game.
#include "core/state/game_state.h"
#include "core/state/game_state_1010.h"
#include "core/state/game_state_2048_bricks.h"
#include "core/state/game_state_merged.h"
#include "core/state/game_state_rings.h"
#include "fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace quillet;

template <class State>
void ReadWriteRead(std::string_view text) {
    State state;
    if (!state.FromJson(text, "fuzz")) return;
    const std::string written = state.ToJson();
    State again;
    FUZZ_CHECK(again.FromJson(written, "fuzz"));
    FUZZ_CHECK(again.ToJson() == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadWriteRead<GameState>(text);
    ReadWriteRead<GameState2048Bricks>(text);
    ReadWriteRead<GameState1010>(text);
    ReadWriteRead<GameStateMerged>(text);
    ReadWriteRead<GameStateRings>(text);
    return 0;
}
