/*
 * Draws the ring bands with cairo and names the sprite for a slot and colour. DrawRingPattern
 * derives the band's width and middle radius, then paints the shape itself or passes them to a
 * helper. The helpers size their marks by the width and fit a whole number of them round the
 * circle, so no mark is cut off at the start. Both public functions wrap their number at
 * RingPatternCount, so colour 8 shares the pattern of colour 0.
 */
#include "games/rings/ring_patterns.h"

#include "platform/art/art_draw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace quillet {
namespace {

using art::Pi;

// Shaded parts are grey: under the ring's tint they read as a darker shade of the same colour; the
// two-tone band's inner half only a little darker, so it reads as one ring, not two.
constexpr ArtColor Shade = ArtColor::Gray(0.58);
constexpr ArtColor SoftShade = ArtColor::Gray(0.66);

// The order matters: DrawRingPattern casts a number to this enum, so moving an entry changes the
// shape drawn for that number. RingPatternCount has to match the number of entries.
enum Pattern { Solid, Dashed, Pierced, Double, Pearls, Hatched, TwoTone, Wavy };

// How many marks of about `spacing` fit round the circle of radius `radius`.
int MarksAround(double radius, double spacing) { return std::max(4, static_cast<int>(std::lround(2 * Pi * radius / spacing))); }

// Erases the current path to transparency instead of painting it. Save and restore keep the clear
// operator from affecting later drawing.
void Cut(cairo_t* cr) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
}

void DrawDashed(cairo_t* cr, double cx, double cy, double middle, double width) {
    // At middle radius 50 and width 10, a circle of about 314 divided by 36 gives 9 dashes.
    const int dashes = MarksAround(middle, width * 3.6);
    // The round caps add half a width to both ends of a dash, so a gap of 1.5 widths shows as
    // about half a width.
    const double step = 2 * Pi / dashes, gap = width * 1.5 / middle;
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    art::SetSource(cr, ArtColor::White());
    for (int i = 0; i < dashes; ++i) {
        const double from = i * step - Pi / 2 + gap / 2;
        // Without a new sub-path cairo would join the previous dash to this one with a straight
        // line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, middle, from, from + step - gap);
    }
    cairo_stroke(cr);
}

void DrawPierced(cairo_t* cr, double cx, double cy, double outer, double inner, double middle, double width) {
    art::FillRing(cr, cx, cy, outer, inner, ArtColor::White());
    // At middle radius 50 and width 10 this gives 18 holes about 17.5 apart, each 6 across, so
    // solid band remains between them.
    const int holes = MarksAround(middle, width * 1.7);
    for (int i = 0; i < holes; ++i) {
        const double angle = 2 * Pi * i / holes - Pi / 2;
        art::CirclePath(cr, cx + middle * std::cos(angle), cy + middle * std::sin(angle), width * 0.3);
    }
    Cut(cr);
}

void DrawPearls(cairo_t* cr, double cx, double cy, double middle, double width) {
    // Pearls are one width across and spaced about 1.12 widths apart, which leaves a thin gap
    // between neighbours.
    const int pearls = MarksAround(middle, width * 1.12);
    for (int i = 0; i < pearls; ++i) {
        const double angle = 2 * Pi * i / pearls - Pi / 2;
        const double x = cx + middle * std::cos(angle), y = cy + middle * std::sin(angle);
        art::FillCircle(cr, x, y, width * 0.5, ArtColor::White());
        art::FillCircle(cr, x - width * 0.14, y - width * 0.14, width * 0.15, ArtColor::White());
    }
}

