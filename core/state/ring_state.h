#pragma once
// The ring slots of one cell of the rings game: a colour index per slot, -1 for an empty slot.
#include <vector>

namespace quillet {

struct RingState {
    std::vector<int> State;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("State", self.State);
    }
};

}  // namespace quillet
