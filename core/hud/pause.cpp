#include "core/hud/pause.h"

#include "platform/engine/time.h"

namespace quillet {

void Pause::OnEnable() { Time::SetTimeScale(0); }

void Pause::OnDisable() { Time::SetTimeScale(1); }

}  // namespace quillet
