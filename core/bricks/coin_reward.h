#pragma once
// The coin chance of a merge or a placed figure: with the given probability the player gets one
// coin (saved and announced by the progress record) and the effect "CoinVFX" rises where it was won.
#include "platform/engine/math.h"

namespace quillet {

class BaseGameController;

inline constexpr const char* CoinEffectResource = "CoinVFX";
inline constexpr float CoinEffectLifetime = 1.5f;

// Draws once from the game's random source; true when a coin was given. The effect is a child of
// the field rectangle's parent at `canvasPosition` and is destroyed 1.5 s later.
bool GiveCoinByChance(const BaseGameController& game, float probability, Vector2 canvasPosition);

}  // namespace quillet
