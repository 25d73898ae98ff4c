// Interface pieces: panels, buttons, bars, toggles, spinner and the test advert banner. The plain pieces
// are white with grey shading so an image colour tints them; toggles and the banner are multi-colour.
#include "platform/art/builtin/builtin_groups.h"
#include "platform/art/builtin/glyphs.h"
#include "platform/art/builtin/motifs.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quillet {

namespace {

using namespace art;

// The white face is 8 shorter than the grey shape behind it, so the grey shows only as a lip along
// the bottom.
void DrawPanel(cairo_t* cr, double w, double h) {
    constexpr double Radius = 40, Lip = 8;
    FillRoundedRect(cr, {0, 0, w, h}, Radius, ArtColor::Gray(0.84));
    FillRoundedRect(cr, {0, 0, w, h - Lip}, Radius, ArtColor::White());
}

// A pill with a darker lip below the face and a gloss on top; `lip` in reference pixels.
void DrawPill(cairo_t* cr, ArtRect r, double lip) {
    // The full-height capsule goes first and the shorter face covers all but its lower edge. For
    // the 360 x 140 button with a lip of 12, the face is 128 high and the gloss runs from x 44.8
    // to 315.2, clear of the round ends.
    FillCapsule(cr, r, ArtColor::Gray(0.68));
    const ArtRect face{r.x, r.y, r.w, r.h - lip};
    CapsulePath(cr, face);
    SetVerticalGradient(cr, face.y, face.y + face.h, ArtColor::Gray(0.98), ArtColor::Gray(0.86));
    cairo_fill(cr);
    const ArtRect gloss{face.x + face.h * 0.35, face.y + face.h * 0.1, face.w - face.h * 0.7, face.h * 0.34};
    CapsulePath(cr, gloss);
    SetVerticalGradient(cr, gloss.y, gloss.y + gloss.h, ArtColor::White(0.95), ArtColor::White(0.1));
    cairo_fill(cr);
}

void DrawButton(cairo_t* cr, double w, double h) { DrawPill(cr, {0, 0, w, h}, 12); }

// The highlight around a control chosen with the keys or a game controller: a thick rounded outline,
// drawn 9-sliced so it keeps its line and corners around a pill, a circle or a card.
void DrawFocusFrame(cairo_t* cr, double w, double h) {
    // A stroke is centred on its path, so with an inset of 8 and a width of 12 the line covers 2
    // to 14 pixels from the edge and is not clipped.
    StrokeRoundedRect(cr, ArtRect{0, 0, w, h}.Inset(8), 56, 12, ArtColor::White());
}

void DrawRoundButton(cairo_t* cr, double w, double h) {
    const double side = std::min(w, h);
    // Taking half the lip off the radius and moving the two circles half a lip apart from the
    // centre makes them fill the side exactly. At 160 the lip is 9.6 and r is 75.2: the face
    // starts at y 0 and the dark circle ends at y 160.
    const double cx = w / 2, cy = h / 2, lip = side * 0.06, r = side / 2 - lip / 2;
    FillCircle(cr, cx, cy + lip / 2, r, ArtColor::Gray(0.68));
    CirclePath(cr, cx, cy - lip / 2, r);
    SetVerticalGradient(cr, cy - r, cy + r, ArtColor::Gray(0.98), ArtColor::Gray(0.86));
    cairo_fill(cr);
    cairo_save(cr);
    // A unit circle under a non-uniform scale makes the gloss ellipse. Cairo transforms path
    // points as they are added, so the restore keeps the ellipse and puts the gradient below back
    // in unscaled coordinates. Its ends match the ellipse: 0.5 r above the centre, plus and minus
    // 0.32 r.
    cairo_translate(cr, cx, cy - r * 0.5);
    cairo_scale(cr, r * 0.62, r * 0.32);
    CirclePath(cr, 0, 0, 1);
    cairo_restore(cr);
    SetVerticalGradient(cr, cy - r * 0.82, cy - r * 0.18, ArtColor::White(0.95), ArtColor::White(0.05));
    cairo_fill(cr);
}

void DrawPopupBackground(cairo_t* cr, double w, double h) {
    constexpr double Margin = 36, Radius = 60, Lip = 10;
    // The margin keeps the body off the image edge so the soft shadow has room to fade. At 900 x
    // 1200 the body is 828 x 1128.
    const ArtRect body = ArtRect{0, 0, w, h}.Inset(Margin);
    SoftShadowRoundedRect(cr, body.Offset(0, 10), Radius, Margin - 8, ArtColor::Black(0.3));
    FillRoundedRect(cr, body, Radius, ArtColor::Gray(0.82));
    FillRoundedRect(cr, {body.x, body.y, body.w, body.h - Lip}, Radius, ArtColor::White());
    // This line covers 13.5 to 18.5 inside the body, so at the bottom it stays on the white face,
    // clear of the lip of 10.
    StrokeRoundedRect(cr, body.Inset(16), Radius - 14, 5, ArtColor::Gray(0.93));
}

void DrawCircle(cairo_t* cr, double w, double h) { FillCircle(cr, w / 2, h / 2, std::min(w, h) / 2, ArtColor::White()); }

// The hole is 80% of the radius, so at 128 x 128 the band is 12.8 thick.
void DrawRing(cairo_t* cr, double w, double h) {
    const double r = std::min(w, h) / 2;
    FillRing(cr, w / 2, h / 2, r, r * 0.8, ArtColor::White());
}

void DrawSpinner(cairo_t* cr, double w, double h) {
    DesignSpace grid(cr, w, h, 100);
    constexpr int Segments = 12;
    for (int i = 0; i < Segments; ++i) {
        // Starts at the top, and since y grows downwards, each step of 30 degrees goes clockwise.
        const double angle = -Pi / 2 + i * 2 * Pi / Segments;
        const double c = std::cos(angle), s = std::sin(angle);
        // Alpha climbs from about 0.22 for the first segment to 1 for the last, which lies just
        // before the top, so the brightest segment is next to the faintest.
        const double alpha = 0.15 + 0.85 * (i + 1) / Segments;  // the head of the turn is brightest
        StrokeLine(cr, {50 + 28 * c, 50 + 28 * s}, {50 + 44 * c, 50 + 44 * s}, 10, ArtColor::White(alpha));
    }
}

// The gradient runs from darker to lighter, the reverse of DrawBarFill, so the track looks sunken
// and the fill raised.
void DrawBarBackground(cairo_t* cr, double w, double h) {
    const ArtRect box{0, 0, w, h};
    FillCapsule(cr, box, ArtColor::Gray(0.7));
    const ArtRect inner = box.Inset(std::min(w, h) * 0.08);
    CapsulePath(cr, inner);
    SetVerticalGradient(cr, inner.y, inner.y + inner.h, ArtColor::Gray(0.8), ArtColor::Gray(0.95));
    cairo_fill(cr);
}

void DrawBarFill(cairo_t* cr, double w, double h) {
    const ArtRect box{0, 0, w, h};
    CapsulePath(cr, box);
    SetVerticalGradient(cr, 0, h, ArtColor::Gray(0.98), ArtColor::Gray(0.8));
    cairo_fill(cr);
    const ArtRect gloss{h * 0.35, h * 0.14, w - h * 0.7, h * 0.3};
    // The gloss keeps 0.35 h away from both ends, so a bar no wider than 0.7 h has no room for it.
    // At 480 x 56 it is 440.8 wide; at 30 x 56 it would be -9.2 and is left out.
    if (gloss.w > 0) FillCapsule(cr, gloss, ArtColor::White(0.75));
}

// Draws both states from one layout, so only the track colour and the side of the knob differ.
void DrawToggle(cairo_t* cr, double w, double h, bool on) {
    const ArtColor track = on ? ArtColor::Hex(0x29D2AF) : ArtColor::Hex(0x6B6185);
    const ArtRect box{0, 0, w, h};
    FillCapsule(cr, box, track.Darker(0.3));
    const ArtRect inner = box.Inset(h * 0.06);
    CapsulePath(cr, inner);
    SetVerticalGradient(cr, inner.y, inner.y + inner.h, track.Darker(0.12), track);
    cairo_fill(cr);
    // The knob shares its centre with the track's round end, which leaves an even gap of 0.04 h
    // around it. At 160 x 88 its radius is 35.2 and its centre is x 116 when on and 44 when off,
    // mirrored about 80.
    const double knobR = inner.h / 2 - h * 0.04;
    const double knobX = on ? inner.x + inner.w - inner.h / 2 : inner.x + inner.h / 2;
    SoftShadowCircle(cr, knobX, h / 2 + h * 0.05, knobR, h * 0.06, ArtColor::Black(0.3));
    CirclePath(cr, knobX, h / 2, knobR);
    SetVerticalGradient(cr, h / 2 - knobR, h / 2 + knobR, ArtColor::White(), ArtColor::Gray(0.88));
    cairo_fill(cr);
}

void DrawSliderKnob(cairo_t* cr, double w, double h) {
    // A radius of 0.4 rather than half the side leaves a tenth of the side free all round for the
    // shadow, 8.8 pixels at 88.
    const double side = std::min(w, h), cx = w / 2, cy = h / 2, r = side * 0.4;
    SoftShadowCircle(cr, cx, cy + side * 0.04, r, side * 0.08, ArtColor::Black(0.3));
    FillCircle(cr, cx, cy, r, ArtColor::Gray(0.8));
    CirclePath(cr, cx, cy, r * 0.88);
    SetVerticalGradient(cr, cy - r, cy + r, ArtColor::White(), ArtColor::Gray(0.9));
    cairo_fill(cr);
}

// The look of a test advert: an app tile, placeholder copy lines, "TEST AD" and a play button.
void DrawBannerTest(cairo_t* cr, double w, double h) {
    // The background uses the real w and h, so it has to be painted before the design grid changes
    // the coordinates.
    cairo_rectangle(cr, 0, 0, w, h);
    SetLinearGradient(cr, {0, 0}, {w, h}, {{0, ArtColor::Hex(0x3B2F7F)}, {1, ArtColor::Hex(0x6A44C9)}});
    cairo_fill(cr);
    DesignSpace grid(cr, w, h, 1080, 170);
    DrawBrickTile(cr, {22, 18, 134, 134}, palette::Amber, '7');

    // The letters are stroked outlines, not filled shapes, so the line width sets how bold they
    // look.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 9);
    TextPath(cr, "TEST AD", 190, 30, 52, 0.3);
    SetSource(cr, ArtColor::White());
    cairo_stroke(cr);
    FillCapsule(cr, {190, 106, 380, 18}, ArtColor::White(0.55));
    FillCapsule(cr, {590, 106, 160, 18}, ArtColor::White(0.35));

    const ArtRect cta{830, 40, 220, 90};
    FillCapsule(cr, cta.Offset(0, 6), ArtColor::Hex(0x15946F));
    FillCapsule(cr, cta, ArtColor::Hex(0x2ED18F));
    // The triangle is centred on the button's height at y 85. Its box is centred at x 944, 4 right
    // of the button's middle, because a triangle's weight lies towards its flat side.
    const std::array<ArtPoint, 3> play{{{922, 62}, {966, 85}, {922, 108}}};
    RoundedPolygonPath(cr, play, 0.3);
    SetSource(cr, ArtColor::White());
    cairo_fill(cr);
}

}  // namespace

