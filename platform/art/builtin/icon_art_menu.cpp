// Icons of the menus: rewards, shop, ranking, profile and links. White glyphs on the 100-unit grid.
#include "platform/art/builtin/builtin_groups.h"
#include "platform/art/builtin/glyphs.h"
#include "platform/art/builtin/icon_style.h"

#include <array>

namespace quillet {

namespace {

using namespace art;

// The holes are gathered into one path and cut in one go. The notch's centre lies about 41.6 from
// the middle, beyond the disc's radius of 39, so it bites through the rim, while the other circles
// stay inside.
void Palette(cairo_t* cr) {
    FillCircle(cr, 50, 50, 39, IconWhite);
    CirclePath(cr, 84, 74, 15);  // the notch in the rim
    CirclePath(cr, 61, 69, 8);   // thumb hole
    CirclePath(cr, 31, 40, 8);   // paint wells
    CirclePath(cr, 49, 27, 7);
    CirclePath(cr, 69, 35, 7);
    CirclePath(cr, 29, 62, 7);
    CutFill(cr);
}

void Trophy(cairo_t* cr) {
    // The handles' open ends lie at x 29 and 71, just inside the cup, so the cup filled afterwards
    // hides them.
    StrokeArc(cr, 29, 33, 12, Pi / 2, 3 * Pi / 2, 7, IconWhite);
    StrokeArc(cr, 71, 33, 12, -Pi / 2, Pi / 2, 7, IconWhite);
    cairo_move_to(cr, 27, 16);
    cairo_line_to(cr, 73, 16);
    cairo_line_to(cr, 73, 36);
    // The two curves mirror each other about x = 50 and meet at the cup's bottom, (50, 64). The
    // stem starts at y = 60 and ends at 78, overlapping both the cup and the base.
    cairo_curve_to(cr, 73, 54, 63, 64, 50, 64);
    cairo_curve_to(cr, 37, 64, 27, 54, 27, 36);
    cairo_close_path(cr);
    SetSource(cr, IconWhite);
    cairo_fill(cr);
    FillRoundedRect(cr, {44, 60, 12, 18}, 2, IconWhite);
    FillRoundedRect(cr, {29, 76, 42, 12}, 5, IconWhite);
    StarPath(cr, 50, 38, 11, 5, 5, -Pi / 2, 0.15);
    CutFill(cr);
}

void Shop(cairo_t* cr) {
    const std::array<ArtPoint, 4> handle{{{8, 18}, {21, 18}, {34, 64}, {80, 64}}};
    StrokePolyline(cr, handle, 8, IconWhite);
    // The basket's left side follows the handle's slanting post: at y = 28 the post is at x 23.8,
    // at y = 56 at 31.7. Moving one without the other opens a wedge between them.
    const std::array<ArtPoint, 4> basket{{{24, 28}, {90, 28}, {81, 56}, {32, 56}}};
    RoundedPolygonPath(cr, basket, 0.14);
    SetSource(cr, IconWhite);
    cairo_fill(cr);
    FillCircle(cr, 38, 80, 8, IconWhite);
    FillCircle(cr, 74, 80, 8, IconWhite);
}

void Ranking(cairo_t* cr) {
    // The steps share a foot at y = 88 (40 + 48, 56 + 32, 64 + 24) and stand 1 unit apart.
    FillRoundedRect(cr, {37, 40, 26, 48}, 4, IconWhite);
    FillRoundedRect(cr, {9, 56, 27, 32}, 4, IconWhite);
    FillRoundedRect(cr, {64, 64, 27, 24}, 4, IconWhite);
    FillStar(cr, 50, 22, 12, 5.5, 5, IconWhite, -Pi / 2, 0.15);
    // Places cut into the steps.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // CutStroke takes only a width, so the cap and join have to be set before it; the digits are
    // bare centre lines and get their shape from the stroke.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    GlyphPath(cr, '1', 47.5, 50, 16);
    GlyphPath(cr, '2', 17.5, 64, 14);
    GlyphPath(cr, '3', 73.5, 70, 12);
    CutStroke(cr, 4.5);
}

void Profile(cairo_t* cr) {
    FillCircle(cr, 50, 33, 18, IconWhite);
    cairo_new_sub_path(cr);
    // The upper half of a circle, closed along its flat base at y = 88. The shoulders peak at 88 -
    // 33 = 55, which leaves 4 units below the head's lowest point at 51.
    cairo_arc(cr, 50, 88, 33, Pi, 2 * Pi);
    cairo_close_path(cr);
    SetSource(cr, IconWhite);
    cairo_fill(cr);
}

void Ball(cairo_t* cr) {
    FillCircle(cr, 50, 50, 39, IconWhite);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 50, 50, 27, 1.08 * Pi, 1.42 * Pi);  // shine
    CutStroke(cr, 7);
    // A second, small highlight, about 28 from the centre, so it sits nearly on the same ring as
    // the arc but beyond its end.
    CirclePath(cr, 63, 25, 3.5);
    CutFill(cr);
}

void Video(cairo_t* cr) {
    FillRoundedRect(cr, {10, 28, 58, 44}, 10, IconWhite);
    // The lens starts at x = 70 and the body ends at 68, so a thin gap separates them.
    const std::array<ArtPoint, 4> lens{{{70, 42}, {90, 29}, {90, 71}, {70, 58}}};
    RoundedPolygonPath(cr, lens, 0.18);
    SetSource(cr, IconWhite);
    cairo_fill(cr);
    const std::array<ArtPoint, 3> play{{{32, 39}, {50, 50}, {32, 61}}};
    RoundedPolygonPath(cr, play, 0.2);
    CutFill(cr);
}

// With a tip upwards, the star reaches 44 above its centre but only about 36 below it (44 times
// the cosine of 36 degrees), so the centre sits at 53 rather than 50.
void Star(cairo_t* cr) { FillStar(cr, 50, 53, 44, 21, 5, IconWhite, -Pi / 2, 0.22); }

void Link(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -Pi / 4);
    // Before the turn the links span x -42 to 6 and -6 to 42, so they overlap by 12. Both are
    // stroked, not filled, which lets their outlines cross like a chain.
    CapsulePath(cr, {-42, -13, 48, 26});
    CapsulePath(cr, {-6, -13, 48, 26});
    cairo_restore(cr);
    SetSource(cr, IconWhite);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
}

