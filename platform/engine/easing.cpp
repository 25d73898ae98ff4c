/*
 * Turns linear progress into eased progress through one switch over closed-form curves. Evaluate
 * clamps the input first, then computes simple curves in place and sends bounce, elastic and flash
 * to helpers that expect t already in [0, 1]. The helpers for bounce and elastic hold just the Out
 * form; the In and InOut forms are built from it by mirroring and halving. No state is kept
 * between calls.
 */
#include "platform/engine/easing.h"

#include "platform/engine/math.h"

#include <cmath>

namespace quillet {
namespace {

constexpr float kPi = Mathf::PI;

// Four parabolas of equal steepness, each shifted to its own centre. Since n = d * d, the first
// reaches 1 at t = 1 / d; the later ones dip to 0.75, 0.9375 and 0.984375 and climb back to 1, so
// the pieces join without a jump.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float OutElastic(float t, float period) {
    // The ends are returned exactly because the decaying sine has not quite died out at t = 1:
    // with period 0.3 the formula gives about 1.0005. The period is a divisor below, so it must
    // not be zero.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return std::pow(2.0f, -10 * t) * std::sin((t - period / 4) * (2 * kPi) / period) + 1;
}

// One half-trip of a flash, eased by `shape`: 0 in, 1 out, 2 in-out, anything else linear.
float FlashShape(float u, int shape) {
    switch (shape) {
        case 0: return u * u;
        case 1: return 1 - (1 - u) * (1 - u);
        case 2: return u < 0.5f ? 2 * u * u : 1 - 2 * (1 - u) * (1 - u);
        default: return u;
    }
}

float FlashCurve(float t, int flashes, int shape) {
    // An odd number of half-trips makes the last one run outward and finish at 1. With flashes = 2
    // there are three: out, back, out. Counts below 1 become a single outward trip.
    const int halfTrips = flashes < 1 ? 1 : 2 * flashes - 1;
    const float scaled = t * static_cast<float>(halfTrips);
    int trip = static_cast<int>(scaled);
    if (trip >= halfTrips) return 1;
    const float u = FlashShape(scaled - static_cast<float>(trip), shape);
    // Odd trips run backwards. For 2 flashes and a linear shape, t = 0.4 scales to 1.2, which is
    // trip 1 with u = 0.2, so the result is 0.8.
    return trip % 2 == 0 ? u : 1 - u;
}

}  // namespace

float Evaluate(Ease ease, float t, const EaseParams& p) {
    // The circular curves depend on this clamp: t = 1.2 would put a negative number under the
    // square root in InCirc.
    t = Mathf::Clamp01(t);
    const float s = p.overshoot;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
        // Dips below 0 before rising: with the default overshoot, t = 0.5 gives about -0.088. An
        // overshoot of 0 leaves a plain cubic.
        case Ease::InBack: return (s + 1) * t * t * t - s * t * t;
        case Ease::OutBack: return 1 + (s + 1) * std::pow(t - 1, 3.0f) + s * std::pow(t - 1, 2.0f);
        case Ease::InOutBack: {
            const float s2 = s * 1.525f;
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((s2 + 1) * 2 * t - s2)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((s2 + 1) * (t * 2 - 2) + s2) + 2) / 2;
        }
        // An In curve is its Out curve turned half a circle: time and value are both flipped.
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        // The In form is squeezed into the first half and the Out form into the second; both give
        // 0.5 at the middle, so they meet there.
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::InElastic: return 1 - OutElastic(1 - t, p.period);
        case Ease::OutElastic: return OutElastic(t, p.period);
        case Ease::InOutElastic:
            return t < 0.5f ? (1 - OutElastic(1 - 2 * t, p.period)) / 2 : (1 + OutElastic(2 * t - 1, p.period)) / 2;
        case Ease::Flash: return FlashCurve(t, p.flashes, -1);
        case Ease::InFlash: return FlashCurve(t, p.flashes, 0);
        case Ease::OutFlash: return FlashCurve(t, p.flashes, 1);
        case Ease::InOutFlash: return FlashCurve(t, p.flashes, 2);
    }
    // Reached only by a value outside the enumerators, which is treated as linear.
    return t;
}

}  // namespace quillet
