#include "games/falling/game_controller_2048_bricks.h"

#include "core/bricks/numbered_brick.h"
#include "games/countdown/restored_count_down.h"
#include "games/falling/falling_merge_rules.h"
#include "platform/engine/random.h"

namespace quillet {

namespace {
bool IsStoredPowerOfTwo(int number) { return FallingMergeRules::IsPowerOfTwo(number); }
}  // namespace

GameController_2048Bricks::GameController_2048Bricks() {
    rules.partWayFall = false;
    rules.sessionScore = false;
    rules.floorSound = false;
}

int GameController_2048Bricks::DrawNumber() const {
    return FallingMergeRules::NumberForExponent(
        Random::Range(FallingMergeRules::LowestExponent, FallingMergeRules::HighestExponent + 1));
}

int GameController_2048Bricks::ColorIndexOf(int number) const { return FallingMergeRules::ColorIndexFor(number); }

int GameController_2048Bricks::MergedNumberOf(int number, int areaSize) const {
    return FallingMergeRules::MergedNumber(number, areaSize);
}

int GameController_2048Bricks::MergeScoreOf(int mergedNumber, int) const { return mergedNumber; }

void GameController_2048Bricks::SpawnStartingBricks() {
    SpawnFalling(SpawnCell(bricksCount), DrawNumber());
    const auto row = FallingMergeRules::StartingBottomRow(bricksCount.x, [](int remaining) {
        return Random::Range(0, remaining);
    });
    for (int x = 0; x < bricksCount.x; ++x) Spawn({x, 0}, row[static_cast<std::size_t>(x)]);
}

GameController_2048Bricks::NumberCheck GameController_2048Bricks::StoredNumberCheck() const { return IsStoredPowerOfTwo; }

Vector2Int GameController_2048Up::NextBrickCell() {
    const int drawn = Random::Range(0, bricksCount.x);
    const auto column = FallingMergeRules::NextColumn(drawn, bricksCount.x, [this](int c) { return IsTopTaken(c); });
    return {column.value_or(drawn), bricksCount.y - 1};
}

}  // namespace quillet
