#pragma once
// Renders the game's sound through its own mix path: clips from AudioClips, played by
// AudioSources through the AudioSystem (group gains, voice rules), summed by an OfflineMix.
#include "tools/offline_audio/offline_mix.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quillet {

struct RenderedMix {
    std::vector<std::int16_t> samples;  // interleaved stereo
    std::size_t overloadedSamples = 0;  // of the sum before the limiter
    int sumPeak = 0;
    std::size_t mostVoices = 0;         // the most voices heard at once
};

// One sound alone: a music track looping for `seconds` (0: one pass), or an effect once.
RenderedMix RenderSound(const std::string& name, float seconds = 0.0f, bool limiter = true);

// A busy stretch of play: a play track with a chain of eight merges 60 ms apart at random pitches,
// landings, and a level-up jingle on top, `seconds` long.
struct BusyMixDef {
    std::string track = "sound_play_bgm0";
    float seconds = 2.5f;
    std::uint32_t seed = 1;
    bool limiter = true;
};
RenderedMix RenderBusyPlayMix(const BusyMixDef& def);

}  // namespace quillet