// A heart whose left and right curves mirror each other about x = 50. At (10, 37) and (90, 37) the
// handles on both sides are vertical, which keeps the flanks smooth; at the tip and the notch they
// change direction, which keeps those sharp.
void Review(cairo_t* cr) {
    cairo_move_to(cr, 50, 86);
    cairo_curve_to(cr, 42, 79, 10, 60, 10, 37);
    cairo_curve_to(cr, 10, 23, 21, 13, 33, 13);
    cairo_curve_to(cr, 41, 13, 47, 17, 50, 24);
    cairo_curve_to(cr, 53, 17, 59, 13, 67, 13);
    cairo_curve_to(cr, 79, 13, 90, 23, 90, 37);
    cairo_curve_to(cr, 90, 60, 58, 79, 50, 86);
    cairo_close_path(cr);
    SetSource(cr, IconWhite);
    cairo_fill(cr);
}

void Games(cairo_t* cr) {
    // Squares of 31 at 15 and 54 leave 8 between them and a margin of 15 all round.
    for (double y : {15.0, 54.0})
        for (double x : {15.0, 54.0}) FillRoundedRect(cr, {x, y, 31, 31}, 9, IconWhite);
}

// Only adds the outline to the path, so the caller can clear around it before filling. At scale 1
// the head is 34 high, the shoulders start 5 below it and the figure ends 70 below `top`.
void Person(cairo_t* cr, double cx, double top, double scale) {
    CirclePath(cr, cx, top + 17 * scale, 17 * scale);
    // Without a new sub-path, cairo_arc would draw a line from the current point to the start of
    // the shoulders.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, top + 70 * scale, 31 * scale, Pi, 2 * Pi);
    cairo_close_path(cr);
}

void Social(cairo_t* cr) {
    Person(cr, 66, 18, 0.78);
    SetSource(cr, IconWhite);
    cairo_fill(cr);
    Person(cr, 40, 24, 0.92);
    // The clearing stroke is centred on the outline, so it removes 5 units outside and 5 inside;
    // the fill below puts the inner half back. The restore must come before that fill, or the
    // clear operator would erase the front figure too.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_set_line_width(cr, 10);
    cairo_stroke_preserve(cr);  // a gap keeps the two figures apart
    cairo_restore(cr);
    SetSource(cr, IconWhite);
    cairo_fill(cr);
}

void Leaderboard(cairo_t* cr) {
    // All bars end at y = 86, and each is 20 taller than the one before.
    FillRoundedRect(cr, {14, 56, 20, 30}, 5, IconWhite);
    FillRoundedRect(cr, {40, 36, 20, 50}, 5, IconWhite);
    FillRoundedRect(cr, {66, 16, 20, 70}, 5, IconWhite);
}

// A calendar page on its two rings, the days cut out of it.
void Calendar(cairo_t* cr) {
    // The grid of days is centred on the page: columns run from x 22.5 to 77.5, leaving 6.5 on
    // both sides. Rows start at y = 43, clear of the rings, which reach down to 30.
    FillRoundedRect(cr, {16, 22, 68, 64}, 9, IconWhite);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            RoundedRectPath(cr, {22.5 + column * 15, 43.0 + row * 13, 10, 9}, 2);
    CutFill(cr);
    FillRoundedRect(cr, {29, 11, 9, 19}, 4, IconWhite);
    FillRoundedRect(cr, {62, 11, 9, 19}, 4, IconWhite);
}

}  // namespace

// Person is not registered: it takes a position and a scale and paints nothing by itself.
void RegisterMenuIcons(ArtLibrary& library) {
    RegisterIcon(library, "icon_palette", Palette);
    RegisterIcon(library, "icon_trophy", Trophy);
    RegisterIcon(library, "icon_shop", Shop);
    RegisterIcon(library, "icon_ranking", Ranking);
    RegisterIcon(library, "icon_profile", Profile);
    RegisterIcon(library, "icon_ball", Ball);
    RegisterIcon(library, "icon_video", Video);
    RegisterIcon(library, "icon_star", Star);
    RegisterIcon(library, "icon_link", Link);
    RegisterIcon(library, "icon_review", Review);
    RegisterIcon(library, "icon_games", Games);
    RegisterIcon(library, "icon_social", Social);
    RegisterIcon(library, "icon_leaderboard", Leaderboard);
    RegisterIcon(library, "icon_calendar", Calendar);
}

}  // namespace quillet
