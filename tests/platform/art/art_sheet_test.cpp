// Writes a contact sheet of every built-in picture to /tmp/art_sheet.png for a look by eye.
// Runs only when QUILLET_ART_SHEET is set. Each cell shows the picture as drawn on a dark ground and,
// beside it, multiplied by a theme colour on a light ground, the way tintable art appears in the game.
#include "platform/art/builtin/builtin_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace quillet {
namespace {

// A cell is two boxes side by side with padding left, between and right, 2 * 150 + 3 * 10 = 330
// wide, and 150 + 2 * 10 + 22 = 192 high with the label strip.
constexpr int Columns = 4, Box = 150, Pad = 10, LabelHeight = 22;
constexpr int CellW = 2 * Box + 3 * Pad, CellH = Box + 2 * Pad + LabelHeight;
constexpr double TintR = 0.16, TintG = 0.64, TintB = 0.82;

// Multiplies every premultiplied channel by the tint, as an image colour does.
void Tint(ArtBitmap& bitmap) {
    // Alpha is kept and the factors are below 1, so no channel can rise above alpha and the pixel
    // stays validly premultiplied. Opaque white becomes red 41, green 163, blue 209.
    for (std::uint32_t& p : bitmap.pixels) {
        const auto scale = [](std::uint32_t v, double t) { return static_cast<std::uint32_t>(v * t + 0.5); };
        p = (p & 0xFF000000u) | (scale((p >> 16) & 0xFF, TintR) << 16) | (scale((p >> 8) & 0xFF, TintG) << 8) |
            scale(p & 0xFF, TintB);
    }
}

void PaintBitmap(cairo_t* cr, ArtBitmap& bitmap, double x, double y) {
    // The surface uses the bitmap's own memory without copying it, so the pixels must stay alive
    // and in place while it is in use. Four bytes a pixel with no row padding gives the stride.
    cairo_surface_t* image = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                                 CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
                                                                 bitmap.width * 4);
    cairo_set_source_surface(cr, image, x, y);
    cairo_paint(cr);
    // This drops only our reference. The context keeps the surface as its source until another is
    // set, which the caller does before the bitmap goes out of scope.
    cairo_surface_destroy(image);
}

TEST(ArtSheet, WritesContactSheetOfBuiltins) {
    if (!std::getenv("QUILLET_ART_SHEET")) GTEST_SKIP() << "set QUILLET_ART_SHEET to write /tmp/art_sheet.png";
    ArtLibrary library;
    RegisterBuiltinArt(library);
    const auto names = library.Names();
    // Rounds up so a partly filled last row gets its space: 9 names in 4 columns give (9 + 3) / 4
    // = 3 rows.
    const int rows = static_cast<int>((names.size() + Columns - 1) / Columns);

    // The deleters also free the surface and the context when a failed ASSERT in the loop leaves
    // the test early.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> sheet(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Columns * CellW, rows * CellH), &cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(sheet.get()), &cairo_destroy);
    cairo_set_source_rgb(cr.get(), 0.55, 0.55, 0.6);
    cairo_paint(cr.get());

    for (std::size_t i = 0; i < names.size(); ++i) {
        // Cells fill row by row: picture 5 lands in column 1 of row 1, at x = 330, y = 192.
        const double x = static_cast<double>(i % Columns) * CellW, y = static_cast<double>(i / Columns) * CellH;
        cairo_set_source_rgb(cr.get(), 0.17, 0.14, 0.31);
        cairo_rectangle(cr.get(), x + Pad, y + Pad, Box, Box);
        cairo_fill(cr.get());
        cairo_set_source_rgb(cr.get(), 0.93, 0.93, 0.9);
        cairo_rectangle(cr.get(), x + 2 * Pad + Box, y + Pad, Box, Box);
        cairo_fill(cr.get());

        const ArtSize natural = *library.NaturalSize(names[i]);
        // The smaller ratio makes the whole picture fit without distortion, enlarging small ones.
        // A 100x50 picture gets min(1.5, 3) = 1.5 and is drawn at 150x75.
        const double fit = std::min(static_cast<double>(Box) / natural.width, static_cast<double>(Box) / natural.height);
        // A very thin picture could truncate to a side of 0, which Rasterize refuses, so each side
        // is at least 1.
        const int w = std::max(1, static_cast<int>(natural.width * fit)), h = std::max(1, static_cast<int>(natural.height * fit));
        auto bitmap = library.Rasterize(names[i], w, h);
        ASSERT_TRUE(bitmap.has_value()) << names[i];
        const double ox = (Box - w) / 2.0, oy = (Box - h) / 2.0;
        PaintBitmap(cr.get(), *bitmap, x + Pad + ox, y + Pad + oy);
        // Changes the bitmap in place, so the untinted copy has to be painted before this.
        Tint(*bitmap);
        PaintBitmap(cr.get(), *bitmap, x + 2 * Pad + Box + ox, y + Pad + oy);

        cairo_set_source_rgb(cr.get(), 0, 0, 0);
        cairo_select_font_face(cr.get(), "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr.get(), 15);
        // The text baseline sits 8 pixels above the bottom of the cell, in the strip below both
        // boxes.
        cairo_move_to(cr.get(), x + Pad, y + CellH - 8);
        cairo_show_text(cr.get(), names[i].c_str());
    }
    EXPECT_EQ(cairo_surface_write_to_png(sheet.get(), "/tmp/art_sheet.png"), CAIRO_STATUS_SUCCESS);
}

}  // namespace
}  // namespace quillet
