// Pointers for tutorials and hints: chunky arrows (white, tintable) and a pointing hand.
#include "platform/art/builtin/builtin_groups.h"
#include "platform/art/builtin/motifs.h"

#include <array>
#include <cmath>

namespace quillet {

namespace {

using namespace art;

// A chunky arrow on a 100-unit grid, pointing right before `turn` (radians, clockwise).
void DrawArrow(cairo_t* cr, double w, double h, double turn) {
    DesignSpace grid(cr, w, h, 100);
    PaintWithShadow(cr, 0, 3, palette::Shadow, [&] {
        cairo_save(cr);
        cairo_translate(cr, 50, 50);
        cairo_rotate(cr, turn);
        cairo_translate(cr, -50, -50);
        const std::array<ArtPoint, 7> arrow{{{10, 37}, {50, 37}, {50, 14}, {90, 50}, {50, 86}, {50, 63}, {10, 63}}};
        RoundedPolygonPath(cr, arrow, 0.22);
        cairo_restore(cr);
        SetSource(cr, ArtColor::White());
        cairo_fill(cr);
    });
}

// Adds a capsule from (x0, y0) to (x1, y1), `thickness` wide, to the path.
void CapsuleBetween(cairo_t* cr, ArtPoint from, ArtPoint to, double thickness) {
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    cairo_save(cr);
    cairo_translate(cr, from.x, from.y);
    cairo_rotate(cr, std::atan2(dy, dx));
    CapsulePath(cr, {-thickness / 2, -thickness / 2, length + thickness, thickness});
    cairo_restore(cr);
}

// A hand with the index finger up, on a 100 x 130 grid: one outlined silhouette, with short creases
// where the folded fingers and the thumb meet.
void DrawHandCursor(cairo_t* cr, double w, double h) {
    DesignSpace grid(cr, w, h, 100, 130);
    constexpr double Outline = 8, Crease = 4;
    PaintWithShadow(cr, 4, 6, palette::Shadow, [&] {
        CapsuleBetween(cr, {49, 17}, {49, 76}, 22);  // index finger
        CapsuleBetween(cr, {67, 61}, {67, 80}, 20);  // middle and ring fingers, folded
        CapsuleBetween(cr, {82, 68}, {82, 84}, 18);
        CapsuleBetween(cr, {42, 100}, {22, 80}, 22);  // thumb
        RoundedRectPath(cr, {30, 68, 62, 56}, 22);    // palm
        // Stroke, then fill over it: the fill hides the outline's inner half and every inner edge.
        cairo_set_line_width(cr, Outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        SetSource(cr, palette::Ink);
        cairo_stroke_preserve(cr);
        SetLinearGradient(cr, {30, 0}, {96, 0}, {{0, ArtColor::White()}, {0.6, ArtColor::White()}, {1, ArtColor::Gray(0.86)}});
        cairo_fill(cr);
        StrokeLine(cr, {60, 54}, {60, 79}, Crease, palette::Ink);
        StrokeLine(cr, {76.5, 63}, {76.5, 84}, Crease, palette::Ink);
        StrokeLine(cr, {49, 91}, {39, 81}, Crease, palette::Ink);
    });
}

}  // namespace

void RegisterPointerArt(ArtLibrary& library) {
    library.Register("arrow_right", {128, 128, [](cairo_t* cr, double w, double h) { DrawArrow(cr, w, h, 0); }});
    library.Register("arrow_down", {128, 128, [](cairo_t* cr, double w, double h) { DrawArrow(cr, w, h, Pi / 2); }});
    library.Register("arrow_left", {128, 128, [](cairo_t* cr, double w, double h) { DrawArrow(cr, w, h, Pi); }});
    library.Register("hand_cursor", {160, 208, DrawHandCursor});
}

}  // namespace quillet
