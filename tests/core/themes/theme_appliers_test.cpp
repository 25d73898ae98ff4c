// SetThemeColor, SetThemeBackground, SetCameraColor: the colour each picks, alpha kept or taken,
// following theme changes until destroyed.
#include "core/themes/set_camera_color.h"
#include "core/themes/set_theme_background.h"
#include "core/themes/set_theme_color.h"
#include "platform/art/art_library.h"
#include "platform/engine/log.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/core/support/core_fixture.h"
#include "tests/case_name.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

using testing_support::CoreFixture;

// The three differ in red only, so a failed comparison points to the wrong entry being picked.
constexpr Color C0{0.1f, 0, 0, 1}, C1{0.2f, 0, 0, 1}, C2{0.3f, 0, 0, 1};

// Each list holds the same three colours in a different order: index 0 is C0 for labels, C2 for
// sprites and C1 for buttons, so reading from the wrong list shows. Each call builds a separate
// preset.
std::shared_ptr<const ThemePreset> Theme() {
    ThemePreset t;
    t.name = "Applied";
    t.text = {0, 0, 0.5f, 1};
    t.backgroundColor = {0, 0.5f, 0, 1};
    t.fieldColor = {0.5f, 0.5f, 0, 1};
    t.emptyColor = {0.5f, 0, 0.5f, 1};
    t.labelColors.colors = {C0, C1, C2};
    t.spriteColors.colors = {C2, C1, C0};
    t.buttonColors.colors = {C1, C2, C0};
    t.backgroundSprite = "background_test";
    return std::make_shared<const ThemePreset>(std::move(t));
}

// index is what the component is given, before clamping, so it may lie outside the list.
struct PickCase {
    ColorType type;
    int index;
    Color expected;
};

// The enum value is the position in this array, so the names must keep the order of ColorType, and
// a new type needs its name here before it is used in a case.
std::string PickName(const ::testing::TestParamInfo<PickCase>& info) {
    constexpr const char* types[] = {"Text", "Background", "Field", "Label", "Sprite", "Empty", "Button"};
    return case_name::Of("{}{}", types[static_cast<int>(info.param.type)], info.param.index);
}

class ColorPick : public CoreFixture, public ::testing::WithParamInterface<PickCase> {};

// The type and index are set after AddComponent but before the first frame, and the colour is
// checked once that frame has run. The Image sits on the same object as the applier, which is
// where the applier finds what to tint.
TEST_P(ColorPick, TypeAndClampedIndexPickTheColour) {
    ThemeController::Instance().SetCurrentTheme(Theme());
    GameObject* object = CreateObject("Graphic");
    object->AddComponent<Image>();
    auto* apply = object->AddComponent<SetThemeColor>();
    apply->colorType = GetParam().type;
    apply->index = GetParam().index;
    Frames(1);
    EXPECT_EQ(object->GetComponent<Image>()->color, GetParam().expected);
}

// The lists have three entries, so indices are clamped to 0 to 2. Sprite -2 becomes 0 and gives
// C2; Button 5 becomes 2 and gives C0. The first four types have a single colour in the theme.
INSTANTIATE_TEST_SUITE_P(SetThemeColor, ColorPick,
                         ::testing::Values(PickCase{ColorType::Text, 0, {0, 0, 0.5f, 1}},
                                           PickCase{ColorType::Background, 0, {0, 0.5f, 0, 1}},
                                           PickCase{ColorType::Field, 0, {0.5f, 0.5f, 0, 1}},
                                           PickCase{ColorType::Empty, 0, {0.5f, 0, 0.5f, 1}},
                                           PickCase{ColorType::Label, 1, C1},
                                           PickCase{ColorType::Label, 5, C2},  // index 5 of three: the third
                                           PickCase{ColorType::Sprite, -2, C2},
                                           PickCase{ColorType::Button, 5, C0}),
                         PickName);

class ThemeAppliersTest : public CoreFixture {
protected:
    // The base constructor has already run and unloaded the theme controller, so the theme set
    // here is the one in force when the test body starts.
    ThemeAppliersTest() { ThemeController::Instance().SetCurrentTheme(Theme()); }
};

