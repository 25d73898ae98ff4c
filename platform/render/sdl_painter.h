#pragma once
// Draws a DrawList with an SDL renderer: images from the art cache (modulated by their colour,
// rotated, cropped or cut to a sector by their fill), texts from their cached layout and glyph
// textures, and plain rectangles. Allocates nothing per frame once the scene's textures exist.
#include "platform/render/art_texture_cache.h"
#include "platform/render/draw_list.h"
#include "platform/render/font_set.h"
#include "platform/render/text_layout_cache.h"
#include "platform/render/text_texture_cache.h"

#include <SDL.h>

#include <functional>
#include <vector>

namespace quillet {

class SdlPainter {
public:
    SdlPainter(SDL_Renderer* renderer, FontSet& fonts);

    void Paint(const DrawList& list, Color clearColor);
    // Draws only the items whose index `draw` accepts, within `clip` (output pixels; null: all of it):
    // for checks that compare a frame with the same frame less one item.
    void PaintSome(const DrawList& list, Color clearColor, const std::function<bool(std::size_t)>& draw,
                   const SDL_Rect* clip);

    const ArtTextureCache& artCache() const { return art; }
    const TextTextureCache& textCache() const { return texts; }
    const TextLayoutCache& layoutCache() const { return layouts; }

private:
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
    unsigned long long frame = 0;
};

}  // namespace quillet
