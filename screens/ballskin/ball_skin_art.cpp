// Ball skins: a ball of 88 units on a 100-unit grid, its pattern clipped to the ball and lit by one
// shared shine and shade, so every skin reads as the same round object.
#include "screens/ballskin/ball_skin_art.h"

#include "platform/art/art_draw.h"
#include "screens/art/panel_art.h"
#include "screens/ballskin/ball_skin_catalog.h"

#include <spdlog/spdlog.h>

#include <array>
#include <cmath>
#include <map>
#include <string>

namespace quillet {
namespace {

using namespace art;

constexpr int SkinSide = 160;
// A radius of 44 leaves 6 units around the ball, room for the shadow that DrawSkin shifts 4 units
// down.
constexpr double Cx = 50, Cy = 50, R = 44;

// Paints everything inside the current clip, so the ground colour stays within the ball only
// because DrawSkin clips first.
void Fill(cairo_t* cr, ArtColor color) {
    SetSource(cr, color);
    cairo_paint(cr);
}

void Basic(cairo_t* cr) { Fill(cr, ArtColor::Hex(0xF4F6FB)); }

void Tennis(cairo_t* cr) {
    Fill(cr, ArtColor::Hex(0xD4F03C));
    // The arc centres lie outside the ball, at x -8 and 108, so with radius 46 the two seams come
    // nearest to each other at x 38 and 62. Their ends fall beyond the rim, where the clip hides
    // them.
    StrokeArc(cr, Cx - 58, Cy, 46, -Pi / 2.6, Pi / 2.6, 5, ArtColor::White());
    StrokeArc(cr, Cx + 58, Cy, 46, Pi - Pi / 2.6, Pi + Pi / 2.6, 5, ArtColor::White());
}

void Soccer(cairo_t* cr) {
    Fill(cr, ArtColor::White());
    const ArtColor patch = ArtColor::Hex(0x22262E);
    // With `turn` 0 the first corner points straight up. A seam runs from each corner to 2.1 times
    // its distance from the middle, so the central patch of radius 13 sends its seams out to 27.3.
    auto pentagon = [&](double x, double y, double r, double turn) {
        std::array<ArtPoint, 5> p;
        for (int i = 0; i < 5; ++i) {
            const double a = turn - Pi / 2 + i * 2 * Pi / 5;
            p[i] = {x + std::cos(a) * r, y + std::sin(a) * r};
        }
        FillPolygon(cr, p, patch);
        for (const ArtPoint& corner : p)
            StrokeLine(cr, corner, {x + (corner.x - x) * 2.1, y + (corner.y - y) * 2.1}, 1.8, patch.WithAlpha(0.7));
    };
    pentagon(Cx, Cy, 13, 0);
    for (int i = 0; i < 5; ++i) {
        // The outer patches sit halfway between the corners of the central one, the first at -54
        // degrees. Turning each by a + Pi / 2 points a corner outwards; at distance 40 with radius
        // 11 it reaches 51, so the rim cuts it off.
        const double a = -Pi / 2 + Pi / 5 + i * 2 * Pi / 5;
        pentagon(Cx + std::cos(a) * 40, Cy + std::sin(a) * 40, 11, a + Pi / 2);
    }
}

void Basket(cairo_t* cr) {
    Fill(cr, ArtColor::Hex(0xF28A2E));
    const ArtColor seam = ArtColor::Hex(0x4A2A12);
    StrokeLine(cr, {Cx, 0}, {Cx, 100}, 3, seam);
    StrokeLine(cr, {0, Cy}, {100, Cy}, 3, seam);
    StrokeArc(cr, Cx - 54, Cy, 42, -Pi / 2.4, Pi / 2.4, 3, seam);
    StrokeArc(cr, Cx + 54, Cy, 42, Pi - Pi / 2.4, Pi + Pi / 2.4, 3, seam);
}

void Beach(cairo_t* cr) {
    Fill(cr, ArtColor::White());
    const std::array<ArtColor, 3> colors{ArtColor::Hex(0xFF4D5E), ArtColor::Hex(0x3DA5FF), ArtColor::Hex(0xFFD23F)};
    // Steps of two colour every other sixth of the ball and leave the white ground between; i / 2
    // then picks colours 0, 1 and 2. The wedges reach 2 units past the rim so that no white edge
    // shows there.
    for (int i = 0; i < 6; i += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, Cx, Cy);
        cairo_arc(cr, Cx, Cy, R + 2, -Pi / 2 + i * Pi / 3, -Pi / 2 + (i + 1) * Pi / 3);
        cairo_close_path(cr);
        SetSource(cr, colors[i / 2]);
        cairo_fill(cr);
    }
    FillCircle(cr, Cx, Cy, 8, ArtColor::White());
}

void Eight(cairo_t* cr) {
    Fill(cr, ArtColor::Hex(0x1C1E26));
    FillCircle(cr, Cx - 4, Cy - 4, 19, ArtColor::White());
    const ArtColor ink = ArtColor::Hex(0x1C1E26);
    // The two rings form the digit: their centres are 12 units apart and their outer radii add up
    // to 14, so they overlap where they meet.
    FillRing(cr, Cx - 4, Cy - 10, 6.5, 3, ink);
    FillRing(cr, Cx - 4, Cy + 2, 7.5, 3.5, ink);
}

void Earth(cairo_t* cr) {
    Fill(cr, ArtColor::Hex(0x2E86DE));
    const ArtColor land = ArtColor::Hex(0x4CBF6B);
    RoundedPolygonPath(cr, std::array<ArtPoint, 6>{{{18, 30}, {40, 18}, {52, 30}, {44, 48}, {30, 56}, {16, 46}}}, 0.6);
    SetSource(cr, land);
    cairo_fill(cr);
    RoundedPolygonPath(cr, std::array<ArtPoint, 6>{{{58, 52}, {78, 44}, {90, 58}, {80, 80}, {62, 86}, {54, 70}}}, 0.6);
    // cairo_fill clears the path but keeps the source, so the land colour set once also serves
    // this shape and the next.
    cairo_fill(cr);
    RoundedPolygonPath(cr, std::array<ArtPoint, 4>{{{62, 16}, {76, 14}, {80, 26}, {66, 28}}}, 0.6);
    cairo_fill(cr);
    FillCapsule(cr, {20, 66, 26, 7}, ArtColor::White(0.55));
}

void Moon(cairo_t* cr) {
    Fill(cr, ArtColor::Hex(0xC9CED8));
    const ArtColor crater = ArtColor::Hex(0x9CA3B1);
    for (const auto& c : std::array<std::array<double, 3>, 5>{{{34, 34, 10}, {64, 28, 6}, {60, 62, 13}, {30, 68, 7}, {78, 50, 5}}}) {
        FillCircle(cr, c[0], c[1], c[2], crater);
        // Angles grow clockwise on screen because y points down, so this lights the lower inside
        // edge of the crater.
        StrokeArc(cr, c[0], c[1], c[2] - 1, Pi * 0.1, Pi * 0.9, 1.6, ArtColor::White(0.5));
    }
}

void Sun(cairo_t* cr) {
    SetRadialGradient(cr, Cx, Cy, 4, R, {{0, ArtColor::Hex(0xFFF3A0)}, {0.6, ArtColor::Hex(0xFFC233)}, {1, ArtColor::Hex(0xFF8A1F)}});
    cairo_paint(cr);
    for (int i = 0; i < 12; ++i) {
        const double a = i * Pi / 6;
        // Rays run from 20 to 34 units, leaving a gap around the disc of radius 15 drawn below.
        StrokeLine(cr, {Cx + std::cos(a) * 20, Cy + std::sin(a) * 20}, {Cx + std::cos(a) * 34, Cy + std::sin(a) * 34}, 3.5,
                   ArtColor::Hex(0xFFF7C2, 0.8));
    }
    FillCircle(cr, Cx, Cy, 15, ArtColor::Hex(0xFFF7C2, 0.9));
}

void Melon(cairo_t* cr) {
    Fill(cr, ArtColor::Hex(0x3FA34D));
    for (int i = -3; i <= 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, Cx + i * 12, 0);
        // The control points spread wider (16 per stripe) than the ends (12), so the stripes bow
        // outwards as on a round body: the stripe for i = 3 starts at x 86 and is at 95 halfway
        // down. The 6 added and taken away give each a slight wave.
        cairo_curve_to(cr, Cx + i * 16 + 6, 30, Cx + i * 16 - 6, 70, Cx + i * 12, 100);
        cairo_set_line_width(cr, 5);
        SetSource(cr, ArtColor::Hex(0x1E6B2C));
        cairo_stroke(cr);
    }
}