// The fourth number, where given, covers the whole corner: 48 is the panel's radius of 40 plus its
// lip of 8, 72 exceeds the focus frame's 8 + 56, and 70 and 28 are half the height of their
// capsules. Changing a radius, margin or lip means checking it again.
void RegisterWidgetArt(ArtLibrary& library) {
    library.Register("panel", {240, 240, DrawPanel, 48});
    library.Register("button", {360, 140, DrawButton, 70});
    library.Register("button_round", {160, 160, DrawRoundButton});
    library.Register("focus_frame", {240, 240, DrawFocusFrame, 72});
    library.Register("popup_bg", {900, 1200, DrawPopupBackground, 110});
    library.Register("circle", {128, 128, DrawCircle});
    library.Register("ring", {128, 128, DrawRing});
    library.Register("spinner", {128, 128, DrawSpinner});
    library.Register("bar_bg", {480, 56, DrawBarBackground, 28});
    library.Register("bar_fill", {480, 56, DrawBarFill, 28});
    library.Register("toggle_on", {160, 88, [](cairo_t* cr, double w, double h) { DrawToggle(cr, w, h, true); }});
    library.Register("toggle_off", {160, 88, [](cairo_t* cr, double w, double h) { DrawToggle(cr, w, h, false); }});
    library.Register("slider_knob", {88, 88, DrawSliderKnob});
    library.Register("banner_test", {1080, 170, DrawBannerTest});
}

}  // namespace quillet
