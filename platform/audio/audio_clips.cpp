/*
 * Turns resource names into sound clips, synthesising each when first wanted and then sharing it
 * from a cache. Work started early waits in one of two places: futures filled by worker threads,
 * or a queue of songs advanced in slices by the caller's thread. Prefetch adds work,
 * MakeMusicSlice moves finished songs into the cache, and Load takes a clip from wherever it is,
 * waiting for it or finishing it if need be. The shared containers have no locks, so these
 * functions belong on one thread; workers get copies and hand back their result through the
 * future.
 */
#include "platform/audio/audio_clips.h"

#include "platform/audio/music_making.h"
#include "platform/audio/synth/effect_synth.h"
#include "platform/audio/synth/song_synth.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <future>
#include <optional>
#include <string>
#include <unordered_map>

namespace quillet {
namespace {

// Together with std::equal_to<> this lets the maps be searched by string_view without building a
// std::string for each lookup.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

using ClipCache = std::unordered_map<std::string, std::shared_ptr<const AudioClip>, NameHash, std::equal_to<>>;
using PendingClips = std::unordered_map<std::string, std::future<MadeClip>, NameHash, std::equal_to<>>;
// Tracks made on the main thread a slice a frame, the one asked for last first: it is the one the
// game is about to play.
using SlicedClips = std::deque<std::pair<std::string, MusicMaking>>;

// Entries are never removed, so a clip stays loaded and keeps its id until the process ends.
ClipCache& Cache() {
    static ClipCache cache;
    return cache;
}

// Clips being made on worker threads (a future left here at exit waits for its thread).
PendingClips& Pending() {
    static PendingClips pending;
    return pending;
}

SlicedClips& Sliced() {
    static SlicedClips sliced;
    return sliced;
}

// Returns Sliced().end() when the name is not queued. The search is linear because the queue's
// order carries the priority.
SlicedClips::iterator FindSliced(std::string_view soundName) {
    return std::find_if(Sliced().begin(), Sliced().end(), [&](const auto& entry) { return entry.first == soundName; });
}

bool IsKnown(std::string_view soundName) {
    return synth::FindSong(soundName) || synth::FindEffectRecipe(soundName);
}

struct ClipSettings {
    bool silent = false;
    std::filesystem::path musicCache;
#ifdef __EMSCRIPTEN__
    bool musicInSlices = true;  // no worker threads in the browser
#else
    bool musicInSlices = false;
#endif
};

// Set on the main thread before the first clip; each worker gets a copy.
ClipSettings& Settings() {
    static ClipSettings settings;
    return settings;
}

// Wraps a clip that needed no MusicMaking; the other fields keep their defaults.
MadeClip Made(AudioClip clip) {
    MadeClip made;
    made.clip = std::make_shared<const AudioClip>(std::move(clip));
    return made;
}

// May run on a worker, so it reads the settings it was handed and not Settings(). Songs are looked
// up before effects; an unknown name gives a result without a clip.
MadeClip Synthesize(std::string_view soundName, const ClipSettings& settings) {
    std::string name(soundName);
    if (const synth::Song* song = synth::FindSong(soundName)) {
        // The silent clip gets the song's real frame count, so its length matches the audible one.
        if (settings.silent) return Made(AudioClip::Silent(name, 2, synth::SongFrames(*song)));
        MusicMaking making(*song, settings.musicCache);
        making.Finish();
        return making.Take();
    }
    if (const synth::EffectRecipe* recipe = synth::FindEffectRecipe(soundName)) {
        if (settings.silent) return Made(AudioClip::Silent(name, 1, synth::EffectFrames(*recipe)));
        return Made(AudioClip(std::move(name), 1, synth::RenderEffect(*recipe)));
    }
    return {};
}

void Report(const MadeClip& made) {
    // Only songs are reported: effects are made with one channel, and silent clips have no
    // samples.
    if (!made.clip || made.clip->channels() != 2 || made.clip->samples().empty()) return;
    spdlog::info("Music {} {} in {:.1f} ms", made.clip->name(), made.fromCache ? "read from the cache" : "synthesised",
                 made.milliseconds);
    if (made.slices > 1) spdlog::debug("Music {} was made over {} frames", made.clip->name(), made.slices);
    if (!made.cacheError.empty())
        spdlog::warn("Music {} is not kept in the cache ({}); it will be made again next time", made.clip->name(),
                     made.cacheError);
}

}  // namespace

// Returns nullptr for a name outside the folder or one that is neither song nor effect. Otherwise
// the clip is ready on return, which can mean a long wait for a song that was not prefetched.
std::shared_ptr<const AudioClip> AudioClips::Load(std::string_view resourceName) {
    if (!resourceName.starts_with(kFolder)) return nullptr;
    const std::string_view soundName = resourceName.substr(kFolder.size());
    ClipCache& cache = Cache();
    if (auto found = cache.find(soundName); found != cache.end()) return found->second;
    MadeClip made;
    if (auto pending = Pending().find(soundName); pending != Pending().end()) {
        // Blocks until the worker is done. get() can be called only once on a future, so the entry
        // is erased straight after it.
        made = pending->second.get();
        Pending().erase(pending);
    } else if (auto sliced = FindSliced(soundName); sliced != Sliced().end()) {
        // Wanted before its slices are done: the rest is made now.
        sliced->second.Finish();
        made = sliced->second.Take();
        Sliced().erase(sliced);
    } else {
        made = Synthesize(soundName, Settings());
    }
    Report(made);
    // A missing clip is not cached, so an unknown name is looked up afresh on each call.
    if (made.clip) cache.emplace(std::string(soundName), made.clip);
    return made.clip;
}

void AudioClips::Prefetch(std::string_view resourceName) {
    if (!resourceName.starts_with(kFolder)) return;
    const std::string_view soundName = resourceName.substr(kFolder.size());
    if (auto sliced = FindSliced(soundName); sliced != Sliced().end()) {
        // Moves the song to the front and keeps the others in order: with A, B, C queued, asking
        // for C gives C, A, B. Slices already made are kept.
        std::rotate(Sliced().begin(), sliced, std::next(sliced));
        return;
    }
    // Silent runs skip this because their clips hold no samples and cost Load almost nothing. The
    // remaining checks avoid making a clip twice or starting a thread for a name nobody can make.
    if (Settings().silent || Cache().contains(soundName) || Pending().contains(soundName) || !IsKnown(soundName))
        return;
    std::string name(soundName);
    if (const synth::Song* song = synth::FindSong(soundName); song && Settings().musicInSlices) {
        Sliced().emplace_front(std::move(name), MusicMaking(*song, Settings().musicCache));
        return;
    }
    // The async policy is given explicitly: a deferred task would not start until Load asked for
    // it, and IsBeingMade would never see it ready. The lambda owns copies of the name and
    // settings, so the name can be moved on the next line.
    auto making = std::async(std::launch::async, [name, settings = Settings()] { return Synthesize(name, settings); });
    Pending().emplace(std::move(name), std::move(making));
}

// Works on the front song only, so the others wait until it is finished or Prefetch moves one
// ahead of it.
void AudioClips::MakeMusicSlice(std::chrono::nanoseconds budget) {
    if (Sliced().empty()) return;
    // These are references into the queue's front entry, so pop_front has to come last, after the
    // name has been moved out.
    auto& [name, making] = Sliced().front();
    if (!making.Advance(budget)) return;
    MadeClip made = making.Take();
    Report(made);
    if (made.clip) Cache().emplace(std::move(name), made.clip);
    Sliced().pop_front();
}

// A queued song counts as being made even before its first slice. False also covers clips that are
// cached, unknown or never asked for.
bool AudioClips::IsBeingMade(std::string_view resourceName) {
    if (!resourceName.starts_with(kFolder)) return false;
    if (FindSliced(resourceName.substr(kFolder.size())) != Sliced().end()) return true;
    const auto pending = Pending().find(resourceName.substr(kFolder.size()));
    // A zero wait only polls. A finished worker's clip stays in Pending until Load collects it,
    // but no longer counts as being made.
    return pending != Pending().end() &&
           pending->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

// Affects clips made from now on; those already cached are not remade.
void AudioClips::SetSilentRun(bool silent) { Settings().silent = silent; }

void AudioClips::UseMusicCache(std::filesystem::path folder) { Settings().musicCache = std::move(folder); }

// Read when Prefetch is called, so songs already queued stay in slices whatever is set later.
void AudioClips::MakeMusicInSlices(bool value) { Settings().musicInSlices = value; }

// Lists songs first, then effects, without the folder that Load and Prefetch expect in front.
std::vector<std::string_view> AudioClips::Names() {
    std::vector<std::string_view> names;
    for (const synth::Song& song : synth::Songs()) names.push_back(song.name);
    for (const synth::EffectRecipe& recipe : synth::EffectRecipes()) names.push_back(recipe.name);
    return names;
}

}  // namespace quillet
