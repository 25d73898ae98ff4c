#pragma once
// Lays a text out in its box: rich-text runs broken into lines (at spaces, or inside a word longer
// than the line), at the player's text size, aligned, optionally shrunk to fit (best fit) and cut to
// the box height (truncate). A text too wide for its box, or grown past it by the text size, shrinks
// until it fits (see LayOutText).
// Everything is in output pixels, measured from the box's top-left corner, y down.
#include "platform/engine/math.h"
#include "platform/render/font_set.h"
#include "platform/ui/text_anchor.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillet {

struct TextLayoutInput {
    std::string_view text;
    bool richText = true;
    float fontSize = 40;  // reference units
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool truncate = false;
    bool bestFit = false;
    int bestFitMin = 10, bestFitMax = 40;
    float lineSpacing = 1;
    float pixelScale = 1;  // output pixels per reference unit
    float textScale = 1;   // the player's text size (TextScale)
    float boxWidth = 0, boxHeight = 0;  // pixels
};

struct TextSegment {
    std::string text;
    int pixelSize = 0;
    bool bold = false;
    bool hasColor = false;  // false: the text's own colour
    Color color;
    float x = 0, y = 0;  // top-left of the rendered line of glyphs
    float width = 0;
};

struct TextLayout {
    std::vector<TextSegment> segments;
    float caretX = 0, caretY = 0, caretHeight = 0;
    float fontSize = 0;  // the size used (differs from the input with best fit)
};

void LayOutText(const TextLayoutInput& input, FontMetrics& metrics, TextLayout& out);

}  // namespace quillet
