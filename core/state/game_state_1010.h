#pragma once
// Saved record of the block-placing game: per figure slot, the figure offered, its rotation and the
// number (colour) on its bricks, 0 for an empty slot.
#include "core/state/game_state_with.h"

#include <vector>

namespace quillet {

class GameState1010 : public GameStateWith<GameState1010> {
public:
    std::vector<int> GetFigures() const { return figures; }
    void SetFigures(std::vector<int> value) { figures = std::move(value); }
    std::vector<float> GetFigureRotations() const { return figureRotations; }
    void SetFigureRotations(std::vector<float> value) { figureRotations = std::move(value); }
    std::vector<int> GetFigureIndexes() const { return figureIndexes; }
    void SetFigureIndexes(std::vector<int> value) { figureIndexes = std::move(value); }

private:
    friend GameStateWith;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("figures", self.figures);
        visit("figureRotations", self.figureRotations);
        visit("figureIndexes", self.figureIndexes);
    }

    std::vector<int> figures;
    std::vector<float> figureRotations;
    std::vector<int> figureIndexes;
};

}  // namespace quillet
