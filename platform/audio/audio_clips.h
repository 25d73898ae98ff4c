#pragma once
// Sound resources by name. The game ships no audio files: a clip is synthesised from its recipe the
// first time its resource is asked for and kept for the rest of the run. Music takes tens of
// milliseconds to make, so it can be prefetched: made ahead of its first use, on a worker thread, or
// where there are none (the browser) on the main thread in slices of a few milliseconds a frame
// (MakeMusicSlice). Every call belongs to the main thread; a worker only renders samples.
#include "platform/audio/audio_clip.h"

#include <chrono>
#include <filesystem>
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
    // Starts making the clip (on a worker, or in slices), so a later Load finds it made, or waits
    // only for the rest. Unknown names, clips already made and clips being made are left alone; a
    // track being made in slices is made before the others from now on.
    static void Prefetch(std::string_view resourceName);
    // True while the clip is still being made, so a Load now would wait for it.
    static bool IsBeingMade(std::string_view resourceName);
    // Once a frame: spends about `budget` on the music being made in slices.
    static void MakeMusicSlice(std::chrono::nanoseconds budget);
    // Makes prefetched music in slices on the main thread instead of on workers (the default where
    // there are no threads). Call before the first Prefetch.
    static void MakeMusicInSlices(bool value);

    // For a run that never opens a device (headless): clips are not synthesised but made silent,
    // with their real lengths, so the sources keep the same time. Call before the first Load.
    static void SetSilentRun(bool silent);
    // Keeps made music in `folder` and reads it from there in later runs; an empty path keeps
    // nothing (the default, so tests never touch the user's files). Call before the first Load.
    static void UseMusicCache(std::filesystem::path folder);

    // Every sound name that Load resolves (without the folder).
    static std::vector<std::string_view> Names();
};

}  // namespace quillet
