#pragma once
// A text drawn in its rectangle with the app's font. With richText on, the tags <size=N>,
// <color=#rrggbb> or <color=#rrggbbaa> and <b> change the look of the text they enclose; with it off
// the text is shown exactly as written, tags included.
#include "platform/ui/graphic.h"
#include "platform/ui/text_anchor.h"

#include <string>

namespace quillet {

class Text : public Graphic {
public:
    enum class HorizontalWrap { Wrap, Overflow };
    enum class VerticalWrap { Truncate, Overflow };

    std::string text;
    int fontSize = 40;  // reference units
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    // Wrap: lines break at spaces (or inside a word longer than the line) to fit the width.
    HorizontalWrap horizontalOverflow = HorizontalWrap::Wrap;
    // Truncate: lines that do not fit the height are left out.
    VerticalWrap verticalOverflow = VerticalWrap::Overflow;
    // Shrink (never grow past resizeTextMaxSize) until the text fits its rectangle.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    float lineSpacing = 1;
    // False for numbers drawn as part of a picture (a brick's value), which keep their size whatever
    // the player's text size.
    bool followsTextSize = true;
    // A caret after the last character (set by a text field while it edits).
    bool showCaret = false;
};

}  // namespace quillet
