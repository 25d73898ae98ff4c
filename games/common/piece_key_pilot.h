#pragma once
// How a bot plays a piece game from the keyboard (PieceKeys): it presses one key a frame to hold
// the piece over the field, walk it to the chosen cell with the arrow keys and drop it with Enter.
// A key reaches the game in the next frame, possibly after the bot's own update, so the pilot lets a
// frame pass after every key before it looks at the game again.
#include "platform/engine/math.h"

#include <string_view>

namespace quillet {

class PieceKeyPilot {
public:
    // A key pressed last frame has not reached the game yet: do nothing this frame.
    bool Waiting();
    // Presses `key` (through the bots' input queue).
    void Press(std::string_view key);
    // The next key towards dropping the piece on `target`, given whether the game holds it and over
    // which cell; true when that key was the dropping Enter.
    bool StepTowards(bool held, Vector2Int at, Vector2Int target);

private:
    int keyWait = 0;
};

}  // namespace quillet
