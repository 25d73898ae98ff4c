#pragma once
// Easing curves: t in [0, 1] → eased progress (0 at t = 0, 1 at t = 1; back and elastic overshoot).
namespace quillet {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic,
    // Flashes: the value runs to the end and back `flashes` times in all, finishing at the end.
    Flash, InFlash, OutFlash, InOutFlash,
};

struct EaseParams {
    float overshoot = 1.70158f;  // back
    float period = 0.3f;         // elastic
    int flashes = 2;             // flash family
};

float Evaluate(Ease ease, float t, const EaseParams& params = {});

}  // namespace quillet
