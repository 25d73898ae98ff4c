#pragma once
// Tells a screen reader, frame by frame, how the game it follows goes (GameAnnouncements): the
// play scene's controller has it follow whichever game is hosted.
#include "core/hosting/game_announcements.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace quillet {

class HostedGame;

class GameAnnouncer final : public Component {
public:
    // Follows `game` from now on, from where it stands (null: none).
    void Follow(HostedGame* game);

protected:
    void Update() override;

private:
    Ref<HostedGame> game;
    GameAnnouncements announcements;
};

}  // namespace quillet
