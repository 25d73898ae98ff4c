#pragma once
// Builds the merged game into a parent rectangle: the board with the score, the field of empty
// cells, the piece's resting place under the field with its backdrop, the explosion effect and the
// sounds. The play scene hosts it.
#include <string_view>

namespace quillet {

class GameObject;

// The scene values of the game.
struct MergedSceneDef {
    int size = 5;                   // cells along each side
    float coinProbability = 0.1f;   // per merge into an ordinary brick
    float pieceLift = 1.2f;         // how far above the finger a dragged piece floats, in cells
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
