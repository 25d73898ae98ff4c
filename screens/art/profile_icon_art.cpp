// Profile icons: round avatars with a friendly face on a pastel ground and a white rim. Each face
// draws on a 100-unit grid inside the avatar circle.
#include "platform/art/art_draw.h"
#include "screens/art/panel_art.h"

#include <array>
#include <cmath>
#include <string>

namespace quillet {
namespace {

using namespace art;

// Draws twelve round avatars and a pencil icon, and registers them with the art library. DrawIcon
// paints the shadow, white disc and pastel ground, clips to the inner circle and calls the face
// function from the Designs table. Faces are built from small shared helpers, mostly mirrored
// around x = 50. Paint order does the layering: parts drawn later cover the earlier ones.
constexpr int IconSide = 200;
constexpr ArtColor Ink = ArtColor::Hex(0x2B2350);
// Partly transparent, so the cheeks tint the colour beneath them.
constexpr ArtColor Blush = ArtColor::Hex(0xFF7A9A, 0.45);

// Radii must not be zero: cairo_scale would then put the context into an error state. The angle is
// in radians and turns clockwise on screen.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, ArtColor color, double angle = 0) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
    // The path keeps its stretched shape after the restore, and the fill then runs with the
    // caller's transform.
    cairo_restore(cr);
    SetSource(cr, color);
    cairo_fill(cr);
}

void Eyes(cairo_t* cr, double y, double spread, double r = 4.2) {
    for (double x : {50 - spread, 50 + spread}) {
        FillCircle(cr, x, y, r, Ink);
        // The glint moves right and up in both eyes rather than being mirrored, so the light seems
        // to come from one side.
        FillCircle(cr, x + r * 0.35, y - r * 0.35, r * 0.38, ArtColor::White());
    }
}

void Cheeks(cairo_t* cr, double y, double spread) {
    Ellipse(cr, 50 - spread, y, 5, 3.2, Blush);
    Ellipse(cr, 50 + spread, y, 5, 3.2, Blush);
}

// The width is measured from the middle to one corner, so 6 gives a mouth from x 44 to 56.
void Smile(cairo_t* cr, double y, double width) {
    cairo_new_path(cr);
    cairo_move_to(cr, 50 - width, y);
    // Both curves dip below y and rise to meet at (50, y), which makes the small point in the
    // middle of the mouth.
    cairo_curve_to(cr, 50 - width / 2, y + 4, 50, y + 3, 50, y);
    cairo_curve_to(cr, 50, y + 3, 50 + width / 2, y + 4, 50 + width, y);
    cairo_set_line_width(cr, 2.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetSource(cr, Ink);
    cairo_stroke(cr);
}

void Triangle(cairo_t* cr, ArtPoint a, ArtPoint b, ArtPoint c, ArtColor color) {
    FillPolygon(cr, std::array<ArtPoint, 3>{{a, b, c}}, color);
}

void Cat(cairo_t* cr) {
    const ArtColor fur = ArtColor::Hex(0xFFA552);
    // Ears go first so that the head covers their lower edges.
    Triangle(cr, {24, 44}, {30, 16}, {48, 34}, fur);
    Triangle(cr, {76, 44}, {70, 16}, {52, 34}, fur);
    Triangle(cr, {30, 38}, {32, 24}, {42, 34}, ArtColor::Hex(0xFFD2B0));
    Triangle(cr, {70, 38}, {68, 24}, {58, 34}, ArtColor::Hex(0xFFD2B0));
    Ellipse(cr, 50, 58, 30, 26, fur);
    Eyes(cr, 54, 11);
    Triangle(cr, {46, 62}, {54, 62}, {50, 66}, ArtColor::Hex(0xFF6F91));
    Smile(cr, 67, 6);
    // Whiskers fan outwards: on the right the upper one runs from (66, 62.5) to (80, 57.2), the
    // lower one from (66, 65.5) to (80, 66.8).
    for (double side : {-1.0, 1.0})
        for (double dy : {-3.0, 3.0})
            StrokeLine(cr, {50 + side * 16, 64 + dy * 0.5}, {50 + side * 30, 62 + dy * 1.6}, 1.4, Ink.WithAlpha(0.6));
}

void Dog(cairo_t* cr) {
    const ArtColor fur = ArtColor::Hex(0xF3D2A2), ear = ArtColor::Hex(0x9B6B43);
    Ellipse(cr, 50, 56, 28, 27, fur);
    // These ears follow the head so that they hang over its sides, with opposite angles to mirror
    // the tilt.
    Ellipse(cr, 23, 52, 9, 19, ear, 0.35);
    Ellipse(cr, 77, 52, 9, 19, ear, -0.35);
    // The patch must come before the eyes, as it lies under the right one.
    Ellipse(cr, 61, 50, 8, 7, ear.WithAlpha(0.5));
    Eyes(cr, 51, 10);
    Ellipse(cr, 50, 63, 6, 4.5, Ink);
    Smile(cr, 68, 6);
    Ellipse(cr, 50, 74, 4, 5, ArtColor::Hex(0xFF6F91));
}

void Bear(cairo_t* cr) {
    const ArtColor fur = ArtColor::Hex(0xA9745A);
    for (double x : {26.0, 74.0}) {
        FillCircle(cr, x, 30, 11, fur);
        FillCircle(cr, x, 30, 6, ArtColor::Hex(0xE3B59A));
    }
    Ellipse(cr, 50, 56, 30, 28, fur);
    Ellipse(cr, 50, 66, 14, 10, ArtColor::Hex(0xE8C3A8));
    Eyes(cr, 50, 12);
    Ellipse(cr, 50, 61, 5, 3.6, Ink);
    Smile(cr, 68, 5);
}

void Panda(cairo_t* cr) {
    for (double x : {25.0, 75.0}) FillCircle(cr, x, 30, 11, Ink);
    Ellipse(cr, 50, 56, 31, 28, ArtColor::White());
    Ellipse(cr, 37, 52, 8, 10, Ink, 0.6);
    Ellipse(cr, 63, 52, 8, 10, Ink, -0.6);
    // Draws its own eyes because the Ink discs of Eyes would vanish on the Ink patches. White
    // discs with small pupils stand out.
    for (double x : {38.0, 62.0}) {
        FillCircle(cr, x, 51, 3.5, ArtColor::White());
        FillCircle(cr, x, 51, 2, Ink);
    }
    Ellipse(cr, 50, 63, 4.5, 3.2, Ink);
    Smile(cr, 68, 5);
    Cheeks(cr, 66, 20);
}

void Fox(cairo_t* cr) {
    const ArtColor fur = ArtColor::Hex(0xFF7B39);
    Triangle(cr, {20, 48}, {24, 12}, {46, 32}, fur);
    Triangle(cr, {80, 48}, {76, 12}, {54, 32}, fur);
    Triangle(cr, {26, 38}, {27, 22}, {40, 32}, Ink.WithAlpha(0.7));
    Triangle(cr, {74, 38}, {73, 22}, {60, 32}, Ink.WithAlpha(0.7));
    RoundedPolygonPath(cr, std::array<ArtPoint, 5>{{{18, 40}, {50, 30}, {82, 40}, {66, 74}, {34, 74}}}, 0.5);
    SetSource(cr, fur);
    cairo_fill(cr);
    RoundedPolygonPath(cr, std::array<ArtPoint, 4>{{{26, 56}, {50, 60}, {74, 56}, {50, 82}}}, 0.4);
    SetSource(cr, ArtColor::White());
    cairo_fill(cr);
    Eyes(cr, 52, 12);
    Ellipse(cr, 50, 73, 4.5, 3.4, Ink);
}

void Rabbit(cairo_t* cr) {
    const ArtColor fur = ArtColor::White(), inner = ArtColor::Hex(0xFFB3C6);
    // The ears reach up to about y 2, so the avatar's clip, which starts at 6.5, trims their tips.
    Ellipse(cr, 38, 24, 8, 22, fur, -0.15);
    Ellipse(cr, 62, 24, 8, 22, fur, 0.15);
    Ellipse(cr, 38, 25, 4, 15, inner, -0.15);
    Ellipse(cr, 62, 25, 4, 15, inner, 0.15);
    Ellipse(cr, 50, 60, 28, 25, fur);
    Eyes(cr, 56, 11);
    Ellipse(cr, 50, 64, 3.5, 2.6, ArtColor::Hex(0xFF6F91));
    Smile(cr, 68, 5);
    Cheeks(cr, 66, 18);
}

void Frog(cairo_t* cr) {
    const ArtColor skin = ArtColor::Hex(0x6CCB5F);
    for (double x : {33.0, 67.0}) {
        FillCircle(cr, x, 38, 12, skin);
        FillCircle(cr, x, 38, 8, ArtColor::White());
        FillCircle(cr, x, 39, 4.5, Ink);
    }
    // Painted over the eyes: at x 33 the body's edge is near y 43, so it covers the bottom of the
    // whites, which end at 46.
    Ellipse(cr, 50, 62, 34, 22, skin);
    cairo_new_path(cr);
    // With y pointing down this is the lower part of the circle, a wide grin from about y 67 down
    // to 78.
    cairo_arc(cr, 50, 58, 20, Pi * 0.15, Pi * 0.85);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetSource(cr, Ink);
    cairo_stroke(cr);
    Cheeks(cr, 66, 24);
}

void Owl(cairo_t* cr) {
    const ArtColor feather = ArtColor::Hex(0x8D6748);
    Triangle(cr, {22, 40}, {26, 16}, {42, 30}, feather);
    Triangle(cr, {78, 40}, {74, 16}, {58, 30}, feather);
    Ellipse(cr, 50, 58, 31, 30, feather);
    for (double x : {37.0, 63.0}) {
        FillCircle(cr, x, 52, 12, ArtColor::Hex(0xFFF3D6));
        FillCircle(cr, x, 52, 6, Ink);
        FillCircle(cr, x + 2, 50, 2, ArtColor::White());
    }
    Triangle(cr, {45, 62}, {55, 62}, {50, 72}, ArtColor::Hex(0xFFA62B));
}

void Penguin(cairo_t* cr) {
    FillCircle(cr, 50, 56, 32, Ink);
    cairo_new_path(cr);
    // A closed heart-like outline that starts and ends at the notch (50, 44), its right half
    // mirroring the left. It gives the Ink eyes a white ground to show against.
    cairo_move_to(cr, 50, 44);
    cairo_curve_to(cr, 40, 30, 20, 42, 26, 60);
    cairo_curve_to(cr, 30, 76, 44, 84, 50, 84);
    cairo_curve_to(cr, 56, 84, 70, 76, 74, 60);
    cairo_curve_to(cr, 80, 42, 60, 30, 50, 44);
    SetSource(cr, ArtColor::White());
    cairo_fill(cr);
    Eyes(cr, 56, 10, 3.8);
    Triangle(cr, {44, 64}, {56, 64}, {50, 71}, ArtColor::Hex(0xFFA62B));
    Cheeks(cr, 68, 18);
}

void Chick(cairo_t* cr) {
    const ArtColor down = ArtColor::Hex(0xFFD93D);
    Ellipse(cr, 46, 24, 4, 9, down, -0.4);
    Ellipse(cr, 54, 23, 4, 9, down, 0.3);
    FillCircle(cr, 50, 56, 30, down);
    Eyes(cr, 52, 11);
    Triangle(cr, {43, 60}, {57, 60}, {50, 68}, ArtColor::Hex(0xFF8C1A));
    Cheeks(cr, 64, 20);
}

void Pig(cairo_t* cr) {
    const ArtColor skin = ArtColor::Hex(0xFFB6C9);
    // The darker shade sets the ears apart from the head.
    Triangle(cr, {24, 42}, {26, 20}, {44, 32}, skin.Darker(0.08));
    Triangle(cr, {76, 42}, {74, 20}, {56, 32}, skin.Darker(0.08));
    Ellipse(cr, 50, 58, 31, 27, skin);
    Eyes(cr, 50, 13);
    Ellipse(cr, 50, 64, 11, 8, ArtColor::Hex(0xFF8FAB));
    Ellipse(cr, 46, 64, 2.2, 3, Ink.WithAlpha(0.7));
    Ellipse(cr, 54, 64, 2.2, 3, Ink.WithAlpha(0.7));
}

void Robot(cairo_t* cr) {
    StrokeLine(cr, {50, 30}, {50, 16}, 3, ArtColor::Hex(0x8D99AB));
    FillCircle(cr, 50, 14, 5, ArtColor::Hex(0xFF5A67));
    FillRoundedRectGradient(cr, {20, 30, 60, 50}, 14, ArtColor::Hex(0xDDE3EC), ArtColor::Hex(0xA9B4C4));
    FillRoundedRect(cr, {27, 40, 46, 22}, 8, ArtColor::Hex(0x2B2D5B));
    for (double x : {40.0, 60.0}) FillRoundedRect(cr, {x - 5, 46, 10, 10}, 3, ArtColor::Hex(0x5CF2E3));
    // Four bars spaced 8 apart and 5 wide, so the gaps are 3.
    for (int i = 0; i < 4; ++i) FillRoundedRect(cr, {36 + i * 8.0, 67, 5, 7}, 1.5, ArtColor::Hex(0x6B778A));
    // The side pieces overlap the head by one unit, so no gap shows at the join.
    FillRoundedRect(cr, {14, 46, 7, 16}, 3, ArtColor::Hex(0x8D99AB));
    FillRoundedRect(cr, {79, 46, 7, 16}, 3, ArtColor::Hex(0x8D99AB));
}

struct IconDesign {
    ArtColor ground;
    void (*face)(cairo_t*);
};

// The position is the icon id, so reordering entries changes which picture an id shows. Raising
// kProfileIconCount without adding entries would leave null face functions, which DrawIcon calls
// unchecked.
constexpr std::array<IconDesign, kProfileIconCount> Designs{{
    {ArtColor::Hex(0x7FC8F8), Cat},    {ArtColor::Hex(0xFFD166), Dog},     {ArtColor::Hex(0x95D5B2), Bear},
    {ArtColor::Hex(0xB8C0FF), Panda},  {ArtColor::Hex(0xA0E7E5), Fox},     {ArtColor::Hex(0xFFAFCC), Rabbit},
    {ArtColor::Hex(0xCDB4DB), Frog},   {ArtColor::Hex(0xF9C74F), Owl},     {ArtColor::Hex(0x8ECAE6), Penguin},
    {ArtColor::Hex(0x90DBF4), Chick},  {ArtColor::Hex(0xB9FBC0), Pig},     {ArtColor::Hex(0xFFC6FF), Robot},
}};

void DrawIcon(cairo_t* cr, double w, double h, const IconDesign& design) {
    DesignSpace grid(cr, w, h, 100);
    SoftShadowCircle(cr, 50, 52, 46, 3, ArtColor::Black(0.25));
    FillCircle(cr, 50, 50, 47, ArtColor::White());
    cairo_save(cr);
    // The clip is 3.5 smaller than the white disc, which leaves the rim and keeps faces from
    // painting over it.
    CirclePath(cr, 50, 50, 43.5);
    cairo_clip(cr);
    SetRadialGradient(cr, 40, 34, 4, 60, {{0, design.ground.Lighter(0.35)}, {1, design.ground}});
    // Paint fills the whole clip, so the ground needs no path of its own.
    cairo_paint(cr);
    design.face(cr);
    cairo_restore(cr);
}

// A white pencil in the style of the built-in icons, for the button that edits the nickname.
void DrawPencil(cairo_t* cr, double w, double h) {
    DesignSpace grid(cr, w, h, 100);
    PaintWithShadow(cr, 0, 4, ArtColor::Black(0.25), [cr] {
        cairo_save(cr);
        cairo_translate(cr, 50, 50);
        // The pencil is described upright with its tip down. The eighth turn clockwise swings the
        // tip to the lower left, near (20, 80).
        cairo_rotate(cr, Pi / 4);
        FillRoundedRect(cr, {-11, -40, 22, 58}, 5, ArtColor::White());
        // The body ends at y 18 and the tip starts at 22. That gap of 4 separates the two white
        // shapes.
        Triangle(cr, {-11, 22}, {11, 22}, {0, 42}, ArtColor::White());
        FillRoundedRect(cr, {-11, -46, 22, 10}, 4, ArtColor::White());
        cairo_restore(cr);
    });
}

}  // namespace

std::string ProfileIconArtName(int id) { return "profile_icon_" + std::to_string(id); }

void RegisterProfileIconArt(ArtLibrary& library) {
    for (int id = 0; id < kProfileIconCount; ++id) {
        // Refers to an element of the static table, so the reference captured by the recipe stays
        // valid after the loop.
        const IconDesign& design = Designs[id];
        library.Register(ProfileIconArtName(id), {IconSide, IconSide, [&design](cairo_t* cr, double w, double h) {
                             DrawIcon(cr, w, h, design);
                         }});
    }
    library.Register("icon_edit", {128, 128, DrawPencil});
}

}  // namespace quillet
