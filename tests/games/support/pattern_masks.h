#pragma once
// Draws a white-and-grey picture recipe into a small image and compares two such images, so a test
// can tell whether two colours' shape cues would look alike.
#include <cairo.h>

#include <functional>
#include <vector>

namespace quillet::pattern_test {

inline constexpr int Side = 96;

// How much ink each pixel carries (alpha × grey level, 0..1), row by row.
inline std::vector<double> Ink(const std::function<void(cairo_t*, double, double)>& draw) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Side, Side);
    cairo_t* cr = cairo_create(surface);
    draw(cr, Side, Side);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    std::vector<double> ink;
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            // Premultiplied: the green channel already carries alpha × grey.
            ink.push_back(data[y * stride + x * 4 + 1] / 255.0);
        }
    }
    cairo_surface_destroy(surface);
    return ink;
}

// The share of pixels whose ink differs by more than a quarter.
inline double DifferentShare(const std::vector<double>& a, const std::vector<double>& b) {
    int different = 0;
    for (std::size_t i = 0; i < a.size(); ++i) different += (a[i] - b[i] > 0.25 || b[i] - a[i] > 0.25);
    return static_cast<double>(different) / static_cast<double>(a.size());
}

inline double InkedShare(const std::vector<double>& a) { return DifferentShare(a, std::vector<double>(a.size(), 0.0)); }

}  // namespace quillet::pattern_test
