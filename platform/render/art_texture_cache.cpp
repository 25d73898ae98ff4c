#include "platform/render/art_texture_cache.h"

#include "platform/art/art_library.h"

#include <spdlog/spdlog.h>

#include <vector>

namespace quillet {
namespace {

// Cairo's premultiplied pixels → straight alpha, which every SDL renderer blends the same way.
std::vector<std::uint32_t> Unpremultiply(const ArtBitmap& bitmap, bool& opaque) {
    std::vector<std::uint32_t> out(bitmap.pixels.size());
    opaque = true;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::uint32_t p = bitmap.pixels[i];
        const std::uint32_t a = p >> 24;
        if (a == 255) {
            out[i] = p;
            continue;
        }
        opaque = false;
        if (a == 0) {
            out[i] = 0;
            continue;
        }
        auto channel = [&](int shift) { return std::min<std::uint32_t>(255, (((p >> shift) & 0xFF) * 255 + a / 2) / a); };
        out[i] = (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
    }
    return out;
}

}  // namespace

ArtTextureCache::~ArtTextureCache() {
    for (auto& [key, entry] : entries)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

const ArtTextureCache::Entry* ArtTextureCache::Get(std::string_view name, int w, int h, unsigned long long frame) {
    if (w < 1 || h < 1 || w > ArtLibrary::MaxPixelSide || h > ArtLibrary::MaxPixelSide) return nullptr;
    if (auto it = entries.find(TextureKeyView{name, w, h}); it != entries.end()) {
        it->second.lastUsed = frame;
        return &it->second;
    }
    if (failed.find(name) != failed.end()) return nullptr;
    auto bitmap = ArtLibrary::Instance().Rasterize(name, w, h);
    if (!bitmap) {
        spdlog::warn("Art '{}' cannot be drawn (not registered, or its recipe failed); it is left out", name);
        failed.emplace(name);
        return nullptr;
    }
    Entry entry;
    const std::vector<std::uint32_t> pixels = Unpremultiply(*bitmap, entry.opaque);
    entry.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!entry.texture) {
        spdlog::error("Texture of {} x {} for art '{}' cannot be made: {}", w, h, name, SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(entry.texture, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    entry.lastUsed = frame;
    return &entries.emplace(TextureKey{std::string(name), w, h}, entry).first->second;
}

void ArtTextureCache::Trim(unsigned long long frame, unsigned long long maxAge, std::size_t keep) {
    if (entries.size() <= keep) return;
    std::erase_if(entries, [&](auto& item) {
        if (frame - item.second.lastUsed <= maxAge) return false;
        SDL_DestroyTexture(item.second.texture);
        return true;
    });
}

}  // namespace quillet
