#include "core/themes/theme_art.h"

#include "platform/art/art_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

namespace quillet {
namespace {

using namespace art;

constexpr int DigitSide = 128;
constexpr int ScreenWidth = 1080;
constexpr int ScreenHeight = 1920;

// A small deterministic generator, so a picture looks the same every time it is drawn.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state(seed * 2654435761u + 0x9E3779B9u) {}
    double Next() {  // [0, 1)
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return (state & 0xFFFFFF) / double(0x1000000);
    }
    double Range(double min, double max) { return min + (max - min) * Next(); }

private:
    std::uint32_t state;
};

// --- chalk numerals ----------------------------------------------------------------------------------
// Each digit is a centre line in a box 60 wide and 100 high (y down); strokes give it its weight.
constexpr double GlyphW = 60, GlyphH = 100;

void EllipseArc(cairo_t* cr, double cx, double cy, double rx, double ry, double from, double to) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, from, to);
    cairo_restore(cr);
}

void DigitPath(cairo_t* cr, int digit) {
    cairo_new_sub_path(cr);
    switch (digit) {
        case 0:
            EllipseArc(cr, 30, 50, 26, 46, 0, 2 * Pi);
            cairo_close_path(cr);
            break;
        case 1:
            cairo_move_to(cr, 14, 22);
            cairo_line_to(cr, 36, 4);
            cairo_line_to(cr, 36, 98);
            break;
        case 2:
            cairo_arc(cr, 30, 28, 23, -Pi * 0.95, Pi * 0.12);
            cairo_curve_to(cr, 50, 55, 18, 78, 5, 97);
            cairo_line_to(cr, 57, 97);
            break;
        case 3:
            cairo_arc(cr, 29, 26, 21, -Pi * 0.85, Pi * 0.5);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 29, 71, 26, -Pi * 0.5, Pi * 0.82);
            break;
        case 4:
            cairo_move_to(cr, 44, 98);
            cairo_line_to(cr, 44, 4);
            cairo_line_to(cr, 4, 70);
            cairo_line_to(cr, 58, 70);
            break;
        case 5:
            cairo_move_to(cr, 54, 4);
            cairo_line_to(cr, 14, 4);
            cairo_line_to(cr, 9, 46);
            cairo_arc(cr, 29, 67, 28, -Pi * 0.78, Pi * 0.8);
            break;
        case 6:
            cairo_move_to(cr, 50, 6);
            cairo_curve_to(cr, 22, 10, 5, 38, 4, 70);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 30, 71, 26, 0, 2 * Pi);
            cairo_close_path(cr);
            break;
        case 7:
            cairo_move_to(cr, 4, 4);
            cairo_line_to(cr, 57, 4);
            cairo_curve_to(cr, 40, 30, 28, 62, 24, 98);
            break;
        case 8:
            cairo_arc(cr, 30, 26, 21, 0, 2 * Pi);
            cairo_close_path(cr);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 30, 72, 26, 0, 2 * Pi);
            cairo_close_path(cr);
            break;
        default:  // 9
            cairo_arc(cr, 30, 30, 26, 0, 2 * Pi);
            cairo_close_path(cr);
            cairo_new_sub_path(cr);
            cairo_move_to(cr, 56, 30);
            cairo_curve_to(cr, 55, 62, 40, 88, 12, 95);
            break;
    }
}

// The centre line of `digit` in the box (x, y, scale).
void PlacedDigitPath(cairo_t* cr, int digit, double x, double y, double scale) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    DigitPath(cr, digit);
    cairo_restore(cr);  // the path keeps the transform it was built with
}

