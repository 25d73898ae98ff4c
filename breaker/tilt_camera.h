#pragma once
// Shakes the view of the board: for `time` seconds after Shaking(power) the board is drawn at a random
// offset of up to `shakePower` world units each frame, then back where it was. It moves the board's
// place on the screen only, never the world positions the physics reads. Overlapping shakes share
// the one flag, so the earliest one to end stops the shaking. With reduced motion (a setting) it
// never shakes.
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "shell/lifetime/current_instance.h"

#include <random>

namespace quillet {

class TiltCamera final : public Component, public CurrentInstance<TiltCamera> {
public:

    bool isShaking = false;
    float shakePower = 0.02f;
    float time = 0.2f;
    Vector2 initialPosition;

    void Shaking(float power);
    // Shakes the board of the scene's camera, if there is one.
    static void Shake(float power);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    float left = 0;
    std::minstd_rand random{2024};
};

}  // namespace quillet
