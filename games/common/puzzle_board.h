#pragma once
// The frame every tap, path and placement game is drawn in: a themed backdrop over the whole
// parent, a 1080 × 1920 board centred in it with the score and the best score at the top, and the
// field rectangle inside a themed frame. The game builders add their own parts to it.
#include "platform/engine/math.h"

#include <string_view>

namespace quillet {

class GameObject;
class Image;
class PlaySfx;
class Text;

inline constexpr Vector2 PuzzleBoardSize{1080, 1920};

struct PuzzleBoardDef {
    Vector2 fieldSize{990, 990};
    float fieldCentreY = 900;  // on the board, from its lower edge
    float frameMargin = 24;
};

struct PuzzleBoard {
    GameObject* root = nullptr;   // named after the game, inactive until the builder activates it
    GameObject* board = nullptr;  // the 1080 × 1920 layout space
    GameObject* field = nullptr;  // bricks go here; its lower-left corner is cell (0, 0)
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
