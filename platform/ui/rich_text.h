#pragma once
// Splits a text into runs of one look. Recognised tags: <size=N> ... </size>, <color=#rrggbb> or
// <color=#rrggbbaa> ... </color>, <b> ... </b>. A tag counts only when it is well formed and closed
// in the right nesting order; any other text in angle brackets is shown as written.
#include "platform/engine/math.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace quillet {

struct TextRun {
    std::size_t begin = 0;   // byte range of the source text
    std::size_t length = 0;
    float size = 0;          // reference units
    bool bold = false;
    bool hasColor = false;   // false: the text's own colour
    Color color;
};

struct TextRunStyle {
    float size = 40;
    bool bold = false;
};

// Replaces `out` with the runs of `text`. Without richText the whole text is one run of the base
// look. Empty runs are left out.
void ParseRichText(std::string_view text, bool richText, TextRunStyle base, std::vector<TextRun>& out);

}  // namespace quillet
