// Rank medals for the first three places: a metal disc with a raised rim and the place number,
// hanging from two ribbon tails.
#include "platform/art/art_draw.h"
#include "screens/art/panel_art.h"

#include <array>
#include <string>

namespace quillet {
namespace {

using namespace art;

// Draws the three rank medals and registers them as square recipes. DrawMedal works on a 100-unit
// grid from back to front: ribbon tails, shadow, disc, then the number, whose path comes from
// RankNumberPath and is stroked twice. The rank picks both the colours and the digit.
constexpr int MedalSide = 120;

struct Metal {
    ArtColor light, face, deep, ribbon;
};

// Ordered by place, since DrawMedal indexes it with rank - 1.
constexpr std::array<Metal, 3> Metals{{
    {ArtColor::Hex(0xFFF1A8), ArtColor::Hex(0xFFC83D), ArtColor::Hex(0xD98E12), ArtColor::Hex(0xE5484D)},  // gold
    {ArtColor::Hex(0xFFFFFF), ArtColor::Hex(0xC9D2DE), ArtColor::Hex(0x8D99AB), ArtColor::Hex(0x3E7BE6)},  // silver
    {ArtColor::Hex(0xFFD3A8), ArtColor::Hex(0xD98A4E), ArtColor::Hex(0x9C5A2B), ArtColor::Hex(0x2FAE7A)},  // bronze
}};

// The place number as strokes on a 100-unit grid around (50, 62).
void RankNumberPath(cairo_t* cr, int rank) {
    // Builds the path without painting it. Clearing first keeps earlier points out of the digit.
    cairo_new_path(cr);
    switch (rank) {
        case 1:
            cairo_move_to(cr, 43, 52);
            cairo_line_to(cr, 53, 45);
            cairo_line_to(cr, 53, 80);
            break;
        case 2:
            cairo_arc(cr, 50, 55, 10, -Pi * 0.95, Pi * 0.15);
            cairo_line_to(cr, 40, 80);
            cairo_line_to(cr, 61, 80);
            break;
        default:
            cairo_arc(cr, 50, 54, 9, -Pi * 0.85, Pi * 0.5);
            // Without a new sub-path, cairo_arc would draw a line from the end of the upper bowl
            // to the start of the lower one.
            cairo_new_sub_path(cr);
            cairo_arc(cr, 50, 71, 10, -Pi * 0.5, Pi * 0.85);
            break;
    }
}

void DrawMedal(cairo_t* cr, double w, double h, int rank) {
    DesignSpace grid(cr, w, h, 100);
    // The index is unchecked, so rank must be 1 to 3.
    const Metal& metal = Metals[rank - 1];

    // Ribbon tails behind the disc, with a fold.
    const std::array<ArtPoint, 4> left{{{22, 2}, {42, 2}, {58, 44}, {38, 44}}};
    const std::array<ArtPoint, 4> right{{{78, 2}, {58, 2}, {42, 44}, {62, 44}}};
    // The tails cross, and the darker one lies behind. Both end at y 44, hidden by the disc, whose
    // top is at y 30.
    FillPolygon(cr, left, metal.ribbon.Darker(0.15));
    FillPolygon(cr, right, metal.ribbon);
    FillPolygon(cr, std::array<ArtPoint, 4>{{{30, 2}, {36, 2}, {50, 38}, {46, 40}}}, ArtColor::White(0.35));

    const double cx = 50, cy = 63, r = 33;
    SoftShadowCircle(cr, cx, cy + 3, r, 5, ArtColor::Black(0.3));
    FillCircle(cr, cx, cy, r, metal.deep);
    SetRadialGradient(cr, cx - 10, cy - 12, 2, r, {{0, metal.light}, {0.6, metal.face}, {1, metal.deep}});
    // Stopping 3 units short leaves the deep colour visible as the rim.
    CirclePath(cr, cx, cy, r - 3);
    cairo_fill(cr);
    FillRing(cr, cx, cy, r - 7, r - 9.5, metal.deep.WithAlpha(0.55));

    RankNumberPath(cr, rank);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 8.5);
    SetSource(cr, metal.deep.Darker(0.25));
    // Keeps the path for the narrower white stroke, which leaves a dark outline of 1.75 on both
    // sides.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 5);
    SetSource(cr, ArtColor::White(0.95));
    cairo_stroke(cr);

    // A glint on the rim.
    StrokeArc(cr, cx, cy, r - 5, -Pi * 0.85, -Pi * 0.6, 2.5, ArtColor::White(0.7));
}

}  // namespace

std::string MedalArtName(int rank) { return "medal_" + std::to_string(rank); }

void RegisterMedalArt(ArtLibrary& library) {
    for (int rank = 1; rank <= 3; ++rank)
        library.Register(MedalArtName(rank), {MedalSide, MedalSide, [rank](cairo_t* cr, double w, double h) {
                             // The rank is captured by value because the loop variable is gone
                             // when the recipe runs.
                             DrawMedal(cr, w, h, rank);
                         }});
}

}  // namespace quillet
