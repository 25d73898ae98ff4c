#pragma once
// A rasterised picture: premultiplied ARGB32 pixels in cairo's layout (one native-endian uint32 per
// pixel, alpha in the top byte), rows top to bottom without padding (stride = width * 4 bytes).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quillet {

struct ArtBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    static constexpr std::uint8_t Alpha(std::uint32_t pixel) { return static_cast<std::uint8_t>(pixel >> 24); }
};

}  // namespace quillet
