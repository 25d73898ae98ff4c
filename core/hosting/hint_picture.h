#pragma once
// A game's own how-to-play picture: the game draws its move (a column drop, a path move, a tap merge,
// a ring or a figure placed) with its own pieces into the card's stage, as endless motions on
// unscaled time (the game clock stands while the card is up; with reduced motion the tween service
// holds them still). The card asks for the picture of the game it explains.
#include "platform/engine/math.h"
#include "platform/engine/tween.h"

#include <string>
#include <string_view>

namespace quillet {

class GameObject;

using HintPictureBuilder = void (*)(GameObject& stage);

// `build` draws the picture of `gameId`; a later registration replaces an earlier one.
void RegisterHintPicture(std::string_view gameId, HintPictureBuilder build);
// Null when the game has none.
HintPictureBuilder FindHintPicture(std::string_view gameId);

// Parts the pictures share. Positions are from the stage's centre, in reference units.
// A brick in the current theme's colour `colorIndex`, with `number` on it (none when empty).
GameObject* HintBrick(GameObject& stage, int colorIndex, std::string_view number, Vector2 at, float side);
// A picture of the art library tinted `color`.
GameObject* HintImage(GameObject& stage, std::string sprite, Color color, Vector2 at, Vector2 size);
// An empty cell of the current theme.
GameObject* HintCell(GameObject& stage, Vector2 at, float side);
// Makes `tween` endless on unscaled time: there and back, or again from the start.
void HintLoop(TweenHandle tween, bool thereAndBack);

}  // namespace quillet
