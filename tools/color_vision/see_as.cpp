// see_as FORM IN.png OUT.png: writes IN as a player of FORM (protan, deutan or tritan) sees it, by
// the same simulation the theme tests use, so a screenshot can be checked by eye.
#include "platform/engine/color_vision.h"

#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

namespace {

using quillet::Color;
using quillet::ColorVision;

// One pixel of cairo's premultiplied ARGB32 as seen by `vision`.
std::uint32_t SeenPixel(std::uint32_t argb, ColorVision vision) {
    const std::uint32_t a = argb >> 24;
    // Fully transparent pixels leave here, since the conversion below divides by alpha.
    if (a == 0) return argb;
    // Dividing by alpha undoes the premultiplication: with alpha 128, a stored 64 becomes 0.5.
    const auto channel = [&](int shift) { return static_cast<float>((argb >> shift) & 0xff) / static_cast<float>(a); };
    const Color seen = quillet::SeenAs({channel(16), channel(8), channel(0)}, vision);
    // Multiplies by alpha again, and the added 0.5 makes the truncating cast round to nearest: 0.5
    // at alpha 128 gives 64.5, stored as 64.
    const auto back = [&](float c) { return static_cast<std::uint32_t>(c * static_cast<float>(a) + 0.5f) & 0xff; };
    return (a << 24) | (back(seen.r) << 16) | (back(seen.g) << 8) | back(seen.b);
}

}  // namespace

int main(int argc, char** argv) {
    const std::map<std::string, ColorVision> forms = {
        {"protan", ColorVision::Protan}, {"deutan", ColorVision::Deutan}, {"tritan", ColorVision::Tritan}};
    // The count is tested first, so argv[1] is read only when it was given; past this check
    // forms.at() cannot throw.
    if (argc != 4 || !forms.contains(argv[1])) {
        std::fprintf(stderr, "usage: see_as protan|deutan|tritan IN.png OUT.png\n");
        return 2;
    }
    const ColorVision vision = forms.at(argv[1]);
    cairo_surface_t* in = cairo_image_surface_create_from_png(argv[2]);
    // Cairo reports a failed load through the surface's status, not a null pointer, and even an
    // error surface is destroyed.
    if (cairo_surface_status(in) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "see_as: cannot read %s: %s\n", argv[2], cairo_status_to_string(cairo_surface_status(in)));
        cairo_surface_destroy(in);
        return 1;
    }
    const int width = cairo_image_surface_get_width(in), height = cairo_image_surface_get_height(in);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(out);
    cairo_set_source_surface(cr, in, 0, 0);  // any stored format into ARGB32
    cairo_paint(cr);
    cairo_destroy(cr);
    // Cairo must finish pending drawing before the pixels are touched directly; mark_dirty
    // afterwards tells it that they changed.
    cairo_surface_flush(out);
    unsigned char* data = cairo_image_surface_get_data(out);
    const int stride = cairo_image_surface_get_stride(out);
    for (int y = 0; y < height; ++y) {
        // The stride counts bytes and may include padding, so the row offset is applied to the
        // byte pointer before the cast to pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) row[x] = SeenPixel(row[x], vision);
    }
    cairo_surface_mark_dirty(out);
    // The status is held by value, so both surfaces can be released before it is checked.
    const cairo_status_t written = cairo_surface_write_to_png(out, argv[3]);
    cairo_surface_destroy(out);
    cairo_surface_destroy(in);
    if (written != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "see_as: cannot write %s: %s\n", argv[3], cairo_status_to_string(written));
        return 1;
    }
    return 0;
}
