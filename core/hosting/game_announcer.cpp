/*
 * Passes the followed game's score and state to the announcement rules each frame and speaks what
 * they return.
 */
#include "core/hosting/game_announcer.h"

#include "core/contract/hosted_game.h"
#include "platform/engine/time.h"

namespace quillet {

void GameAnnouncer::Follow(HostedGame* followed) {
    game = followed;
    // Restarts the rules from this game's score; otherwise the difference from the previous game's
    // would be announced.
    if (followed) announcements.Start(Time::unscaledTime(), followed->Score(), followed->IsGameOver());
}

void GameAnnouncer::Update() {
    const HostedGame* followed = game.Get();
    if (!followed) return;
    if (auto said = announcements.Update(Time::unscaledTime(), followed->Score(), followed->IsGameOver()))
        Announcer::Say(said->text, said->urgency);
}

}  // namespace quillet
