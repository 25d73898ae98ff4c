/*
 * Turns runs of text into SDL textures on first request and hands out the same texture afterwards.
 * The cache owns the textures, so a pointer from Get is good only until Trim drops its entry, and
 * the cache must be destroyed before its renderer.
 */
#include "platform/render/text_texture_cache.h"

#include <spdlog/spdlog.h>

#include <string>

namespace quillet {

TextTextureCache::~TextTextureCache() {
    for (auto& [key, entry] : entries)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

const TextTextureCache::Entry* TextTextureCache::Get(std::string_view text, int pixelSize, bool bold,
                                                     unsigned long long frame) {
    if (auto it = entries.find(TextureKeyView{text, pixelSize, bold}); it != entries.end()) {
        it->second.lastUsed = frame;
        // A null texture marks an earlier failure, which is neither tried nor logged again while
        // the entry lasts.
        return it->second.texture ? &it->second : nullptr;
    }
    Entry entry;
    entry.lastUsed = frame;
    // The view need not end in a null character, which RenderWhite's C string requires.
    const std::string copy(text);
    if (SDL_Surface* surface = fonts.RenderWhite(copy.c_str(), pixelSize, bold)) {
        entry.texture = SDL_CreateTextureFromSurface(renderer, surface);
        entry.width = surface->w;
        entry.height = surface->h;
        SDL_FreeSurface(surface);
    }
    if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    } else {
        spdlog::warn("Text '{}' at {} px cannot be rendered: {}", copy, pixelSize, TTF_GetError());
    }
    auto& stored = entries.emplace(TextureKey{copy, pixelSize, bold}, entry).first->second;
    return stored.texture ? &stored : nullptr;
}

void TextTextureCache::Trim(unsigned long long frame, unsigned long long maxAge, std::size_t keep) {
    // Age counts only above `keep` entries; then every entry that is too old goes, even if fewer
    // than `keep` remain.
    if (entries.size() <= keep) return;
    std::erase_if(entries, [&](auto& item) {
        if (frame - item.second.lastUsed <= maxAge) return false;
        if (item.second.texture) SDL_DestroyTexture(item.second.texture);
        return true;
    });
}

}  // namespace quillet
