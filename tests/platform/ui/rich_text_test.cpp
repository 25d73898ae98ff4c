// Rich-text runs: known tags change the look of what they enclose, anything else stays literal.
#include "platform/ui/rich_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quillet {
namespace {

// Feeds one source string at a time to ParseRichText and compares the runs it yields with a
// hand-written list. The parser reports runs as offsets into the source, so Parse copies each one
// into a self-contained Run whose colour is plain text. That lets one EXPECT_EQ check order,
// count, text and style together. The case table supplies the inputs to the single parameterized
// test.
struct Run {
    std::string text;
    float size;
    std::string color;  // "" for the text's own colour, else "r,g,b,a" in bytes
    bool bold = false;
    bool operator==(const Run&) const = default;
};

// GoogleTest finds this operator when a comparison fails and prints the runs in readable form
// instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const Run& r) {
    return os << "{'" << r.text << "' " << r.size << " [" << r.color << "]" << (r.bold ? " bold" : "") << "}";
}

// Untagged text comes back at size 40 in the table because 40 is the base size passed to the
// parser here.
std::vector<Run> Parse(const std::string& text, bool rich = true) {
    std::vector<TextRun> runs;
    ParseRichText(text, rich, {40, false}, runs);
    std::vector<Run> out;
    for (const TextRun& r : runs) {
        std::string color;
        // Channels are floats from 0 to 1, so they are scaled by 255 and rounded, not truncated.
        // Alpha 0x80 is stored as about 0.50196, and a product landing just under 128 still gives
        // 128.
        if (r.hasColor)
            color = std::to_string(std::lround(r.color.r * 255)) + "," + std::to_string(std::lround(r.color.g * 255)) + "," +
                    std::to_string(std::lround(r.color.b * 255)) + "," + std::to_string(std::lround(r.color.a * 255));
        // The offsets refer to the source with its tags still in it. In "a<b>b</b>" the bold run
        // is the single character at offset 4, and the tags vanish because no run covers them.
        out.push_back({text.substr(r.begin, r.length), r.size, color, r.bold});
    }
    return out;
}

struct RichCase {
    const char* name;
    std::string text;
    bool rich;
    std::vector<Run> runs;
};

class RichTextTest : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextTest, SplitsIntoRuns) { EXPECT_EQ(Parse(GetParam().text, GetParam().rich), GetParam().runs); }

// Literal tags merge with the text around them into one run, as "<i>x</i>" shows. In the crossed
// case the size pair is honoured and dropped from the output, while both halves of the bold pair
// remain as text, the second one inside the size 5 run.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextTest,
    ::testing::Values(
        RichCase{"plain", "Score 10", true, {{"Score 10", 40, ""}}},
        RichCase{"sizes", "<size=18>STARS</size> 5 <size=18>SCORE</size> 9", true,
                 {{"STARS", 18, ""}, {" 5 ", 40, ""}, {"SCORE", 18, ""}, {" 9", 40, ""}}},
        RichCase{"nested colour and size with a line break", "FREE\n<color=#ffffff><size=20>2/3</size></color>", true,
                 {{"FREE\n", 40, ""}, {"2/3", 20, "255,255,255,255"}}},
        RichCase{"colour with alpha", "<color=#40425280>short</color>", true, {{"short", 40, "64,66,82,128"}}},
        RichCase{"bold", "a<b>b</b>", true, {{"a", 40, ""}, {"b", 40, "", true}}},
        RichCase{"unknown tag stays literal", "<i>x</i>", true, {{"<i>x</i>", 40, ""}}},
        RichCase{"unclosed tag stays literal", "<size=10>abc", true, {{"<size=10>abc", 40, ""}}},
        RichCase{"stray closing tag stays literal", "a</color>b", true, {{"a</color>b", 40, ""}}},
        RichCase{"malformed colour stays literal", "<color=#12>x</color>", true, {{"<color=#12>x</color>", 40, ""}}},
        RichCase{"bad size stays literal", "<size=big>x</size>", true, {{"<size=big>x</size>", 40, ""}}},
        RichCase{"crossed tags: the outer one stays literal", "<b><size=5>x</b></size>", true,
                 {{"<b>", 40, ""}, {"x</b>", 5, ""}}},
        RichCase{"a lone angle bracket", "1 < 2 > 0", true, {{"1 < 2 > 0", 40, ""}}},
        RichCase{"rich text off shows tags as written", "<size=18>A</size>", false, {{"<size=18>A</size>", 40, ""}}},
        RichCase{"empty", "", true, {}}),
    [](const auto& info) {
        std::string n = info.param.name;
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so "colour
        // with alpha" becomes "colour_with_alpha". Names must still differ after this replacement.
        // The cast matters because isalnum is undefined for negative char values.
        for (char& c : n)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

}  // namespace
}  // namespace quillet
