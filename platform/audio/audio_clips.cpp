#include "platform/audio/audio_clips.h"

#include "platform/audio/synth/effect_synth.h"
#include "platform/audio/synth/song_synth.h"

#include <future>
#include <string>
#include <unordered_map>

namespace quillet {
namespace {

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

using ClipCache = std::unordered_map<std::string, std::shared_ptr<const AudioClip>, NameHash, std::equal_to<>>;
using PendingClips =
    std::unordered_map<std::string, std::future<std::shared_ptr<const AudioClip>>, NameHash, std::equal_to<>>;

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

std::shared_ptr<const AudioClip> Synthesize(std::string_view soundName) {
    if (const synth::Song* song = synth::FindSong(soundName))
        return std::make_shared<const AudioClip>(std::string(soundName), 2, synth::RenderSong(*song));
    if (const synth::EffectRecipe* recipe = synth::FindEffectRecipe(soundName))
        return std::make_shared<const AudioClip>(std::string(soundName), 1, synth::RenderEffect(*recipe));
    return nullptr;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClips::Load(std::string_view resourceName) {
    if (!resourceName.starts_with(kFolder)) return nullptr;
    const std::string_view soundName = resourceName.substr(kFolder.size());
    ClipCache& cache = Cache();
    if (auto found = cache.find(soundName); found != cache.end()) return found->second;
    std::shared_ptr<const AudioClip> clip;
    if (auto pending = Pending().find(soundName); pending != Pending().end()) {
        clip = pending->second.get();
        Pending().erase(pending);
    } else {
        clip = Synthesize(soundName);
    }
    if (clip) cache.emplace(std::string(soundName), clip);
    return clip;
}

void AudioClips::Prefetch(std::string_view resourceName) {
    if (!resourceName.starts_with(kFolder)) return;
    const std::string_view soundName = resourceName.substr(kFolder.size());
    if (Cache().contains(soundName) || Pending().contains(soundName) || !IsKnown(soundName)) return;
    std::string name(soundName);
    auto making = std::async(std::launch::async, [name] { return Synthesize(name); });
    Pending().emplace(std::move(name), std::move(making));
}

std::vector<std::string_view> AudioClips::Names() {
    std::vector<std::string_view> names;
    for (const synth::Song& song : synth::Songs()) names.push_back(song.name);
    for (const synth::EffectRecipe& recipe : synth::EffectRecipes()) names.push_back(recipe.name);
    return names;
}

}  // namespace quillet
