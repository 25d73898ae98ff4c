#pragma once
// Art rasterised at the pixel size it is shown at, uploaded once and cached by (name, width,
// height). Entries unused for a while are dropped when they are large or the cache holds too many
// bytes.
//
// A picture is first made at its layout size (its rectangle in canvas pixels). When a scaled parent
// shows it at another size for a few frames in a row, it is made again at that size, so a steadily
// scaled board is drawn pixel for pixel rather than stretched each frame; a size that changes every
// frame (a press or pop animation) keeps stretching the layout-size picture.
//
// A software renderer pays for a colour or alpha multiply on every pixel of every frame, so there a
// tint asked for in a few frames in a row is multiplied into a copy of the picture once; a tint that
// changes every frame (a fade) stays a per-frame multiply.
#include "platform/engine/math.h"
#include "platform/render/steady_streak.h"
#include "platform/render/texture_key.h"

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace quillet {

class ArtTextureCache {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;  // null: not registered or cannot be drawn
        bool opaque = false;             // no transparent pixel: drawn without blending when fully opaque
        bool tinted = false;             // the tint is in the pixels: draw it unmodulated
        Vector2Int size;                 // the texture's pixel size
    };

    // `bakeTints`: keep tinted copies (worth it only where modulation is done per pixel on the CPU).
    // `opaqueFormat`: the texture format of pictures without a transparent pixel; the output's own
    // format lets the software renderer copy them row by row instead of converting every pixel.
    ArtTextureCache(SDL_Renderer* renderer, bool bakeTints, Uint32 opaqueFormat = SDL_PIXELFORMAT_ARGB8888)
        : renderer(renderer), bakeTints(bakeTints), opaqueFormat(opaqueFormat) {}
    ~ArtTextureCache();
    ArtTextureCache(const ArtTextureCache&) = delete;
    ArtTextureCache& operator=(const ArtTextureCache&) = delete;

    // Art that is not registered or cannot be drawn is warned about once per name.
    Picture Get(std::string_view name, Vector2Int layoutSize, Vector2Int shownSize, SDL_Color tint,
                unsigned long long frame);
    // Drops tinted copies not used in the last `maxAge` frames, entries not used since then that are
    // large, and of the rest the least recently used until the pictures hold at most `keepBytes`.
    void Trim(unsigned long long frame, unsigned long long maxAge = 300, std::size_t keepBytes = kKeepBytes);
    std::size_t size() const { return entries.size(); }
    std::size_t tintedCopies() const;
    // Pixel bytes of every picture and tinted copy held.
    std::size_t bytes() const;

    // Pictures not in use kept for when they are shown again: a few screens' worth.
    static constexpr std::size_t kKeepBytes = std::size_t{16} << 20;

private:
    struct Tint {
        std::uint32_t rgba = 0;
        SDL_Texture* texture = nullptr;  // null until the tint has been steady
        SteadyStreak asked;
    };
    struct Sighting {
        Vector2Int size;
        SteadyStreak asked;
    };
    struct Entry {
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        unsigned long long lastUsed = 0;
        std::vector<Tint> tints;
        std::vector<Sighting> shownSizes;  // other sizes this picture was recently shown at
    };
    static constexpr std::size_t kMaxTintsPerEntry = 24;
    static constexpr std::size_t kMaxSightingsPerEntry = 8;
    static constexpr int kLargePixels = 256 * 256;
    static constexpr int kLargeTintPixels = 512 * 512;

    Entry* Find(std::string_view name, Vector2Int size);
    Entry* Make(std::string_view name, Vector2Int size);
    static bool ShownSteadily(Entry& entry, Vector2Int size, unsigned long long frame);
    SDL_Texture* TintedCopy(Entry& entry, int w, int h, SDL_Color tint, unsigned long long frame);
    SDL_Texture* MakeTintedCopy(SDL_Texture* base, int w, int h, SDL_Color tint, bool opaque);
    static void Destroy(const Entry& entry);
    static std::size_t BytesOf(const TextureKey& key, const Entry& entry);

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    SDL_Renderer* renderer;
    bool bakeTints;
    Uint32 opaqueFormat;
    std::unordered_map<TextureKey, Entry, TextureKeyHash, TextureKeyEqual> entries;
    std::unordered_set<std::string, NameHash, std::equal_to<>> failed;
};

}  // namespace quillet
