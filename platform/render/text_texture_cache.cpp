/*
 * Turns text into SDL textures on a miss and hands out pointers to the stored entries. The map
 * owns the textures: they are freed by Trim or the destructor, both through Destroy, so a pointer
 * from Get must not be kept past a Trim.
 */
#include "platform/render/text_texture_cache.h"

#include "platform/render/stale_entries.h"

#include <spdlog/spdlog.h>

#include <string>

namespace quillet {

// Has to run before the renderer is destroyed, because SDL_DestroyRenderer frees its textures
// itself.
TextTextureCache::~TextTextureCache() {
    for (auto& [key, entry] : entries) Destroy(entry);
}

const TextTextureCache::Entry* TextTextureCache::Get(std::string_view text, int pixelSize, bool bold,
                                                     unsigned long long frame) {
    if (auto it = entries.find(TextureKeyView{text, pixelSize, bold}); it != entries.end()) {
        it->second.lastUsed = frame;
        return it->second.texture ? &it->second : nullptr;
    }
    Entry entry;
    entry.lastUsed = frame;
    // A string_view need not end in a null character, which c_str() guarantees.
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
    // Failures are stored too, with a null texture, so the same text is neither rendered nor
    // logged again while its entry lasts.
    auto& stored = entries.emplace(TextureKey{copy, pixelSize, bold}, entry).first->second;
    return stored.texture ? &stored : nullptr;
}

void TextTextureCache::Trim(unsigned long long frame, unsigned long long maxAge, std::size_t keepBytes) {
    DropStaleOverBudget(entries, keepBytes, frame, maxAge, BytesOf, Destroy);
}

std::size_t TextTextureCache::BytesOf(const TextureKey&, const Entry& entry) {
    // Four bytes a pixel: 200 by 50 counts as 40,000.
    return static_cast<std::size_t>(entry.width) * static_cast<std::size_t>(entry.height) * 4;
}

void TextTextureCache::Destroy(const Entry& entry) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
}

std::size_t TextTextureCache::bytes() const {
    std::size_t total = 0;
    for (const auto& [key, entry] : entries) total += BytesOf(key, entry);
    return total;
}

}  // namespace quillet
