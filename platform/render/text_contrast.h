#pragma once
// How readable each text of a drawn frame is. For every visible text the frame is drawn again
// without it (the pixels behind it) and the text is drawn alone over black and over white (where its
// glyphs cover, and how much); the contrast of each glyph pixel against the pixel behind it gives the
// text's figure. A text is readable at 4.5 : 1, or 3 : 1 when it is large (bold, 56 reference units or
// more), with no glyph outside its box.
#include "platform/render/sdl_renderer.h"

#include <string>
#include <vector>

namespace quillet {

struct TextReading {
    static constexpr float kNormalContrast = 4.5f;
    static constexpr float kLargeContrast = 3.0f;
    static constexpr float kLargeSize = 56;  // bold text of this size (reference units) or more

    std::string text;    // as written, tags included
    std::string object;  // the object's path, root first ("CommonUI/Toast/Text")
    float contrast = 0;  // 10th percentile over the glyph pixels: nine in ten reach it
    float required = kNormalContrast;
    bool clipped = false;  // glyphs drawn outside the text's box
    bool Readable() const { return contrast >= required && !clipped; }
};

// Measures the texts of the frame `renderer` (offscreen) drew last. Texts hidden at least half behind
// what is drawn above them are not visible, and texts faded to half their opacity or less are receded
// on purpose (as disabled controls are); both are left out.
std::vector<TextReading> MeasureTextContrast(SdlRenderer& renderer);

}  // namespace quillet
