#pragma once
// Builds the merged game into a parent rectangle: the board with the score, the field of empty
// cells, the piece's resting place under the field with its backdrop, the explosion effect and the
// sounds. The play scene hosts it.
#include "games/common/piece_scene_def.h"

#include <string_view>

namespace quillet {

class GameObject;

// 5 x 5 cells, a coin at one merge into an ordinary brick in ten, the piece 1.2 cells above the finger.
struct MergedSceneDef : PieceSceneDef {
    MergedSceneDef() : PieceSceneDef{5, 0.1f, 1.2f} {}
};

inline constexpr std::string_view MergedBrickResource = "MergedBrick";
inline constexpr std::string_view MergedEmptyCellResource = "MergedEmptyCell";
inline constexpr std::string_view MergedExplosionEffect = "DestroyVFX";

// Registers the game's templates, effects and pictures; harmless to call again.
void RegisterMergedResources();

// The game under `parent`, stretched over it; the returned object carries GameController_Merged and
// is named after the game ("GameController_Merged").
GameObject* BuildMergedGame(GameObject* parent, const MergedSceneDef& def = {});

}  // namespace quillet
