#pragma once
// Saved record of the rings game: the ring slots of every cell (in the field layout), those of the
// piece on offer, and the number of colours in play. The base `field` array is not used.
#include "core/state/game_state_with.h"
#include "core/state/ring_state.h"

#include <vector>

namespace quillet {

class GameStateRings : public GameStateWith<GameStateRings> {
public:
    std::vector<RingState> GetRings() const { return rings; }
    void SetRings(std::vector<RingState> value) { rings = std::move(value); }
    std::vector<int> GetNextRings() const { return nextRing; }
    void SetNextRings(std::vector<int> value) { nextRing = std::move(value); }
    int Colors() const { return colors; }
    void SetColors(int value) { colors = value; }
    bool HoldsGameInProgress() const override { return !IsGameOver() && !rings.empty(); }

private:
    friend GameStateWith;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("rings", self.rings);
        visit("nextRing", self.nextRing);
        visit("colors", self.colors);
    }

    std::vector<RingState> rings;
    std::vector<int> nextRing;
    int colors = 0;
};

}  // namespace quillet
