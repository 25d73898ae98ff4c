/*
 * Builds shapes, gradients, strokes and soft shadows on cairo's model of a current path and a
 * current source. The Path functions only add to the path and the Set functions only replace the
 * source, while the Fill, Stroke and SoftShadow functions use both and consume the path. Anything
 * already on the path is therefore drawn along with the new shape. Source and line settings stay
 * changed after a call, except where a function saves and restores the context.
 */
#include "platform/art/art_draw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace quillet::art {

namespace {

void AddStops(cairo_pattern_t* pattern, std::initializer_list<ArtStop> stops) {
    for (const ArtStop& stop : stops)
        cairo_pattern_add_color_stop_rgba(pattern, stop.offset, stop.color.r, stop.color.g, stop.color.b,
                                          stop.color.a);
}

// Gives up the caller's reference, so it is called after the last colour stop has been added.
void SetPattern(cairo_t* cr, cairo_pattern_t* pattern) {
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);  // the context holds its own reference
}

// Alpha of a soft edge over its fade, eased so the shadow has no visible rim (close to a blur).
constexpr std::array<ArtStop, 5> FadeRamp(ArtColor c) {
    // The alphas follow 3t² − 2t³, which gives about 0.16 at a quarter, 0.5 at the middle and 0.84
    // at three quarters. The slope is flat at both ends, which hides where the fade starts and
    // stops.
    return {{{0.00, c.WithAlpha(0)},
             {0.25, c.WithAlpha(c.a * 0.16)},
             {0.50, c.WithAlpha(c.a * 0.50)},
             {0.75, c.WithAlpha(c.a * 0.84)},
             {1.00, c}}};
}

// Adds the fade from `start` (transparent) to `end` (solid) of a pattern whose full length is 1,
// followed by solid colour to the end.
void AddFade(cairo_pattern_t* pattern, double start, double end, ArtColor color) {
    for (const ArtStop& stop : FadeRamp(color)) {
        // With start 0 and end 0.4 the stops land at 0, 0.1, 0.2, 0.3 and 0.4, and the rest up to
        // 1 stays solid.
        const double offset = start + (end - start) * stop.offset;
        cairo_pattern_add_color_stop_rgba(pattern, offset, color.r, color.g, color.b, stop.color.a);
    }
    cairo_pattern_add_color_stop_rgba(pattern, 1.0, color.r, color.g, color.b, color.a);
}

void FillCurrent(cairo_t* cr, ArtColor color) {
    SetSource(cr, color);
    cairo_fill(cr);
}

void PrepareStroke(cairo_t* cr, double width, ArtColor color) {
    SetSource(cr, color);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

}  // namespace

void RoundedRectPath(cairo_t* cr, ArtRect r, double radius) {
    // More than half the shorter side would make the corner arcs overlap. A 100 × 40 rectangle
    // asked for radius 50 gets 20 and becomes a capsule.
    radius = std::clamp(radius, 0.0, std::min(r.w, r.h) / 2);
    // Without a new sub-path, cairo would draw a line from the previous current point to the first
    // arc.
    cairo_new_sub_path(cr);
    // With y pointing down, growing angles run clockwise: top right, bottom right, bottom left,
    // top left. The straight sides are not drawn explicitly, because cairo_arc joins each arc to
    // the end of the one before.
    cairo_arc(cr, r.x + r.w - radius, r.y + radius, radius, -Pi / 2, 0);
    cairo_arc(cr, r.x + r.w - radius, r.y + r.h - radius, radius, 0, Pi / 2);
    cairo_arc(cr, r.x + radius, r.y + r.h - radius, radius, Pi / 2, Pi);
    cairo_arc(cr, r.x + radius, r.y + radius, radius, Pi, 3 * Pi / 2);
    cairo_close_path(cr);
}

void CirclePath(cairo_t* cr, double cx, double cy, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * Pi);
    cairo_close_path(cr);
}

void CapsulePath(cairo_t* cr, ArtRect r) { RoundedRectPath(cr, r, std::min(r.w, r.h) / 2); }

void PolygonPath(cairo_t* cr, std::span<const ArtPoint> points) {
    if (points.empty()) return;
    cairo_new_sub_path(cr);
    // After cairo_new_sub_path there is no current point, so the first cairo_line_to only moves
    // there.
    for (const ArtPoint& p : points) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
}

