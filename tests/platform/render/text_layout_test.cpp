// Text layout over a fixed-width stand-in font: every character is half the pixel size wide, lines
// are 1.25 sizes apart with the baseline at 0.8 of the size.
#include "platform/render/text_layout.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

struct FixedFont final : FontMetrics {
    int Width(std::string_view s, int px, bool bold) override {
        int chars = 0;
        // UTF-8 continuation bytes (10xxxxxx) are not counted, so a character of several bytes is
        // still one character wide.
        for (unsigned char c : s) chars += (c & 0xC0) != 0x80;
        // Multiplying before halving keeps odd sizes from losing half a pixel per character: three
        // characters at size 15 give 45 / 2 = 22, not 21. Bold adds one pixel per character.
        return chars * px / 2 + (bold ? chars : 0);
    }
    int LineSkip(int px, bool) override { return px * 5 / 4; }
    int Ascent(int px, bool) override { return px * 4 / 5; }
};

// Fixes the size at 20 and leaves every other setting at its default; tests change wrap, alignment
// and the rest on the returned value.
TextLayoutInput Box(std::string_view text, float width, float height) {
    TextLayoutInput in;
    in.text = text;
    in.fontSize = 20;
    in.boxWidth = width;
    in.boxHeight = height;
    return in;
}

// Keeps the segment order, so one comparison checks both the splitting and the sequence.
std::vector<std::string> Texts(const TextLayout& layout) {
    std::vector<std::string> out;
    for (auto& s : layout.segments) out.push_back(s.text);
    return out;
}

TEST(TextLayoutTest, WrapsAtSpacesAndBreaksWordsLongerThanTheLine) {
    FixedFont font;
    TextLayout layout;
    LayOutText(Box("one two three", 80, 200), font, layout);  // 10 px a character: 8 per line
    EXPECT_EQ(Texts(layout), (std::vector<std::string>{"one two", "three"}));
    EXPECT_FLOAT_EQ(layout.segments[1].y - layout.segments[0].y, 25);

    // Five characters fit in 50 px, so a word of eleven letters with no space is cut into 5, 5 and
    // 1.
    LayOutText(Box("abcdefghijk", 50, 200), font, layout);
    EXPECT_EQ(Texts(layout), (std::vector<std::string>{"abcde", "fghij", "k"}));

    // With wrapping off the 130 px line stays whole although the box is 80 px wide. The layout
    // object is reused, so this also shows that a new call replaces the earlier segments.
    auto overflow = Box("one two three", 80, 200);
    overflow.wrap = false;
    LayOutText(overflow, font, layout);
    EXPECT_EQ(Texts(layout), (std::vector<std::string>{"one two three"}));
}

TEST(TextLayoutTest, LineBreaksAndAlignment) {
    FixedFont font;
    TextLayout layout;
    auto in = Box("ab\nabcd", 100, 100);
    in.alignment = TextAnchor::MiddleRight;
    LayOutText(in, font, layout);
    ASSERT_EQ(layout.segments.size(), 2u);
    EXPECT_FLOAT_EQ(layout.segments[0].x, 80);  // 100 - 20
    EXPECT_FLOAT_EQ(layout.segments[1].x, 60);
    // Two lines of 25 centred in 100: the first line's top at 25.
    EXPECT_FLOAT_EQ(layout.segments[0].y, 25);

    // The 40 px line is centred at (100 - 40) / 2 = 30. Two lines take 50 px, so at the bottom of
    // the box they start at 50 and 75.
    in.alignment = TextAnchor::LowerCenter;
    LayOutText(in, font, layout);
    EXPECT_FLOAT_EQ(layout.segments[1].x, 30);
    EXPECT_FLOAT_EQ(layout.segments[1].y, 75);
}

TEST(TextLayoutTest, RichRunsBecomeSegmentsOnACommonBaseline) {
    FixedFont font;
    TextLayout layout;
    LayOutText(Box("<size=40>Big</size> small <color=#ff0000>red</color>", 1000, 100), font, layout);
    ASSERT_EQ(Texts(layout), (std::vector<std::string>{"Big", " small ", "red"}));
    EXPECT_EQ(layout.segments[0].pixelSize, 40);
    EXPECT_EQ(layout.segments[1].pixelSize, 20);
    // Each run starts where the one before ends: "Big" is 3 x 20 = 60 px, and " small " with both
    // its spaces adds 7 x 10, which puts "red" at 130.
    EXPECT_FLOAT_EQ(layout.segments[1].x, 60);
    EXPECT_FLOAT_EQ(layout.segments[2].x, 130);
    // Same baseline: the glyph tops differ by the ascent difference (32 - 16).
    EXPECT_FLOAT_EQ(layout.segments[1].y - layout.segments[0].y, 16);
    EXPECT_TRUE(layout.segments[2].hasColor);
    EXPECT_FALSE(layout.segments[1].hasColor);

    auto plain = Box("<size=40>Big</size>", 1000, 100);
    plain.richText = false;
    LayOutText(plain, font, layout);
    EXPECT_EQ(Texts(layout), (std::vector<std::string>{"<size=40>Big</size>"}));
}

TEST(TextLayoutTest, BestFitShrinksUntilTheTextFits) {
    FixedFont font;
    TextLayout layout;
    auto in = Box("1234567890", 100, 100);
    in.bestFit = true;
    in.bestFitMin = 4;
    in.bestFitMax = 40;
    // Without wrapping the width alone limits the size: at 21 the ten characters would need 105
    // px.
    in.wrap = false;
    LayOutText(in, font, layout);
    EXPECT_FLOAT_EQ(layout.fontSize, 20);  // 10 characters of 10 px fill the 100 px exactly
    ASSERT_EQ(layout.segments.size(), 1u);
    EXPECT_EQ(layout.segments[0].pixelSize, 20);

    // Even size 4 needs 20 px here, so the minimum wins over fitting and the text may stick out.
    in.boxWidth = 10;  // nothing fits: the smallest size
    LayOutText(in, font, layout);
    EXPECT_FLOAT_EQ(layout.fontSize, 4);
}

TEST(TextLayoutTest, TruncateDropsLinesBelowTheBox) {
    FixedFont font;
    TextLayout layout;
    // Three lines need 75 px of the 60. Without truncation all stay; with it "c" goes, because it
    // would end at 75, while "b" ends at 50.
    auto in = Box("a\nb\nc", 100, 60);
    LayOutText(in, font, layout);
    EXPECT_EQ(layout.segments.size(), 3u);
    in.truncate = true;
    LayOutText(in, font, layout);
    EXPECT_EQ(Texts(layout), (std::vector<std::string>{"a", "b"}));
}

TEST(TextLayoutTest, CaretSitsAfterTheLastCharacter) {
    FixedFont font;
    TextLayout layout;
    LayOutText(Box("ab ", 100, 100), font, layout);
    EXPECT_FLOAT_EQ(layout.caretX, 30);  // the typed space counts
    EXPECT_FLOAT_EQ(layout.caretHeight, 25);
    // An empty text still gets a caret, one line high and placed by the alignment: x at the
    // middle, y at (100 - 25) / 2 = 37.5.
    auto centred = Box("", 100, 100);
    centred.alignment = TextAnchor::MiddleCenter;
    LayOutText(centred, font, layout);
    EXPECT_FLOAT_EQ(layout.caretX, 50);
    EXPECT_FLOAT_EQ(layout.caretY, 37.5f);
}

}  // namespace
}  // namespace quillet
