// Every picture the panels and the themes name is drawn: flags for every code the ranking knows,
// medals, profile icons, a skin for every catalogue entry, the shop's packs, the chalk numerals and
// the theme backgrounds. Each draws something in its middle at a small size.
#include "core/themes/theme_art.h"
#include "screens/art/panel_art.h"
#include "screens/ballskin/ball_skin_art.h"
#include "screens/ballskin/ball_skin_catalog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillet {
namespace {

TEST(PanelArt, EveryNamedPictureIsRegisteredAndDrawsInItsMiddle) {
    ArtLibrary library;
    RegisterPanelArt(library);
    RegisterBallSkinArt(library);
    RegisterThemeArt(library);
    std::vector<std::string> names{std::string(kDefaultFlag), "icon_no_ads", "background_classic", "background_midnight",
                                   "background_candy", "background_chalkboard", "background_contrast"};
    for (std::string_view code : kFlagCodes) names.push_back(FlagArtName(code));
    for (int rank = 1; rank <= 3; ++rank) names.push_back(MedalArtName(rank));
    for (int id = 0; id < kProfileIconCount; ++id) names.push_back(ProfileIconArtName(id));
    for (const BallSkinData& skin : DefaultBallSkins()) names.push_back(BallSkinArtName(skin.ballName));
    for (int pack = 0; pack < 3; ++pack) names.push_back(CoinPackArtName(pack));
    for (int pack = 0; pack < 6; ++pack) names.push_back(GemPackArtName(pack));
    for (int number = 0; number < kChalkDigitCount; ++number) names.push_back("digit_chalk_" + std::to_string(number));

    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(library.Has(name));
        const auto bitmap = library.Rasterize(name, 48, 48);
        ASSERT_TRUE(bitmap.has_value());
        int opaque = 0;
        for (int y = 16; y < 32; ++y)
            for (int x = 16; x < 32; ++x) opaque += ArtBitmap::Alpha(bitmap->At(x, y)) > 0 ? 1 : 0;
        EXPECT_GT(opaque, 0);
    }
}

TEST(PanelArt, ChalkNumeralsAreWhiteSoALabelColourTintsThem) {
    ArtLibrary library;
    RegisterThemeArt(library);
    const auto bitmap = library.Rasterize("digit_chalk_8", 128, 128);
    ASSERT_TRUE(bitmap.has_value());
    for (std::uint32_t pixel : bitmap->pixels) {
        const auto alpha = ArtBitmap::Alpha(pixel);
        // Premultiplied white: every colour channel equals the alpha.
        EXPECT_EQ((pixel >> 16) & 0xFF, alpha);
        EXPECT_EQ(pixel & 0xFF, alpha);
    }
}

}  // namespace
}  // namespace quillet
