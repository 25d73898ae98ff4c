/*
 * Gives the icons their common frame and the tools for holes and arrow heads. When a registered
 * recipe is drawn, it sets up the 100-unit grid and runs the glyph function inside the shadow
 * painter. The cutting helpers use up the current path but put the operator back, so later shapes
 * paint normally.
 */
#include "platform/art/builtin/icon_style.h"

#include <array>
#include <cmath>

namespace quillet::art {

void RegisterIcon(ArtLibrary& library, std::string_view name, IconGlyph glyph) {
    // The function pointer is captured by value, so the recipe does not depend on this call's
    // locals.
    library.Register(name, {IconSide, IconSide, [glyph](cairo_t* cr, double w, double h) {
                                DesignSpace grid(cr, w, h, 100);
                                PaintWithShadow(cr, 0, 2.5, palette::Shadow, [&] { glyph(cr); });
                            }});
}

void CutFill(cairo_t* cr) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
}

void CutStroke(cairo_t* cr, double width) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void ArcArrowHead(cairo_t* cr, double cx, double cy, double radius, double angle, double size, bool clockwise) {
    const double sign = clockwise ? 1 : -1;
    const ArtPoint base{cx + radius * std::cos(angle), cy + radius * std::sin(angle)};
    // The tangent, with y down: at angle 0 clockwise it is (0, 1), so a size of 19 puts the tip 19
    // units below the base, whose width is 1.5 * 19 = 28.5.
    const ArtPoint along{-std::sin(angle) * sign, std::cos(angle) * sign};
    const ArtPoint out{std::cos(angle), std::sin(angle)};
    const std::array<ArtPoint, 3> head{{{base.x + along.x * size, base.y + along.y * size},
                                     {base.x + out.x * size * 0.75, base.y + out.y * size * 0.75},
                                     {base.x - out.x * size * 0.75, base.y - out.y * size * 0.75}}};
    RoundedPolygonPath(cr, head, 0.2);
    SetSource(cr, IconWhite);
    cairo_fill(cr);
}

}  // namespace quillet::art