void RoundedPolygonPath(cairo_t* cr, std::span<const ArtPoint> points, double roundness) {
    const std::size_t n = points.size();
    // Fewer than three points have no corners to round, and a roundness of 0 means sharp ones.
    if (n < 3 || roundness <= 0) {
        PolygonPath(cr, points);
        return;
    }
    roundness = std::min(roundness, 1.0);
    cairo_new_sub_path(cr);
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n before subtracting keeps the unsigned index from wrapping: for i = 0 and n = 4
        // it gives 3, the last point.
        const ArtPoint& prev = points[(i + n - 1) % n];
        const ArtPoint& corner = points[i];
        const ArtPoint& next = points[(i + 1) % n];
        const double toPrev = std::hypot(prev.x - corner.x, prev.y - corner.y);
        const double toNext = std::hypot(next.x - corner.x, next.y - corner.y);
        // A point lying on its neighbour gives no direction to cut along and would divide by zero
        // below.
        if (toPrev <= 0 || toNext <= 0) continue;
        // Each corner uses at most half of its shorter side, so the curves of two neighbours
        // cannot overlap. Sides of 10 and 6 with roundness 0.5 give a cut of 1.5.
        const double cut = roundness * std::min(toPrev, toNext) / 2;
        // The curve leaves one side at `in` and meets the next at `out`, both `cut` away from the
        // corner.
        const ArtPoint in{corner.x + (prev.x - corner.x) * cut / toPrev, corner.y + (prev.y - corner.y) * cut / toPrev};
        const ArtPoint out{corner.x + (next.x - corner.x) * cut / toNext, corner.y + (next.y - corner.y) * cut / toNext};
        cairo_line_to(cr, in.x, in.y);
        // The quadratic curve in -> corner -> out, written as a cubic.
        cairo_curve_to(cr, in.x + (corner.x - in.x) * 2 / 3, in.y + (corner.y - in.y) * 2 / 3,
                       out.x + (corner.x - out.x) * 2 / 3, out.y + (corner.y - out.y) * 2 / 3, out.x, out.y);
    }
    cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outerRadius, double innerRadius, int points,
              double rotation, double roundness) {
    if (points < 2) return;
    std::vector<ArtPoint> corners;
    corners.reserve(static_cast<std::size_t>(points) * 2);
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate, half a point's angle apart: 36 degrees for a star of five
        // points. With rotation 0 the first tip points right.
        const double radius = (i % 2 == 0) ? outerRadius : innerRadius;
        const double angle = rotation + i * Pi / points;
        corners.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
    }
    RoundedPolygonPath(cr, corners, roundness);
}

void SetSource(cairo_t* cr, ArtColor color) { cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a); }

void SetLinearGradient(cairo_t* cr, ArtPoint from, ArtPoint to, std::initializer_list<ArtStop> stops) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    AddStops(pattern, stops);
    SetPattern(cr, pattern);
}

void SetVerticalGradient(cairo_t* cr, double top, double bottom, ArtColor topColor, ArtColor bottomColor) {
    // Both ends share x = 0, so the colour changes with y alone, whatever the shape's horizontal
    // position.
    SetLinearGradient(cr, {0, top}, {0, bottom}, {{0, topColor}, {1, bottomColor}});
}

void SetRadialGradient(cairo_t* cr, double cx, double cy, double innerRadius, double outerRadius,
                       std::initializer_list<ArtStop> stops) {
    // The circles share a centre: offset 0 lies on the inner one and offset 1 on the outer one.
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, innerRadius, cx, cy, outerRadius);
    AddStops(pattern, stops);
    SetPattern(cr, pattern);
}

void FillRoundedRect(cairo_t* cr, ArtRect r, double radius, ArtColor color) {
    RoundedRectPath(cr, r, radius);
    FillCurrent(cr, color);
}

void FillRoundedRectGradient(cairo_t* cr, ArtRect r, double radius, ArtColor top, ArtColor bottom) {
    RoundedRectPath(cr, r, radius);
    SetVerticalGradient(cr, r.y, r.y + r.h, top, bottom);
    cairo_fill(cr);
}

void StrokeRoundedRect(cairo_t* cr, ArtRect r, double radius, double lineWidth, ArtColor color) {
    // The line is centred on this path, so half of lineWidth falls outside `r`.
    RoundedRectPath(cr, r, radius);
    SetSource(cr, color);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
}

