#pragma once
// What is measured of a rendered or captured output: length, peak, integrated loudness, and the
// samples at full scale (a clipped output holds them there).
#include <cstddef>
#include <cstdint>
#include <span>

namespace quillet {

struct MixFigures {
    double seconds = 0;
    double peakDbfs = -200;
    double integratedLufs = -200;
    double maxMomentaryLufs = -200;
    std::size_t fullScaleSamples = 0;
    int peak = 0;  // of 32768
};

MixFigures MeasureMix(std::span<const std::int16_t> stereo);

}  // namespace quillet
