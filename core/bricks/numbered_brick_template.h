#pragma once
// The brick template the number games build their bricks from, registered as the resource
// "NumberedBrick": a rounded body tinted by the theme, the number label, the overlay of 10 and more,
// the picture badge of 0 and −1, the star badges, the merge glow and the animation clips.
#include <string_view>

namespace quillet {

class GameObject;

inline constexpr std::string_view NumberedBrickResource = "NumberedBrick";

// Builds one brick under `parent`; every field of its NumberedBrick is set before it wakes.
GameObject* BuildNumberedBrick(GameObject* parent);
void RegisterNumberedBrickTemplate();

}  // namespace quillet
