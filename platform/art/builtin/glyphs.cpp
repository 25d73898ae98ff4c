/*
 * Builds outlines of a small set of capitals and digits as centre lines in the current cairo path,
 * leaving the stroking to the caller. TextPath walks a string and calls GlyphPath per character,
 * which maps a 100-unit-high design grid to the requested place and height before AddGlyph adds
 * the shape. GlyphWidth supplies the advance for both TextPath and TextWidth, so measured and
 * drawn text agree. Its numbers must be kept in step with the shapes in AddGlyph.
 */
#include "platform/art/builtin/glyphs.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace quillet::art {

namespace {

constexpr double Pi = 3.14159265358979323846;

// Starts a new subpath at the first point, so the strokes of one glyph, or of neighbouring glyphs,
// are not joined together. An empty list adds nothing.
void Line(cairo_t* cr, std::initializer_list<std::pair<double, double>> points) {
    bool first = true;
    for (auto [x, y] : points) {
        if (first) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
        first = false;
    }
}

// Adds a unit circle under a stretched matrix. Restoring the matrix before anything is stroked
// keeps the pen round instead of stretching it with the ellipse. Both radii must be non-zero, as
// cairo rejects a scale of 0.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_matrix_t saved;
    cairo_get_matrix(cr, &saved);
    cairo_new_sub_path(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
    cairo_close_path(cr);
    cairo_set_matrix(cr, &saved);
}

void Circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * Pi);
    cairo_close_path(cr);
}

// Coordinates run from y = 0 at the top to 100 at the baseline; the tail of Q dips to 104. An
// unsupported character adds no path.
void AddGlyph(cairo_t* cr, char c) {
    switch (c) {
        case 'Q':
            Ellipse(cr, 45, 50, 45, 50);
            Line(cr, {{56, 68}, {90, 104}});
            break;
        case 'U':
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, 0, 60);
            cairo_arc_negative(cr, 40, 60, 40, Pi, 0);  // round bottom
            cairo_line_to(cr, 80, 0);
            break;
        case 'I': Line(cr, {{0, 0}, {0, 100}}); break;
        case 'L': Line(cr, {{0, 0}, {0, 100}, {58, 100}}); break;
        case 'E':
            Line(cr, {{58, 0}, {0, 0}, {0, 100}, {58, 100}});
            Line(cr, {{0, 50}, {46, 50}});
            break;
        case 'T':
            Line(cr, {{0, 0}, {72, 0}});
            Line(cr, {{36, 0}, {36, 100}});
            break;
        case 'S':
            cairo_new_sub_path(cr);
            cairo_arc_negative(cr, 30, 26, 26, -0.2 * Pi, -1.5 * Pi);  // over the top, ends mid-height
            // Both arcs meet at (30, 52): the upper ends at 26 + 26, the lower starts at 76 - 24.
            // Changing one radius or centre alone would put a connecting line between them.
            cairo_arc(cr, 30, 76, 24, -Pi / 2, 0.8 * Pi);
            break;
        case 'A':
            Line(cr, {{0, 100}, {34, 0}, {68, 100}});
            Line(cr, {{13, 64}, {55, 64}});
            break;
        case 'D':
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, 0, 100);
            cairo_line_to(cr, 22, 100);
            // Runs from (22, 100) through the right side to (22, 0), reaching x = 22 + 50 = 72,
            // the width GlyphWidth gives.
            cairo_arc_negative(cr, 22, 50, 50, Pi / 2, -Pi / 2);
            cairo_close_path(cr);
            break;
        case '0': Ellipse(cr, 30, 50, 30, 50); break;
        case '1': Line(cr, {{0, 22}, {22, 0}, {22, 100}}); break;
        case '2':
            cairo_new_sub_path(cr);
            cairo_arc(cr, 30, 30, 30, Pi, 2 * Pi + 0.6);
            cairo_line_to(cr, 0, 100);
            cairo_line_to(cr, 60, 100);
            break;
        case '3':
            cairo_new_sub_path(cr);
            cairo_arc(cr, 30, 23, 23, Pi + 0.35, 2.5 * Pi);
            // Starts at (30, 46), where the upper bowl ends, since 23 + 23 = 73 - 27.
            cairo_arc(cr, 30, 73, 27, -Pi / 2, Pi - 0.35);
            break;
        case '4': Line(cr, {{44, 100}, {44, 0}, {0, 70}, {60, 70}}); break;
        case '5':
            Line(cr, {{56, 0}, {8, 0}, {4, 44}});
            // The arc begins near (8.8, 48.8), so cairo adds a short line to it from (4, 44).
            cairo_arc(cr, 30, 70, 30, -3 * Pi / 4, 3 * Pi / 4);
            break;
        case '6':
            cairo_move_to(cr, 52, 4);
            cairo_curve_to(cr, 20, 10, 0, 40, 0, 70);
            // Starts at angle Pi, which is (0, 70), the end of the curve, then makes a full turn
            // to close the bowl.
            cairo_arc(cr, 30, 70, 30, Pi, 3 * Pi);
            break;
        case '7': Line(cr, {{0, 0}, {60, 0}, {22, 100}}); break;
        case '8':
            Circle(cr, 30, 24, 22);
            Circle(cr, 30, 73, 27);
            break;
        case '9':
            cairo_new_sub_path(cr);
            cairo_arc(cr, 30, 30, 30, 0, 2 * Pi);
            cairo_curve_to(cr, 60, 64, 44, 92, 12, 100);
            break;
        default: break;
    }
}

}  // namespace

double GlyphWidth(char c) {
    switch (c) {
        case 'Q': return 90;
        case 'U': return 80;
        case 'I': return 0;
        case 'L':
        case 'E': return 58;
        case 'T': return 72;
        case 'S': return 60;
        case 'A': return 68;
        case 'D': return 72;
        case ' ': return 40;
        case '1': return 22;
        default: return (c >= '0' && c <= '9') ? 60 : 0;
    }
}

// The point (x, y) is the glyph's top-left corner, and height must be non-zero for the scale to be
// valid.
void GlyphPath(cairo_t* cr, char c, double x, double y, double height) {
    cairo_matrix_t saved;
    cairo_get_matrix(cr, &saved);
    cairo_translate(cr, x, y);
    cairo_scale(cr, height / 100, height / 100);
    AddGlyph(cr, c);
    cairo_set_matrix(cr, &saved);  // the path keeps its device coordinates
}

// Spacing is a share of the height, counted between characters only: "10" at height 50 with
// spacing 0.2 gives 11 + 30 + 10 = 51. Empty text gives 0.
double TextWidth(std::string_view text, double height, double spacing) {
    double width = 0;
    for (char c : text) width += GlyphWidth(c) * height / 100;
    if (text.size() > 1) width += spacing * height * static_cast<double>(text.size() - 1);
    return width;
}

void TextPath(cairo_t* cr, std::string_view text, double x, double y, double height, double spacing) {
    for (char c : text) {
        GlyphPath(cr, c, x, y, height);
        x += GlyphWidth(c) * height / 100 + spacing * height;
    }
}

}  // namespace quillet::art