// White chalk along the current design: a solid core, rough edges from jittered thinner passes,
// then grain and drag marks rubbed out of it.
void ChalkStroke(cairo_t* cr, const std::function<void()>& path, double width, std::uint32_t seed) {
    Scatter scatter(seed);
    cairo_push_group(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

    path();
    SetSource(cr, ArtColor::White(0.92));
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    for (int pass = 0; pass < 4; ++pass) {
        cairo_save(cr);
        cairo_translate(cr, scatter.Range(-2.2, 2.2), scatter.Range(-2.2, 2.2));
        path();
        cairo_restore(cr);
        SetSource(cr, ArtColor::White(0.3));
        cairo_set_line_width(cr, width * scatter.Range(0.6, 1.0));
        cairo_stroke(cr);
    }

    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    for (int i = 0; i < 1100; ++i) {
        const double gx = scatter.Range(0, DigitSide), gy = scatter.Range(0, DigitSide);
        FillCircle(cr, gx, gy, scatter.Range(0.35, 1.2), ArtColor::Black(scatter.Range(0.3, 0.9)));
    }
    // Chalk drags in one direction and leaves faint parallel scratches in its lines.
    for (int i = 0; i < 14; ++i) {
        const double sx = scatter.Range(-20, DigitSide), sy = scatter.Range(0, DigitSide);
        StrokeLine(cr, {sx, sy}, {sx + 34, sy - 12}, scatter.Range(0.6, 1.4), ArtColor::Black(0.35));
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);

    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// One digit; bricks set the digits of a number side by side (DigitRow), so any number can be written.
void DrawChalkDigit(cairo_t* cr, double w, double h, int digit) {
    DesignSpace grid(cr, w, h, DigitSide);
    constexpr double AreaH = 86;
    const double scale = AreaH / GlyphH;
    const double x = (DigitSide - GlyphW * scale) / 2, y = (DigitSide - GlyphH * scale) / 2;
    ChalkStroke(cr, [&] { PlacedDigitPath(cr, digit, x, y, scale); }, 12.0, 1000u + digit);
}

// --- backgrounds -------------------------------------------------------------------------------------

// Fills the whole screen with a vertical gradient.
void FillScreen(cairo_t* cr, ArtColor top, ArtColor bottom) {
    cairo_rectangle(cr, 0, 0, ScreenWidth, ScreenHeight);
    SetVerticalGradient(cr, 0, ScreenHeight, top, bottom);
    cairo_fill(cr);
}

// A round patch of light (or shade) fading to nothing at its rim.
void SoftGlow(cairo_t* cr, double cx, double cy, double radius, ArtColor color) {
    SetRadialGradient(cr, cx, cy, 0, radius, {{0, color}, {0.55, color.WithAlpha(color.a * 0.45)}, {1, color.WithAlpha(0)}});
    cairo_arc(cr, cx, cy, radius, 0, 2 * Pi);
    cairo_fill(cr);
}

// Darkens the corners a little so the middle of the screen reads as the lit stage.
void Vignette(cairo_t* cr, double strength) {
    SetRadialGradient(cr, ScreenWidth / 2.0, ScreenHeight * 0.45, ScreenHeight * 0.35, ScreenHeight * 0.8,
                      {{0, ArtColor::Black(0)}, {1, ArtColor::Black(strength)}});
    cairo_rectangle(cr, 0, 0, ScreenWidth, ScreenHeight);
    cairo_fill(cr);
}

void DrawClassic(cairo_t* cr) {
    FillScreen(cr, ArtColor::Hex(0xF8F4EE), ArtColor::Hex(0xEDE5D9));
    Scatter scatter(11);
    for (int i = 0; i < 9; ++i) {
        const double x = scatter.Range(-100, ScreenWidth + 100), y = scatter.Range(-100, ScreenHeight + 100);
        const bool light = i % 2 == 0;
        SoftGlow(cr, x, y, scatter.Range(220, 420),
                 light ? ArtColor::White(0.55) : ArtColor::Hex(0xD9CBB6, 0.30));
    }
    // Faint paper weave.
    for (double y = 24; y < ScreenHeight; y += 48)
        StrokeLine(cr, {0, y}, {double(ScreenWidth), y}, 1.2, ArtColor::Hex(0xD8CCBB, 0.18));
    Vignette(cr, 0.06);
}

void DrawMidnight(cairo_t* cr) {
    FillScreen(cr, ArtColor::Hex(0x181C2C), ArtColor::Hex(0x0B0D15));
    SoftGlow(cr, ScreenWidth * 0.2, ScreenHeight * 0.12, 620, ArtColor::Hex(0x3B3F8F, 0.35));
    SoftGlow(cr, ScreenWidth * 0.9, ScreenHeight * 0.78, 560, ArtColor::Hex(0x1F6F8F, 0.22));
    Scatter scatter(23);
    for (int i = 0; i < 180; ++i) {
        const double x = scatter.Range(0, ScreenWidth), y = scatter.Range(0, ScreenHeight);
        const double r = scatter.Range(0.8, 2.6);
        FillCircle(cr, x, y, r, ArtColor::White(scatter.Range(0.15, 0.6)));
        if (r > 2.3) SoftGlow(cr, x, y, r * 6, ArtColor::Hex(0xBFD4FF, 0.18));
    }
    Vignette(cr, 0.35);
}

void DrawCandy(cairo_t* cr) {
    FillScreen(cr, ArtColor::Hex(0xFFF6FA), ArtColor::Hex(0xFFE2EE));
    Scatter scatter(37);
    constexpr ArtColor Pastels[] = {ArtColor::Hex(0xFF9AA2), ArtColor::Hex(0x8FE0DC), ArtColor::Hex(0xFFE29A),
                                    ArtColor::Hex(0xC5A3FF), ArtColor::Hex(0x9AD0FF)};
    for (int i = 0; i < 8; ++i)
        SoftGlow(cr, scatter.Range(0, ScreenWidth), scatter.Range(0, ScreenHeight), scatter.Range(200, 380),
                 Pastels[i % 5].WithAlpha(0.22));
    // Sprinkles: little rounded sticks at every angle.
    for (int i = 0; i < 110; ++i) {
        const double x = scatter.Range(0, ScreenWidth), y = scatter.Range(0, ScreenHeight);
        const double angle = scatter.Range(0, Pi);
        const double len = scatter.Range(14, 26);
        const ArtPoint a{x - std::cos(angle) * len / 2, y - std::sin(angle) * len / 2};
        const ArtPoint b{x + std::cos(angle) * len / 2, y + std::sin(angle) * len / 2};
        StrokeLine(cr, a, b, 7, Pastels[i % 5].WithAlpha(0.45));
    }
}

void DrawChalkboard(cairo_t* cr) {
    FillScreen(cr, ArtColor::Hex(0x2A3A32), ArtColor::Hex(0x1D2822));
    Scatter scatter(41);
    // Wiped chalk: wide pale smears where the board was cleaned.
    for (int i = 0; i < 10; ++i) {
        cairo_save(cr);
        cairo_translate(cr, scatter.Range(0, ScreenWidth), scatter.Range(0, ScreenHeight));
        cairo_rotate(cr, scatter.Range(-0.25, 0.25));
        cairo_scale(cr, scatter.Range(2.2, 3.6), 1);
        SoftGlow(cr, 0, 0, scatter.Range(110, 200), ArtColor::White(0.05));
        cairo_restore(cr);
    }
    // Dust.
    for (int i = 0; i < 700; ++i)
        FillCircle(cr, scatter.Range(0, ScreenWidth), scatter.Range(0, ScreenHeight), scatter.Range(0.6, 1.8),
                   ArtColor::White(scatter.Range(0.03, 0.12)));
    // A few forgotten scribbles near the edges.
    for (int i = 0; i < 6; ++i) {
        const double x = i % 2 ? scatter.Range(40, 200) : scatter.Range(ScreenWidth - 240, ScreenWidth - 60);
        const double y = scatter.Range(120, ScreenHeight - 120);
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        for (int k = 0; k < 4; ++k)
            cairo_rel_line_to(cr, scatter.Range(20, 50), scatter.Range(-25, 25));
        cairo_set_line_width(cr, 4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        SetSource(cr, ArtColor::White(0.08));
        cairo_stroke(cr);
    }
    Vignette(cr, 0.3);
}

void DrawContrast(cairo_t* cr) {
    // Flat and bright: nothing competes with the bricks' strong colours.
    FillScreen(cr, ArtColor::Hex(0xF7F7F7), ArtColor::Hex(0xEEEEEE));
    for (double x = 0; x <= ScreenWidth; x += 90)
        StrokeLine(cr, {x, 0}, {x, double(ScreenHeight)}, 1.5, ArtColor::Black(0.035));
    for (double y = 0; y <= ScreenHeight; y += 90)
        StrokeLine(cr, {0, y}, {double(ScreenWidth), y}, 1.5, ArtColor::Black(0.035));
}

// A full-screen background recipe: the design covers the box the caller asks for, centred and
// cut at the longer side, so a wider or taller screen shows no stretched circles.
ArtRecipe Background(void (*draw)(cairo_t*)) {
    return {ScreenWidth, ScreenHeight, [draw](cairo_t* cr, double w, double h) {
                const double scale = std::max(w / ScreenWidth, h / ScreenHeight);
                cairo_save(cr);
                cairo_translate(cr, (w - ScreenWidth * scale) / 2, (h - ScreenHeight * scale) / 2);
                cairo_scale(cr, scale, scale);
                draw(cr);
                cairo_restore(cr);
            }};
}

}  // namespace

void RegisterThemeArt(ArtLibrary& library) {
    for (int digit = 0; digit < kChalkDigitCount; ++digit)
        library.Register("digit_chalk_" + std::to_string(digit),
                         {DigitSide, DigitSide, [digit](cairo_t* cr, double w, double h) { DrawChalkDigit(cr, w, h, digit); }});
    library.Register("background_classic", Background(DrawClassic));
    library.Register("background_midnight", Background(DrawMidnight));
    library.Register("background_candy", Background(DrawCandy));
    library.Register("background_chalkboard", Background(DrawChalkboard));
    library.Register("background_contrast", Background(DrawContrast));
}

}  // namespace quillet
