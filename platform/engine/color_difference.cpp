/*
 * Turns sRGB colours into CIELAB and measures how far apart two of them look. ToLab undoes the
 * sRGB curve for each channel and passes the result to LinearToLab, which callers with linear
 * light use directly. Ciede2000 then compares two Lab values, working with hues in degrees
 * throughout.
 */
#include "platform/engine/color_difference.h"

#include <cmath>
#include <numbers>

namespace quillet {
namespace {

constexpr double Degrees = 180.0 / std::numbers::pi;

// The straight part keeps the slope finite near black, where a cube root is infinitely steep. Both
// parts meet at epsilon: kappa * t is 8 there, and 24 / 116 equals the cube root, about 0.207.
double LabCurve(double t) {
    constexpr double epsilon = 216.0 / 24389.0, kappa = 24389.0 / 27.0;
    return t > epsilon ? std::cbrt(t) : (kappa * t + 16.0) / 116.0;
}

// Hue angle in degrees, 0..360; a neutral colour has hue 0.
double HueAngle(double b, double a) {
    if (a == 0 && b == 0) return 0;
    const double h = std::atan2(b, a) * Degrees;
    return h < 0 ? h + 360 : h;
}

double Pow7(double x) {
    const double x2 = x * x;
    return x2 * x2 * x2 * x;
}

double CosDeg(double degrees) { return std::cos(degrees / Degrees); }
double SinDeg(double degrees) { return std::sin(degrees / Degrees); }

}  // namespace

double SrgbToLinear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double LinearToSrgb(double channel) {
    return channel <= 0.0031308 ? channel * 12.92 : 1.055 * std::pow(channel, 1.0 / 2.4) - 0.055;
}

Lab LinearToLab(double r, double g, double b) {
    // sRGB primaries to XYZ, each divided by the D65 white's component.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const double fx = LabCurve(x), fy = LabCurve(y), fz = LabCurve(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

Lab ToLab(Color c) { return LinearToLab(SrgbToLinear(c.r), SrgbToLinear(c.g), SrgbToLinear(c.b)); }

double Ciede2000(const Lab& first, const Lab& second) {
    const double c1 = std::hypot(first.a, first.b), c2 = std::hypot(second.a, second.b);
    const double meanC7 = Pow7((c1 + c2) / 2);
    // Near grey g approaches 0.5, stretching a by half; at high chroma it approaches 0 and leaves
    // a alone.
    const double g = 0.5 * (1 - std::sqrt(meanC7 / (meanC7 + Pow7(25))));
    const double a1 = (1 + g) * first.a, a2 = (1 + g) * second.a;
    const double cp1 = std::hypot(a1, first.b), cp2 = std::hypot(a2, second.b);
    const double hp1 = HueAngle(first.b, a1), hp2 = HueAngle(second.b, a2);
    const bool neutral = cp1 * cp2 == 0;

    // Hue wraps, so the difference takes the short way round: 350 to 30 gives -320, which becomes
    // 40.
    double dh = neutral ? 0 : hp2 - hp1;
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
    const double dL = second.L - first.L;
    const double dC = cp2 - cp1;
    const double dH = 2 * std::sqrt(cp1 * cp2) * SinDeg(dh / 2);

    const double meanL = (first.L + second.L) / 2;
    const double meanCp = (cp1 + cp2) / 2;
    double meanH = hp1 + hp2;
    if (!neutral) {
        // The mean also follows the short arc: 350 and 30 sum to 380 and give 10, not 190. A
        // neutral colour has hue 0, so skipping this leaves the other colour's hue.
        meanH = std::abs(hp1 - hp2) <= 180 ? meanH / 2 : (meanH < 360 ? (meanH + 360) / 2 : (meanH - 360) / 2);
    }
    const double t = 1 - 0.17 * CosDeg(meanH - 30) + 0.24 * CosDeg(2 * meanH) + 0.32 * CosDeg(3 * meanH + 6) -
                     0.20 * CosDeg(4 * meanH - 63);
    const double rotation = 30 * std::exp(-std::pow((meanH - 275) / 25, 2));
    const double meanCp7 = Pow7(meanCp);
    const double rc = 2 * std::sqrt(meanCp7 / (meanCp7 + Pow7(25)));
    const double l50 = (meanL - 50) * (meanL - 50);
    const double sl = 1 + 0.015 * l50 / std::sqrt(20 + l50);
    const double sc = 1 + 0.045 * meanCp;
    const double sh = 1 + 0.015 * meanCp * t;
    const double rt = -SinDeg(2 * rotation) * rc;
    const double l = dL / sl, c = dC / sc, h = dH / sh;
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

}  // namespace quillet
