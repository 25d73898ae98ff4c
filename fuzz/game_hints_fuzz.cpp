// The hint file ships with the app but is read like any outside file: whatever it holds, reading it must
// not crash, and every hint it keeps names a game once and has one or two lines that fit the card.
#include "fuzz/fuzz_check.h"
#include "screens/play/game_hints.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quillet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto hints = ParseGameHints(text, "fuzz");
    if (!hints) return 0;
    std::set<std::string> games;
    for (const GameHint& hint : *hints) {
        FUZZ_CHECK(!hint.game.empty());
        FUZZ_CHECK(games.insert(hint.game).second);
        FUZZ_CHECK(!hint.lines.empty() && hint.lines.size() <= GameHint::MaxLines);
        for (const std::string& line : hint.lines) FUZZ_CHECK(!line.empty() && line.size() <= GameHint::MaxLineLength);
    }
    return 0;
}