void SoftShadowRoundedRect(cairo_t* cr, ArtRect r, double radius, double blur, ArtColor color) {
    if (blur <= 0) {
        FillRoundedRect(cr, r, radius, color);
        return;
    }
    // Clamped here as well as in RoundedRectPath, because the layout of the nine pieces is worked
    // out from the radius too.
    radius = std::clamp(radius, 0.0, std::min(r.w, r.h) / 2);
    // Nine pieces around the box of the corner centres: solid middle, linear fades along the edges and
    // radial fades at the corners. Added (not blended) in a layer, so the shared piece edges leave no seam.
    const double reach = radius + blur;  // from a corner centre to where the shadow ends
    // Share of the reach, counted from the outside, over which the shadow fades in. Radius 10 and
    // blur 30 give a reach of 40 and a fadeEnd of 0.75: 30 units of fade, then 10 solid.
    const double fadeStart = 0, fadeEnd = blur / reach;
    const double left = r.x + radius, right = r.x + r.w - radius;
    const double top = r.y + radius, bottom = r.y + r.h - radius;
    const double innerW = right - left, innerH = bottom - top;

    cairo_save(cr);
    // Adding straight onto the picture would brighten what is already there, so the pieces are
    // summed in a group of their own.
    cairo_push_group(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);

    cairo_rectangle(cr, left, top, innerW, innerH);
    FillCurrent(cr, color);

    // `outer` and `inner` are the ends of the gradient, from the shadow's rim to the line through
    // the corner centres. They differ only in the coordinate across the edge, so the colour is
    // constant along it.
    struct Edge {
        ArtRect area;
        ArtPoint outer, inner;
    };
    const std::array<Edge, 4> edges{{
        {{left, top - reach, innerW, reach}, {0, top - reach}, {0, top}},
        {{left, bottom, innerW, reach}, {0, bottom + reach}, {0, bottom}},
        {{left - reach, top, reach, innerH}, {left - reach, 0}, {left, 0}},
        {{right, top, reach, innerH}, {right + reach, 0}, {right, 0}},
    }};
    for (const Edge& edge : edges) {
        cairo_pattern_t* pattern = cairo_pattern_create_linear(edge.outer.x, edge.outer.y, edge.inner.x, edge.inner.y);
        AddFade(pattern, fadeStart, fadeEnd, color);
        cairo_rectangle(cr, edge.area.x, edge.area.y, edge.area.w, edge.area.h);
        SetPattern(cr, pattern);
        cairo_fill(cr);
    }

    const std::array<ArtPoint, 4> corners{{{left, top}, {right, top}, {left, bottom}, {right, bottom}}};
    for (const ArtPoint& c : corners) {
        cairo_pattern_t* pattern = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, reach);
        // Radial patterns run from the centre outwards: solid inside the corner arc, fading beyond it.
        cairo_pattern_add_color_stop_rgba(pattern, 0, color.r, color.g, color.b, color.a);
        for (const ArtStop& stop : FadeRamp(color)) {
            // The ramp is turned round, since a radial pattern starts at the solid centre. Its
            // transparent end lands at 1 and its solid end at 1 − fadeEnd, which is 0.25 for
            // radius 10 and blur 30.
            const double offset = 1 - fadeEnd * stop.offset;
            cairo_pattern_add_color_stop_rgba(pattern, offset, color.r, color.g, color.b, stop.color.a);
        }
        const double x = c.x == left ? left - reach : right;
        const double y = c.y == top ? top - reach : bottom;
        cairo_rectangle(cr, x, y, reach, reach);
        SetPattern(cr, pattern);
        cairo_fill(cr);
    }

    // Popping the group also brings back the operator set before it, so the finished layer is not
    // painted with ADD.
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
}

void FillCircle(cairo_t* cr, double cx, double cy, double radius, ArtColor color) {
    CirclePath(cr, cx, cy, radius);
    FillCurrent(cr, color);
}

void FillRing(cairo_t* cr, double cx, double cy, double outerRadius, double innerRadius, ArtColor color) {
    cairo_save(cr);
    // Both circles run in the same direction, so the default winding rule would fill the hole.
    // Under even-odd the area inside the inner circle is enclosed twice and stays empty.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    CirclePath(cr, cx, cy, outerRadius);
    CirclePath(cr, cx, cy, innerRadius);
    FillCurrent(cr, color);
    cairo_restore(cr);
}

