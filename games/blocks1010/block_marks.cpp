/*
 * Draws six white shapes and publishes each as a named picture in the art library.
 * RegisterBlockMarks ties a name from BlockMarkSprite to a drawing by DrawBlockMark, and both wrap
 * the colour index in the same way, so a block that asks by colour gets the shape drawn for it.
 */
#include "games/blocks1010/block_marks.h"

#include "platform/art/art_draw.h"
#include "platform/art/art_library.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace quillet {
namespace {

// The order sets which colour gets which shape, and BlockMarkCount must equal the number of
// entries, since wrapped indices are cast straight to this type.
enum Mark { Dot, Ring, Diamond, Cross, Triangle, Bars };

}  // namespace

void DrawBlockMark(cairo_t* cr, double w, double h, int color) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
    const ArtColor ink = ArtColor::White();
    // The second modulo brings negative indices into range: -1 gives -1, then 5, so Bars, while 7
    // gives 1, so Ring.
    switch (static_cast<Mark>(((color % BlockMarkCount) + BlockMarkCount) % BlockMarkCount)) {
        case Dot: art::FillCircle(cr, cx, cy, r * 0.42, ink); return;
        case Ring: art::FillRing(cr, cx, cy, r * 0.8, r * 0.45, ink); return;
        case Diamond: {
            const ArtPoint points[] = {{cx, cy - r * 0.85}, {cx + r * 0.7, cy}, {cx, cy + r * 0.85}, {cx - r * 0.7, cy}};
            art::SetSource(cr, ink);
            art::RoundedPolygonPath(cr, points, 0.15);
            cairo_fill(cr);
            return;
        }
        case Cross:
            art::FillRoundedRect(cr, {cx - r * 0.8, cy - r * 0.2, r * 1.6, r * 0.4}, r * 0.2, ink);
            art::FillRoundedRect(cr, {cx - r * 0.2, cy - r * 0.8, r * 0.4, r * 1.6}, r * 0.2, ink);
            return;
        case Triangle: {
            const ArtPoint points[] = {{cx, cy - r * 0.8}, {cx + r * 0.85, cy + r * 0.65}, {cx - r * 0.85, cy + r * 0.65}};
            art::SetSource(cr, ink);
            art::RoundedPolygonPath(cr, points, 0.15);
            cairo_fill(cr);
            return;
        }
        case Bars:
            art::FillRoundedRect(cr, {cx - r * 0.8, cy - r * 0.55, r * 1.6, r * 0.36}, r * 0.18, ink);
            art::FillRoundedRect(cr, {cx - r * 0.8, cy + r * 0.19, r * 1.6, r * 0.36}, r * 0.18, ink);
            return;
    }
}

const char* BlockMarkSprite(int color) {
    // Built on the first call and kept until the program ends, so the returned pointers stay valid
    // for callers that store them.
    static const auto names = [] {
        std::array<std::string, BlockMarkCount> out;
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = "block_mark_" + std::to_string(i);
        return out;
    }();
    return names[static_cast<std::size_t>(((color % BlockMarkCount) + BlockMarkCount) % BlockMarkCount)].c_str();
}

void RegisterBlockMarks() {
    auto& art = ArtLibrary::Instance();
    for (int color = 0; color < BlockMarkCount; ++color) {
        // The colour is captured by value, because the drawing function must not depend on the
        // loop variable.
        art.Register(BlockMarkSprite(color), {96, 96, [color](cairo_t* cr, double w, double h) { DrawBlockMark(cr, w, h, color); }});
    }
}

}  // namespace quillet
