#pragma once
// What a screen reader hears of the game being played: its score once it has settled after a move
// (a move that chains merges raises it several times in a row, and a counter counts up to it: only
// where it comes to rest is said), and a game over at once, with the final score. Fed the game's
// state every frame; says nothing of the state a game is shown with.
#include "platform/access/announcer.h"

#include <optional>

namespace quillet {

class GameAnnouncements {
public:
    // How long a score stays the same before it is said.
    static constexpr float SettleSeconds = 0.6f;

    // A game is shown (built, switched to, restored): where it stands is where the telling starts.
    void Start(float now, int score, bool over);
    // The game's state at `now` (seconds of unscaled time): what to say, if anything.
    std::optional<Announcement> Update(float now, int score, bool over);

private:
    int said = 0;  // the score last said, or the one the game was shown with
    int seen = 0;
    float seenSince = 0;
    bool gameOver = false;
};

}  // namespace quillet
