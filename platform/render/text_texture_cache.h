#pragma once
// Runs of text rendered once in white (the colour is applied when drawn) and cached by
// (text, pixel size, style). Entries unused for a while are dropped when the cache holds too many bytes
// (a score that counts up leaves a texture for every number it showed).
#include "platform/render/font_set.h"
#include "platform/render/texture_key.h"

#include <SDL.h>

#include <string_view>
#include <unordered_map>

namespace quillet {

class TextTextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        unsigned long long lastUsed = 0;
    };

    TextTextureCache(SDL_Renderer* renderer, FontSet& fonts) : renderer(renderer), fonts(fonts) {}
    ~TextTextureCache();
    TextTextureCache(const TextTextureCache&) = delete;
    TextTextureCache& operator=(const TextTextureCache&) = delete;

    // Null when the text cannot be rendered (logged once per entry).
    const Entry* Get(std::string_view text, int pixelSize, bool bold, unsigned long long frame);
    // Of the entries not used in the last `maxAge` frames, the least recently used go until the
    // textures hold at most `keepBytes`.
    void Trim(unsigned long long frame, unsigned long long maxAge = 300, std::size_t keepBytes = kKeepBytes);
    std::size_t size() const { return entries.size(); }
    // Pixel bytes of every texture held.
    std::size_t bytes() const;

    static constexpr std::size_t kKeepBytes = std::size_t{2} << 20;

private:
    static std::size_t BytesOf(const TextureKey&, const Entry& entry);
    static void Destroy(const Entry& entry);

    SDL_Renderer* renderer;
    FontSet& fonts;
    std::unordered_map<TextureKey, Entry, TextureKeyHash, TextureKeyEqual> entries;
};

}  // namespace quillet
