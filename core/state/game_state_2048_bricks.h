#pragma once
// Saved record of the falling-brick games (count-down and the 2048 variants): adds the cell of the
// falling brick and the number of the next one.
#include "core/state/game_state_with.h"
#include "platform/engine/math.h"

namespace quillet {

class GameState2048Bricks : public GameStateWith<GameState2048Bricks> {
public:
    Vector2Int CurrentBrick() const { return currentBrick; }
    void SetCurrentBrick(Vector2Int value) { currentBrick = value; }
    int NextBrick() const { return nextBrick; }
    void SetNextBrick(int value) { nextBrick = value; }

private:
    friend GameStateWith;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("currentBrick", self.currentBrick);
        visit("nextBrick", self.nextBrick);
    }

    Vector2Int currentBrick;
    int nextBrick = 0;
};

}  // namespace quillet
