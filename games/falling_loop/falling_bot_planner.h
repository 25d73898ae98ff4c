#pragma once
// Picks the column for the falling brick of a falling game by a two-brick look-ahead: every column the
// brick can be steered to, followed by every column for the next brick (from each cell it may appear
// in, by the game's rules, averaged), each resolved with the simulation of the game's rules and judged
// by the points and stars it brings and how high and rough the field gets.
#include "games/falling_loop/falling_simulation.h"
#include "platform/engine/math.h"

namespace quillet {

class FallingBotPlanner {
public:
    FallingBotPlanner(Vector2Int size, const FallingRuleSet& rules) : first(size, rules), second(size, rules) {}

    // The column to steer to (allocates nothing). `board`, of the planner's size and rules, holds the
    // field without the falling brick, which sits at `falling` with `number`; `nextNumber` is the
    // brick after it. Ties go to the column nearest the brick, then the leftmost. Stays in the brick's
    // column when no column is open.
    int ChooseColumn(const FallingSimulation& board, Vector2Int falling, int number, int nextNumber);

    // Higher is better: a field after a landing, seen from where new bricks appear.
    static float Judge(const FallingSimulation& board);

private:
    float BestFollowUp(int nextNumber);

    FallingSimulation first;
    FallingSimulation second;
};

}  // namespace quillet
