/*
 * Simulates colour vision by multiplying linear RGB with a 3x3 matrix for the chosen form.
 * SeenLinear does this for both public functions: SeenAs encodes its result as sRGB for display,
 * while SeenDifference hands it to CIEDE2000 while still linear, avoiding a round trip.
 */
#include "platform/engine/color_vision.h"

#include "platform/engine/color_difference.h"

#include <algorithm>

namespace quillet {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Severity 1.0 of each form, rows giving the seen red, green and blue from the linear input.
constexpr Matrix Protan = {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
// Each row sums to 1 within rounding, as in the other two matrices, so greys and white come out
// unchanged.
constexpr Matrix Deutan = {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix Tritan = {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

// The seen colour in linear RGB, held inside the displayable range.
std::array<double, 3> SeenLinear(Color c, ColorVision vision) {
    const std::array<double, 3> in = {SrgbToLinear(c.r), SrgbToLinear(c.g), SrgbToLinear(c.b)};
    if (vision == ColorVision::Normal) return in;
    const Matrix& m = vision == ColorVision::Protan ? Protan : vision == ColorVision::Deutan ? Deutan : Tritan;
    std::array<double, 3> out{};
    for (std::size_t row = 0; row < 3; ++row) {
        // The matrices can leave the range: pure green under Protan gives a red of 1.052583, held
        // to 1, and pure red gives a blue of -0.003882, held to 0.
        out[row] = std::clamp(m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2], 0.0, 1.0);
    }
    return out;
}

}  // namespace

const char* ColorVisionName(ColorVision vision) {
    switch (vision) {
        case ColorVision::Normal: return "normal";
        case ColorVision::Protan: return "protan";
        case ColorVision::Deutan: return "deutan";
        case ColorVision::Tritan: return "tritan";
    }
    // Reached only by a value outside the enumerators.
    return "normal";
}

Color SeenAs(Color c, ColorVision vision) {
    const auto l = SeenLinear(c, vision);
    return {static_cast<float>(LinearToSrgb(l[0])), static_cast<float>(LinearToSrgb(l[1])),
            static_cast<float>(LinearToSrgb(l[2])), c.a};
}

double SeenDifference(Color first, Color second, ColorVision vision) {
    const auto a = SeenLinear(first, vision), b = SeenLinear(second, vision);
    return Ciede2000(LinearToLab(a[0], a[1], a[2]), LinearToLab(b[0], b[1], b[2]));
}

}  // namespace quillet
