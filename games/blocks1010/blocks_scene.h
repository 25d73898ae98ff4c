#pragma once
// Builds the block-placing game into a parent rectangle: the board with the score, the 10 × 10 field
// of cell backgrounds, the three figure slots under it, the sounds and the keyboard control.
#include "platform/engine/math.h"

#include <string_view>

namespace quillet {

class GameObject;

struct BlocksSceneDef {
    Vector2Int bricksCount{10, 10};
    int slots = 3;
    int colors = 6;
    float coinProbability = 0.03f;  // per drop
};

inline constexpr std::string_view BlocksBrickResource = "Blocks1010Brick";
inline constexpr std::string_view BlocksCellResource = "Blocks1010Cell";

void RegisterBlocksResources();

// The game under `parent`, stretched over it; the returned object carries GameController1010.
GameObject* BuildBlocksGame(GameObject* parent, const BlocksSceneDef& def = {});

}  // namespace quillet
