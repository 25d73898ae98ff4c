/*
 * Pairs taking and releasing the pause hold with enabling and disabling.
 */
#include "core/hud/pause.h"

namespace quillet {

void Pause::OnEnable() { hold.Hold(); }

void Pause::OnDisable() { hold.Release(); }

}  // namespace quillet
