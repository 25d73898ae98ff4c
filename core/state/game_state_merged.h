#pragma once
// Saved record of the merged game: adds the numbers of the bricks of the piece on offer.
#include "core/state/game_state_with.h"

#include <vector>

namespace quillet {

class GameStateMerged : public GameStateWith<GameStateMerged> {
public:
    std::vector<int> GetNextBricks() const { return nextBricks; }
    void SetNextBricks(std::vector<int> value) { nextBricks = std::move(value); }

private:
    friend GameStateWith;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("nextBricks", self.nextBricks);
    }

    std::vector<int> nextBricks;
};

}  // namespace quillet
