#pragma once
// Colours of the art toolkit: straight (not premultiplied) red, green, blue and alpha in 0..1.
#include <cstdint>

namespace quillet {

struct ArtColor {
    double r = 1, g = 1, b = 1, a = 1;

    // 0xRRGGBB, as written in colour pickers and design notes.
    static constexpr ArtColor Hex(std::uint32_t rgb, double alpha = 1.0) {
        return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
    }
    static constexpr ArtColor Gray(double level, double alpha = 1.0) { return {level, level, level, alpha}; }
    static constexpr ArtColor White(double alpha = 1.0) { return {1, 1, 1, alpha}; }
    static constexpr ArtColor Black(double alpha = 1.0) { return {0, 0, 0, alpha}; }

    constexpr ArtColor WithAlpha(double alpha) const { return {r, g, b, alpha}; }
    // Moves towards `other` by t (0 = this colour, 1 = other), alpha included.
    constexpr ArtColor Mix(ArtColor other, double t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
    }
    // Towards white or black by t, alpha kept.
    constexpr ArtColor Lighter(double t) const { return Mix(White(a), t); }
    constexpr ArtColor Darker(double t) const { return Mix(Black(a), t); }

    constexpr bool operator==(const ArtColor&) const = default;
};

// One stop of a gradient: position 0..1 along it and the colour there.
struct ArtStop {
    double offset = 0;
    ArtColor color;
};

}  // namespace quillet
