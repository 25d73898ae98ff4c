#pragma once
// A score counter that shows the current game's best score.
#include "core/hud/score_counter.h"

namespace quillet {

class TopScoreCounter : public ScoreCounter {
public:
    std::string Value() const override {
        return currentGameState ? std::to_string(currentGameState->TopScore()) : std::string();
    }
};

}  // namespace quillet
