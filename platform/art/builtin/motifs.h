#pragma once
// Pictures that several built-in recipes share: the palette, the gold star, number tiles, coin and gem.
#include "platform/art/art_draw.h"

namespace quillet::art {

namespace palette {
inline constexpr ArtColor GoldLight = ArtColor::Hex(0xFFE66D);
inline constexpr ArtColor Gold = ArtColor::Hex(0xFFC233);
inline constexpr ArtColor GoldDeep = ArtColor::Hex(0xF29A1F);
inline constexpr ArtColor GoldRim = ArtColor::Hex(0xD9771A);
inline constexpr ArtColor Ink = ArtColor::Hex(0x2B2350);  // outlines and dark text shapes
inline constexpr ArtColor Shadow = ArtColor::Black(0.25);
// Bright brick colours for the multi-colour art (logo, title, banner).
inline constexpr ArtColor Coral = ArtColor::Hex(0xFF5A67);
inline constexpr ArtColor Amber = ArtColor::Hex(0xFFB020);
inline constexpr ArtColor Mint = ArtColor::Hex(0x34D399);
inline constexpr ArtColor Sky = ArtColor::Hex(0x38BDF8);
inline constexpr ArtColor Violet = ArtColor::Hex(0x8B5CF6);
inline constexpr ArtColor Pink = ArtColor::Hex(0xF472B6);
inline constexpr ArtColor Orange = ArtColor::Hex(0xFF8A3D);
}  // namespace palette

// A bevelled gold star with a rim and a shine, `radius` to the tips.
void DrawGoldStar(cairo_t* cr, double cx, double cy, double radius);

// A coloured brick with a bevel and, unless `glyph` is 0, a letter or digit on it (white unless told).
void DrawBrickTile(cairo_t* cr, ArtRect r, ArtColor color, char glyph, ArtColor label = ArtColor::White());

// Corner radius of a neutral brick, as a share of its shorter side.
inline constexpr double NeutralBrickRoundness = 0.2;

// The body of a brick in shades of grey (white face), so an image colour tints it: shared by the
// plain brick and the column floor.
void DrawNeutralBrick(cairo_t* cr, ArtRect r);

// A gold coin with a thick edge, an embossed star and a shine.
void DrawCoin(cairo_t* cr, double cx, double cy, double radius);

// A cut blue gem about `size` wide.
void DrawGem(cairo_t* cr, double cx, double cy, double size);

// A four-pointed twinkle.
void DrawSparkle(cairo_t* cr, double cx, double cy, double radius, ArtColor color);

}  // namespace quillet::art
