// Icons of the play controls and settings: white glyphs on the 100-unit icon grid.
#include "platform/art/builtin/builtin_groups.h"
#include "platform/art/builtin/icon_style.h"

#include <array>
#include <cmath>

namespace quillet {

namespace {

using namespace art;

// Two bars mirrored about x = 50: the left spans 25 to 44 and the right 56 to 75, leaving a gap of
// 12.
void Pause(cairo_t* cr) {
    FillRoundedRect(cr, {25, 20, 19, 60}, 7, IconWhite);
    FillRoundedRect(cr, {56, 20, 19, 60}, 7, IconWhite);
}

void Play(cairo_t* cr) {
    // The corners span x 30 to 84, right of centre on purpose: a triangle's weight lies near its
    // base, and the mean of the three x values is 48, so the shape looks centred.
    const std::array<ArtPoint, 3> triangle{{{30, 16}, {84, 50}, {30, 84}}};
    RoundedPolygonPath(cr, triangle, 0.28);
    SetSource(cr, IconWhite);
    cairo_fill(cr);
}

void Home(cairo_t* cr) {
    // The repeated y of 48 makes the eaves: the roof reaches x 8 and 92 while the walls stand at
    // 20 and 80.
    const std::array<ArtPoint, 7> house{{{50, 12}, {92, 48}, {80, 48}, {80, 86}, {20, 86}, {20, 48}, {8, 48}}};
    RoundedPolygonPath(cr, house, 0.14);
    SetSource(cr, IconWhite);
    cairo_fill(cr);
    // The door runs to y = 100, past the wall's foot at 86, so the cut opens through the bottom
    // edge and its lower rounded corners fall outside the house.
    RoundedRectPath(cr, {41, 60, 18, 40}, 5);
    CutFill(cr);
}

void Replay(cairo_t* cr) {
    // Clockwise from the upper right round to the top, the head carrying on into the gap.
    constexpr double Top = -Pi / 2, End = Top + 2 * Pi - 0.2;
    // The arc leaves a gap of 0.6 + 0.2 = 0.8 radians around the top. The head, 19 long on a
    // radius of 29, takes up about 0.66 of it, so a longer head or a smaller radius would close
    // the ring.
    StrokeArc(cr, 50, 53, 29, Top + 0.6, End, IconStroke, IconWhite);
    ArcArrowHead(cr, 50, 53, 29, End, 19, true);
}

// A hooked arrow back to the left: the step back of the play controls.
void Undo(cairo_t* cr) {
    StrokeLine(cr, {30, 36}, {58, 36}, IconStroke, IconWhite);
    // The half circle has to meet both straight lines: centre y 57 with radius 21 puts its ends at
    // 36 and 78, the heights of the upper and lower line. Move one of the three and the others
    // must follow.
    StrokeArc(cr, 58, 57, 21, -Pi / 2, Pi / 2, IconStroke, IconWhite);
    StrokeLine(cr, {58, 78}, {34, 78}, IconStroke, IconWhite);
    const std::array<ArtPoint, 3> head{{{40, 20}, {22, 36}, {40, 52}}};
    StrokePolyline(cr, head, IconStroke, IconWhite);
}

void Close(cairo_t* cr) {
    StrokeLine(cr, {27, 27}, {73, 73}, 14, IconWhite);
    StrokeLine(cr, {73, 27}, {27, 73}, 14, IconWhite);
}

void Check(cairo_t* cr) {
    const std::array<ArtPoint, 3> tick{{{20, 52}, {41, 73}, {81, 29}}};
    StrokePolyline(cr, tick, 14, IconWhite);
}

void Back(cairo_t* cr) {
    StrokeLine(cr, {80, 50}, {24, 50}, 12, IconWhite);
    const std::array<ArtPoint, 3> head{{{46, 27}, {22, 50}, {46, 73}}};
    StrokePolyline(cr, head, 12, IconWhite);
}

void Exit(cairo_t* cr) {
    const std::array<ArtPoint, 4> door{{{50, 16}, {20, 16}, {20, 84}, {50, 84}}};
    StrokePolyline(cr, door, 10, IconWhite);
    StrokeLine(cr, {40, 50}, {84, 50}, 10, IconWhite);
    const std::array<ArtPoint, 3> head{{{69, 35}, {85, 50}, {69, 65}}};
    StrokePolyline(cr, head, 10, IconWhite);
}

// The shackle is stroked first so that the body, filled afterwards from y = 46, covers the ends of
// its legs at y = 52. The keyhole is cut last, since a later white fill would close it again.
void Lock(cairo_t* cr) {
    cairo_move_to(cr, 33, 52);
    cairo_line_to(cr, 33, 40);
    // Going from Pi to 2 * Pi passes over the top because y points down. The arc begins at (33,
    // 40) and ends at (67, 40), exactly where the two legs stand.
    cairo_arc(cr, 50, 40, 17, Pi, 2 * Pi);
    cairo_line_to(cr, 67, 52);
    SetSource(cr, IconWhite);
    cairo_set_line_width(cr, 10);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    FillRoundedRect(cr, {22, 46, 56, 42}, 10, IconWhite);
    // The slot starts at the circle's centre height, so the two shapes overlap and one cut makes a
    // single keyhole.
    CirclePath(cr, 50, 63, 7);
    RoundedRectPath(cr, {46.5, 63, 7, 14}, 3);
    CutFill(cr);
}

// Shared by the sound-on and sound-off icons. It stays at or left of x = 50, which leaves the
// right half of the grid for waves or a cross.
void Speaker(cairo_t* cr) {
    const std::array<ArtPoint, 6> cone{{{12, 37}, {30, 37}, {50, 18}, {50, 82}, {30, 63}, {12, 63}}};
    RoundedPolygonPath(cr, cone, 0.16);
    SetSource(cr, IconWhite);
    cairo_fill(cr);
}

void Sound(cairo_t* cr) {
    Speaker(cr);
    // Both waves are centred on the cone's mouth. At a width of 8 the inner one covers radii 13 to
    // 21 and the outer one 28 to 36, so 7 units stay clear between them.
    StrokeArc(cr, 50, 50, 17, -0.28 * Pi, 0.28 * Pi, 8, IconWhite);
    StrokeArc(cr, 50, 50, 32, -0.3 * Pi, 0.3 * Pi, 8, IconWhite);
}

void SoundOff(cairo_t* cr) {
    Speaker(cr);
    StrokeLine(cr, {63, 39}, {85, 61}, 9, IconWhite);
    StrokeLine(cr, {85, 39}, {63, 61}, 9, IconWhite);
}

// Draws two tilted note heads, then the stems, then a beam over the stems' upper ends.
void Music(cairo_t* cr) {
    for (const ArtPoint head : {ArtPoint{33, 74}, ArtPoint{71, 66}}) {
        cairo_save(cr);
        cairo_translate(cr, head.x, head.y);
        cairo_rotate(cr, -0.4);
        // A unit circle under this scale becomes an ellipse of 13 by 9.5. The scale is set after
        // the rotation so that it acts on the circle first; the other way round the ellipse would
        // be skewed.
        cairo_scale(cr, 13, 9.5);
        CirclePath(cr, 0, 0, 1);
        cairo_restore(cr);
        SetSource(cr, IconWhite);
        cairo_fill(cr);
    }
    StrokeLine(cr, {42, 72}, {42, 30}, 8, IconWhite);
    StrokeLine(cr, {80, 64}, {80, 22}, 8, IconWhite);
    // The beam's ends at x 38 and 84 match the outer edges of the stems, which are 8 wide around x
    // 42 and 80.
    const std::array<ArtPoint, 4> beam{{{38, 24}, {84, 13}, {84, 29}, {38, 40}}};
    RoundedPolygonPath(cr, beam, 0.15);
    SetSource(cr, IconWhite);
    cairo_fill(cr);
}

void MusicOff(cairo_t* cr) {
    Music(cr);
    cairo_move_to(cr, 14, 14);
    cairo_line_to(cr, 86, 86);
    // Clears a band 20 wide before the slash of 8 goes in, leaving 6 units clear on either side.
    // Without the band the white slash would merge with the white note.
    CutStroke(cr, 20);
    StrokeLine(cr, {14, 14}, {86, 86}, 8, IconWhite);
}

void Vibration(cairo_t* cr) {
    FillRoundedRect(cr, {33, 14, 34, 72}, 9, IconWhite);
    // The screen cut leaves a frame of 6 at the sides, 8 above and 14 below.
    RoundedRectPath(cr, {39, 22, 22, 50}, 3);
    CutFill(cr);
    const std::array<ArtPoint, 5> left{{{21, 28}, {13, 39}, {21, 50}, {13, 61}, {21, 72}}};
    const std::array<ArtPoint, 5> right{{{79, 28}, {87, 39}, {79, 50}, {87, 61}, {79, 72}}};
    StrokePolyline(cr, left, 6, IconWhite);
    StrokePolyline(cr, right, 6, IconWhite);
}

// A ball with the streaks of its motion behind it (the "reduce motion" setting).
void Motion(cairo_t* cr) {
    CirclePath(cr, 64, 50, 20);
    SetSource(cr, IconWhite);
    cairo_fill(cr);
    // The extra braces are needed because each std::array wraps a built-in array of its own.
    const std::array<std::array<ArtPoint, 2>, 3> streaks{{{{{14, 34}, {36, 34}}}, {{{8, 50}, {34, 50}}}, {{{14, 66}, {36, 66}}}}};
    for (const auto& streak : streaks) StrokePolyline(cr, streak, 7, IconWhite);
}

// Teeth and disc are gathered into one path and filled together, then the hub is cut out, leaving
// a ring from radius 12 to 31.
void Settings(cairo_t* cr) {
    constexpr int Teeth = 8;
    for (int i = 0; i < Teeth; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 50, 50);
        cairo_rotate(cr, i * 2 * Pi / Teeth);
        // The tooth reaches from radius 44 in to 22, well under the disc's edge at 31, so no seam
        // shows. Its points are transformed as they are added, and cairo_restore does not drop the
        // path, so the teeth pile up over the loop.
        RoundedRectPath(cr, {-8.5, -44, 17, 22}, 4);
        cairo_restore(cr);
    }
    CirclePath(cr, 50, 50, 31);
    SetSource(cr, IconWhite);
    cairo_fill(cr);
    CirclePath(cr, 50, 50, 12);
    CutFill(cr);
}

void Restore(cairo_t* cr) {
    // The two arcs are half a turn apart: each sweeps 0.72 * Pi and leaves a gap of 0.28 * Pi,
    // about 26 units along the circle, for the head of 18. Change the angles in pairs to keep the
    // symmetry.
    StrokeArc(cr, 50, 50, 30, -0.92 * Pi, -0.2 * Pi, IconStroke, IconWhite);
    ArcArrowHead(cr, 50, 50, 30, -0.2 * Pi, 18, true);
    StrokeArc(cr, 50, 50, 30, 0.08 * Pi, 0.8 * Pi, IconStroke, IconWhite);
    ArcArrowHead(cr, 50, 50, 30, 0.8 * Pi, 18, true);
}

// A column of three cells and an arrow beside it, pointing up (raise) or down (lower).
void ColumnWithArrow(cairo_t* cr, bool up) {
    for (double y : {16.0, 40.0, 64.0}) FillRoundedRect(cr, {14, y, 32, 20}, 5, IconWhite);
    // The two directions mirror each other about y = 50. The head's barbs sit 18 units from the
    // tip towards the tail: 18 and 36 when pointing up, 82 and 64 when pointing down.
    const double tip = up ? 18 : 82, tail = up ? 82 : 18, back = up ? 36 : 64;
    StrokeLine(cr, {70, tail}, {70, tip}, IconStroke, IconWhite);
    const std::array<ArtPoint, 3> head{{{54, back}, {70, tip}, {86, back}}};
    StrokePolyline(cr, head, IconStroke, IconWhite);
}

// A light bulb with three short rays above it: a hint of the next move.
void MoveHint(cairo_t* cr) {
    CirclePath(cr, 50, 44, 24);
    SetSource(cr, IconWhite);
    cairo_fill(cr);
    FillRoundedRect(cr, {38, 58, 24, 16}, 4, IconWhite);
    FillRoundedRect(cr, {39, 77, 22, 7}, 3.5, IconWhite);
    FillRoundedRect(cr, {43, 87, 14, 6}, 3, IconWhite);
    // The filament's glint, cut out of the glass.
    cairo_new_path(cr);
    // At a width of 5 the glint covers radii 11.5 to 16.5, so it stays inside the glass of radius
    // 24 and never breaks its rim.
    cairo_arc(cr, 50, 44, 14, -0.95 * Pi, -0.55 * Pi);
    CutStroke(cr, 5);
    for (const double angle : {-0.5 * Pi, -0.2 * Pi, -0.8 * Pi}) {
        const double c = std::cos(angle), s = std::sin(angle);
        // Each ray starts 7 units outside the glass and is 9 long. For the middle angle, -0.5 *
        // Pi, the cosine is 0 and the sine -1, giving a line from (50, 13) up to (50, 4).
        StrokeLine(cr, {50 + 31 * c, 44 + 31 * s}, {50 + 40 * c, 44 + 40 * s}, 7, IconWhite);
    }
}

// IconGlyph is a plain function pointer taking only the context, so each direction needs a
// function of its own to fix the flag.
void Raise(cairo_t* cr) { ColumnWithArrow(cr, true); }
void Lower(cairo_t* cr) { ColumnWithArrow(cr, false); }

}  // namespace

