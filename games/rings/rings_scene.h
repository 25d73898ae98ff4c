#pragma once
// Builds the rings game into a parent rectangle: the board with the score, the square field of
// cells with three ring slots, the resting place of the piece under the field, the line effects and
// the sounds. The play scene hosts it.
#include <string_view>

namespace quillet {

class GameObject;

// The scene values of the game.
struct RingsSceneDef {
    int size = 3;                  // cells along each side
    float coinProbability = 0.1f;  // per line clearing or colour merge
    float pieceLift = 0.8f;        // how far above the finger a dragged piece floats, in cells
};

inline constexpr std::string_view RingsCellResource = "RingsCell";
inline constexpr std::string_view RingsCellBackgroundResource = "RingsCellBackground";
inline constexpr std::string_view RingsPieceResource = "RingsPiece";
inline constexpr std::string_view RingsLineEffect = "LineVFX";

// Registers the game's templates, effects and pictures; harmless to call again.
void RegisterRingsResources();

// The game under `parent`, stretched over it; the returned object carries GameController_Rings and
// is named after the game ("GameController_Rings").
GameObject* BuildRingsGame(GameObject* parent, const RingsSceneDef& def = {});

}  // namespace quillet
