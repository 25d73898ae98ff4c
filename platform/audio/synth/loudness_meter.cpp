/*
 * Samples pass through two weighting filters per channel, and their squares collect in 100 ms
 * steps. The readings work on those steps alone: each takes a copy padded with silence, slides a
 * window across it and averages energies, not decibels. Reading changes no state, so more samples
 * may be added afterwards.
 */
#include "platform/audio/synth/loudness_meter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillet {
namespace {

constexpr std::size_t kBlockSteps = 4;       // 400 ms of 100 ms steps
constexpr std::size_t kShortTermSteps = 30;  // 3 s
constexpr double kAbsoluteGate = -70.0;
constexpr double kRelativeGate = -10.0;

// Zero energy has no logarithm, so silence gets a fixed floor instead of minus infinity.
double ToLufs(double meanSquare) { return meanSquare > 0.0 ? -0.691 + 10.0 * std::log10(meanSquare) : LoudnessMeter::kSilence; }

}  // namespace

LoudnessMeter::LoudnessMeter(int channels, int sampleRate)
    : channelCount(static_cast<std::size_t>(std::max(1, channels))),
      stepFrames(static_cast<std::size_t>(std::max(1, sampleRate / 10))),
      filters(channelCount) {
    const double fs = static_cast<double>(std::max(1, sampleRate));
    // The analogue prototypes of the weighting filters, turned into biquads for this sample rate.
    Biquad shelf;
    {
        const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
        const double k = std::tan(std::numbers::pi * f0 / fs);
        const double vh = std::pow(10.0, gainDb / 20.0);
        const double vb = std::pow(vh, 0.4996667741545416);
        const double a0 = 1.0 + k / q + k * k;
        shelf.b0 = (vh + vb * k / q + k * k) / a0;
        shelf.b1 = 2.0 * (k * k - vh) / a0;
        shelf.b2 = (vh - vb * k / q + k * k) / a0;
        shelf.a1 = 2.0 * (k * k - 1.0) / a0;
        shelf.a2 = (1.0 - k / q + k * k) / a0;
    }
    Biquad highPass;
    {
        const double f0 = 38.13547087602444, q = 0.5003270373238773;
        const double k = std::tan(std::numbers::pi * f0 / fs);
        const double a0 = 1.0 + k / q + k * k;
        // The three sum to zero, so a constant offset in the signal is removed once the filter
        // settles.
        highPass.b0 = 1.0;
        highPass.b1 = -2.0;
        highPass.b2 = 1.0;
        highPass.a1 = 2.0 * (k * k - 1.0) / a0;
        highPass.a2 = (1.0 - k / q + k * k) / a0;
    }
    // Each channel gets its own copy, as the filters carry state from sample to sample.
    for (auto& stages : filters) stages = {shelf, highPass};
}

void LoudnessMeter::AddSample(std::size_t channel, double x) {
    auto& [shelf, highPass] = filters[channel];
    const double y = highPass.Process(shelf.Process(x));
    stepSum += y * y;
    // The count covers all channels but the division only frames, so channel energies add up:
    // stereo at 44100 Hz closes a step after 8820 samples and divides by 4410.
    if (++stepFilled == stepFrames * channelCount) {
        finishedSteps.push_back(stepSum / static_cast<double>(stepFrames));
        stepSum = 0.0;
        stepFilled = 0;
    }
}

// Counting restarts at channel 0 on each call, so a buffer must hold whole frames or the next one
// feeds the wrong filters.
void LoudnessMeter::Add(std::span<const float> interleaved) {
    for (std::size_t i = 0; i < interleaved.size(); ++i) AddSample(i % channelCount, interleaved[i]);
}

void LoudnessMeter::Add(std::span<const std::int16_t> interleaved) {
    for (std::size_t i = 0; i < interleaved.size(); ++i) AddSample(i % channelCount, interleaved[i] / 32768.0);
}

std::vector<double> LoudnessMeter::Steps(std::size_t minimumSteps) const {
    std::vector<double> steps = finishedSteps;
    // Dividing by the full step length counts the unfilled part as silence: a step half filled at
    // mean square 0.04 gives 0.02.
    if (stepFilled > 0) steps.push_back(stepSum / static_cast<double>(stepFrames));
    if (steps.size() < minimumSteps) steps.resize(minimumSteps, 0.0);
    return steps;
}

double LoudnessMeter::Integrated() const {
    const std::vector<double> steps = Steps(kBlockSteps);
    std::vector<double> blocks;
    // Advancing one step at a time gives the 75 % overlap; five steps make two blocks.
    for (std::size_t i = 0; i + kBlockSteps <= steps.size(); ++i) {
        double sum = 0.0;
        for (std::size_t j = 0; j < kBlockSteps; ++j) sum += steps[i + j];
        const double meanSquare = sum / kBlockSteps;
        if (ToLufs(meanSquare) > kAbsoluteGate) blocks.push_back(meanSquare);
    }
    if (blocks.empty()) return kSilence;
    double mean = 0.0;
    for (double b : blocks) mean += b;
    const double gate = ToLufs(mean / static_cast<double>(blocks.size())) + kRelativeGate;
    double sum = 0.0;
    std::size_t passed = 0;
    for (double b : blocks) {
        if (ToLufs(b) <= gate) continue;
        sum += b;
        ++passed;
    }
    return passed ? ToLufs(sum / static_cast<double>(passed)) : kSilence;
}

double LoudnessMeter::MaxOverWindow(std::size_t windowSteps) const {
    const std::vector<double> steps = Steps(windowSteps);
    double sum = 0.0, loudest = 0.0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        sum += steps[i];
        // Keeps a running sum: with a window of 4, index 3 completes the first window and index 4
        // drops step 0.
        if (i >= windowSteps) sum -= steps[i - windowSteps];
        if (i + 1 >= windowSteps) loudest = std::max(loudest, sum / static_cast<double>(windowSteps));
    }
    return ToLufs(loudest);
}

double LoudnessMeter::MaxMomentary() const { return MaxOverWindow(kBlockSteps); }

// Shorter clips are padded to the full 3 s, so 0.6 s of steady sound reads about 7 LU below its
// level.
double LoudnessMeter::MaxShortTerm() const { return MaxOverWindow(kShortTermSteps); }

}  // namespace quillet
