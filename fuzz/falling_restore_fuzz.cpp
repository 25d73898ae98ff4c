// A stored falling game (count-down or one of the powers-of-two games) goes through
// CheckRestoredFallingGame before the controller places a single brick, and the controller then
// indexes the field and the floors by column and row without looking again. Whatever the store holds,
// what comes out must fit the field it was checked for, and the game must play on from it: a few
// bricks dropped and resolved by the game's own rules (merges, falls, stars) leave only numbers play
// reaches and a score that neither wraps nor turns negative (the sanitizers halt on an overflow).
#include "core/state/counter_limits.h"
#include "core/state/game_state_2048_bricks.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/score_check.h"
#include "games/countdown/count_down_rule_set.h"
#include "games/falling/falling_merge_rule_sets.h"
#include "games/falling_loop/falling_simulation.h"
#include "games/falling_loop/restored_falling_game.h"
#include "platform/engine/random.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using namespace quillet;

constexpr int Drops = 6;

void CheckFits(const RestoredFallingGame& restored, Vector2Int size, const FallingRuleSet& rules) {
    if (restored.outcome != RestoredFallingGame::Outcome::Restore) return;
    FUZZ_CHECK(restored.reason.empty());
    FUZZ_CHECK(restored.field.size() == static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    FUZZ_CHECK(restored.floors.size() == static_cast<std::size_t>(size.x));
    const Vector2Int cell = restored.currentBrick;
    FUZZ_CHECK(cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y);
    for (const int number : restored.field) FUZZ_CHECK(number >= 0 && number <= rules.LargestNumber());
    if (!restored.drawNextNumber) FUZZ_CHECK(restored.nextNumber >= 1 && restored.nextNumber <= rules.LargestNumber());
}

// Every cell is empty, a floor, a star brick (the count-down game's, below 0) or a number play reaches.
void CheckCells(const FallingSimulation& field, const FallingRuleSet& rules) {
    const Vector2Int size = field.Size();
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y) {
            if (field.IsEmpty({x, y})) continue;
            const int number = field.At({x, y});
            FUZZ_CHECK(number <= rules.LargestNumber());
            if (number < 0) FUZZ_CHECK(rules.CollectsStars());
        }
}

// Plays on from the restore: the falling brick lands in its column, then new bricks fall into the
// columns in turn, each resolved as the controller resolves a landing, until a column is full.
void PlayOn(GameState2048Bricks& state, const RestoredFallingGame& restored, Vector2Int size,
            const FallingRuleSet& rules) {
    FallingSimulation field(size, rules);
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y)
            if (const int number = restored.field[static_cast<std::size_t>(x * size.y + y)]; number > 0)
                field.Set({x, y}, number);
        if (restored.floors[static_cast<std::size_t>(x)]) field.Set({x, 0}, FallingRuleSet::FloorNumber);
    }
    Vector2Int falling = restored.currentBrick;
    int number = restored.spawnCurrent ? rules.DrawNumber(0) : field.At(falling);
    field.Set(falling, FallingSimulation::Empty);
    int next = restored.drawNextNumber ? rules.DrawNumber(0) : restored.nextNumber;
    for (int drop = 0; drop < Drops; ++drop) {
        const Vector2Int landed{falling.x, field.LandingRow(falling)};
        field.Set(landed, number);
        const FallingSimulation::Outcome outcome = field.Resolve(landed);
        FUZZ_CHECK(outcome.score >= 0 && outcome.stars >= 0);
        fuzz::AddScoreChecked(state, outcome.score);
        CheckCells(field, rules);

        falling = {(falling.x + 1) % size.x, size.y - 1};
        if (!field.IsEmpty(falling)) return;  // the game is over
        number = next;
        next = rules.DrawNumber(0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // The first byte picks the field (the games' five columns and one to sixteen rows) and the rules:
    // count-down, 2048Bricks (and 2048Move, which plays the same) or 2048Up.
    const Vector2Int field{5, 1 + data[0] % 16};
    const FallingRuleSet* rules[] = {&CountDownRuleSet::Instance(), &FallingMergeRuleSet::Instance(),
                                     &FallingMergeUpRuleSet::Instance()};
    const FallingRuleSet& game = *rules[(data[0] >> 4) % 3];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    GameState2048Bricks state;
    if (!state.FromJson(text, "fuzz")) return 0;
    FUZZ_CHECK(state.Score() >= 0 && state.TopScore() >= 0);
    Random::InitState(data[0]);  // the new numbers repeat with the input
    const RestoredFallingGame restored = CheckRestoredFallingGame(state, field, game);
    CheckFits(restored, field, game);
    if (restored.outcome == RestoredFallingGame::Outcome::Restore) PlayOn(state, restored, field, game);
    return 0;
}
