/*
 * Turns named art into SDL textures on demand and keeps them per name and pixel size. Get is the
 * way in: it picks the entry for the layout size or the shown size, makes it when it is not there,
 * stamps it with the frame number and then decides between the plain texture and a tinted copy.
 * Both the second size and the tinted copy wait until the same request has come in steadily, which
 * is tracked inside the entry. Entries hold raw textures, so whatever removes one has to destroy
 * its textures first, as Trim and the destructor do. The frame number passed in has to grow from
 * call to call, because ages are unsigned differences.
 */
#include "platform/render/art_texture_cache.h"

#include "platform/art/art_library.h"
#include "platform/render/stale_entries.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <vector>

namespace quillet {
namespace {

// Cairo's premultiplied pixels → straight alpha, which every SDL renderer blends the same way. In
// place: a second full-size copy would add a picture's size to the peak memory every time one is made.
bool UnpremultiplyInPlace(ArtBitmap& bitmap) {
    // Stays true only if each pixel has alpha 255; Make then picks the texture format by it.
    bool opaque = true;
    for (std::uint32_t& p : bitmap.pixels) {
        const std::uint32_t a = p >> 24;
        if (a == 255) continue;
        opaque = false;
        // Handled apart because the division below would be by zero.
        if (a == 0) {
            p = 0;
            continue;
        }
        // Adding a / 2 rounds to nearest: a stored 64 under alpha 128 gives (16320 + 64) / 128 =
        // 128. The clamp catches a channel larger than its alpha, which would otherwise spill into
        // the neighbouring channel's bits.
        auto channel = [&](int shift) { return std::min<std::uint32_t>(255, (((p >> shift) & 0xFF) * 255 + a / 2) / a); };
        p = (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
    }
    return opaque;
}

bool IsWhite(SDL_Color c) { return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255; }

std::uint32_t Packed(SDL_Color c) {
    return (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) | c.a;
}

}  // namespace

// Leaves the pointers in the entry as they are, so the caller must erase the entry or be going
// away itself.
void ArtTextureCache::Destroy(const Entry& entry) {
    for (const Tint& tint : entry.tints)
        if (tint.texture) SDL_DestroyTexture(tint.texture);
    if (entry.texture) SDL_DestroyTexture(entry.texture);
}

ArtTextureCache::~ArtTextureCache() {
    for (auto& [key, entry] : entries) Destroy(entry);
}

ArtTextureCache::Entry* ArtTextureCache::Find(std::string_view name, Vector2Int size) {
    auto it = entries.find(TextureKeyView{name, size.x, size.y});
    return it == entries.end() ? nullptr : &it->second;
}

// Call only after Find has missed for the same name and size: emplace keeps an entry that is
// already there, and the new texture would then have no owner. The returned pointer stays valid
// while other entries are added, since an unordered_map does not move its elements.
ArtTextureCache::Entry* ArtTextureCache::Make(std::string_view name, Vector2Int size) {
    // Failure is remembered by name alone, so a name that failed at one size is not tried at
    // another. A texture that could not be created is not recorded here and is tried again on the
    // next request.
    if (failed.find(name) != failed.end()) return nullptr;
    auto bitmap = ArtLibrary::Instance().Rasterize(name, size.x, size.y);
    if (!bitmap) {
        spdlog::warn("Art '{}' cannot be drawn (not registered, or its recipe failed); it is left out", name);
        failed.emplace(name);
        return nullptr;
    }
    Entry entry;
    entry.opaque = UnpremultiplyInPlace(*bitmap);
    // Opaque pixels are the same bytes in the opaque format (its alpha byte unused or 255).
    entry.texture = SDL_CreateTexture(renderer, entry.opaque ? opaqueFormat : Uint32{SDL_PIXELFORMAT_ARGB8888},
                                      SDL_TEXTUREACCESS_STATIC, size.x, size.y);
    if (!entry.texture) {
        spdlog::error("Texture of {} x {} for art '{}' cannot be made: {}", size.x, size.y, name, SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(entry.texture, nullptr, bitmap->pixels.data(), size.x * 4);
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    return &entries.emplace(TextureKey{std::string(name), size.x, size.y}, std::move(entry)).first->second;
}

// Answers whether the picture has been asked for at this other size in an unbroken run of frames.
// The first sighting only starts a run and returns false.
bool ArtTextureCache::ShownSteadily(Entry& entry, Vector2Int size, unsigned long long frame) {
    auto seen = std::find_if(entry.shownSizes.begin(), entry.shownSizes.end(),
                             [&](const Sighting& s) { return s.size == size; });
    if (seen != entry.shownSizes.end()) return seen->asked.Extend(frame);
    // Drops sizes whose run has broken: at frame 10 a size last asked for at 9 stays and one last
    // asked for at 8 goes. This keeps an animation's passing sizes from filling the list; if it is
    // full all the same, the new size is not recorded and the layout-size picture goes on being
    // stretched.
    std::erase_if(entry.shownSizes, [&](const Sighting& s) { return s.asked.last + 1 < frame; });
    if (entry.shownSizes.size() < kMaxSightingsPerEntry) entry.shownSizes.push_back({size, {frame, frame}});
    return false;
}

ArtTextureCache::Picture ArtTextureCache::Get(std::string_view name, Vector2Int layoutSize, Vector2Int shownSize,
                                              SDL_Color tint, unsigned long long frame) {
    auto fits = [](Vector2Int s) {
        return s.x >= 1 && s.y >= 1 && s.x <= ArtLibrary::MaxPixelSide && s.y <= ArtLibrary::MaxPixelSide;
    };
    if (!fits(layoutSize)) return {};
    // A shown size outside the limits is not an error: the layout-size picture is used for it.
    const bool scaled = shownSize != layoutSize && fits(shownSize);
    Vector2Int size = shownSize;
    Entry* entry = scaled ? Find(name, shownSize) : nullptr;
    if (!entry) {
        size = layoutSize;
        entry = Find(name, layoutSize);
        if (!entry) entry = Make(name, layoutSize);
        if (!entry) return {};
        // The run is kept on the layout-size entry. Once the exact picture exists, the lookup
        // above finds it first, so the layout-size entry is no longer stamped and ages until Trim
        // may drop it. If making the exact one fails, `entry` and `size` still describe the
        // layout-size picture.
        if (scaled && ShownSteadily(*entry, shownSize, frame))
            if (Entry* exact = Make(name, shownSize)) {
                entry = exact;
                size = shownSize;
            }
    }
    // A new entry starts with lastUsed 0, so without this stamp Trim would take it for very old.
    entry->lastUsed = frame;
    // Large pictures keep their tint as modulation: they are redrawn only where something over them
    // changed, so a baked copy would double their memory for little drawing saved.
    if (bakeTints && !IsWhite(tint) && size.x * size.y < kLargeTintPixels)
        if (SDL_Texture* copy = TintedCopy(*entry, size.x, size.y, tint, frame))
            return {copy, entry->opaque && tint.a == 255, true, size};
    return {entry->texture, entry->opaque, false, size};
}

// Returns null while the tint has no copy, and Get then hands out the plain texture for the caller
// to modulate. A copy already made is returned even when the run of frames has been interrupted.
SDL_Texture* ArtTextureCache::TintedCopy(Entry& entry, int w, int h, SDL_Color tint, unsigned long long frame) {
    const std::uint32_t rgba = Packed(tint);
    auto seen = std::find_if(entry.tints.begin(), entry.tints.end(), [&](const Tint& t) { return t.rgba == rgba; });
    if (seen == entry.tints.end()) {
        // Tints not asked for since the last frame and never copied were passing (a fade): forget them.
        std::erase_if(entry.tints, [&](const Tint& t) { return !t.texture && t.asked.last + 1 < frame; });
        // With the list full the tint is not recorded and stays a per-frame multiply.
        if (entry.tints.size() < kMaxTintsPerEntry) entry.tints.push_back({rgba, nullptr, {frame, frame}});
        return nullptr;
    }
    // Extended even when the copy exists, because Trim judges a tint's age by `asked.last`.
    const bool steady = seen->asked.Extend(frame);
    if (!seen->texture && steady) seen->texture = MakeTintedCopy(entry.texture, w, h, tint, entry.opaque && tint.a == 255);
    return seen->texture;
}

// Copies the picture onto a new target without blending and with the tint as colour and alpha
// modulation, so every pixel of the copy is the multiplied straight-alpha one.
SDL_Texture* ArtTextureCache::MakeTintedCopy(SDL_Texture* base, int w, int h, SDL_Color tint, bool opaque) {
    const Uint32 format = opaque ? opaqueFormat : Uint32{SDL_PIXELFORMAT_ARGB8888};
    SDL_Texture* copy = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, copy) != 0) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    // A new target's pixels are undefined, so the copy has to overwrite them; blending would mix
    // them in.
    SDL_SetTextureBlendMode(base, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(base, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(base, tint.a);
    const bool copied = SDL_RenderCopy(renderer, base, nullptr, nullptr) == 0;
    // Restored before the result is looked at, so a failed copy also leaves the renderer on the
    // target it had.
    SDL_SetRenderTarget(renderer, previous);
    if (!copied) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
    return copy;
}

void ArtTextureCache::Trim(unsigned long long frame, unsigned long long maxAge, std::size_t keepBytes) {
    for (auto& [key, entry] : entries)
        std::erase_if(entry.tints, [&](Tint& t) {
            // With maxAge 300 at frame 1000, a tint last asked for at 700 stays and one from 699
            // goes. Tints are trimmed first so that their bytes no longer count against the budget
            // below.
            if (frame - t.asked.last <= maxAge) return false;
            if (t.texture) SDL_DestroyTexture(t.texture);
            return true;
        });
    // Large pictures go at once: a background or board superseded by one made at another size would
    // otherwise crowd out many small pictures.
    std::erase_if(entries, [&](auto& item) {
        // The key's a and b are width and height; a picture of exactly 256 x 256 already counts as
        // large.
        if (frame - item.second.lastUsed <= maxAge || item.first.a * item.first.b < kLargePixels) return false;
        Destroy(item.second);
        return true;
    });
    DropStaleOverBudget(entries, keepBytes, frame, maxAge, BytesOf, Destroy);
}

// Counts four bytes a pixel for the picture and for each tint that has a copy: 100 x 50 with two
// copies is 3 * 5000 * 4 = 60000 bytes.
std::size_t ArtTextureCache::BytesOf(const TextureKey& key, const Entry& entry) {
    const std::size_t copies = 1 + static_cast<std::size_t>(std::count_if(
                                       entry.tints.begin(), entry.tints.end(), [](const Tint& t) { return t.texture; }));
    return copies * static_cast<std::size_t>(key.a) * static_cast<std::size_t>(key.b) * 4;
}

std::size_t ArtTextureCache::bytes() const {
    std::size_t total = 0;
    for (const auto& [key, entry] : entries) total += BytesOf(key, entry);
    return total;
}

std::size_t ArtTextureCache::tintedCopies() const {
    std::size_t n = 0;
    for (const auto& [key, entry] : entries)
        n += static_cast<std::size_t>(std::count_if(entry.tints.begin(), entry.tints.end(),
                                                    [](const Tint& t) { return t.texture != nullptr; }));
    return n;
}

}  // namespace quillet
