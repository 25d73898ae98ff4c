/*
 * Turns a draw list into SDL calls through one code path that either draws or measures. Measure
 * runs the item code with `measuring` set: DrawQuad and DrawSector then work out the same geometry
 * but record bounds, covers and a hash, and return before their own draw calls. PaintRects reads
 * those covers by item index, so it must follow Measure on the same list. Paint and Measure
 * advance the frame number passed to the caches, while PaintRects and PaintSome keep it. Item
 * rectangles have y up; their transform leads to output pixels with y down.
 */
#include "platform/render/sdl_painter.h"

#include "platform/art/art_library.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quillet {
namespace {

// An empty `outer` contains nothing, so an empty cover never hides an item. Touching edges count:
// {0, 0, 10, 10} contains {5, 5, 5, 5} but not {6, 5, 5, 5}.
bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return outer.w > 0 && outer.h > 0 && inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.w <= outer.x + outer.w && inner.y + inner.h <= outer.y + outer.h;
}

constexpr unsigned long long kTrimEvery = 120;

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// DrawQuad needs a > 0 and d < 0 for a positive width `m.a * w` and height `-m.d * h`, so mirrored
// transforms are refused here and take its general path.
bool AxisAligned(const Affine& m) { return std::fabs(m.b) < 1e-5f && std::fabs(m.c) < 1e-5f && m.a > 0 && m.d < 0; }

// The rectangle inside `r` with the art's own aspect ratio, centred.
Rect FitAspect(const Rect& r, std::string_view sprite) {
    auto natural = ArtLibrary::Instance().NaturalSize(sprite);
    if (!natural || natural->width <= 0 || natural->height <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float aspect = static_cast<float>(natural->width) / static_cast<float>(natural->height);
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        return {r.x + (r.width - w) / 2, r.y, w, r.height};
    }
    const float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) / 2, r.width, h};
}

// The point where a ray from the centre of the unit square at `degrees` (counter-clockwise from +x)
// leaves the square.
Vector2 SquareEdge(float degrees) {
    const float radians = degrees * Mathf::PI / 180.0f;
    const float dx = std::cos(radians), dy = std::sin(radians);
    // Dividing by the larger component puts the point on the edge: 45 degrees gives (1, 1), 0
    // degrees gives (1, 0.5). That component is at least about 0.707, so this never divides by
    // zero.
    const float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + dx * t, 0.5f + dy * t};
}

// A copy within a pixel of its source's size is placed pixel for pixel. Otherwise a picture made for
// 540 pixels would land on 539.99 of them, which the software renderer truncates to 539 and stretches
// on its slowest path, and every renderer blurs.
// True when the copy is then pixel for pixel.
bool SnapToSourcePixels(SDL_Texture* texture, const SDL_Rect* source, SDL_FRect& dst) {
    int w = 0, h = 0;
    if (source) {
        w = source->w;
        h = source->h;
    } else if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) {
        return false;
    }
    // A full pixel of difference already counts as a wanted stretch: a 100-pixel source snaps at
    // 100.9 but not at 101, and `dst` is then left as it was.
    if (std::fabs(dst.w - static_cast<float>(w)) >= 1 || std::fabs(dst.h - static_cast<float>(h)) >= 1) return false;
    dst = {std::round(dst.x), std::round(dst.y), static_cast<float>(w), static_cast<float>(h)};
    return true;
}

bool ModulatesInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
           SDL_RenderTargetSupported(renderer);
}

}  // namespace

// The renderer is borrowed: it must outlive the painter, whose cached textures belong to it.
SdlPainter::SdlPainter(SDL_Renderer* renderer, FontSet& fonts, Uint32 opaqueFormat)
    : renderer(renderer),
      art(renderer, ModulatesInSoftware(renderer), opaqueFormat),
      texts(renderer, fonts),
      layouts(fonts) {
    // Enough for the largest shape, a sector: centre, start, up to four corners and end make 7
    // vertices and 5 triangles, or 15 indices.
    vertices.reserve(16);
    indices.reserve(24);
}

