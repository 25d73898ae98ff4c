#pragma once
// Shows the game played last (the preset named by UserProgress.CurrentGameId, else the first), without
// navigation or unlocking. At game over it shrinks the game behind the field blocker; a continue brings
// it back to full size.
#include "core/hosting/preset_game_host.h"

namespace quillet {

class GameStarter : public PresetGameHost {
protected:
    void AfterBuild() override;
    void OnCurrentGameOver() override;
    void OnCurrentGameContinue() override;
    void OnMaximized(bool frozenOrOver) override;
};

}  // namespace quillet
