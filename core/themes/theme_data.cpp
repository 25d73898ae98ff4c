/*
 * Reads colours and picture names by index and converts colours to and from hex text. Index
 * lookups clamp, so callers need no range check. Parsing gives up at the first bad digit; writing
 * rounds each channel to the nearest byte, which undoes the division by 255 made when reading.
 */
#include "core/themes/theme_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace quillet {

Color ColorList::At(int index) const {
    // Has to come before the clamp, whose upper bound would be -1 for an empty list. With three
    // colours, index 5 reads entry 2 and index -1 reads entry 0.
    if (colors.empty()) return Color::White();
    return colors[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(colors.size()) - 1))];
}

const std::string& SpritesCollection::At(int index) const {
    static const std::string none;
    if (sprites.empty()) return none;
    return sprites[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(sprites.size()) - 1))];
}

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int ToByte(float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // For "#ff8000" the pairs give 255, 128 and 0, each divided by 255; with no fourth pair,
        // alpha keeps its initial 1.
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

std::string ToHexColor(Color color) {
    const int alpha = ToByte(color.a);
    if (alpha == 255) return fmt::format("#{:02x}{:02x}{:02x}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", ToByte(color.r), ToByte(color.g), ToByte(color.b), alpha);
}

}  // namespace quillet