void SoftShadowCircle(cairo_t* cr, double cx, double cy, double radius, double blur, ArtColor color) {
    const double reach = radius + std::max(blur, 0.0);
    if (reach <= 0) return;
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, reach);
    cairo_pattern_add_color_stop_rgba(pattern, 0, color.r, color.g, color.b, color.a);
    // Share of the pattern taken up by the blur. Radius 20 and blur 5 give 0.2, so the disc is
    // solid up to offset 0.8 and fades out from there to the rim.
    const double fade = reach > radius ? (reach - radius) / reach : 0;
    for (const ArtStop& stop : FadeRamp(color))
        cairo_pattern_add_color_stop_rgba(pattern, 1 - fade * stop.offset, color.r, color.g, color.b, stop.color.a);
    CirclePath(cr, cx, cy, reach);
    SetPattern(cr, pattern);
    cairo_fill(cr);
}

void FillCapsule(cairo_t* cr, ArtRect r, ArtColor color) {
    CapsulePath(cr, r);
    FillCurrent(cr, color);
}

void FillStar(cairo_t* cr, double cx, double cy, double outerRadius, double innerRadius, int points,
              ArtColor color, double rotation, double roundness) {
    StarPath(cr, cx, cy, outerRadius, innerRadius, points, rotation, roundness);
    FillCurrent(cr, color);
}

void FillPolygon(cairo_t* cr, std::span<const ArtPoint> points, ArtColor color) {
    PolygonPath(cr, points);
    FillCurrent(cr, color);
}

void StrokeLine(cairo_t* cr, ArtPoint from, ArtPoint to, double width, ArtColor color) {
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
    PrepareStroke(cr, width, color);
    cairo_stroke(cr);
}

void StrokePolyline(cairo_t* cr, std::span<const ArtPoint> points, double width, ArtColor color, bool closed) {
    if (points.empty()) return;
    cairo_new_sub_path(cr);
    for (const ArtPoint& p : points) cairo_line_to(cr, p.x, p.y);
    // Closing joins the last point to the first with a round join, where an open line ends in two
    // round caps.
    if (closed) cairo_close_path(cr);
    PrepareStroke(cr, width, color);
    cairo_stroke(cr);
}

void StrokeArc(cairo_t* cr, double cx, double cy, double radius, double from, double to, double width,
               ArtColor color) {
    cairo_new_sub_path(cr);
    // The arc runs towards growing angles, clockwise on the picture: from 0 to Pi / 2 is the lower
    // right quarter.
    cairo_arc(cr, cx, cy, radius, from, to);
    PrepareStroke(cr, width, color);
    cairo_stroke(cr);
}

void PaintWithShadow(cairo_t* cr, double dx, double dy, ArtColor shadow, const std::function<void()>& draw) {
    // `draw` runs once, into a group. The result serves first as a mask for the shadow and then as
    // the picture laid over it, so only its alpha shapes the shadow.
    cairo_push_group(cr);
    draw();
    cairo_pattern_t* layer = cairo_pop_group(cr);

    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    SetSource(cr, shadow);
    cairo_mask(cr, layer);
    // Takes back the shift by dx and dy, so the picture itself lands where it was drawn.
    cairo_restore(cr);

    cairo_set_source(cr, layer);
    cairo_paint(cr);
    // cairo_pop_group handed over a reference, which is released once the layer has been painted.
    cairo_pattern_destroy(layer);
}

DesignSpace::DesignSpace(cairo_t* context, double w, double h, double gridWidth, double gridHeight)
    : cr(context) {
    // The tighter side sets the scale, so the whole grid fits undistorted. A 50 × 50 grid in 200 ×
    // 100 gets min(4, 2) = 2 and is shifted right by 50 to sit in the centre.
    const double scale = std::min(w / gridWidth, h / gridHeight);
    // Paired with the restore in the destructor, so saves made while the object lives have to be
    // restored before it goes.
    cairo_save(cr);
    // Moved before scaling, because the offsets are measured in the outer units.
    cairo_translate(cr, (w - gridWidth * scale) / 2, (h - gridHeight * scale) / 2);
    cairo_scale(cr, scale, scale);
}

DesignSpace::~DesignSpace() { cairo_restore(cr); }

}  // namespace quillet::art
