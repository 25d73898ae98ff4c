/*
 * Works out clip levels: an output loudness target becomes a clip target, and a clip's peak and
 * measured loudness become one linear gain.
 */
#include "platform/audio/synth/clip_level.h"

#include "platform/audio/synth/loudness_meter.h"

#include <algorithm>
#include <cmath>

namespace quillet::synth {

// Headroom below 1 has a negative logarithm, so the target rises: -16.5 for Sfx at 0.7 gives about
// -13.4.
double ClipLoudness(double outputTarget, AudioGroup group) {
    return outputTarget - 20.0 * std::log10(static_cast<double>(GroupHeadroom(group)));
}

float LevelGain(std::span<const float> samples, double measured, double target, float peakLimit) {
    return PeakLevelGain(PeakOf(samples), measured, target, peakLimit);
}

float PeakOf(std::span<const float> samples, float peak) {
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

float PeakLevelGain(float peak, double measured, double target, float peakLimit) {
    if (peak <= 0.0f || measured <= LoudnessMeter::kSilence) return 1.0f;
    const auto gain = static_cast<float>(std::pow(10.0, (target - measured) / 20.0));
    return std::min(gain, peakLimit / peak);
}

}  // namespace quillet::synth
