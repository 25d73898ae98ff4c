#pragma once
// The shared style of the glyph icons: white shapes on a 100-unit grid with one soft drop shadow,
// drawn at 128 reference pixels. Holes are cut out of the white with CutFill / CutStroke.
#include "platform/art/art_library.h"
#include "platform/art/builtin/motifs.h"

#include <string_view>

namespace quillet::art {

inline constexpr int IconSide = 128;
inline constexpr double IconStroke = 11;  // line weight of stroked icons, grid units
inline constexpr ArtColor IconWhite = ArtColor::White();

using IconGlyph = void (*)(cairo_t* cr);

// Registers `name` as an icon whose glyph draws on the 100-unit grid.
void RegisterIcon(ArtLibrary& library, std::string_view name, IconGlyph glyph);

// Clears the current path's fill (or its stroke of `width`) from the icon drawn so far.
void CutFill(cairo_t* cr);
void CutStroke(cairo_t* cr, double width);

// A filled arrow head on a circle of `radius` at `angle`, pointing along the circle clockwise (or
// counter-clockwise), `size` long.
void ArcArrowHead(cairo_t* cr, double cx, double cy, double radius, double angle, double size, bool clockwise);

}  // namespace quillet::art
