#pragma once
// The base of a game state that stores fields of its own after the base keys:
//     class GameStateMerged : public GameStateWith<GameStateMerged> {
//         friend GameStateWith;
//         template <class Self, class Visit>
//         static void Fields(Self& self, Visit& visit) { visit("nextBricks", self.nextBricks); }
//         std::vector<int> nextBricks;
//     };
// One Fields list serves both directions, so the keys are written and read in the same order.
#include "core/state/game_state.h"

namespace quillet {

template <class Derived>
class GameStateWith : public GameState {
protected:
    void WriteFields(JsonTextWriter& writer) const override {
        GameState::WriteFields(writer);
        Derived::Fields(static_cast<const Derived&>(*this), writer);
    }
    void ReadFields(JsonReader& reader) override {
        GameState::ReadFields(reader);
        Derived::Fields(static_cast<Derived&>(*this), reader);
    }
};

}  // namespace quillet
