// Rewards and effects: star, coin, token, gem, the new-best ribbon and the white flash. Multi-colour,
// except the flash, which is white so an image colour can tint it.
#include "platform/art/builtin/builtin_groups.h"
#include "platform/art/builtin/motifs.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quillet {

namespace {

using namespace art;

// The size comes from the shorter side, so a star on a non-square target keeps its shape and sits
// in the middle.
void DrawStar(cairo_t* cr, double w, double h) {
    const double side = std::min(w, h);
    DrawGoldStar(cr, w / 2, h / 2, side * 0.47);
}

// Adapts DrawCoin, which wants a centre and a size, to the (cr, w, h) form that Register takes.
void DrawCoinRecipe(cairo_t* cr, double w, double h) { DrawCoin(cr, w / 2, h / 2, std::min(w, h) * 0.46); }

// The puzzle games' own money, apart from the shop's gold coins: a mint token with a brick embossed
// where the coin has its star.
void DrawToken(cairo_t* cr, double w, double h) {
    // Rim and face share the height. At 128 x 128 the radius is 58.88 and the edge 5.89, so the
    // face spans y 8.1 to 114.0 and the rim reaches 122.9, which leaves a dark crescent about 8.8
    // high under the face.
    const double cx = w / 2, radius = std::min(w, h) * 0.46;
    const double edge = radius * 0.1, face = radius - edge, cy = h / 2 - edge / 2;
    const ArtColor deep = ArtColor::Hex(0x12957C);
    FillCircle(cr, cx, h / 2 + edge / 2, radius - edge / 2, ArtColor::Hex(0x0B6B59));
    FillCircle(cr, cx, cy, face, deep);
    CirclePath(cr, cx, cy, face * 0.9);
    SetVerticalGradient(cr, cy - face, cy + face, ArtColor::Hex(0x8AF5DA), ArtColor::Hex(0x2CCFA8));
    cairo_fill(cr);
    FillRing(cr, cx, cy, face * 0.74, face * 0.66, deep.WithAlpha(0.7));
    const double side = face * 0.6;
    // The dark copy lies 5% of the face radius lower and must be drawn first, so that only its
    // lower edge shows under the pale brick.
    FillRoundedRect(cr, {cx - side / 2, cy - side / 2 + face * 0.05, side, side}, side * 0.22, deep);
    FillRoundedRect(cr, {cx - side / 2, cy - side / 2, side, side}, side * 0.22, ArtColor::Hex(0xE2FFF6));
    StrokeArc(cr, cx, cy, face * 0.8, Pi * 1.05, Pi * 1.4, face * 0.09, ArtColor::White(0.8));
}

void DrawGemRecipe(cairo_t* cr, double w, double h) { DrawGem(cr, w / 2, h / 2 - std::min(w, h) * 0.02, std::min(w, h) * 0.92); }

// Paints back to front: tails, folds, then the band over their inner ends. The right side mirrors
// the left about x = 320, so a point moved on one side needs its partner moved to 640 - x.
void DrawRibbon(cairo_t* cr, double w, double h) {
    DesignSpace grid(cr, w, h, 640, 200);
    const ArtColor tail = ArtColor::Hex(0xD42A55), fold = ArtColor::Hex(0x8E1237);
    const std::array<ArtPoint, 5> leftTail{{{8, 70}, {130, 70}, {130, 172}, {8, 172}, {48, 121}}};
    const std::array<ArtPoint, 5> rightTail{{{632, 70}, {510, 70}, {510, 172}, {632, 172}, {592, 121}}};
    RoundedPolygonPath(cr, leftTail, 0.08);
    SetSource(cr, tail);
    cairo_fill(cr);
    // cairo_fill clears the path but keeps the source, so this tail takes the same red.
    RoundedPolygonPath(cr, rightTail, 0.08);
    cairo_fill(cr);
    // The folds start at y 128, 2 units above the band's lower edge at 130, so no gap can show
    // between them.
    const std::array<ArtPoint, 3> leftFold{{{80, 128}, {130, 128}, {130, 172}}};
    const std::array<ArtPoint, 3> rightFold{{{560, 128}, {510, 128}, {510, 172}}};
    FillPolygon(cr, leftFold, fold);
    FillPolygon(cr, rightFold, fold);

    const ArtRect band{80, 26, 480, 104};
    FillRoundedRectGradient(cr, band, 8, ArtColor::Hex(0xFF6A88), ArtColor::Hex(0xE8345C));
    FillRoundedRect(cr, {band.x + 10, band.y + 8, band.w - 20, 14}, 7, ArtColor::White(0.28));
    // Stitching along both edges.
    const double dash[] = {14, 10};
    // Round caps add half the line width to both ends of a dash, so 14 on and 10 off looks like 18
    // on and 6 off.
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetSource(cr, ArtColor::White(0.55));
    // The lines fall at y 38 and 118. Both go into one path and are stroked together below.
    for (double y : {band.y + 12.0, band.y + band.h - 12}) {
        cairo_move_to(cr, band.x + 16, y);
        cairo_line_to(cr, band.x + band.w - 16, y);
    }
    cairo_stroke(cr);
    // The dash pattern is context state, so it is cleared before anything else is stroked.
    cairo_set_dash(cr, nullptr, 0, 0);
}

// Rays stand 30 degrees apart and are 10.5 degrees wide (5.25 to either side). Both gradients
// reach zero alpha at `reach`, so neither the ray tips nor the glow end in a hard edge.
void DrawFlash(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2, reach = std::min(w, h) / 2;
    constexpr int Rays = 12;
    for (int i = 0; i < Rays; ++i) {
        const double angle = i * 2 * Pi / Rays, spread = Pi / Rays * 0.35;
        const std::array<ArtPoint, 3> ray{{{cx, cy},
                                        {cx + reach * std::cos(angle - spread), cy + reach * std::sin(angle - spread)},
                                        {cx + reach * std::cos(angle + spread), cy + reach * std::sin(angle + spread)}}};
        // The rays gather in one path and are filled once after the loop.
        PolygonPath(cr, ray);
    }
    SetRadialGradient(cr, cx, cy, 0, reach, {{0, ArtColor::White(0.7)}, {0.5, ArtColor::White(0.25)}, {1, ArtColor::White(0)}});
    cairo_fill(cr);
    CirclePath(cr, cx, cy, reach);
    SetRadialGradient(cr, cx, cy, 0, reach,
                      {{0, ArtColor::White()}, {0.12, ArtColor::White()}, {0.4, ArtColor::White(0.45)}, {1, ArtColor::White(0)}});
    cairo_fill(cr);
}

}  // namespace

// The ribbon's size equals its 640 x 200 design grid, so one grid unit is one pixel at that size.
void RegisterRewardArt(ArtLibrary& library) {
    library.Register("star", {128, 128, DrawStar});
    library.Register("coin", {128, 128, DrawCoinRecipe});
    library.Register("token", {128, 128, DrawToken});
    library.Register("gem", {128, 128, DrawGemRecipe});
    library.Register("ribbon", {640, 200, DrawRibbon});
    library.Register("flash", {256, 256, DrawFlash});
}

}  // namespace quillet
