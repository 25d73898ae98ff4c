/*
 * Jitters its object's anchored position around a remembered resting place, with Update counting
 * the shake down.
 */
#include "breaker/tilt_camera.h"

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"
#include "platform/world2d/world_space.h"
#include "profile/game_data.h"

namespace quillet {

void TiltCamera::Awake() {
    RecordInstance();
}

void TiltCamera::OnDestroy() {
    ForgetInstance();
}

void TiltCamera::Shake(float power) {
    if (TiltCamera* camera = instance()) camera->Shaking(power);
}

void TiltCamera::Shaking(float power) {
    if (GameData::ReduceMotion()) return;
    shakePower = power;
    // A call during a shake changes only the power. Taking the resting place again here would
    // record a shifted position, and the board would stay there afterwards.
    if (isShaking) return;
    isShaking = true;
    left = time;
    initialPosition = transform().anchoredPosition;
}

void TiltCamera::Update() {
    if (!isShaking) return;
    left -= Time::deltaTime();
    if (left <= 0) {
        isShaking = false;
        transform().anchoredPosition = initialPosition;
        return;
    }
    // A point drawn evenly inside the unit sphere; its x and y move the board.
    std::uniform_real_distribution<float> unit(-1, 1);
    float x = 0, y = 0, z = 0;
    // Draws outside the sphere are repeated; about 52 in 100 pass, so few rounds are needed.
    do {
        x = unit(random);
        y = unit(random);
        z = unit(random);
    } while (x * x + y * y + z * z > 1);
    const float scale = transform().localScale.x * WorldSpace::UnitSize;
    // Starts from the resting place each frame, so offsets do not add up.
    transform().anchoredPosition = initialPosition + Vector2{x, y} * (shakePower * scale);
}

}  // namespace quillet
