#pragma once
// The game services' leaderboard screen: the board's name and the player's best reported score.
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/services/leaderboard_presenter.h"

namespace quillet {

class Text;

class LeaderboardView final : public Component, public LeaderboardPresenter {
public:
    void ShowLeaderboard(std::string_view leaderboardName, std::optional<std::int64_t> bestScore) override;

protected:
    void Awake() override;

private:
    Ref<GameObject> screen;
    Ref<Text> best;
    Connection presenting;
    Connection closeClicked;
};

// Builds, once, the overlay that draws the outside services' screens above every scene.
void CreateServiceOverlays();

}  // namespace quillet