// Counts before testing, so trims fall on frames 120, 240 and so on. They run before the frame's
// first cache lookup, so no texture or layout fetched for drawing is held across a trim.
void SdlPainter::NextFrame() {
    if (++frame % kTrimEvery != 0) return;
    art.Trim(frame);
    texts.Trim(frame);
    layouts.Trim(frame);
}

void SdlPainter::Paint(const DrawList& list, Color clearColor) {
    NextFrame();
    const SDL_Color clear = ToSdl(clearColor);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer);
    DrawItems(list, nullptr);
}

void SdlPainter::Measure(const DrawList& list, std::vector<ItemBounds>& out) {
    NextFrame();
    out.clear();
    covers.clear();
    for (const auto& item : list.items()) {
        Measured measured;
        // Points at a local, so it must be null again before the iteration ends; left set, it
        // would also turn later painting into measuring.
        measuring = &measured;
        DrawOne(item, list.pixelScale());
        measuring = nullptr;
        // Each Touch overwrites `cover`, so it speaks for the item only after exactly one. Items
        // that draw nothing still push an entry here and in `out`, which keeps the indices aligned
        // with the list.
        covers.push_back(measured.touches == 1 ? measured.cover : SDL_Rect{});
        // Mixing in what was drawn changes the hash when an unchanged item gets a new texture.
        out.push_back({item.componentKey, item.hash ^ measured.drawn, measured.any ? measured.bounds : SDL_Rect{},
                       measured.exact});
    }
}