void Donut(cairo_t* cr) {
    Fill(cr, ArtColor::Hex(0xE2A66B));
    cairo_new_path(cr);
    // The radius alternates between 36 and 41 for a wavy icing edge. Point 16 falls on point 0
    // again, and the first cairo_line_to acts as a move because the path is empty.
    for (int i = 0; i <= 16; ++i) {
        const double a = i * Pi / 8;
        const double r = 38 + (i % 2 ? 3 : -2);
        cairo_line_to(cr, Cx + std::cos(a) * r, Cy + std::sin(a) * r);
    }
    cairo_close_path(cr);
    SetSource(cr, ArtColor::Hex(0xFF7EB6));
    cairo_fill(cr);
    FillCircle(cr, Cx, Cy, 12, ArtColor::Hex(0xB9773F));
    FillCircle(cr, Cx, Cy, 9, ArtColor::Hex(0x2B2D5B));
    const std::array<ArtColor, 4> sprinkles{ArtColor::White(), ArtColor::Hex(0xFFD23F), ArtColor::Hex(0x5CF2E3),
                                            ArtColor::Hex(0x8B5CF6)};
    for (int i = 0; i < 14; ++i) {
        // Sprinkles alternate between radius 30 and 22 and are 6 units long, which keeps them on
        // the icing, clear of the hole and the wavy edge. Their directions look scattered but come
        // from the angle, so each drawing is the same.
        const double a = i * 2 * Pi / 14 + 0.3, r = i % 2 ? 22 : 30;
        const double x = Cx + std::cos(a) * r, y = Cy + std::sin(a) * r, turn = a * 1.7;
        StrokeLine(cr, {x - std::cos(turn) * 3, y - std::sin(turn) * 3}, {x + std::cos(turn) * 3, y + std::sin(turn) * 3},
                   2.6, sprinkles[i % 4]);
    }
}

