#pragma once
// Draws a DrawList with an SDL renderer: images from the art cache (modulated by their colour,
// rotated, cropped or cut to a sector by their fill), texts from their cached layout and glyph
// textures, and plain rectangles. Allocates nothing per frame once the scene's textures exist.
#include "platform/render/art_texture_cache.h"
#include "platform/render/damage_tracker.h"
#include "platform/render/draw_list.h"
#include "platform/render/font_set.h"
#include "platform/render/text_layout_cache.h"
#include "platform/render/text_texture_cache.h"

#include <SDL.h>

#include <functional>
#include <span>
#include <vector>

namespace quillet {

class SdlPainter {
public:
    // `opaqueFormat`: see ArtTextureCache.
    SdlPainter(SDL_Renderer* renderer, FontSet& fonts, Uint32 opaqueFormat = SDL_PIXELFORMAT_ARGB8888);

    void Paint(const DrawList& list, Color clearColor);
    // Draws only the items whose index `draw` accepts, within `clip` (output pixels; null: all of it):
    // for checks that compare a frame with the same frame less one item.
    void PaintSome(const DrawList& list, Color clearColor, const std::function<bool(std::size_t)>& draw,
                   const SDL_Rect* clip);

    // The bounds of every item of a new frame, in drawing order, as the drawing would place them
    // (the pictures and text layouts they need are made here, if missing).
    void Measure(const DrawList& list, std::vector<ItemBounds>& out);
    // Draws the frame `Measure` last measured within `rects` only (disjoint), each clipped: every item
    // that touches a rectangle is drawn into it, from the last item that alone sets all of the
    // rectangle's pixels (the clear only where none does).
    void PaintRects(const DrawList& list, std::span<const ItemBounds> bounds, std::span<const SDL_Rect> rects,
                    Color clearColor);

    const ArtTextureCache& artCache() const { return art; }
    const TextTextureCache& textCache() const { return texts; }
    const TextLayoutCache& layoutCache() const { return layouts; }

private:
    // What a measured item's drawing would touch.
    struct Measured {
        SDL_Rect bounds{};
        bool any = false;
        bool exact = true;
        int touches = 0;
        SDL_Rect cover{};  // the pixels its one opaque, exact, whole-pixel copy or fill sets (else empty)
        // Of what would be drawn: the caches may give the same item a new picture (made again at a
        // size shown steadily, a tint baked in), which changes pixels but not the item.
        std::uint64_t drawn = 0xCBF29CE484222325ull;
        void Mix(std::uint64_t v) { drawn = (drawn ^ v) * 0x100000001B3ull; }
    };
    void NextFrame();
    void DrawOne(const DrawItem& item, float pixelScale);
    // While measuring: takes in a drawn rectangle (output pixels) instead of drawing it.
    void Touch(const SDL_FRect& dst, bool exact, bool opaque);
    // While measuring: takes in which texture, part of it and colour would be drawn.
    void MixDrawn(SDL_Texture* texture, const SDL_Rect* source, SDL_Color color);
    // While measuring: takes in the box around drawn triangles or a turned copy (never exact).
    void TouchPoints(std::span<const Vector2> corners);
    void DrawItems(const DrawList& list, const std::function<bool(std::size_t)>* draw);
    void DrawImage(const DrawItem& item, float pixelScale);
    void DrawText(const DrawItem& item, float canvasScale);
    // A texture (or, without one, the colour) over a local rectangle; `source` in texture pixels.
    void DrawQuad(SDL_Texture* texture, const SDL_Rect* source, const Rect& local, const Affine& toPixels, Color color,
                  bool opaque);
    // The part of a rectangle inside a sector (radial fill), textured when a texture is given.
    void DrawSector(SDL_Texture* texture, const Rect& local, const Affine& toPixels, Color color, float amount,
                    int origin, bool clockwise);

    SDL_Renderer* renderer;
    ArtTextureCache art;
    TextTextureCache texts;
    TextLayoutCache layouts;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<Vector2> points;  // of a measured sector
    unsigned long long frame = 0;
    Measured* measuring = nullptr;
    // Of the frame last measured, per item: the pixels it alone decides (see Measured::cover). Whatever
    // is drawn before an item that covers a whole damaged rectangle cannot show there.
    std::vector<SDL_Rect> covers;
};

}  // namespace quillet
