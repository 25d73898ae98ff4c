#pragma once
// Sound resources by name. The game ships no audio files: a clip is synthesised from its recipe the
// first time its resource is asked for and kept for the rest of the run.
#include "platform/audio/audio_clip.h"

#include <memory>
#include <string_view>
#include <vector>

namespace quillet {

class AudioClips {
public:
    // The folder every sound resource lives in.
    static constexpr std::string_view kFolder = "Sounds/";

    // The clip of a resource such as "Sounds/sound_common_btn_in", or nullptr when there is no such
    // sound (a missing sound plays nothing and reports nothing).
    static std::shared_ptr<const AudioClip> Load(std::string_view resourceName);

    // Every sound name that Load resolves (without the folder).
    static std::vector<std::string_view> Names();
};

}  // namespace quillet
