// The text contrast probe on scenes whose answer is known: a text on a plain backing measures the
// backing's contrast with the text colour, large bold text needs less, a text under an opaque cover
// or faded to half is not held to it, and glyphs past the box are reported.
#include "platform/engine/color_contrast.h"
#include "platform/render/sdl_renderer.h"
#include "platform/render/text_contrast.h"
#include "platform/ui/text.h"
#include "tests/platform/ui/ui_fixture.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

struct ProbeCase {
    const char* name;
    Color text;
    Color backing;
    int fontSize = 44;
    bool bold = false;
    float opacity = 1;
    bool covered = false;      // an opaque picture drawn above the text
    bool overflowing = false;  // a text far wider than its box, not wrapped
    // Expected: whether the text is measured at all, its contrast (±10 %), the contrast it needs, clipping.
    bool measured = true;
    float contrast = 0;
    float required = TextReading::kNormalContrast;
    bool clipped = false;
};

class TextContrastProbe : public ::testing::TestWithParam<ProbeCase>, public testing::UiFixture {};

TEST_P(TextContrastProbe, MeasuresWhatAReaderSees) {
    const ProbeCase& c = GetParam();
    Image* backing = Box(canvas, "Backing", {100, 800, 880, 300});
    backing->color = c.backing;
    GameObject* label = CreateObject("Label", &backing->gameObject());
    RectTransform& t = label->transform();
    t.SetAnchor({0.5f, 0.5f});
    t.sizeDelta = c.overflowing ? Vector2{200, 120} : Vector2{800, 120};
    auto* text = label->AddComponent<Text>();
    text->text = c.overflowing ? "A line much wider than its box" : "Readable words";
    text->fontSize = c.fontSize;
    text->bold = c.bold;
    text->color = c.text.WithAlpha(c.opacity);
    text->horizontalOverflow = Text::HorizontalWrap::Overflow;
    text->alignment = TextAnchor::MiddleCenter;
    if (c.covered) Box(canvas, "Cover", {0, 700, 1080, 500})->color = Color::Black();

    std::string error;
    auto renderer = SdlRenderer::CreateOffscreen({540, 960}, {}, error);
    ASSERT_TRUE(renderer) << error;
    Step();
    renderer->Render(world);
    const std::vector<TextReading> readings = MeasureTextContrast(*renderer);

    ASSERT_EQ(readings.size(), c.measured ? 1u : 0u);
    if (!c.measured) return;
    const TextReading& r = readings.front();
    EXPECT_EQ(r.object, "Canvas/Backing/Label");
    EXPECT_NEAR(r.contrast, c.contrast, c.contrast * 0.1f);
    EXPECT_FLOAT_EQ(r.required, c.required);
    EXPECT_EQ(r.clipped, c.clipped);
}

const Color kWhite = Color::White(), kBlack = Color::Black();
const Color kNearWhite{0.93f, 0.93f, 0.95f, 1}, kGrey{0.55f, 0.53f, 0.68f, 1}, kViolet{0.2f, 0.17f, 0.34f, 1};

INSTANTIATE_TEST_SUITE_P(
    Cases, TextContrastProbe,
    ::testing::Values(
        ProbeCase{.name = "BlackOnWhite", .text = kBlack, .backing = kWhite, .contrast = 21},
        ProbeCase{.name = "WhiteOnNearWhite", .text = kWhite, .backing = kNearWhite,
                  .contrast = ContrastRatio(kWhite, kNearWhite)},
        ProbeCase{.name = "MutedGreyOnViolet", .text = kGrey, .backing = kViolet,
                  .contrast = ContrastRatio(kGrey, kViolet)},
        ProbeCase{.name = "LargeBoldNeedsThree", .text = kWhite, .backing = kViolet, .fontSize = 60, .bold = true,
                  .contrast = ContrastRatio(kWhite, kViolet), .required = TextReading::kLargeContrast},
        ProbeCase{.name = "LargeButNotBoldNeedsFourAndAHalf", .text = kWhite, .backing = kViolet, .fontSize = 60,
                  .contrast = ContrastRatio(kWhite, kViolet)},
        // At 0.6 opacity white over black shows as 60 % grey.
        ProbeCase{.name = "TranslucentTextCountsWhatShows", .text = kWhite, .backing = kBlack, .opacity = 0.6f,
                  .contrast = ContrastRatio({0.6f, 0.6f, 0.6f, 1}, kBlack)},
        ProbeCase{.name = "HalfFadedIsReceded", .text = kWhite, .backing = kBlack, .opacity = 0.5f, .measured = false},
        ProbeCase{.name = "UnderAnOpaqueCoverIsHidden", .text = kWhite, .backing = kBlack, .covered = true,
                  .measured = false},
        ProbeCase{.name = "OverflowingItsBoxIsClipped", .text = kWhite, .backing = kBlack, .overflowing = true,
                  .contrast = 21, .clipped = true}),
    [](const ::testing::TestParamInfo<ProbeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet
