#pragma once
// Picks the column for the falling brick of the count-down game by a two-brick look-ahead: every
// column the brick can be steered to, followed by every column for the next brick, each resolved with
// the simulation and judged by the points and stars it brings and how high and rough the field gets.
#include "games/countdown/count_down_simulation.h"
#include "platform/engine/math.h"

namespace quillet {

class CountDownBotPlanner {
public:
    explicit CountDownBotPlanner(Vector2Int size) : first(size), second(size) {}

    // The column to steer to (allocates nothing). `board`, of the planner's size, holds the field without
    // the falling brick, which sits at
    // `falling` with `number`; `nextNumber` is the brick after it. Ties go to the column nearest the
    // brick, then the leftmost. Stays in the brick's column when no column is open.
    int ChooseColumn(const CountDownSimulation& board, Vector2Int falling, int number, int nextNumber);

    // Higher is better: a field after a landing, seen from where new bricks appear.
    static float Judge(const CountDownSimulation& board);

private:
    float BestFollowUp(int nextNumber);

    CountDownSimulation first;
    CountDownSimulation second;
};

}  // namespace quillet
