// The preset list ships with the app but is read like any outside file: whatever it holds, reading it
// must not crash, and every preset it keeps names a game, once, in the order of the game list, with a
// template to build it from.
#include "core/hosting/game_preset.h"
#include "core/state/game_ids.h"
#include "fuzz/fuzz_check.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quillet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto presets = ParseGamePresets(text, "fuzz");
    if (!presets) return 0;
    std::ptrdiff_t last = -1;
    for (const GamePreset& preset : *presets) {
        const auto found = std::find(GameIds::All.begin(), GameIds::All.end(), preset.name);
        FUZZ_CHECK(found != GameIds::All.end());
        const std::ptrdiff_t order = found - GameIds::All.begin();
        FUZZ_CHECK(order > last);
        last = order;
        FUZZ_CHECK(!preset.gameTemplate.empty());
    }
    return 0;
}
