#pragma once
// One music track being made: read from the music cache when it is kept there, else synthesised a
// piece at a time and kept. A worker thread makes it in one go; the main thread of a build without
// workers (the browser) advances it a slice a frame, so no frame waits for a whole track.
#include "platform/audio/audio_clip.h"
#include "platform/audio/synth/song.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace quillet {

namespace synth {
class SongRendering;
}

// A clip and how it was made. Whoever makes it never logs (a worker may outlive the logger at exit):
// the main thread reports when it takes the clip.
struct MadeClip {
    std::shared_ptr<const AudioClip> clip;
    double milliseconds = 0.0;  // of work, however many slices it took
    int slices = 0;
    bool fromCache = false;
    std::string cacheError;  // a made track could not be kept
};

class MusicMaking {
public:
    // An empty `cache` keeps nothing and reads nothing.
    MusicMaking(const synth::Song& song, std::filesystem::path cache);
    ~MusicMaking();
    MusicMaking(MusicMaking&&) noexcept;
    MusicMaking& operator=(MusicMaking&&) noexcept;

    // Works until `budget` is spent (at least one piece of the work); true once the clip is made.
    bool Advance(std::chrono::nanoseconds budget);
    // Makes the rest at once.
    void Finish() { Advance(std::chrono::nanoseconds::max()); }
    bool Done() const { return made.clip != nullptr; }
    // The clip, once made; moved out.
    MadeClip Take() { return std::move(made); }

private:
    bool Step(std::chrono::nanoseconds budget);

    const synth::Song* song;
    std::filesystem::path cache;
    bool cacheRead = false;
    std::unique_ptr<synth::SongRendering> rendering;
    MadeClip made;
    double workMilliseconds = 0.0;
    int slices = 0;
};

}  // namespace quillet
