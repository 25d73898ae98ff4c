#pragma once
// How many items a new row holds, by turn: a draw r from 0 to 99 falls into one of the bands of the
// turn's range. A row holds its one add-ball pickup plus numbered blocks, so 2 items is one block.
#include <array>

namespace quillet::breaker {

struct RowBand {
    int firstTurn;               // the band applies from this turn up to the next band's first turn
    std::array<int, 4> limits;   // r below limits[i] gives firstCount + i items; 100 closes the band
    int firstCount;
};

// The band of `turn` (turns below 1 count as 1).
const RowBand& RowBandFor(int turn);
// Items of a new row at `turn` for a draw `r` in 0..99.
int RowItemCount(int turn, int r);

}  // namespace quillet::breaker