// Red, green and blue come from the theme and alpha from the text: {0, 0, 0.5} joined with the
// label's own 0.5. The theme's text colour has alpha 1, so taking it would show.
TEST_F(ThemeAppliersTest, WithoutSetAlphaAHalfTransparentTextStaysHalfTransparent) {
    GameObject* object = CreateObject("Label");
    auto* text = object->AddComponent<Text>();
    text->color = {1, 1, 1, 0.5f};
    auto* apply = object->AddComponent<SetThemeColor>();
    apply->colorType = ColorType::Text;
    apply->setAlpha = false;
    Frames(1);
    EXPECT_EQ(text->color, (Color{0, 0, 0.5f, 0.5f}));
}

// The log is cleared first so that a message from an earlier test cannot satisfy the check. Black
// is set before the frame because it is none of the theme's colours, so any tint applied by
// mistake would be seen.
TEST_F(ThemeAppliersTest, ATypeOutsideTheTableIsLoggedAndChangesNothing) {
    Log::Init();
    Log::ClearRecent();
    GameObject* object = CreateObject("Graphic");
    auto* image = object->AddComponent<Image>();
    image->color = Color::Black();
    object->AddComponent<SetThemeColor>()->colorType = static_cast<ColorType>(9);
    Frames(1);
    EXPECT_EQ(image->color, Color::Black());
    EXPECT_TRUE(Log::Contains("colorType 9 is out of range", spdlog::level::err));
}

TEST_F(ThemeAppliersTest, EachApplierFollowsThemeChangesUntilDestroyed) {
    // The background applier uses a picture only if the art library can draw it, so both names are
    // registered with a drawing function that paints nothing.
    for (const char* name : {"background_test", "background_next"})
        ArtLibrary::Instance().Register(name, {16, 16, [](cairo_t*, double, double) {}, 0});
    GameObject* tinted = CreateObject("Tinted");
    auto* tintedImage = tinted->AddComponent<Image>();
    tinted->AddComponent<SetThemeColor>()->colorType = ColorType::Field;
    GameObject* backdrop = CreateObject("Background");
    auto* backdropImage = backdrop->AddComponent<Image>();
    backdrop->AddComponent<SetThemeBackground>();
    // An Image stands for the camera's clear colour here; SetCameraColor tints the one on its own
    // object.
    GameObject* camera = CreateObject("Camera");
    auto* clear = camera->AddComponent<Image>();
    camera->AddComponent<SetCameraColor>();
    Frames(1);
    EXPECT_EQ(backdropImage->sprite, "background_test");
    EXPECT_EQ(backdropImage->color, (Color{0, 0.5f, 0, 1}));
    EXPECT_EQ(clear->color, (Color{0, 0.5f, 0, 1}));

    // Works on a copy, as presets are shared as const once they are handed to the controller.
    ThemePreset next = *Theme();
    next.fieldColor = Color::White();
    next.backgroundColor = Color::Black();
    next.backgroundSprite = "background_next";
    // Only the applier is destroyed; the image stays. It is painted clear by hand so that a
    // leftover subscription would show up as the new theme's white field colour.
    world.Destroy(tinted->GetComponent<SetThemeColor>());
    tintedImage->color = Color::Clear();
    // No frame is stepped between this call and the checks: appliers that have started must react
    // within SetCurrentTheme itself.
    ThemeController::Instance().SetCurrentTheme(std::make_shared<const ThemePreset>(next));
    EXPECT_EQ(tintedImage->color, Color::Clear());  // its applier is gone
    EXPECT_EQ(backdropImage->sprite, "background_next");
    EXPECT_EQ(backdropImage->color, Color::Black());
    EXPECT_EQ(clear->color, Color::Black());

    // A theme picture the art library cannot draw leaves the plain colour.
    next.backgroundSprite = "no_such_picture";
    // The name was not registered, so the sprite has to be emptied. Keeping "background_next"
    // would show the previous theme's picture under the new one.
    ThemeController::Instance().SetCurrentTheme(std::make_shared<const ThemePreset>(next));
    EXPECT_EQ(backdropImage->sprite, "");
    EXPECT_EQ(backdropImage->color, Color::Black());
}

}  // namespace
}  // namespace quillet
