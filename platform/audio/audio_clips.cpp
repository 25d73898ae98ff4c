#include "platform/audio/audio_clips.h"

#include "platform/audio/music_cache.h"
#include "platform/audio/synth/effect_synth.h"
#include "platform/audio/synth/song_synth.h"

#include <spdlog/spdlog.h>

#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <unordered_map>

namespace quillet {
namespace {

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

using ClipCache = std::unordered_map<std::string, std::shared_ptr<const AudioClip>, NameHash, std::equal_to<>>;
// A clip and how it was made. Worker threads never log (the logger may be gone when a worker
// outlives main at exit): the main thread reports for them when it takes the clip.
struct MadeClip {
    std::shared_ptr<const AudioClip> clip;
    double milliseconds = 0.0;
    bool fromCache = false;
    std::string cacheError;  // a made track could not be kept
};

using PendingClips = std::unordered_map<std::string, std::future<MadeClip>, NameHash, std::equal_to<>>;

ClipCache& Cache() {
    static ClipCache cache;
    return cache;
}

// Clips being made on worker threads (a future left here at exit waits for its thread).
PendingClips& Pending() {
    static PendingClips pending;
    return pending;
}

bool IsKnown(std::string_view soundName) {
    return synth::FindSong(soundName) || synth::FindEffectRecipe(soundName);
}

struct ClipSettings {
    bool silent = false;
    std::filesystem::path musicCache;
};

// Set on the main thread before the first clip; each worker gets a copy.
ClipSettings& Settings() {
    static ClipSettings settings;
    return settings;
}

MadeClip MakeMusic(const synth::Song& song, const std::filesystem::path& cache) {
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    const MusicCacheShape shape{synth::SongRecipeKey(song), 2, synth::SongFrames(song)};
    MadeClip made;
    std::optional<std::vector<std::int16_t>> kept;
    if (!cache.empty()) kept = LoadCachedMusic(cache, song.name, shape);
    made.fromCache = kept.has_value();
    if (!kept) {
        kept = synth::RenderSong(song);
        if (!cache.empty()) StoreCachedMusic(cache, song.name, shape, *kept, made.cacheError);
    }
    made.clip = std::make_shared<const AudioClip>(std::string(song.name), 2, std::move(*kept));
    made.milliseconds = elapsed();
    return made;
}

MadeClip Made(AudioClip clip) {
    MadeClip made;
    made.clip = std::make_shared<const AudioClip>(std::move(clip));
    return made;
}

MadeClip Synthesize(std::string_view soundName, const ClipSettings& settings) {
    std::string name(soundName);
    if (const synth::Song* song = synth::FindSong(soundName)) {
        if (settings.silent) return Made(AudioClip::Silent(name, 2, synth::SongFrames(*song)));
        return MakeMusic(*song, settings.musicCache);
    }
    if (const synth::EffectRecipe* recipe = synth::FindEffectRecipe(soundName)) {
        if (settings.silent) return Made(AudioClip::Silent(name, 1, synth::EffectFrames(*recipe)));
        return Made(AudioClip(std::move(name), 1, synth::RenderEffect(*recipe)));
    }
    return {};
}

void Report(const MadeClip& made) {
    if (!made.clip || made.clip->channels() != 2 || made.clip->samples().empty()) return;
    spdlog::info("Music {} {} in {:.1f} ms", made.clip->name(), made.fromCache ? "read from the cache" : "synthesised",
                 made.milliseconds);
    if (!made.cacheError.empty())
        spdlog::warn("Music {} is not kept in the cache ({}); it will be made again next time", made.clip->name(),
                     made.cacheError);
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClips::Load(std::string_view resourceName) {
    if (!resourceName.starts_with(kFolder)) return nullptr;
    const std::string_view soundName = resourceName.substr(kFolder.size());
    ClipCache& cache = Cache();
    if (auto found = cache.find(soundName); found != cache.end()) return found->second;
    MadeClip made;
    if (auto pending = Pending().find(soundName); pending != Pending().end()) {
        made = pending->second.get();
        Pending().erase(pending);
    } else {
        made = Synthesize(soundName, Settings());
    }
    Report(made);
    if (made.clip) cache.emplace(std::string(soundName), made.clip);
    return made.clip;
}

void AudioClips::Prefetch(std::string_view resourceName) {
    if (!resourceName.starts_with(kFolder)) return;
    const std::string_view soundName = resourceName.substr(kFolder.size());
    if (Settings().silent || Cache().contains(soundName) || Pending().contains(soundName) || !IsKnown(soundName))
        return;
#ifdef __EMSCRIPTEN__
    return;  // no worker threads in the browser: Load makes the clip on first use
#endif
    std::string name(soundName);
    auto making = std::async(std::launch::async, [name, settings = Settings()] { return Synthesize(name, settings); });
    Pending().emplace(std::move(name), std::move(making));
}

bool AudioClips::IsBeingMade(std::string_view resourceName) {
    if (!resourceName.starts_with(kFolder)) return false;
    const auto pending = Pending().find(resourceName.substr(kFolder.size()));
    return pending != Pending().end() &&
           pending->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void AudioClips::SetSilentRun(bool silent) { Settings().silent = silent; }

void AudioClips::UseMusicCache(std::filesystem::path folder) { Settings().musicCache = std::move(folder); }

std::vector<std::string_view> AudioClips::Names() {
    std::vector<std::string_view> names;
    for (const synth::Song& song : synth::Songs()) names.push_back(song.name);
    for (const synth::EffectRecipe& recipe : synth::EffectRecipes()) names.push_back(recipe.name);
    return names;
}

}  // namespace quillet
