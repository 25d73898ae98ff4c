// Bricks and the badges drawn on them. The plain pieces are white and grey so that the theme colour,
// applied as an image colour, tints them.
#include "platform/art/builtin/builtin_groups.h"
#include "platform/art/builtin/motifs.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace quillet {

namespace {

using namespace art;

constexpr int BrickSide = 180;

constexpr double BrickInset = 2;

void DrawBrick(cairo_t* cr, double w, double h) { DrawNeutralBrick(cr, ArtRect{0, 0, w, h}.Inset(BrickInset)); }

void DrawBrickGlow(cairo_t* cr, double w, double h) {
    const double blur = std::min(w, h) * 0.2;
    const ArtRect core = ArtRect{0, 0, w, h}.Inset(blur);
    SoftShadowRoundedRect(cr, core, core.w * 0.22, blur, ArtColor::White());
}

// The theme-coloured face of a brick of 10 or more: the gold body shows as a frame with four studs.
void DrawBrickOverlay10(cairo_t* cr, double w, double h) {
    const ArtRect box{0, 0, w, h};
    const double frame = std::min(w, h) * 0.12;
    const ArtRect face = box.Inset(frame);
    FillRoundedRect(cr, face.Offset(0, frame * 0.25), face.w * 0.2, ArtColor::Gray(0.6, 0.6));
    FillRoundedRectGradient(cr, face, face.w * 0.2, ArtColor::Gray(1.0), ArtColor::Gray(0.86));
    StrokeRoundedRect(cr, face.Inset(frame * 0.2), face.w * 0.16, frame * 0.12, ArtColor::White(0.8));
    // Studs sit on the diagonal halfway between the brick's rounded corner and the face's.
    constexpr double Diagonal = 1 - 0.70710678;
    const double brickCorner = BrickInset + std::min(w, h) * NeutralBrickRoundness * Diagonal;
    const double faceCorner = frame + face.w * 0.2 * Diagonal;
    const double stud = frame * 0.3, at = (brickCorner + faceCorner) / 2;
    const std::array<ArtPoint, 4> studs{{{at, at}, {w - at, at}, {at, h - at}, {w - at, h - at}}};
    for (const ArtPoint& p : studs) FillCircle(cr, p.x, p.y, stud, ArtColor::White());
}

void DrawBadgeZero(cairo_t* cr, double w, double h) {
    const double side = std::min(w, h), cx = w / 2, cy = h / 2;
    SoftShadowCircle(cr, cx, cy, side * 0.3, side * 0.18, ArtColor::White(0.35));
    DrawGoldStar(cr, cx, cy + side * 0.02, side * 0.4);
    DrawSparkle(cr, cx + side * 0.33, cy - side * 0.3, side * 0.08, ArtColor::White());
    DrawSparkle(cr, cx - side * 0.36, cy + side * 0.26, side * 0.05, ArtColor::White(0.9));
}

// A column floor: a low slab with diagonal hatching across it, so a raised column's plinth never
// reads as a brick or a star badge.
void DrawBrickFloor(cairo_t* cr, double w, double h) {
    const ArtRect slab = ArtRect{0, 0, w, h}.Inset(BrickInset);
    const double radius = std::min(w, h) * 0.12;
    FillRoundedRectGradient(cr, slab, radius, ArtColor::Gray(0.95), ArtColor::Gray(0.75));
    cairo_save(cr);
    RoundedRectPath(cr, slab, radius);
    cairo_clip(cr);
    const double step = std::min(w, h) / 5;
    cairo_set_line_width(cr, step * 0.28);
    SetSource(cr, ArtColor::Gray(0.55, 0.55));
    for (double x = -h; x < w + h; x += step) {
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + h, 0);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    StrokeRoundedRect(cr, slab.Inset(step * 0.12), radius, step * 0.16, ArtColor::White(0.9));
}

struct StarSpot {
    double x, y;  // centre, as a share of the badge
};

struct StarLayout {
    std::vector<StarSpot> spots;
    double radius;  // share of the badge side
};

// Two and three stars sit on a gentle arc; four to six in two rows.
StarLayout LayoutFor(int count) {
    switch (count) {
        case 2: return {{{0.3, 0.5}, {0.7, 0.5}}, 0.2};
        case 3: return {{{0.2, 0.56}, {0.5, 0.42}, {0.8, 0.56}}, 0.17};
        case 4: return {{{0.3, 0.3}, {0.7, 0.3}, {0.3, 0.7}, {0.7, 0.7}}, 0.18};
        case 5: return {{{0.2, 0.34}, {0.5, 0.28}, {0.8, 0.34}, {0.35, 0.7}, {0.65, 0.7}}, 0.15};
        default: return {{{0.2, 0.34}, {0.5, 0.3}, {0.8, 0.34}, {0.2, 0.7}, {0.5, 0.66}, {0.8, 0.7}}, 0.15};
    }
}

void DrawStarBadge(cairo_t* cr, double w, double h, int count) {
    const double side = std::min(w, h);
    const double left = (w - side) / 2, top = (h - side) / 2;
    const StarLayout layout = LayoutFor(count);
    for (const StarSpot& spot : layout.spots)
        DrawGoldStar(cr, left + spot.x * side, top + spot.y * side, layout.radius * side);
}

void DrawColumnBackground(cairo_t* cr, double w, double h) {
    const ArtRect box{0, 0, w, h};
    FillRoundedRect(cr, box, std::min(w * 0.18, 32.0), ArtColor::White());
}

}  // namespace

void RegisterBrickArt(ArtLibrary& library) {
    library.Register("brick", {BrickSide, BrickSide, DrawBrick});
    library.Register("brick_glow", {240, 240, DrawBrickGlow});
    library.Register("brick_overlay10", {BrickSide, BrickSide, DrawBrickOverlay10});
    library.Register("badge_zero", {128, 128, DrawBadgeZero});
    library.Register("brick_floor", {BrickSide, BrickSide, DrawBrickFloor});
    for (int count = 2; count <= 6; ++count)
        library.Register("star_badge_" + std::to_string(count),
                         {BrickSide, BrickSide, [count](cairo_t* cr, double w, double h) {
                              DrawStarBadge(cr, w, h, count);
                          }});
    library.Register("column_bg", {180, 1100, DrawColumnBackground, 32});
}

}  // namespace quillet
