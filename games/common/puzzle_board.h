#pragma once
// The frame every tap, path and placement game is drawn in: a themed backdrop over the whole
// parent, a 1080 × 1920 board centred in it with the count-down game's header at the top (the best
// score, the score and, where a game announces its next bricks, those), and the field rectangle
// inside a themed frame, as large as the room under the header allows and centred in it. The game
// builders add their own parts to it.
#include "platform/engine/math.h"

#include <string_view>

namespace quillet {

class GameObject;
class Image;
class PlaySfx;
class Text;

inline constexpr Vector2 PuzzleBoardSize{1080, 1920};

struct PuzzleBoardDef {
    // The field's shape in cell widths: columns across, rows up (a hexagonal row is less than a cell tall).
    Vector2 cells{1, 1};
    // Room kept free along the board's lower edge for the piece or figures the player drags in.
    float trayHeight = 0;
    // The header's right third holds the next bricks (the game fills `PuzzleBoard::next`).
    bool announcesNext = false;
};

// The field's place on the board, and the room it was fitted into (both board units, lower-left origin).
struct PuzzleFieldLayout {
    Rect room;
    Rect field;
    float cellSide = 0;
};

inline constexpr float PuzzleFrameMargin = 24;  // the themed frame around the field

// The largest field of `def.cells` that fits, frame included, between the tray and the header,
// centred in that room.
PuzzleFieldLayout LayOutPuzzleField(const PuzzleBoardDef& def);

struct PuzzleBoard {
    GameObject* root = nullptr;   // named after the game, inactive until the builder activates it
    GameObject* backdrop = nullptr;  // the themed backdrop over the whole parent (HostedGame::backdrop)
    GameObject* board = nullptr;  // the 1080 × 1920 layout space
    GameObject* field = nullptr;  // bricks go here; its lower-left corner is cell (0, 0)
    GameObject* next = nullptr;   // the header's right third, when the game announces its next bricks
    PuzzleFieldLayout layout;
    float trayCentreY = 0;        // the middle of the tray's room
};

PuzzleBoard BuildPuzzleBoard(GameObject* parent, std::string_view gameId, const PuzzleBoardDef& def);

// A child rectangle anchored at `anchor` of its parent.
GameObject* BoardChild(GameObject* parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size);
// A label coloured by the theme's text colour.
Text* BoardLabel(GameObject* parent, const char* name, std::string_view text, int size);
// A one-shot sound of the puzzle games under `parent`, pitched within the range.
PlaySfx* BoardSound(GameObject* parent, const char* name, std::string_view sound, float minPitch, float maxPitch);
// An image that takes pointer hits only when asked.
Image* BoardImage(GameObject* object, std::string_view sprite, Color color, bool hitByPointer = false);

}  // namespace quillet
