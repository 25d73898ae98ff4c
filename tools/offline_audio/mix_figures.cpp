/*
 * Takes length and peak directly from the interleaved samples and gets both loudness values from a
 * LoudnessMeter.
 */
#include "tools/offline_audio/mix_figures.h"

#include "platform/audio/synth/loudness_meter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quillet {

MixFigures MeasureMix(std::span<const std::int16_t> stereo) {
    MixFigures figures;
    figures.seconds = static_cast<double>(stereo.size() / 2) / 44100.0;
    for (std::int16_t s : stereo) {
        figures.peak = std::max(figures.peak, std::abs(static_cast<int>(s)));
        if (s >= 32767 || s <= -32767) ++figures.fullScaleSamples;
    }
    // Silent or empty input keeps the default -200, avoiding log10(0); a peak of 16384 gives about
    // -6.02.
    if (figures.peak > 0) figures.peakDbfs = 20.0 * std::log10(figures.peak / 32768.0);
    LoudnessMeter meter(2);
    meter.Add(stereo);
    figures.integratedLufs = meter.Integrated();
    figures.maxMomentaryLufs = meter.MaxMomentary();
    return figures;
}

}  // namespace quillet
