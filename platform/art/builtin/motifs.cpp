/*
 * Builds each picture from layers painted back to front: a dark rim or underside, then a lighter
 * face, then gloss, emblem or shine. Sizes derive from the radius or rectangle passed in, so
 * proportions hold at any scale. Transforms and clips are undone before returning, but source
 * colour and line settings are left changed on the context, so callers must set their own before
 * stroking.
 */
#include "platform/art/builtin/motifs.h"

#include "platform/art/builtin/glyphs.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quillet::art {

void DrawGoldStar(cairo_t* cr, double cx, double cy, double radius) {
    constexpr double Inner = 0.5, Round = 0.28;
    // The rim is the full-size star shifted down by 5% of the radius, so more of it shows below
    // the smaller body than above.
    FillStar(cr, cx, cy + radius * 0.05, radius, radius * Inner, 5, palette::GoldRim, -Pi / 2, Round);

    const double body = radius * 0.84, notch = body * Inner;
    StarPath(cr, cx, cy, body, notch, 5, -Pi / 2, Round);
    SetVerticalGradient(cr, cy - body, cy + body, palette::GoldLight, palette::GoldDeep);
    cairo_fill(cr);
    // Bevel: the left half of every arm catches the light, the right half is in shade. Each half is the
    // triangle centre, notch, tip, with the tip pulled back to the apex of its rounding so that it stays
    // inside the star (cheaper than clipping).
    auto at = [&](double r, double angle) { return ArtPoint{cx + r * std::cos(angle), cy + r * std::sin(angle)}; };
    for (int i = 0; i < 5; ++i) {
        // The arms are 72 degrees apart, starting straight up, with the notches 36 degrees to
        // either side of each tip.
        const double angle = -Pi / 2 + i * 2 * Pi / 5;
        const ArtPoint tip = at(body, angle), before = at(notch, angle - Pi / 5), after = at(notch, angle + Pi / 5);
        // The rounding cuts Round / 2 of each edge; its apex lies a quarter of that along both edges.
        const double pull = 0.25 * Round / 2;
        // With a radius of 100 the tip is at 84 and the notches at 42. The pull is 0.035, which
        // moves the apex in by about 3.5, to 80.5 from the centre.
        const ArtPoint apex{tip.x + pull * (before.x + after.x - 2 * tip.x), tip.y + pull * (before.y + after.y - 2 * tip.y)};
        const std::array<ArtPoint, 3> lit{{{cx, cy}, before, apex}};
        const std::array<ArtPoint, 3> shaded{{{cx, cy}, apex, after}};
        FillPolygon(cr, lit, ArtColor::White(0.22));
        FillPolygon(cr, shaded, ArtColor::Hex(0xC8620A, 0.14));
    }

    // Shine on the upper-left arm.
    cairo_save(cr);
    cairo_translate(cr, cx - radius * 0.3, cy - radius * 0.2);
    cairo_rotate(cr, -0.6);
    // Turns the unit circle into a flat ellipse, twice as long as high. The transform is undone
    // before the fill, but the path keeps its shape.
    cairo_scale(cr, radius * 0.16, radius * 0.08);
    CirclePath(cr, 0, 0, 1);
    cairo_restore(cr);
    SetSource(cr, ArtColor::White(0.75));
    cairo_fill(cr);
}

void DrawNeutralBrick(cairo_t* cr, ArtRect r) {
    const double radius = std::min(r.w, r.h) * NeutralBrickRoundness;
    // The face is shorter than the brick by this much, so the darker base shows as a strip along
    // the bottom: 7 units on a brick 100 high.
    const double lip = r.h * 0.07;
    FillRoundedRect(cr, r, radius, ArtColor::Gray(0.72));
    const ArtRect face{r.x, r.y, r.w, r.h - lip};
    FillRoundedRectGradient(cr, face, radius, ArtColor::Gray(0.97), ArtColor::Gray(0.88));
    // Gloss across the top third and a thin bright rim at the very top.
    const ArtRect gloss{r.x + r.w * 0.08, r.y + r.h * 0.06, r.w * 0.84, r.h * 0.3};
    RoundedRectPath(cr, gloss, gloss.h / 2);
    SetVerticalGradient(cr, gloss.y, gloss.y + gloss.h, ArtColor::White(0.9), ArtColor::White(0.0));
    cairo_fill(cr);
}

