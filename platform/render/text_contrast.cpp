#include "platform/render/text_contrast.h"

#include "platform/engine/color_contrast.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quillet {
namespace {

// Glyph pixels count when they carry at least this share of the text's strongest coverage.
constexpr float kInkShare = 0.5f;
constexpr float kHiddenShare = 0.5f;  // a text this much covered by what is drawn above is not visible
// Texts at half their opacity or less are receded on purpose (counters behind a sheet, switched-off
// controls), as disabled controls are; they are not held to the reading contrast.
constexpr float kFadedOpacity = 0.5f + 1e-3f;
constexpr int kClipTolerance = 2;  // output pixels of anti-aliasing outside the box

struct Pixel {
    float r = 0, g = 0, b = 0, a = 0;
};

Pixel Read(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
    const std::uint32_t v = reinterpret_cast<const std::uint32_t*>(row)[x];  // ARGB8888
    return {((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f, ((v >> 24) & 255) / 255.0f};
}

// The pixel box (clamped to the output) of a local rectangle, grown by `margin` pixels.
SDL_Rect PixelBox(const DrawItem& item, int margin, Vector2Int output) {
    const Rect& r = item.rect;
    const Vector2 corners[4] = {item.toPixels.Apply({r.x, r.y}), item.toPixels.Apply({r.x + r.width, r.y}),
                                item.toPixels.Apply({r.x, r.y + r.height}),
                                item.toPixels.Apply({r.x + r.width, r.y + r.height})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vector2& p : corners) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    const int left = std::max(0, static_cast<int>(std::floor(x0)) - margin);
    const int top = std::max(0, static_cast<int>(std::floor(y0)) - margin);
    const int right = std::min(output.x, static_cast<int>(std::ceil(x1)) + margin);
    const int bottom = std::min(output.y, static_cast<int>(std::ceil(y1)) + margin);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

std::string ObjectPath(const GameObject& object) {
    std::string path = object.name();
    for (const GameObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// The region's pixels of one redraw, row by row.
std::vector<Pixel> Capture(SdlRenderer& renderer, const std::function<bool(std::size_t)>& draw, Color clear,
                           const SDL_Rect& region) {
    std::vector<Pixel> pixels;
    const SDL_Surface* surface = renderer.Redraw(draw, clear, &region);
    if (!surface) return pixels;
    pixels.reserve(static_cast<std::size_t>(region.w) * region.h);
    for (int y = region.y; y < region.y + region.h; ++y)
        for (int x = region.x; x < region.x + region.w; ++x) pixels.push_back(Read(*surface, x, y));
    return pixels;
}

}  // namespace

std::vector<TextReading> MeasureTextContrast(SdlRenderer& renderer) {
    std::vector<TextReading> readings;
    const DrawList& list = renderer.drawList();
    const auto& items = list.items();
    const Vector2Int output = list.outputSize();
    const Color clear = renderer.clearColor();
    const auto all = [](std::size_t) { return true; };
    const Color transparent = Color::Clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        if (item.kind != DrawItem::Kind::Text || item.text->text.empty() || item.color.a < kFadedOpacity) continue;
        // Room around the box for glyphs that overflow it.
        const SDL_Rect box = PixelBox(item, 0, output);
        const SDL_Rect region = PixelBox(item, std::max(box.w, box.h) / 2 + 4, output);
        if (region.w <= 0 || region.h <= 0) continue;

        const auto only = [i](std::size_t j) { return j == i; };
        const auto above = [i](std::size_t j) { return j > i; };
        const std::vector<Pixel> overBlack = Capture(renderer, only, Color::Black(), region);
        const std::vector<Pixel> overWhite = Capture(renderer, only, Color::White(), region);
        const std::vector<Pixel> cover = Capture(renderer, above, transparent, region);
        const std::vector<Pixel> behind = Capture(renderer, [i](std::size_t j) { return j != i; }, clear, region);
        const std::vector<Pixel> frame = Capture(renderer, all, clear, region);
        if (frame.empty()) continue;

        // Coverage times opacity of the text alone: over white it lets 1 - coverage of the white through.
        std::vector<float> coverage(frame.size());
        float strongest = 0;
        for (std::size_t p = 0; p < frame.size(); ++p) {
            coverage[p] = Mathf::Clamp01(1 - (overWhite[p].g - overBlack[p].g));
            strongest = std::max(strongest, coverage[p]);
        }
        if (strongest < 0.1f) continue;  // nothing drawn

        TextReading reading;
        reading.text = item.text->text;
        reading.object = ObjectPath(item.text->gameObject());
        std::vector<float> contrasts;
        float hidden = 0;
        int inkLeft = output.x, inkRight = -1, inkTop = output.y, inkBottom = -1;
        for (std::size_t p = 0; p < frame.size(); ++p) {
            if (coverage[p] < strongest * kInkShare) continue;
            const int x = region.x + static_cast<int>(p % region.w), y = region.y + static_cast<int>(p / region.w);
            inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x);
            inkTop = std::min(inkTop, y), inkBottom = std::max(inkBottom, y);
            hidden += cover[p].a;
            // The pixel as a fully covered glyph pixel would look: the frame's change scaled up to the
            // strongest coverage (also through whatever translucent layer is drawn above the text).
            const float k = strongest / coverage[p];
            const Pixel& f = frame[p];
            const Pixel& b = behind[p];
            const Color shown{Mathf::Clamp01(b.r + (f.r - b.r) * k), Mathf::Clamp01(b.g + (f.g - b.g) * k),
                              Mathf::Clamp01(b.b + (f.b - b.b) * k)};
            contrasts.push_back(ContrastRatio(shown, {b.r, b.g, b.b}));
        }
        if (contrasts.empty() || hidden / static_cast<float>(contrasts.size()) >= kHiddenShare) continue;
        std::sort(contrasts.begin(), contrasts.end());
        reading.contrast = contrasts[contrasts.size() / 10];

        const TextLayout* layout = renderer.painter().layoutCache().Find(item.componentKey);
        const float size = layout ? layout->fontSize : static_cast<float>(item.text->fontSize);
        // Large only when every run of it is bold.
        bool bold = item.text->bold;
        if (layout && !layout->segments.empty())
            bold = std::all_of(layout->segments.begin(), layout->segments.end(),
                               [](const TextSegment& segment) { return segment.bold; });
        if (bold && size >= TextReading::kLargeSize) reading.required = TextReading::kLargeContrast;
        reading.clipped = inkLeft < box.x - kClipTolerance || inkRight >= box.x + box.w + kClipTolerance ||
                          inkTop < box.y - kClipTolerance || inkBottom >= box.y + box.h + kClipTolerance;
        readings.push_back(std::move(reading));
    }
    return readings;
}

}  // namespace quillet
