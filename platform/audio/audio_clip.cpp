#include "platform/audio/audio_clip.h"

#include <atomic>

namespace quillet {

namespace {
std::atomic<std::uint64_t> nextClipId{1};
}

AudioClip::AudioClip(std::string name, int channels, std::vector<std::int16_t> samples)
    : clipName(std::move(name)),
      channelCount(channels == 2 ? 2 : 1),
      pcm(std::move(samples)),
      clipId(nextClipId++) {}

}  // namespace quillet
