/*
 * Checks the built-in pictures by drawing them and counting pixels, without comparing them to
 * stored images. The fixture fills a new library for each test, and Measure reduces a drawn bitmap
 * to a Coverage that the tests judge. They look at the registered names, at the coverage of every
 * picture at two sizes, and at how the drawn area grows with the bitmap. A picture may therefore
 * be redrawn freely as long as its coverage stays within these bounds.
 */
#include "platform/art/builtin/builtin_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace quillet {
namespace {

// Opaque pixels are counted as visible too, so visible plus transparent is the whole bitmap and
// opaque is a part of visible.
struct Coverage {
    std::size_t visible = 0;      // alpha above 0
    std::size_t opaque = 0;       // alpha 255
    std::size_t transparent = 0;  // alpha 0
    bool premultiplied = true;    // no colour channel above alpha
};

Coverage Measure(const ArtBitmap& bitmap) {
    Coverage c;
    for (std::uint32_t pixel : bitmap.pixels) {
        const std::uint32_t a = pixel >> 24, r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
        if (a == 0) ++c.transparent;
        else ++c.visible;
        if (a == 255) ++c.opaque;
        // Premultiplied colour has already been scaled by alpha, so a channel cannot exceed it.
        // 0x80FF0000 fails: red is 255 but alpha only 128.
        if (r > a || g > a || b > a) c.premultiplied = false;
    }
    return c;
}

class BuiltinArtTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterBuiltinArt(library); }
    ArtLibrary library;
};

TEST_F(BuiltinArtTest, RegistersEveryPictureTheScreensAskFor) {
    const char* names[] = {
        "brick", "brick_glow", "brick_overlay10", "badge_zero", "star", "star_badge_2", "star_badge_3",
        "star_badge_4", "star_badge_5", "star_badge_6", "column_bg", "coin", "token", "gem", "panel", "button",
        "button_round", "popup_bg", "circle", "ring", "spinner", "bar_bg", "bar_fill", "toggle_on",
        "toggle_off", "slider_knob", "banner_test", "ribbon", "flash", "logo", "app_icon", "title_art", "hand_cursor",
        "arrow_left", "arrow_right", "arrow_down", "icon_pause", "icon_play", "icon_home", "icon_replay",
        "icon_settings", "icon_palette", "icon_sound", "icon_sound_off", "icon_music", "icon_music_off",
        "icon_vibration", "icon_motion", "icon_trophy", "icon_shop", "icon_ranking", "icon_profile", "icon_ball",
        "icon_close", "icon_check", "icon_lock", "icon_video", "icon_star", "icon_link", "icon_review",
        "icon_games", "icon_social", "icon_restore", "icon_leaderboard", "icon_calendar", "icon_raise", "icon_lower",
        "icon_exit", "icon_back", "icon_move_hint",
    };
    // EXPECT lets the loop go on after a failure, so one run names every missing picture. The
    // check goes one way: a registered picture absent from the list does not fail it.
    for (const char* name : names) EXPECT_TRUE(library.Has(name)) << name;
}

// Every recipe draws something at its natural size and when shrunk: visible pixels, clean
// transparent surroundings and a solid core, in valid premultiplied form.
TEST_F(BuiltinArtTest, EveryRecipeDrawsAtNaturalAndSmallSize) {
    const std::set<std::string> fullBleed{"banner_test"};  // fills its whole rectangle by design
    for (const std::string& name : library.Names()) {
        const ArtSize natural = *library.NaturalSize(name);
        // A quarter of each side, but at least 8 pixels: 200x20 becomes 50x8, not 50x5. The sides
        // are limited separately, so a thin picture may be drawn at another aspect than its own.
        const int smallW = std::max(8, natural.width / 4), smallH = std::max(8, natural.height / 4);
        for (auto [w, h] : {std::pair{natural.width, natural.height}, std::pair{smallW, smallH}}) {
            SCOPED_TRACE(testing::Message() << name << " at " << w << "x" << h);
            auto bitmap = library.Rasterize(name, w, h);
            ASSERT_TRUE(bitmap.has_value());
            const Coverage c = Measure(*bitmap);
            // At least about a fiftieth of the bitmap must be drawn: at 100x50 that means more
            // than 100 of the 5000 pixels.
            EXPECT_GT(c.visible, bitmap->pixels.size() / 50) << "drawn area too small";
            // The comparison works both ways: an ordinary picture must leave some pixels empty,
            // and a full-bleed one must leave none.
            EXPECT_EQ(c.transparent > 0, !fullBleed.contains(name));
            EXPECT_GT(c.opaque, 0u);
            EXPECT_TRUE(c.premultiplied);
        }
    }
}

TEST_F(BuiltinArtTest, DoubleSizeCoversFourTimesThePixels) {
    for (const char* name : {"brick", "star", "coin", "panel", "icon_home", "ribbon", "logo"}) {
        SCOPED_TRACE(name);
        const ArtSize natural = *library.NaturalSize(name);
        auto single = library.Rasterize(name, natural.width, natural.height);
        auto twice = library.Rasterize(name, natural.width * 2, natural.height * 2);
        ASSERT_TRUE(single && twice);
        // Doubling both sides should give four times the area. A recipe that ignored the bitmap
        // size and drew at fixed pixels would give about 1. The tolerance allows for soft edge
        // pixels, which grow with the outline and not with the area.
        const double ratio = static_cast<double>(Measure(*twice).visible) / Measure(*single).visible;
        EXPECT_NEAR(ratio, 4.0, 0.25);
    }
}

}  // namespace
}  // namespace quillet