// Speaker and ColumnWithArrow are left out because they are only building blocks of the icons
// registered here.
void RegisterControlIcons(ArtLibrary& library) {
    RegisterIcon(library, "icon_pause", Pause);
    RegisterIcon(library, "icon_play", Play);
    RegisterIcon(library, "icon_home", Home);
    RegisterIcon(library, "icon_replay", Replay);
    RegisterIcon(library, "icon_undo", Undo);
    RegisterIcon(library, "icon_close", Close);
    RegisterIcon(library, "icon_check", Check);
    RegisterIcon(library, "icon_back", Back);
    RegisterIcon(library, "icon_exit", Exit);
    RegisterIcon(library, "icon_lock", Lock);
    RegisterIcon(library, "icon_sound", Sound);
    RegisterIcon(library, "icon_sound_off", SoundOff);
    RegisterIcon(library, "icon_music", Music);
    RegisterIcon(library, "icon_music_off", MusicOff);
    RegisterIcon(library, "icon_vibration", Vibration);
    RegisterIcon(library, "icon_motion", Motion);
    RegisterIcon(library, "icon_settings", Settings);
    RegisterIcon(library, "icon_restore", Restore);
    RegisterIcon(library, "icon_move_hint", MoveHint);
    RegisterIcon(library, "icon_raise", Raise);
    RegisterIcon(library, "icon_lower", Lower);
}

}  // namespace quillet
