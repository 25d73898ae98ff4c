// A stored path-lines or get-11 game goes through CheckStoredField with the game's rule for a cell
// before the controller places a brick, and the controller then indexes the field by column and row
// and colours each brick by its number. Whatever the store holds, what comes out must fit the field
// and hold only numbers the game can show.
#include "core/state/game_state.h"
#include "core/state/stored_field.h"
#include "fuzz/fuzz_check.h"
#include "games/get11/get11_rules.h"
#include "games/lines/lines_rules.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using namespace quillet;

void CheckFits(const StoredField& stored, Vector2Int size, bool (*accepts)(int)) {
    if (!stored.usable) {
        FUZZ_CHECK(!stored.reason.empty());
        return;
    }
    FUZZ_CHECK(stored.field.size() == static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    for (const int value : stored.field) FUZZ_CHECK(accepts(value));
}

bool LinesCell(int value) { return LinesRules::IsStoredCell(value); }
bool Get11Cell(int value) { return Get11Rules::IsStoredCell(value); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // The first byte picks the game (low bit) and a field of one to eight by one to sixteen cells.
    const bool lines = (data[0] & 1) != 0;
    const Vector2Int field{1 + (data[0] >> 1) % 8, 1 + (data[0] >> 4) % 16};
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    GameState state;
    if (!state.FromJson(text, "fuzz")) return 0;
    bool (*accepts)(int) = lines ? LinesCell : Get11Cell;
    const StoredField stored = CheckStoredField(state, field, accepts);
    CheckFits(stored, field, accepts);
    // Every restored path-lines number has a colour index of a power of two an int holds.
    if (lines && stored.usable)
        for (const int value : stored.field)
            if (value > 0) FUZZ_CHECK(LinesRules::ColorIndexFor(value) >= 0 && LinesRules::ColorIndexFor(value) <= 30);
    return 0;
}