void SdlPainter::PaintRects(const DrawList& list, std::span<const ItemBounds> bounds, std::span<const SDL_Rect> rects,
                            Color clearColor) {
    const auto& items = list.items();
    const SDL_Color clear = ToSdl(clearColor);
    const std::size_t count = std::min({items.size(), bounds.size(), covers.size()});
    for (const SDL_Rect& rect : rects) {
        SDL_RenderSetClipRect(renderer, &rect);
        // Start at the last item that alone sets every pixel of the rectangle (a backdrop, an opaque
        // panel): what lies under it, the clear included, would only be drawn over.
        std::size_t first = count;
        while (first > 0 && !Contains(covers[first - 1], rect)) --first;
        // `first` is one past the covering item, or 0 when none covers the rectangle. If item 2 of
        // 5 is the last that does, the search stops at 3 and drawing starts at 2.
        if (first == 0) {
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
            SDL_RenderFillRect(renderer, &rect);
        } else {
            --first;
        }
        for (std::size_t i = first; i < count; ++i)
            if (SDL_HasIntersection(&bounds[i].rect, &rect)) DrawOne(items[i], list.pixelScale());
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

// Callers check `measuring` first. The texture's address stands for the picture, and a null source
// adds nothing. The destination is left out, as the bounds carry it. Opaque red packs to
// 0xFF0000FF.
void SdlPainter::MixDrawn(SDL_Texture* texture, const SDL_Rect* source, SDL_Color color) {
    Measured& m = *measuring;
    m.Mix(reinterpret_cast<std::uintptr_t>(texture));
    if (source) m.Mix((static_cast<std::uint64_t>(source->x) << 48) ^ (static_cast<std::uint64_t>(source->y) << 32) ^
                      (static_cast<std::uint64_t>(source->w) << 16) ^ static_cast<std::uint64_t>(source->h));
    m.Mix((std::uint64_t{color.r} << 24) | (std::uint64_t{color.g} << 16) | (std::uint64_t{color.b} << 8) | color.a);
}

// The box grows by two pixels a side from the floor and ceiling: x 10.5 and width 20 give left 8
// and width 31 - 10 + 4 = 25.
void SdlPainter::Touch(const SDL_FRect& dst, bool exact, bool opaque) {
    // A pixel and a half of slack on every side: the renderers round and truncate edges differently.
    const SDL_Rect r{static_cast<int>(std::floor(dst.x)) - 2, static_cast<int>(std::floor(dst.y)) - 2,
                     static_cast<int>(std::ceil(dst.x + dst.w)) - static_cast<int>(std::floor(dst.x)) + 4,
                     static_cast<int>(std::ceil(dst.y + dst.h)) - static_cast<int>(std::floor(dst.y)) + 4};
    Measured& m = *measuring;
    if (!m.any) {
        m.bounds = r;
        m.any = true;
    } else {
        SDL_UnionRect(&m.bounds, &r, &m.bounds);
    }
    m.exact = m.exact && exact;
    ++m.touches;
    // Whole pixels: no rounding leaves a row or column of the rectangle unset.
    const bool whole = dst.x == std::floor(dst.x) && dst.y == std::floor(dst.y) && dst.w == std::floor(dst.w) &&
                       dst.h == std::floor(dst.h);
    // Taken without the slack, since claiming a pixel the drawing leaves unset would let
    // PaintRects skip what shows there. A fill at x 10.5 therefore covers nothing.
    m.cover = opaque && exact && whole ? SDL_Rect{static_cast<int>(dst.x), static_cast<int>(dst.y),
                                                  static_cast<int>(dst.w), static_cast<int>(dst.h)}
                                       : SDL_Rect{};
}

void SdlPainter::PaintSome(const DrawList& list, Color clearColor, const std::function<bool(std::size_t)>& draw,
                           const SDL_Rect* clip) {
    SDL_RenderSetClipRect(renderer, clip);
    const SDL_Color clear = ToSdl(clearColor);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderFillRect(renderer, clip);
    DrawItems(list, &draw);
    SDL_RenderSetClipRect(renderer, nullptr);
}

void SdlPainter::DrawItems(const DrawList& list, const std::function<bool(std::size_t)>* draw) {
    const auto& items = list.items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!draw || (*draw)(i)) DrawOne(items[i], list.pixelScale());
}

void SdlPainter::DrawOne(const DrawItem& item, float pixelScale) {
    if (item.kind == DrawItem::Kind::Image)
        DrawImage(item, pixelScale);
    else
        DrawText(item, pixelScale);
}

void SdlPainter::DrawImage(const DrawItem& item, float s) {
    const Image& image = *item.image;
    const Rect r = image.preserveAspect && !image.sprite.empty() ? FitAspect(item.rect, image.sprite) : item.rect;
    int pw = static_cast<int>(std::lround(r.width * s));
    int ph = static_cast<int>(std::lround(r.height * s));
    if (pw < 1 || ph < 1) return;
    SDL_Texture* texture = nullptr;
    bool opaque = true;
    Color color = item.color;
    if (!image.sprite.empty()) {
        // The lengths of the transformed axes ignore rotation: a quarter turn at scale 2 can have
        // a = 0 and b = 2, and a width of 50 is still shown as 100.
        const Affine& m = item.toPixels;
        const Vector2Int shown{static_cast<int>(std::lround(r.width * std::hypot(m.a, m.b))),
                               static_cast<int>(std::lround(r.height * std::hypot(m.c, m.d)))};
        const ArtTextureCache::Picture picture = art.Get(image.sprite, {pw, ph}, shown, ToSdl(color), frame);
        if (!picture.texture) return;
        texture = picture.texture;
        opaque = picture.opaque;
        pw = picture.size.x;
        ph = picture.size.y;
        if (picture.tinted) color = Color::White();  // colour and alpha are in its pixels
    }
    const float amount = Mathf::Clamp01(image.fillAmount);
    if (amount >= 1) {
        DrawQuad(texture, nullptr, r, item.toPixels, color, opaque);
        return;
    }
    if (image.fillMethod == Image::FillMethod::Radial360) {
        DrawSector(texture, r, item.toPixels, color, amount, image.fillOrigin, image.fillClockwise);
        return;
    }
    // A straight fill shows the part of the picture from its origin edge.
    Rect part = r;
    SDL_Rect source{0, 0, pw, ph};
    if (image.fillMethod == Image::FillMethod::Horizontal) {
        part.width = r.width * amount;
        // A width of 200 filled to 0.25 from the right gives source.w = 50 and source.x = 150. At
        // least one source pixel is kept when the amount rounds to none.
        source.w = std::max(1, static_cast<int>(std::lround(pw * amount)));
        if (image.fillOrigin == 1) {
            part.x = r.x + r.width - part.width;
            source.x = pw - source.w;
        }
    } else {
        // Texture rows run down while local y runs up, so 80 rows filled to 0.5 from the bottom
        // use rows 40 to 79.
        part.height = r.height * amount;
        source.h = std::max(1, static_cast<int>(std::lround(ph * amount)));
        if (image.fillOrigin == 1)
            part.y = r.y + r.height - part.height;  // from the top: the texture's first rows
        else
            source.y = ph - source.h;  // from the bottom: the texture's last rows
    }
    DrawQuad(texture, texture ? &source : nullptr, part, item.toPixels, color, opaque);
}

void SdlPainter::DrawText(const DrawItem& item, float canvasScale) {
    const Text& text = *item.text;
    const Rect& r = item.rect;
    const Affine& m = item.toPixels;
    // The square root of the determinant is the transform's mean scale, which rotation does not
    // change: a = 2, d = -2 gives 2. Layout works in pixels at `s`, so its results are divided by
    // `s` to get local units.
    const float s = layouts.ScaleFor(item.componentKey, canvasScale, std::sqrt(std::fabs(m.a * m.d - m.b * m.c)), frame);
    const TextLayout& layout = layouts.Get(item.componentKey, text, s, r.width * s, r.height * s, frame);
    const float top = r.y + r.height;
    for (const TextSegment& segment : layout.segments) {
        const TextTextureCache::Entry* entry = texts.Get(segment.text, segment.pixelSize, segment.bold, frame);
        if (!entry) continue;
        const float w = static_cast<float>(entry->width) / s, h = static_cast<float>(entry->height) / s;
        // Layout y runs down from the top: with top 100, s = 2, segment.y = 20 and a 40-pixel
        // texture, local y is 100 - 10 - 20 = 70.
        const Rect local{r.x + segment.x / s, top - segment.y / s - h, w, h};
        Color color = item.color;
        if (segment.hasColor) color = segment.color.WithAlpha(segment.color.a * item.color.a);
        DrawQuad(entry->texture, nullptr, local, item.toPixels, color, false);
    }
    if (text.showCaret) {
        const float width = std::max(2.0f, layout.fontSize * s * 0.08f) / s;
        const Rect caret{r.x + layout.caretX / s, top - (layout.caretY + layout.caretHeight) / s, width,
                         layout.caretHeight / s};
        DrawQuad(nullptr, nullptr, caret, item.toPixels, item.color, true);
    }
}

// Handles plain and textured quads, each upright or turned. Measuring leaves each branch once its
// geometry is known, so a change to placement must stay above that return or the bounds no longer
// match the drawing.
void SdlPainter::DrawQuad(SDL_Texture* texture, const SDL_Rect* source, const Rect& local, const Affine& m, Color color,
                          bool opaque) {
    const SDL_Color c = ToSdl(color);
    // An opaque source at full alpha looks the same without blending, and only such a quad can
    // become a cover.
    const SDL_BlendMode blend = opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (measuring) MixDrawn(texture, source, c);
    if (!texture && AxisAligned(m)) {
        const Vector2 topLeft = m.Apply({local.x, local.y + local.height});
        const SDL_FRect dst{topLeft.x, topLeft.y, m.a * local.width, -m.d * local.height};
        if (measuring) return Touch(dst, true, blend == SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawBlendMode(renderer, blend);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer, &dst);
        return;
    }
    if (!texture) {
        const std::array<Vector2, 4> corners = {m.Apply({local.x, local.y}), m.Apply({local.x, local.y + local.height}),
                                                m.Apply({local.x + local.width, local.y + local.height}),
                                                m.Apply({local.x + local.width, local.y})};
        if (measuring) return TouchPoints(corners);
        vertices.clear();
        for (const Vector2& p : corners) vertices.push_back({{p.x, p.y}, c, {0, 0}});
        indices.assign({0, 1, 2, 0, 2, 3});
        SDL_SetRenderDrawBlendMode(renderer, blend);
        SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        return;
    }
    if (AxisAligned(m)) {
        const Vector2 topLeft = m.Apply({local.x, local.y + local.height});
        SDL_FRect dst{topLeft.x, topLeft.y, m.a * local.width, -m.d * local.height};
        // Only a copy pixel for pixel is the same clipped as whole; a stretched one samples its
        // source from where the clip starts.
        const bool unstretched = SnapToSourcePixels(texture, source, dst);
        if (measuring) return Touch(dst, unstretched, blend == SDL_BLENDMODE_NONE);
        // Blend mode and modulation stay on the cached texture, so they are set before each copy
        // rather than inherited from its last use.
        SDL_SetTextureBlendMode(texture, blend);
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_RenderCopyF(renderer, texture, source, &dst);
        return;
    }
    if (measuring) {
        const std::array<Vector2, 4> corners = {m.Apply({local.x, local.y}), m.Apply({local.x, local.y + local.height}),
                                                m.Apply({local.x + local.width, local.y + local.height}),
                                                m.Apply({local.x + local.width, local.y})};
        return TouchPoints(corners);
    }
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    const Vector2 xAxis{m.a * local.width, m.b * local.width};
    const Vector2 yAxis{m.c * local.height, m.d * local.height};
    const float width = xAxis.Length(), height = yAxis.Length();
    const Vector2 centre = m.Apply({local.x + local.width / 2, local.y + local.height / 2});
    // SDL turns the copy about the centre of `dst`, so the unturned rectangle is placed around the
    // transformed centre.
    const SDL_FRect dst{centre.x - width / 2, centre.y - height / 2, width, height};
    const double angle = std::atan2(xAxis.y, xAxis.x) * 180.0 / Mathf::PI;
    // In pixels (y down) an unmirrored object has its local up axis clockwise from its x axis.
    const bool mirrored = xAxis.x * yAxis.y - xAxis.y * yAxis.x > 0;
    // A sideways mirror, a = -1 and d = -1, gives an angle of 180 degrees and a positive product;
    // the half turn and the vertical flip together make the mirror image.
    SDL_RenderCopyExF(renderer, texture, source, &dst, angle, nullptr, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

// Needs at least one corner. The box can take in pixels outside the shape, so it is passed on as
// neither exact nor opaque.
void SdlPainter::TouchPoints(std::span<const Vector2> corners) {
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (const Vector2& p : corners) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    Touch({x0, y0, x1 - x0, y1 - y0}, false, false);
}

// Builds a triangle fan from the centre through points on the square's edge. Angles are taken in
// the unit square and stretched with the rectangle, so 45 degrees meets the corner at any aspect
// ratio.
void SdlPainter::DrawSector(SDL_Texture* texture, const Rect& local, const Affine& m, Color color, float amount,
                            int origin, bool clockwise) {
    static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    const float start = kStart[Mathf::Clamp(origin, 0, 3)];
    // Angles grow counter-clockwise, so a clockwise sweep is negative: half a fill from the bottom
    // runs from -90 to -270.
    const float sweep = amount * 360.0f * (clockwise ? -1.0f : 1.0f);
    const SDL_Color c = ToSdl(color);
    if (measuring) MixDrawn(texture, nullptr, c);
    auto vertex = [&](Vector2 uv) {
        const Vector2 p = m.Apply({local.x + uv.x * local.width, local.y + uv.y * local.height});
        vertices.push_back({{p.x, p.y}, c, {uv.x, 1 - uv.y}});
    };
    vertices.clear();
    indices.clear();
    vertex({0.5f, 0.5f});
    vertex(SquareEdge(start));
    // Corners of the square lie at 45 + 90k degrees; step through those the sweep passes.
    const float step = clockwise ? -90.0f : 90.0f;
    // In that example (-90 - 45) / 90 = -1.5 is floored to -2, giving the corner -135; -225
    // follows, and -315 is past the end. The fan covers the left half.
    float corner = clockwise ? std::floor((start - 45.0f) / 90.0f) * 90.0f + 45.0f
                             : std::ceil((start - 45.0f) / 90.0f) * 90.0f + 45.0f;
    if (corner == start) corner += step;
    while (clockwise ? corner > start + sweep : corner < start + sweep) {
        vertex(SquareEdge(corner));
        corner += step;
    }
    vertex(SquareEdge(start + sweep));
    if (measuring) {
        points.clear();
        for (const SDL_Vertex& v : vertices) points.push_back({v.position.x, v.position.y});
        return TouchPoints(points);
    }
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    if (texture) {
        // Colour and alpha are already in the vertices, so the texture's own modulation is set to
        // neutral.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    } else {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

}  // namespace quillet
