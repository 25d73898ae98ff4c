#pragma once
// What the falling games differ in, asked by the one loop they share (FallingGameController), by its
// plain-number simulation and by the bot's planner: how an area merges into its target and scores,
// which numbers are new, the bottom row of a new game, whether the brick is drawn between rows, where
// the next brick appears, and which stored numbers a restore accepts. A rule set holds no state; each
// game has one instance.
#include "platform/engine/math.h"

#include <functional>
#include <optional>
#include <vector>

namespace quillet {

class FallingRuleSet {
public:
    // A column floor: sits in the bottom row under a raised column and never moves or merges.
    static constexpr int FloorNumber = 0;
    // Whether the top cell of a column holds a brick.
    using TopTaken = std::function<bool(int column)>;
    // A stored number a restore accepts; null: any ordinary brick.
    using NumberRule = bool (*)(int number);

    virtual ~FallingRuleSet() = default;

    // --- merge target ---
    // The target's number after an area of `areaSize` bricks with `number` merged into it.
    virtual int MergedNumber(int number, int areaSize) const = 0;
    // Points for a merge of `areaSize` bricks that left `mergedNumber`.
    virtual int MergeScore(int mergedNumber, int areaSize) const = 0;
    // Whether a merge that left `mergedNumber` may drop a coin.
    virtual bool PaysCoinFor(int mergedNumber) const = 0;
    virtual int ColorIndexFor(int number) const = 0;
    // Star bricks (below 0) are collected, and their stars counted, once the passes merge nothing.
    virtual bool CollectsStars() const { return false; }
    virtual int StarValue(int /*number*/) const { return 0; }

    // --- new bricks ---
    // A new number (drawn with Random); `stars` are the player's.
    virtual int DrawNumber(int stars) const = 0;
    // The bricks of row 0 of a new game, from the left column (drawn with Random); none by default.
    virtual void StartingBottomRow(int /*columns*/, std::vector<int>& out) const { out.clear(); }

    // --- row fall ---
    // Drawn part way between rows as it falls, with a moment's grace on the top row before it lands;
    // otherwise it keeps to whole rows and lands at the next step.
    virtual bool FallsPartWay() const = 0;

    // --- next cell ---
    // How many equally likely draws decide where the next brick appears (1: always the same cell).
    virtual int NextCellDraws(int /*columns*/) const { return 1; }
    // The cell of the next brick for `draw` (below NextCellDraws); nothing when there is no room,
    // which ends the game. By default the top of the middle column.
    virtual std::optional<Vector2Int> NextCell(Vector2Int size, int draw, const TopTaken& topTaken) const;

    // --- limits and restore validation ---
    // The largest number a brick reaches in play: merges stop there, and a restore brings larger
    // stored numbers down to it.
    virtual int LargestNumber() const = 0;
    virtual NumberRule StoredNumberRule() const { return nullptr; }
};

// The top of the middle column: where every new brick of the count-down game appears.
constexpr Vector2Int SpawnCell(Vector2Int bricksCount) { return {bricksCount.x / 2, bricksCount.y - 1}; }

}  // namespace quillet
