/*
 * Forwards the static clock calls to the TimeState of the current world, so callers need no world
 * pointer but a world must exist. The setters store a setting only; the scaled delta changes when
 * the world next advances its time.
 */
#include "platform/engine/time.h"

#include "platform/engine/world.h"

namespace quillet {

float Time::deltaTime() { return World::Current().time().deltaTime; }
float Time::unscaledDeltaTime() { return World::Current().time().unscaledDeltaTime; }
float Time::time() { return World::Current().time().time; }
float Time::unscaledTime() { return World::Current().time().unscaledTime; }
double Time::realtimeSinceStartup() { return World::Current().time().realtimeSinceStartup; }
unsigned long long Time::frameCount() { return World::Current().time().frameCount; }
float Time::timeScale() { return World::Current().time().timeScale; }
// A negative scale is stored as 0, so the scaled clock can stop but not run backwards.
void Time::SetTimeScale(float scale) { World::Current().time().timeScale = scale < 0 ? 0 : scale; }
float Time::fastForward() { return World::Current().time().fastForward; }
void Time::SetFastForward(float factor) { World::Current().time().fastForward = factor > 1 ? factor : 1; }
float Time::fixedDeltaTime() { return World::Current().time().fixedDeltaTime; }
int Time::targetFrameRate() { return World::Current().time().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { World::Current().time().targetFrameRate = fps; }

}  // namespace quillet
