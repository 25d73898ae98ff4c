/*
 * Lends each search a zeroed visited grid, taking the thread's shared one unless an outer search
 * still holds it.
 */
#include "core/search/wave_algorithm.h"

#include <algorithm>

namespace quillet::wave_detail {

namespace {
Scratch& SharedScratch() {
    thread_local Scratch shared;
    return shared;
}
}  // namespace

ScratchLease::ScratchLease(Vector2Int fieldSize)
    : size(std::max(fieldSize.x, 0), std::max(fieldSize.y, 0)) {
    Scratch& shared = SharedScratch();
    scratch = shared.inUse ? &local : &shared;
    scratch->inUse = true;
    // Negative sizes are already 0 here, so the casts cannot wrap to a huge count.
    scratch->visited.assign(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y), 0);
}

ScratchLease::~ScratchLease() { scratch->inUse = false; }

}  // namespace quillet::wave_detail
