#pragma once
// Art rasterised at the pixel size it is shown at, uploaded once and cached by (name, width,
// height). Entries unused for a while are dropped when the cache grows large.
#include "platform/render/texture_key.h"

#include <SDL.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace quillet {

class ArtTextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        bool opaque = false;  // no transparent pixel: drawn without blending when fully opaque
        unsigned long long lastUsed = 0;
    };

    explicit ArtTextureCache(SDL_Renderer* renderer) : renderer(renderer) {}
    ~ArtTextureCache();
    ArtTextureCache(const ArtTextureCache&) = delete;
    ArtTextureCache& operator=(const ArtTextureCache&) = delete;

    // Null for art that is not registered or cannot be drawn (warned about once per name).
    const Entry* Get(std::string_view name, int pixelWidth, int pixelHeight, unsigned long long frame);
    // Drops entries not used in the last `maxAge` frames when there are more than `keep` of them.
    void Trim(unsigned long long frame, unsigned long long maxAge = 300, std::size_t keep = 256);
    std::size_t size() const { return entries.size(); }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    SDL_Renderer* renderer;
    std::unordered_map<TextureKey, Entry, TextureKeyHash, TextureKeyEqual> entries;
    std::unordered_set<std::string, NameHash, std::equal_to<>> failed;
};

}  // namespace quillet