void Disco(cairo_t* cr) {
    Fill(cr, ArtColor::Hex(0x9AA5B8));
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 10; ++col) {
            // Shade runs from 0.55 to 1 and depends on row and column alone, so the tiles vary
            // without random numbers; the first tile has 0.55 and gives Mix its largest share,
            // 0.45.
            const double shade = 0.55 + 0.45 * std::fabs(std::sin(row * 1.3 + col * 0.7));
            FillRoundedRect(cr, {col * 10.0 + 0.8, row * 10.0 + 0.8, 8.4, 8.4}, 1.5,
                            ArtColor::Hex(0xDDE6F5).Mix(ArtColor::Hex(0x6C7CA0), 1 - shade));
        }
    // A glint where the light hits the mirrors.
    StrokeLine(cr, {25, 30}, {43, 30}, 2.2, ArtColor::White());
    StrokeLine(cr, {34, 21}, {34, 39}, 2.2, ArtColor::White());
}

void DrawSkin(cairo_t* cr, double w, double h, void (*pattern)(cairo_t*)) {
    DesignSpace grid(cr, w, h, 100);
    // The shadow comes before the clip, which would otherwise cut away the part that shows below
    // the ball.
    SoftShadowCircle(cr, Cx, Cy + 4, R, 5, ArtColor::Black(0.3));
    cairo_save(cr);
    CirclePath(cr, Cx, Cy, R);
    cairo_clip(cr);
    pattern(cr);
    // Shared light: a shine at the upper left and a shade towards the lower right.
    SetRadialGradient(cr, Cx - 14, Cy - 16, 2, R * 1.25,
                      {{0, ArtColor::White(0.55)}, {0.35, ArtColor::White(0.08)}, {0.75, ArtColor::Black(0)}, {1, ArtColor::Black(0.32)}});
    // The light goes over the finished pattern while the clip still holds. The lower right rim
    // lies about 65 units from the light's centre, beyond the gradient's end at 55, and there
    // cairo by default keeps the last, darkest stop.
    cairo_paint(cr);
    // Ends the clip, so the rim ring below is drawn outside it, over pattern and light alike.
    cairo_restore(cr);
    FillRing(cr, Cx, Cy, R, R - 1.5, ArtColor::Black(0.18));
}

}  // namespace

void RegisterBallSkinArt(ArtLibrary& library) {
    // The names must equal the catalogue's ballName values exactly. The catalogue leads: a skin
    // without an entry here is logged and left unregistered, and the remaining skins still get
    // their pictures.
    const std::map<std::string_view, void (*)(cairo_t*)> patterns{
        {"Basic", Basic}, {"Tennis", Tennis}, {"Soccer", Soccer}, {"Basket", Basket}, {"Beach", Beach}, {"Eight", Eight},
        {"Earth", Earth}, {"Moon", Moon},     {"Sun", Sun},       {"Melon", Melon},   {"Donut", Donut}, {"Disco", Disco}};
    for (const BallSkinData& skin : DefaultBallSkins()) {
        const auto found = patterns.find(skin.ballName);
        if (found == patterns.end()) {
            spdlog::error("Ball skin '{}' has no picture design", skin.ballName);
            continue;
        }
        // The lambda takes a copy of the function pointer, since `patterns` is gone once this
        // function returns and a drawing may be asked for later.
        const auto pattern = found->second;
        library.Register(BallSkinArtName(skin.ballName), {SkinSide, SkinSide, [pattern](cairo_t* cr, double w, double h) {
                             DrawSkin(cr, w, h, pattern);
                         }});
    }
}

}  // namespace quillet