void DrawHatched(cairo_t* cr, double cx, double cy, double outer, double inner, double middle, double width) {
    art::FillRing(cr, cx, cy, outer, inner, ArtColor::White());
    cairo_save(cr);
    cairo_new_path(cr);
    // The outer circle runs one way and the inner one the other, so under cairo's default winding
    // rule the clip covers the band but not the hole.
    cairo_arc(cr, cx, cy, outer, 0, 2 * Pi);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, inner, 2 * Pi, 0);
    cairo_clip(cr);
    const int stripes = MarksAround(middle, width * 0.9);
    cairo_set_line_width(cr, width * 0.26);
    art::SetSource(cr, Shade);
    for (int i = 0; i < stripes; ++i) {
        const double angle = 2 * Pi * i / stripes;
        // Each stripe crosses the band at a slant, from the outer edge to the inner edge further on.
        cairo_move_to(cr, cx + (outer + 2) * std::cos(angle), cy + (outer + 2) * std::sin(angle));
        // Stripes overshoot both edges by 2 units and the clip trims them flush with the band.
        cairo_line_to(cr, cx + (inner - 2) * std::cos(angle + 0.45 * width / middle),
                      cy + (inner - 2) * std::sin(angle + 0.45 * width / middle));
    }
    cairo_stroke(cr);
    // This also lifts the clip, which would otherwise confine whatever is drawn next.
    cairo_restore(cr);
}

void DrawWavy(cairo_t* cr, double cx, double cy, double middle, double width) {
    // A whole number of waves makes the sine end where it began, so the closed path has no jump.
    const int waves = MarksAround(middle, width * 2.2);
    const double amplitude = width * 0.22;
    constexpr int Steps = 360;
    for (int i = 0; i <= Steps; ++i) {
        const double angle = 2 * Pi * i / Steps;
        const double radius = middle + amplitude * std::sin(angle * waves);
        const double x = cx + radius * std::cos(angle), y = cy + radius * std::sin(angle);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    // Half of this stroke plus the amplitude is 0.31 + 0.22 = 0.53 widths, so the wave swings
    // across about the whole band.
    cairo_set_line_width(cr, width * 0.62);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    art::SetSource(cr, ArtColor::White());
    cairo_stroke(cr);
}

}  // namespace

void DrawRingPattern(cairo_t* cr, double cx, double cy, double outer, double inner, int pattern) {
    const double width = outer - inner, middle = (outer + inner) / 2;
    switch (static_cast<Pattern>(pattern % RingPatternCount)) {
        case Solid: art::FillRing(cr, cx, cy, outer, inner, ArtColor::White()); return;
        case Dashed: DrawDashed(cr, cx, cy, middle, width); return;
        case Pierced: DrawPierced(cr, cx, cy, outer, inner, middle, width); return;
        case Double:
            // Two bands of 0.36 widths leave a gap of 0.28: at width 10 that is 3.6, 2.8 and 3.6.
            art::FillRing(cr, cx, cy, outer, outer - width * 0.36, ArtColor::White());
            art::FillRing(cr, cx, cy, inner + width * 0.36, inner, ArtColor::White());
            return;
        case Pearls: DrawPearls(cr, cx, cy, middle, width); return;
        case Hatched: DrawHatched(cr, cx, cy, outer, inner, middle, width); return;
        case TwoTone:
            art::FillRing(cr, cx, cy, outer, middle, ArtColor::White());
            art::FillRing(cr, cx, cy, middle, inner, SoftShade);
            return;
        case Wavy: DrawWavy(cr, cx, cy, middle, width); return;
    }
}

const char* RingPatternSprite(int slot, int color) {
    // Built once and kept for the rest of the program, so the returned pointers stay valid and
    // callers need not free them.
    static const auto names = [] {
        std::array<std::array<std::string, RingPatternCount>, 3> out;
        static constexpr const char* slots[] = {"rings_big", "rings_middle", "rings_small"};
        for (std::size_t s = 0; s < out.size(); ++s)
            for (std::size_t p = 0; p < RingPatternCount; ++p) out[s][p] = std::string(slots[s]) + "_" + std::to_string(p);
        return out;
    }();
    const auto s = static_cast<std::size_t>(std::clamp(slot, 0, 2));
    // The second modulo handles negative colours: -1 gives -1, then 7, while 10 gives 2.
    const auto p = static_cast<std::size_t>(((color % RingPatternCount) + RingPatternCount) % RingPatternCount);
    return names[s][p].c_str();
}

}  // namespace quillet
