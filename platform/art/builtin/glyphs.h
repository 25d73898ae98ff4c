#pragma once
// Letters and digits drawn as centre-line strokes, for art that spells or counts without a font:
// stroked thickly with round ends they read as bubbly lettering.
// Glyph space: cap height 100 units, y down from the top of the capitals.
#include <cairo.h>

#include <string_view>

namespace quillet::art {

// Width of the glyph's centre lines in glyph units (0 for a character without a glyph).
double GlyphWidth(char c);
// Adds the centre lines of `c` (the capitals of "QUILLET TEST AD", digits 0-9; a space is blank)
// to the current path, with its top-left
// at (x, y) and a cap height of `height`.
void GlyphPath(cairo_t* cr, char c, double x, double y, double height);
// Width of `text` set at `height` with `spacing` (fraction of height) between glyphs, centre lines only.
double TextWidth(std::string_view text, double height, double spacing);
// Adds the centre lines of every glyph in `text`, starting at (x, y).
void TextPath(cairo_t* cr, std::string_view text, double x, double y, double height, double spacing);

}  // namespace quillet::art
