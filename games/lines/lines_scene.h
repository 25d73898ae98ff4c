#pragma once
// Builds the path-lines game (square or hexagonal) into a parent rectangle: the board with the
// score, the field of clickable empty cells, the row of announced bricks above it, the sounds and
// the keyboard cursor. The play scene hosts it.
#include "platform/engine/math.h"

#include <string_view>

namespace quillet {

class GameObject;

struct LinesSceneDef {
    bool hexagonal = false;
    Vector2Int bricksCount{9, 9};  // the hexagonal game: 7 × 9
    float coinProbability = 0.05f;
};

inline constexpr std::string_view LinesBrickResource = "LinesBrick";
inline constexpr std::string_view LinesEmptyCellResource = "LinesEmptyCell";
inline constexpr float LinesSlideTime = 0.05f;  // seconds per cell

// Registers the game's templates; harmless to call again.
void RegisterLinesResources();

// The game under `parent`, stretched over it; the returned object carries GameController (or
// GameControllerHexagonal) and is named after the game.
GameObject* BuildLinesGame(GameObject* parent, const LinesSceneDef& def = {});

}  // namespace quillet
