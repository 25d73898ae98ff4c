#pragma once
// The canvas of a shell scene with its full-screen background colour.
#include <string>

namespace quillet {

class GameObject;

// The app's background colour, "#2b2d5b".
inline constexpr const char* kSceneBackgroundHex = "2b2d5b";

GameObject* MakeSceneBackdrop(std::string canvasName);

}  // namespace quillet
