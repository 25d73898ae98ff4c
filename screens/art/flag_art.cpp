// Country flags, simplified to read at the size of a ranking row: a 3:2 card with rounded corners, a
// thin rim and a soft shine. Each design draws on a 120 x 80 grid.
#include "platform/art/art_draw.h"
#include "screens/art/panel_art.h"

#include <array>
#include <cmath>
#include <map>
#include <string>

namespace quillet {
namespace {

using namespace art;

// Turns two-letter country codes into drawing recipes for the art library. RegisterFlagArt pairs a
// code with a plain design function and wraps it in DrawFlag, which sets up the 120 x 80 grid,
// clips to the rounded card, runs the design and then lays shine and rim on top. Designs paint
// back to front and may spill over the card's edge, because the clip trims them. A design that
// changes the clip or transform must restore it, since the shine is drawn afterwards in the same
// cairo state.
constexpr double W = 120, H = 80;
using FlagDesign = void (*)(cairo_t*);

ArtColor C(std::uint32_t hex) { return ArtColor::Hex(hex); }

// Expects an empty path on entry: cairo_rectangle adds to the current path, and the fill would
// paint any leftovers too. The fill leaves the path empty again.
void Rect(cairo_t* cr, double x, double y, double w, double h, ArtColor color) {
    cairo_rectangle(cr, x, y, w, h);
    SetSource(cr, color);
    cairo_fill(cr);
}

void HorizontalBands(cairo_t* cr, std::initializer_list<ArtColor> colors) {
    // Bands share the height equally, so a wider band is made by repeating its colour.
    const double band = H / colors.size();
    double y = 0;
    for (ArtColor color : colors) {
        // The extra half unit hides the thin seam that antialiasing would leave between
        // neighbours. The next band paints over it, and the card's clip cuts the last one.
        Rect(cr, 0, y, W, band + 0.5, color);
        y += band;
    }
}

void VerticalBands(cairo_t* cr, std::initializer_list<ArtColor> colors) {
    const double band = W / colors.size();
    double x = 0;
    for (ArtColor color : colors) {
        Rect(cr, x, 0, band + 0.5, H, color);
        x += band;
    }
}

void Star(cairo_t* cr, double cx, double cy, double r, ArtColor color, int points = 5) {
    // Five-pointed stars get a slimmer inner radius: r 24 gives 10.08, while a seven-pointed star
    // of r 9 gives 4.5.
    FillStar(cr, cx, cy, r, r * (points == 5 ? 0.42 : 0.5), points, color);
}

// The blue field with the crosses of the union, inside (x, y, w, h).
void Union(cairo_t* cr, double x, double y, double w, double h) {
    // The clip trims the thick ends of the diagonals, which matters when the crosses fill just a
    // corner of a larger flag.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    Rect(cr, x, y, w, h, C(0x012169));
    // Widths follow h, so the crosses scale with the field: at h 80 the white diagonal is 16 wide
    // and the red one 5.6.
    const double diag = h * 0.2;
    StrokeLine(cr, {x, y}, {x + w, y + h}, diag, ArtColor::White());
    StrokeLine(cr, {x + w, y}, {x, y + h}, diag, ArtColor::White());
    StrokeLine(cr, {x, y}, {x + w, y + h}, diag * 0.35, C(0xC8102E));
    StrokeLine(cr, {x + w, y}, {x, y + h}, diag * 0.35, C(0xC8102E));
    // The upright cross comes after the diagonals to cover their crossing. At h 80 it is 27.2
    // white under 16 red, leaving a 5.6 white edge on both sides.
    Rect(cr, x + w / 2 - h * 0.17, y, h * 0.34, h, ArtColor::White());
    Rect(cr, x, y + h / 2 - h * 0.17, w, h * 0.34, ArtColor::White());
    Rect(cr, x + w / 2 - h * 0.1, y, h * 0.2, h, C(0xC8102E));
    Rect(cr, x, y + h / 2 - h * 0.1, w, h * 0.2, C(0xC8102E));
    cairo_restore(cr);
}

void Us(cairo_t* cr) {
    // Even stripes are red, so the first and last are both red: seven red and six white.
    for (int i = 0; i < 13; ++i) Rect(cr, 0, i * H / 13, W, H / 13 + 0.5, i % 2 ? ArtColor::White() : C(0xB22234));
    Rect(cr, 0, 0, W * 0.42, H * 7 / 13, C(0x3C3B6E));
    // Rows alternate six and five stars, with odd rows shifted by 4, half the spacing of 8. That
    // makes 28 stars, the lowest ending near y 40, inside a field 43 high.
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < (row % 2 ? 5 : 6); ++col)
            Star(cr, 5 + col * 8 + (row % 2 ? 4 : 0), 5 + row * 8.2, 2.4, ArtColor::White());
}

void Kr(cairo_t* cr) {
    Rect(cr, 0, 0, W, H, ArtColor::White());
    const double cx = W / 2, cy = H / 2, r = 20;
    // The red and blue halves meet in an S.
    cairo_new_path(cr);
    // Angles grow clockwise because y points down. The path runs over the top from (40, 40) to
    // (80, 40), back over a small bump to (60, 40), then under a small dip to the start. Each arc
    // begins where the previous one ended, so no joining lines appear.
    cairo_arc(cr, cx, cy, r, Pi, 2 * Pi);
    cairo_arc_negative(cr, cx + r / 2, cy, r / 2, 0, Pi);
    cairo_arc(cr, cx - r / 2, cy, r / 2, 0, Pi);
    SetSource(cr, C(0xCD2E3A));
    cairo_fill(cr);
    cairo_new_path(cr);
    // The same S is traced from below, so the two halves fill the disc without a gap.
    cairo_arc(cr, cx, cy, r, 0, Pi);
    cairo_arc_negative(cr, cx - r / 2, cy, r / 2, Pi, 0);
    cairo_arc(cr, cx + r / 2, cy, r / 2, Pi, 2 * Pi);
    SetSource(cr, C(0x0047A0));
    cairo_fill(cr);
    // Four trigrams of three bars, at the corners, turned towards the middle.
    const std::array<ArtPoint, 4> corners{{{22, 16}, {98, 64}, {98, 16}, {22, 64}}};
    for (const ArtPoint& p : corners) {
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        // The bars are long along local x. The quarter turn lays them across the line to the
        // middle instead of along it.
        cairo_rotate(cr, std::atan2(cy - p.y, cx - p.x) + Pi / 2);
        for (int bar = -1; bar <= 1; ++bar) Rect(cr, -9, bar * 5.0 - 1.6, 18, 3.2, ArtColor::Black());
        cairo_restore(cr);
    }
}

void Jp(cairo_t* cr) {
    Rect(cr, 0, 0, W, H, ArtColor::White());
    FillCircle(cr, W / 2, H / 2, 24, C(0xBC002D));
}

void De(cairo_t* cr) { HorizontalBands(cr, {C(0x000000), C(0xDD0000), C(0xFFCE00)}); }
void Fr(cairo_t* cr) { VerticalBands(cr, {C(0x0055A4), ArtColor::White(), C(0xEF4135)}); }
void Gb(cairo_t* cr) { Union(cr, 0, 0, W, H); }
void It(cairo_t* cr) { VerticalBands(cr, {C(0x009246), ArtColor::White(), C(0xCE2B37)}); }

void Es(cairo_t* cr) {
    // Yellow is listed twice to give heights of 20, 40 and 20.
    HorizontalBands(cr, {C(0xAA151B), C(0xF1BF00), C(0xF1BF00), C(0xAA151B)});
    FillRoundedRect(cr, {28, 30, 14, 20}, 4, C(0xAA151B).Mix(C(0xF1BF00), 0.35));
}

void Br(cairo_t* cr) {
    Rect(cr, 0, 0, W, H, C(0x009C3B));
    const std::array<ArtPoint, 4> diamond{{{W / 2, 8}, {W - 10, H / 2}, {W / 2, H - 8}, {10, H / 2}}};
    FillPolygon(cr, diamond, C(0xFFDF00));
    FillCircle(cr, W / 2, H / 2, 17, C(0x002776));
    StrokeArc(cr, W / 2 - 4, H / 2 + 26, 30, -Pi * 0.78, -Pi * 0.2, 3.5, ArtColor::White());
}

void Ca(cairo_t* cr) {
    Rect(cr, 0, 0, W, H, ArtColor::White());
    Rect(cr, 0, 0, W / 4, H, C(0xD80621));
    Rect(cr, W * 3 / 4, 0, W / 4, H, C(0xD80621));
    // The leaf: three lobes and a stem.
    const std::array<ArtPoint, 17> leaf{{{60, 14}, {65, 26}, {72, 22}, {70, 38}, {82, 30}, {79, 40},
                                         {86, 42}, {74, 52}, {76, 58}, {62, 56}, {62, 68}, {58, 68},
                                         {58, 56}, {44, 58}, {46, 52}, {34, 42}, {41, 40}}};
    FillPolygon(cr, leaf, C(0xD80621));
    // The main outline closes straight from (41, 40) to the tip at (60, 14), so this patch and the
    // next one build the upper left of the leaf. Their overlaps don't show, as the red is opaque.
    const std::array<ArtPoint, 4> leftLobe{{{41, 40}, {38, 30}, {50, 38}, {48, 22}}};
    FillPolygon(cr, leftLobe, C(0xD80621));
    const std::array<ArtPoint, 3> top{{{48, 22}, {55, 26}, {60, 14}}};
    FillPolygon(cr, top, C(0xD80621));
}

void Mx(cairo_t* cr) {
    VerticalBands(cr, {C(0x006847), ArtColor::White(), C(0xCE1126)});
    FillCircle(cr, W / 2, H / 2, 10, C(0x8C5A2B));
    // With y pointing down, these angles lie in the lower half, so the arc cups the disc from
    // below.
    StrokeArc(cr, W / 2, H / 2 + 1, 13, Pi * 0.1, Pi * 0.9, 2.5, C(0x006847));
}

void Ru(cairo_t* cr) { HorizontalBands(cr, {ArtColor::White(), C(0x0039A6), C(0xD52B1E)}); }

void In(cairo_t* cr) {
    HorizontalBands(cr, {C(0xFF9933), ArtColor::White(), C(0x138808)});
    const ArtColor navy = C(0x000080);
    FillRing(cr, W / 2, H / 2, 11, 9, navy);
    for (int i = 0; i < 12; ++i) {
        const double a = i * Pi / 6;
        // Spokes end at 9.5, inside the ring's 9 to 11, so they meet it without a gap.
        StrokeLine(cr, {W / 2, H / 2}, {W / 2 + std::cos(a) * 9.5, H / 2 + std::sin(a) * 9.5}, 1.2, navy);
    }
}

void Id(cairo_t* cr) { HorizontalBands(cr, {C(0xCE1126), ArtColor::White()}); }
void Th(cairo_t* cr) {
    // The doubled middle colour makes one band twice as high as the others.
    HorizontalBands(cr, {C(0xA51931), ArtColor::White(), C(0x2D2A4A), C(0x2D2A4A), ArtColor::White(), C(0xA51931)});
}

void Vn(cairo_t* cr) {
    Rect(cr, 0, 0, W, H, C(0xDA251D));
    Star(cr, W / 2, H / 2 + 2, 24, C(0xFFFF00));
}

void Tr(cairo_t* cr) {
    Rect(cr, 0, 0, W, H, C(0xE30A17));
    FillCircle(cr, 48, H / 2, 20, ArtColor::White());
    // A smaller disc in the field's own red, moved 5 to the right, cuts the white one into a
    // crescent: 9 thick at the left, open at the right. Its colour must match the background.
    FillCircle(cr, 53, H / 2, 16, C(0xE30A17));
    // Calls FillStar directly because Star has no parameter for the half turn. The inner radius
    // keeps the 0.42 ratio.
    FillStar(cr, 76, H / 2, 10, 4.2, 5, ArtColor::White(), Pi);
}

void Pl(cairo_t* cr) { HorizontalBands(cr, {ArtColor::White(), C(0xDC143C)}); }
void Nl(cairo_t* cr) { HorizontalBands(cr, {C(0xAE1C28), ArtColor::White(), C(0x21468B)}); }

void Se(cairo_t* cr) {
    Rect(cr, 0, 0, W, H, C(0x006AA7));
    Rect(cr, 34, 0, 14, H, C(0xFECC00));
    Rect(cr, 0, H / 2 - 7, W, 14, C(0xFECC00));
}

void Ua(cairo_t* cr) { HorizontalBands(cr, {C(0x0057B7), C(0xFFD700)}); }

void Ph(cairo_t* cr) {
    HorizontalBands(cr, {C(0x0038A8), C(0xCE1126)});
    const std::array<ArtPoint, 3> triangle{{{0, 0}, {60, H / 2}, {0, H}}};
    FillPolygon(cr, triangle, ArtColor::White());
    const ArtColor gold = C(0xFCD116);
    FillCircle(cr, 20, H / 2, 7, gold);
    for (int i = 0; i < 8; ++i) {
        const double a = i * Pi / 4;
        StrokeLine(cr, {20 + std::cos(a) * 8, H / 2 + std::sin(a) * 8}, {20 + std::cos(a) * 12, H / 2 + std::sin(a) * 12},
                   2, gold);
    }
    Star(cr, 7, 8, 3.5, gold);
    Star(cr, 7, H - 8, 3.5, gold);
    Star(cr, 48, H / 2, 3.5, gold);
}

void Ar(cairo_t* cr) {
    HorizontalBands(cr, {C(0x74ACDF), ArtColor::White(), C(0x74ACDF)});
    const ArtColor sun = C(0xF6B40E);
    for (int i = 0; i < 16; ++i) {
        const double a = i * Pi / 8;
        StrokeLine(cr, {W / 2, H / 2}, {W / 2 + std::cos(a) * 12, H / 2 + std::sin(a) * 12}, 1.6, sun);
    }
    // Painted after the rays to hide where they meet, so they show from radius 7 to 12.
    FillCircle(cr, W / 2, H / 2, 7, sun);
}

void Au(cairo_t* cr) {
    Rect(cr, 0, 0, W, H, C(0x012169));
    // The crosses fill the upper left quarter, 60 x 40, at half their full-card size.
    Union(cr, 0, 0, W / 2, H / 2);
    Star(cr, W / 4, H * 0.75, 9, ArtColor::White(), 7);
    Star(cr, 90, 16, 4.5, ArtColor::White(), 7);
    Star(cr, 76, 38, 4.5, ArtColor::White(), 7);
    Star(cr, 104, 32, 4.5, ArtColor::White(), 7);
    Star(cr, 90, 64, 5, ArtColor::White(), 7);
    Star(cr, 96, 46, 2.5, ArtColor::White());
}

// A neutral card with a globe, for a code with no flag.
void Default(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, W, H);
    SetVerticalGradient(cr, 0, H, C(0x9AA3B8), C(0x7A8399));
    cairo_fill(cr);
    const ArtColor line = ArtColor::White(0.9);
    const double cx = W / 2, cy = H / 2, r = 24;
    FillRing(cr, cx, cy, r + 1.5, r - 1.5, line);
    StrokeLine(cr, {cx - r, cy}, {cx + r, cy}, 3, line);
    StrokeLine(cr, {cx, cy - r}, {cx, cy + r}, 3, line);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Squeezing x turns the circle into a meridian 10.8 wide on each side. The path survives the
    // restore, but the squeeze doesn't, so the stroke below keeps an even width of 3.
    cairo_scale(cr, 0.45, 1);
    cairo_arc(cr, 0, 0, r, 0, 2 * Pi);
    cairo_restore(cr);
    SetSource(cr, line);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void DrawFlag(cairo_t* cr, double w, double h, FlagDesign design) {
    DesignSpace grid(cr, w, h, W, H);
    const ArtRect card{1, 1, W - 2, H - 2};
    cairo_save(cr);
    RoundedRectPath(cr, card, 8);
    cairo_clip(cr);
    design(cr);
    cairo_rectangle(cr, 0, 0, W, H / 2);
    SetVerticalGradient(cr, 0, H / 2, ArtColor::White(0.14), ArtColor::White(0));
    cairo_fill(cr);
    // Dropping the clip here lets the rim's outer edge be drawn with its own antialiasing.
    cairo_restore(cr);
    // The inset is half the line width, so the stroke's outer edge falls on the card's edge.
    StrokeRoundedRect(cr, card.Inset(0.75), 7.5, 1.5, ArtColor::Black(0.18));
}

}  // namespace

