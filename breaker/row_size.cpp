/*
 * Looks up a turn's band in a fixed table and turns a draw into an item count.
 */
#include "breaker/row_size.h"

#include <algorithm>

namespace quillet::breaker {
namespace {

// Limits are the exclusive upper ends of r: {21, 51, 100} reads "0-20 → 2, 21-50 → 3, 51-99 → 4".
constexpr std::array<RowBand, 12> Bands{{
    {1, {21, 51, 100, 100}, 2},
    {11, {6, 36, 76, 100}, 2},
    {21, {26, 61, 86, 100}, 3},
    {31, {11, 41, 76, 100}, 3},
    {41, {6, 36, 76, 100}, 3},
    {51, {31, 71, 100, 100}, 4},
    {61, {26, 66, 100, 100}, 4},
    {71, {21, 61, 100, 100}, 4},
    {91, {16, 56, 100, 100}, 4},
    {101, {41, 100, 100, 100}, 5},
    {201, {31, 100, 100, 100}, 5},
    {301, {100, 100, 100, 100}, 6},
}};

}  // namespace

const RowBand& RowBandFor(int turn) {
    const RowBand* band = &Bands.front();
    // The last band reached wins, so the table must stay sorted by firstTurn: turn 85 gets the
    // band from 71.
    for (const RowBand& b : Bands)
        if (turn >= b.firstTurn) band = &b;
    return *band;
}

int RowItemCount(int turn, int r) {
    const RowBand& band = RowBandFor(turn);
    // Keeps r below the closing 100. At turn 15, r = 40 passes 6 and 36, stops at 76 and gives 4.
    r = std::clamp(r, 0, 99);
    int count = band.firstCount;
    for (int limit : band.limits) {
        if (r < limit) return count;
        ++count;
    }
    return count;
}

}  // namespace quillet::breaker
