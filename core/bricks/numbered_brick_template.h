#pragma once
// The brick template the number games build their bricks from, registered as the resource
// "NumberedBrick": a rounded body tinted by the theme, the number label, the overlay of 10 and more,
// the picture badge of 0 and −1, the star badges, the merge glow and the animation clips.
#include <string_view>

namespace quillet {

class GameObject;
class NumberedBrick;

inline constexpr std::string_view NumberedBrickResource = "NumberedBrick";

// Puts the brick component on a template's root: a NumberedBrick, or a game's own kind of it.
using AddBrickComponent = NumberedBrick* (*)(GameObject& root);

// Builds one brick under `parent`; every field of its NumberedBrick is set before it wakes.
// `addBrick` makes the component (a plain NumberedBrick when null).
GameObject* BuildNumberedBrick(GameObject* parent, AddBrickComponent addBrick = nullptr);
void RegisterNumberedBrickTemplate();

}  // namespace quillet