std::string FlagArtName(std::string_view code) { return "flag_" + std::string(code); }

void RegisterFlagArt(ArtLibrary& library) {
    const std::map<std::string_view, FlagDesign> designs{
        {"us", Us}, {"kr", Kr}, {"jp", Jp}, {"de", De}, {"fr", Fr}, {"gb", Gb}, {"it", It}, {"es", Es},
        {"br", Br}, {"ca", Ca}, {"mx", Mx}, {"ru", Ru}, {"in", In}, {"id", Id}, {"th", Th}, {"vn", Vn},
        {"tr", Tr}, {"pl", Pl}, {"nl", Nl}, {"se", Se}, {"ua", Ua}, {"ph", Ph}, {"ar", Ar}, {"au", Au}};
    for (std::string_view code : kFlagCodes) {
        // at() throws std::out_of_range for a code without a design, so a new entry in kFlagCodes
        // needs one in the map too. A design missing from kFlagCodes is never registered.
        const FlagDesign design = designs.at(code);
        // The function pointer is captured by value, so the recipe doesn't depend on the local
        // map.
        library.Register(FlagArtName(code), {120, 80, [design](cairo_t* cr, double w, double h) { DrawFlag(cr, w, h, design); }});
    }
    library.Register(kDefaultFlag, {120, 80, [](cairo_t* cr, double w, double h) { DrawFlag(cr, w, h, Default); }});
}

}  // namespace quillet
