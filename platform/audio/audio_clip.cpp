/*
 * Builds clips by taking over their samples, counting frames and drawing an id from an atomic
 * counter, so worker threads can make clips too.
 */
#include "platform/audio/audio_clip.h"

#include <atomic>

namespace quillet {

namespace {
std::atomic<std::uint64_t> nextClipId{1};
}

// Members initialise in declaration order, so frameCount can rely on pcm and channelCount. Five
// stereo samples count as 2 frames.
AudioClip::AudioClip(std::string name, int channels, std::vector<std::int16_t> samples)
    : clipName(std::move(name)),
      channelCount(channels == 2 ? 2 : 1),
      pcm(std::move(samples)),
      frameCount(pcm.size() / static_cast<std::size_t>(channelCount)),
      clipId(nextClipId++) {}

AudioClip AudioClip::Silent(std::string name, int channels, std::size_t frames) {
    AudioClip clip(std::move(name), channels, {});
    // Without samples the constructor counted zero frames.
    clip.frameCount = frames;
    return clip;
}

}  // namespace quillet
