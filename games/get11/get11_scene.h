#pragma once
// Builds the get-11 game into a parent rectangle: the board with the score, the always-full field,
// the sounds and the keyboard cursor. The play scene hosts it.
#include "platform/engine/math.h"

#include <string_view>

namespace quillet {

class GameObject;

struct Get11SceneDef {
    Vector2Int bricksCount{5, 5};
    float coinProbability = 0.05f;
};

inline constexpr std::string_view Get11BrickResource = "Get11Brick";
inline constexpr float Get11SlideTime = 0.12f;  // seconds per slide step and per fall

void RegisterGet11Resources();

// The game under `parent`, stretched over it; the returned object carries GameController_Get11.
GameObject* BuildGet11Game(GameObject* parent, const Get11SceneDef& def = {});

}  // namespace quillet
