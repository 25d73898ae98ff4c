#include "platform/audio/audio_clips.h"

#include "platform/audio/synth/effect_synth.h"
#include "platform/audio/synth/song_synth.h"

#include <string>
#include <unordered_map>

namespace quillet {
namespace {

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

using ClipCache = std::unordered_map<std::string, std::shared_ptr<const AudioClip>, NameHash, std::equal_to<>>;

ClipCache& Cache() {
    static ClipCache cache;
    return cache;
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
    auto clip = Synthesize(soundName);
    if (clip) cache.emplace(std::string(soundName), clip);
    return clip;
}

std::vector<std::string_view> AudioClips::Names() {
    std::vector<std::string_view> names;
    for (const synth::Song& song : synth::Songs()) names.push_back(song.name);
    for (const synth::EffectRecipe& recipe : synth::EffectRecipes()) names.push_back(recipe.name);
    return names;
}

}  // namespace quillet
