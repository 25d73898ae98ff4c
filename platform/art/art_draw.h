#pragma once
// The drawing toolkit shared by every art recipe: paths, paints and ready-made filled shapes.
// Path functions only add to the current path (the caller fills or strokes); Fill/Stroke functions
// draw at once and leave no path behind. Angles are in radians, clockwise from +x (cairo's y points down).
#include "platform/art/art_color.h"

#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <span>

namespace quillet {

struct ArtPoint {
    double x = 0, y = 0;
};

// x, y: top-left corner (cairo's y points down); w, h: width and height.
struct ArtRect {
    double x = 0, y = 0, w = 0, h = 0;
    constexpr ArtRect Inset(double d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
    constexpr ArtRect Offset(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
    constexpr double CenterX() const { return x + w / 2; }
    constexpr double CenterY() const { return y + h / 2; }
};

}  // namespace quillet

namespace quillet::art {

inline constexpr double Pi = 3.14159265358979323846;

// --- paths -------------------------------------------------------------------------------------------
// `radius` is clamped to half the shorter side.
void RoundedRectPath(cairo_t* cr, ArtRect r, double radius);
void CirclePath(cairo_t* cr, double cx, double cy, double radius);
// A pill: rounded rectangle whose radius is half its shorter side.
void CapsulePath(cairo_t* cr, ArtRect r);
// A star of `points` tips, the first pointing at `rotation` (-Pi/2 = straight up). `roundness` 0..1
// rounds the tips and notches (0 = sharp).
void StarPath(cairo_t* cr, double cx, double cy, double outerRadius, double innerRadius, int points,
              double rotation = -Pi / 2, double roundness = 0);
void PolygonPath(cairo_t* cr, std::span<const ArtPoint> points);
// A closed polygon whose corners are rounded off; `roundness` 0..1 is the share of each half-edge
// given to the curve.
void RoundedPolygonPath(cairo_t* cr, std::span<const ArtPoint> points, double roundness);

// --- paints ------------------------------------------------------------------------------------------
void SetSource(cairo_t* cr, ArtColor color);
void SetLinearGradient(cairo_t* cr, ArtPoint from, ArtPoint to, std::initializer_list<ArtStop> stops);
void SetVerticalGradient(cairo_t* cr, double top, double bottom, ArtColor topColor, ArtColor bottomColor);
void SetRadialGradient(cairo_t* cr, double cx, double cy, double innerRadius, double outerRadius,
                       std::initializer_list<ArtStop> stops);

// --- filled and stroked shapes ----------------------------------------------------------------------
void FillRoundedRect(cairo_t* cr, ArtRect r, double radius, ArtColor color);
void FillRoundedRectGradient(cairo_t* cr, ArtRect r, double radius, ArtColor top, ArtColor bottom);
void StrokeRoundedRect(cairo_t* cr, ArtRect r, double radius, double lineWidth, ArtColor color);
// A blurred shadow around the rounded rectangle `r`, fading out over `blur` reference pixels.
void SoftShadowRoundedRect(cairo_t* cr, ArtRect r, double radius, double blur, ArtColor color);
void FillCircle(cairo_t* cr, double cx, double cy, double radius, ArtColor color);
void FillRing(cairo_t* cr, double cx, double cy, double outerRadius, double innerRadius, ArtColor color);
// A blurred round shadow (or glow) of `radius`, fading out over `blur`.
void SoftShadowCircle(cairo_t* cr, double cx, double cy, double radius, double blur, ArtColor color);
void FillCapsule(cairo_t* cr, ArtRect r, ArtColor color);
void FillStar(cairo_t* cr, double cx, double cy, double outerRadius, double innerRadius, int points,
              ArtColor color, double rotation = -Pi / 2, double roundness = 0);
void FillPolygon(cairo_t* cr, std::span<const ArtPoint> points, ArtColor color);

// --- icon strokes: round caps and joins -------------------------------------------------------------
void StrokeLine(cairo_t* cr, ArtPoint from, ArtPoint to, double width, ArtColor color);
void StrokePolyline(cairo_t* cr, std::span<const ArtPoint> points, double width, ArtColor color, bool closed = false);
// Clockwise from angle `from` to angle `to`.
void StrokeArc(cairo_t* cr, double cx, double cy, double radius, double from, double to, double width,
               ArtColor color);

// --- layers ------------------------------------------------------------------------------------------
// Runs `draw` into a layer and paints it twice: first as a silhouette in `shadow` moved by (dx, dy),
// then as drawn. Gives compound icons one clean drop shadow.
void PaintWithShadow(cairo_t* cr, double dx, double dy, ArtColor shadow, const std::function<void()>& draw);

// Maps a design grid of gridWidth x gridHeight units onto the centre of a w x h box (uniform scale,
// as large as fits) for the lifetime of the object.
class DesignSpace {
public:
    DesignSpace(cairo_t* cr, double w, double h, double gridWidth, double gridHeight);
    DesignSpace(cairo_t* cr, double w, double h, double gridSize) : DesignSpace(cr, w, h, gridSize, gridSize) {}
    ~DesignSpace();
    DesignSpace(const DesignSpace&) = delete;
    DesignSpace& operator=(const DesignSpace&) = delete;

private:
    cairo_t* cr;
};

}  // namespace quillet::art
