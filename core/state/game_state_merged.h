#pragma once
// Saved record of the merged game: adds the numbers of the bricks of the piece on offer.
#include "core/state/game_state.h"

#include <vector>

namespace quillet {

class GameStateMerged : public GameState {
public:
    std::vector<int> GetNextBricks() const { return nextBricks; }
    void SetNextBricks(std::vector<int> value) { nextBricks = std::move(value); }

protected:
    void WriteFields(JsonWriter& writer) const override {
        GameState::WriteFields(writer);
        Fields(*this, writer);
    }
    void ReadFields(JsonReader& reader) override {
        GameState::ReadFields(reader);
        Fields(*this, reader);
    }

private:
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("nextBricks", self.nextBricks);
    }

    std::vector<int> nextBricks;
};

}  // namespace quillet
