#pragma once
// A score counter that shows the current game's best score.
#include "core/hud/score_counter.h"
#include "core/util/utility.h"

namespace quillet {

class TopScoreCounter : public ScoreCounter {
public:
    std::string Value() const override {
        return currentGameState ? Utility::ChangeThousandsSeparator(currentGameState->TopScore()) : std::string();
    }
};

}  // namespace quillet
