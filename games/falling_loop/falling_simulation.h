#pragma once
// A falling game's landing resolution on plain numbers, without bricks or animations: merge passes,
// falls and (for a game with star bricks) star collection in the order the controller runs them, by
// the game's rule set. The bot looks ahead with it; it is also the reference the controller's
// animated resolution is checked against.
#include "games/falling_loop/falling_rule_set.h"
#include "platform/engine/math.h"

#include <climits>
#include <vector>

namespace quillet {

class FallingSimulation {
public:
    static constexpr int Empty = INT_MIN;

    struct Outcome {
        int score = 0;   // points of every merge of the resolution
        int stars = 0;   // stars of the collected star bricks
        int merges = 0;  // areas merged
    };

    // `rules` outlives the simulation (rule sets are static instances).
    FallingSimulation(Vector2Int size, const FallingRuleSet& rules);

    Vector2Int Size() const { return size; }
    const FallingRuleSet& Rules() const { return *rules; }
    bool Contains(Vector2Int c) const { return c.x >= 0 && c.y >= 0 && c.x < size.x && c.y < size.y; }
    // Empty, a floor (0), a brick (1 and more) or a star brick (below 0).
    int At(Vector2Int c) const { return cells[Index(c)]; }
    void Set(Vector2Int c, int number) { cells[Index(c)] = number; }
    bool IsEmpty(Vector2Int c) const { return At(c) == Empty; }
    void Clear();
    // Takes the cells of a field of the same size; allocates nothing.
    void CopyCellsFrom(const FallingSimulation& other);

    // The row a brick dropped from `from` comes to rest in (its own row when the cell below is taken).
    int LandingRow(Vector2Int from) const;
    // Whether a brick at `from` can be steered to `column`: every cell of its row on the way is empty.
    bool CanSteer(Vector2Int from, int column) const;

    // Resolves a brick that has just landed at `landed`: passes until one merges nothing, then the
    // star bricks are collected and the bricks above them fall (without merging).
    Outcome Resolve(Vector2Int landed);

private:
    std::size_t Index(Vector2Int c) const {
        return static_cast<std::size_t>(c.x) * static_cast<std::size_t>(size.y) + static_cast<std::size_t>(c.y);
    }
    // Lets every brick but the floors fall down its column; appends the cells that received one.
    void Fall(std::vector<Vector2Int>& moved);

    Vector2Int size;
    const FallingRuleSet* rules;
    std::vector<int> cells;
    // Reused between passes, sized once for the largest resolution a field allows.
    std::vector<Vector2Int> toMerge, newCoords, area;
    struct Target {
        Vector2Int cell;
        int areaSize;
    };
    std::vector<Target> targets;
};

}  // namespace quillet
