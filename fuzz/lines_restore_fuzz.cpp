// A stored path-lines or get-11 game goes through CheckStoredField with the game's rule for a cell
// before the controller places a brick, and the controller then indexes the field by column and row
// and colours each brick by its number. Whatever the store holds, what comes out must fit the field
// and hold only numbers the game can show and play reaches; and the game must play on from it: every
// group of equal bricks merges by the game's rule (chained a few times), scoring into the state, and
// neither a number nor the score overflows (the sanitizers halt on one) or wraps.
#include "core/state/game_state.h"
#include "core/state/stored_field.h"
#include "fuzz/field_play.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/score_check.h"
#include "games/get11/get11_rules.h"
#include "games/lines/lines_rules.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

using namespace quillet;

constexpr int Rounds = 4;
constexpr int LinesGroup = 4;  // the path-lines game's bricksToMerge

struct Game {
    bool (*accepts)(int);
    int largest;
    int groupSize;
    int (*merged)(int number, int cells);
};

bool LinesCell(int value) { return LinesRules::IsStoredCell(value); }
bool Get11Cell(int value) { return Get11Rules::IsStoredCell(value); }
int LinesMerged(int number, int) { return LinesRules::MergedNumber(number, LinesGroup); }

void CheckFits(const StoredField& stored, Vector2Int size, const Game& game) {
    if (!stored.usable) {
        FUZZ_CHECK(!stored.reason.empty());
        return;
    }
    FUZZ_CHECK(stored.field.size() == static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    for (const int value : stored.field) FUZZ_CHECK(game.accepts(value) && value <= game.largest);
}

// Merges every group of equal bricks into the cell the search started from, as the merge pass does.
void PlayOn(GameState& state, std::vector<int> field, Vector2Int size, const Game& game) {
    fuzz::MergeGroups(field, size, game.groupSize, Rounds, [&](Vector2Int cell, int number) {
        const int merged = game.merged(number, size.x * size.y);
        FUZZ_CHECK(merged >= number && merged <= game.largest);
        fuzz::CellOf(field, size, cell) = merged;
        fuzz::AddScoreChecked(state, merged);
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // The first byte picks the game (low bit) and a field of one to eight by one to sixteen cells.
    const bool lines = (data[0] & 1) != 0;
    const Vector2Int field{1 + (data[0] >> 1) % 8, 1 + (data[0] >> 4) % 16};
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    GameState state;
    if (!state.FromJson(text, "fuzz")) return 0;
    const Game game = lines ? Game{LinesCell, LinesRules::LargestNumber, LinesGroup, LinesMerged}
                            : Game{Get11Cell, Get11Rules::LargestNumber(field.x * field.y), Get11Rules::GroupSize,
                                   Get11Rules::MergedNumber};
    const StoredField stored = CheckStoredField(state, field, game.accepts, game.largest);
    CheckFits(stored, field, game);
    if (!stored.usable) return 0;
    // Every restored path-lines number has a colour index of a power of two an int holds.
    if (lines)
        for (const int value : stored.field)
            if (value > 0) FUZZ_CHECK(LinesRules::ColorIndexFor(value) >= 0 && LinesRules::ColorIndexFor(value) <= 30);
    PlayOn(state, stored.field, field, game);
    return 0;
}
