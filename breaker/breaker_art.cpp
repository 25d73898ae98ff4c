/*
 * Draws the mode's pictures with cairo and registers each under the name the scene's images ask
 * for. Nearly all shapes are given as parts of the width and height, so a picture keeps its
 * proportions at other sizes. Later shapes are painted over earlier ones, which the rocket relies
 * on.
 */
#include "breaker/breaker_art.h"

#include "platform/art/art_draw.h"
#include "platform/art/art_library.h"

#include <algorithm>

namespace quillet {
namespace {

using namespace art;

void DrawBlock(cairo_t* cr, double w, double h) {
    // At 92 by 84 the corner radius is 84 * 0.16 = 13.44. DrawShadow uses the same factor, so both
    // outlines match.
    const double r = std::min(w, h) * 0.16;
    FillRoundedRectGradient(cr, {0, 0, w, h}, r, ArtColor::White(), ArtColor::Hex(0xD8D8D8));
    StrokeRoundedRect(cr, {w * 0.06, h * 0.06, w * 0.88, h * 0.88}, r * 0.7, std::min(w, h) * 0.03,
                      ArtColor::White().WithAlpha(0.45));
}

void DrawShadow(cairo_t* cr, double w, double h) {
    FillRoundedRect(cr, {0, 0, w, h}, std::min(w, h) * 0.16, ArtColor::Black().WithAlpha(0.35));
}

void DrawPickup(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
    // At 100 by 100 the ring lies between the radii 40 and 48, around a dot of radius 17.
    FillRing(cr, cx, cy, r * 0.96, r * 0.8, ArtColor::Hex(0x7CF2C4));
    FillCircle(cr, cx, cy, r * 0.34, ArtColor::White());
}

void DrawDot(cairo_t* cr, double w, double h) { FillCircle(cr, w / 2, h / 2, std::min(w, h) / 2, ArtColor::White()); }

void DrawField(cairo_t* cr, double w, double h) {
    // The radius is fixed, not a part of the size: a larger canvas gets relatively tighter
    // corners.
    FillRoundedRect(cr, {0, 0, w, h}, 24, ArtColor::White());
}

void DrawRecall(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
    // A downward arrow into a tray: the balls come home.
    const ArtColor ink = ArtColor::White();
    // The shaft ends at 0.25 r, inside the head that runs from 0 to 0.42 r, so no gap shows
    // between them.
    StrokeLine(cr, {cx, cy - r * 0.6}, {cx, cy + r * 0.25}, r * 0.16, ink);
    const ArtPoint head[] = {{cx - r * 0.35, cy}, {cx + r * 0.35, cy}, {cx, cy + r * 0.42}};
    FillPolygon(cr, head, ink);
    StrokeLine(cr, {cx - r * 0.6, cy + r * 0.62}, {cx + r * 0.6, cy + r * 0.62}, r * 0.14, ink);
}

void DrawRocket(cairo_t* cr, double w, double h) {
    const double cx = w / 2;
    // Fins, body and nose, pointing up.
    const ArtPoint fins[] = {{cx - w * 0.42, h * 0.95}, {cx, h * 0.55}, {cx + w * 0.42, h * 0.95}};
    FillPolygon(cr, fins, ArtColor::Hex(0xFF6B6B));
    // Painted over the fins, hiding where they meet; the nose then covers the body's rounded top
    // between 0.25 and 0.3 of the height.
    FillRoundedRect(cr, {cx - w * 0.2, h * 0.25, w * 0.4, h * 0.62}, w * 0.12, ArtColor::White());
    const ArtPoint nose[] = {{cx - w * 0.2, h * 0.3}, {cx, 0}, {cx + w * 0.2, h * 0.3}};
    FillPolygon(cr, nose, ArtColor::Hex(0xFF6B6B));
    FillCircle(cr, cx, h * 0.48, w * 0.09, ArtColor::Hex(0x5BC8F5));
}

void DrawArrowUp(cairo_t* cr, double w, double h) {
    const ArtPoint head[] = {{w * 0.1, h * 0.55}, {w * 0.5, h * 0.1}, {w * 0.9, h * 0.55}};
    FillPolygon(cr, head, ArtColor::White());
    // Starts at half the height, above the head's base at 0.55, so the two overlap.
    FillRoundedRect(cr, {w * 0.36, h * 0.5, w * 0.28, h * 0.42}, w * 0.06, ArtColor::White());
}

}  // namespace

void RegisterBreakerArt(ArtLibrary& library) {
    // The scene refers to its sprites by these names, so a name changed here must change there
    // too.
    library.Register("breaker_block", {92, 84, DrawBlock, 14});
    library.Register("breaker_block_shadow", {92, 84, DrawShadow, 14});
    library.Register("breaker_pickup", {100, 100, DrawPickup});
    library.Register("breaker_dot", {32, 32, DrawDot});
    library.Register("breaker_field", {200, 200, DrawField, 24});
    library.Register("breaker_recall", {100, 100, DrawRecall});
    library.Register("breaker_rocket", {100, 100, DrawRocket});
    library.Register("breaker_arrow", {100, 100, DrawArrowUp});
}

}  // namespace quillet
