#pragma once
// Builds the rings game into a parent rectangle: the board with the score, the square field of
// cells with three ring slots, the resting place of the piece under the field, the line effects and
// the sounds. The play scene hosts it.
#include "games/common/piece_scene_def.h"

#include <string_view>

namespace quillet {

class GameObject;

// 3 x 3 cells, a coin at one line clearing or colour merge in ten, the piece 0.8 cell above the finger.
struct RingsSceneDef : PieceSceneDef {
    RingsSceneDef() : PieceSceneDef{3, 0.1f, 0.8f} {}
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
