#pragma once
// The scenes the session tells apart.
namespace quillet {

enum class SceneType { None = 0, Home = 1, Play = 2, Result = 3 };

}  // namespace quillet