void DrawBrickTile(cairo_t* cr, ArtRect r, ArtColor color, char glyph, ArtColor label) {
    // Taking the shorter side keeps the corners in proportion on bricks that are not square.
    const double radius = std::min(r.w, r.h) * 0.22;
    const double lip = r.h * 0.09;
    FillRoundedRect(cr, r, radius, color.Darker(0.28));
    const ArtRect face{r.x, r.y, r.w, r.h - lip};
    FillRoundedRectGradient(cr, face, radius, color.Lighter(0.18), color);
    const ArtRect gloss{r.x + r.w * 0.1, r.y + r.h * 0.06, r.w * 0.8, r.h * 0.26};
    RoundedRectPath(cr, gloss, gloss.h / 2);
    SetVerticalGradient(cr, gloss.y, gloss.y + gloss.h, ArtColor::White(0.45), ArtColor::White(0.0));
    cairo_fill(cr);
    // This tests for the null character, not the digit '0', which is drawn like the others.
    if (glyph == 0) return;

    const double height = face.h * 0.5;
    const double stroke = height * 0.24;
    // Glyph widths are in units of a 100-unit cap height, so the drawn width is GlyphWidth *
    // height / 100 and half of it is the division by 200. A 60-unit glyph at height 45 is 27 wide
    // and starts 13.5 left of the centre.
    const double x = face.CenterX() - GlyphWidth(glyph) * height / 200;
    const double y = face.CenterY() - height / 2;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, stroke);
    // A darker copy, lowered by 30% of the stroke, goes down first as the label's shadow. The
    // second pass needs its own GlyphPath because cairo_stroke uses up the path.
    GlyphPath(cr, glyph, x, y + stroke * 0.3, height);
    SetSource(cr, color.Darker(0.35).WithAlpha(0.55));
    cairo_stroke(cr);
    GlyphPath(cr, glyph, x, y, height);
    SetSource(cr, label);
    cairo_stroke(cr);
}

void DrawCoin(cairo_t* cr, double cx, double cy, double radius) {
    const double edge = radius * 0.1;
    // With a radius of 100 the edge disc spans -90 to +100 around cy and the face -95 to +85, so
    // 15 units of edge show below and nothing passes the radius.
    FillCircle(cr, cx, cy + edge / 2, radius - edge / 2, ArtColor::Hex(0xC9650F));
    const double face = radius - edge;
    FillCircle(cr, cx, cy - edge / 2, face, palette::GoldRim);
    CirclePath(cr, cx, cy - edge / 2, face * 0.9);
    SetVerticalGradient(cr, cy - face, cy + face, palette::GoldLight, palette::Gold);
    cairo_fill(cr);
    // Embossed inner ring and star: a darker copy below, the face colour on top.
    FillRing(cr, cx, cy - edge / 2, face * 0.74, face * 0.66, palette::GoldDeep.WithAlpha(0.7));
    FillStar(cr, cx, cy - edge / 2 + face * 0.05, face * 0.42, face * 0.2, 5, palette::GoldDeep, -Pi / 2, 0.25);
    FillStar(cr, cx, cy - edge / 2, face * 0.42, face * 0.2, 5, ArtColor::Hex(0xFFF1A8), -Pi / 2, 0.25);
    // Shine along the upper-left of the face.
    StrokeArc(cr, cx, cy - edge / 2, face * 0.8, Pi * 1.05, Pi * 1.4, face * 0.09, ArtColor::White(0.8));
}

void DrawGem(cairo_t* cr, double cx, double cy, double size) {
    // Corner coordinates are hundredths of the size, measured from the centre, so the gem is 96
    // units across at its widest, before the outline.
    const double s = size / 100;
    auto P = [&](double x, double y) { return ArtPoint{cx + x * s, cy + y * s}; };
    const ArtPoint a = P(-28, -36), b = P(28, -36), c = P(48, -12), d = P(-48, -12), e = P(0, 46);
    const ArtPoint p1 = P(-10, -36), p2 = P(10, -36), q1 = P(-18, -12), q2 = P(18, -12);

    const std::array<ArtPoint, 5> outline{{a, b, c, e, d}};
    RoundedPolygonPath(cr, outline, 0.12);
    SetSource(cr, ArtColor::Hex(0x1746A8));
    cairo_set_line_width(cr, 7 * s);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The path is kept for the clip below. The facets then cover the inner half of the 7-unit
    // outline, leaving 3.5 visible outside.
    cairo_stroke_preserve(cr);
    cairo_save(cr);
    // The facets have sharp corners, and the clip trims them to the rounded outline. The
    // surrounding save and restore confine it, so the sparkle is drawn unclipped.
    cairo_clip(cr);
    struct Facet {
        std::array<ArtPoint, 4> corners;
        // Number of corners in use: triangles fill three and leave the fourth as a zero point,
        // which must not reach FillPolygon.
        int count;
        ArtColor color;
    };
    // Neighbouring facets share their corner points, so a moved point shifts the facets together
    // and opens no gap.
    const std::array<Facet, 6> facets{{
        {{a, p1, q1, d}, 4, ArtColor::Hex(0x7CD8FF)},
        {{p1, p2, q2, q1}, 4, ArtColor::Hex(0xB8ECFF)},
        {{p2, b, c, q2}, 4, ArtColor::Hex(0x4AB4FF)},
        {{d, q1, e}, 3, ArtColor::Hex(0x3A8DF5)},
        {{q1, q2, e}, 3, ArtColor::Hex(0x63B8FF)},
        {{q2, c, e}, 3, ArtColor::Hex(0x2A6BE0)},
    }};
    for (const Facet& facet : facets)
        FillPolygon(cr, std::span<const ArtPoint>(facet.corners.data(), static_cast<std::size_t>(facet.count)),
                    facet.color);
    cairo_restore(cr);
    DrawSparkle(cr, cx - 24 * s, cy - 22 * s, 11 * s, ArtColor::White(0.95));
}

void DrawSparkle(cairo_t* cr, double cx, double cy, double radius, ArtColor color) {
    // The notches at 28% of the radius make the four arms thin.
    FillStar(cr, cx, cy, radius, radius * 0.28, 4, color, -Pi / 2, 0.1);
}

}  // namespace quillet::art
