/*
 * Steers a piece by single key presses, with each Press making the next Waiting call return true
 * once.
 */
#include "games/common/piece_key_pilot.h"

#include "core/input/bot_input.h"

namespace quillet {

bool PieceKeyPilot::Waiting() {
    if (keyWait <= 0) return false;
    --keyWait;
    return true;
}

void PieceKeyPilot::Press(std::string_view key) {
    BotInput::Key(key);
    keyWait = 1;
}

// From (1, 1) to (3, 0) successive calls press Return, Right, Right, Down, Return; x is settled
// before y.
bool PieceKeyPilot::StepTowards(bool held, Vector2Int at, Vector2Int target) {
    if (!held) {
        Press("Return");  // holds the piece over the field
        return false;
    }
    if (at.x != target.x) {
        Press(at.x < target.x ? "Right" : "Left");
        return false;
    }
    if (at.y != target.y) {
        Press(at.y < target.y ? "Up" : "Down");
        return false;
    }
    Press("Return");
    return true;
}

}  // namespace quillet
