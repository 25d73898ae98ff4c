// Pieces that stand side by side in play must look different to every player, also to one who lacks
// red, green or blue cones. Colours are compared as each player sees them (CIEDE2000 after the
// colour-vision simulation):
// - rings and figures carry nothing but their colour: every two colours in play at once at least 10
//   apart, and each ring colour at a lightness of its own, so the order colours join play in keeps
//   them apart even where hue fails;
// - numbered bricks carry a digit, which tells them apart where colour fails, but a player with
//   normal vision still reads them by colour: any two indices at least 10 apart for that player,
//   consecutive numbers at different lightness, and the digit readable for everyone;
// - every piece stands clear of what it sits on (15) for everyone: the empty cell and the field, and
//   in the falling games both strengths of the column backgrounds.
#include "core/state/game_ids.h"
#include "core/themes/theme_data_collection.h"
#include "games/blocks1010/blocks_rules.h"
#include "games/falling_loop/falling_game_controller.h"
#include "games/rings/game_controller_rings.h"
#include "platform/engine/color_contrast.h"
#include "platform/engine/color_difference.h"
#include "platform/engine/color_vision.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace quillet {
namespace {

constexpr double ColourOnlyApart = 10;
constexpr double BricksApart = 10;
constexpr double ClearOfEmpty = 15;
constexpr double RingLightnessApart = 3;  // CIELAB L*
constexpr double ConsecutiveLightnessApart = 8;
constexpr float DigitContrastSimulated = 3.4f;

enum class Pieces { ColourOnly, Numbered };

struct GameCase {
    std::string_view gameId;
    Pieces pieces;
    int colours;  // colour indices in play at once; 0 for every index of the theme
    bool columns = false;  // bricks fall down column backgrounds
};

const GameCase Games[] = {
    {"", Pieces::Numbered, 0},
    {GameIds::CountDown, Pieces::Numbered, 0, true},
    {GameIds::Bricks2048, Pieces::Numbered, 0, true},
    {GameIds::Move2048, Pieces::Numbered, 0, true},
    {GameIds::Up2048, Pieces::Numbered, 0, true},
    {GameIds::Lines, Pieces::Numbered, 0},
    {GameIds::LinesHexagonal, Pieces::Numbered, 0},
    {GameIds::Get11, Pieces::Numbered, 0},
    {GameIds::Merged, Pieces::Numbered, 0},
    {GameIds::Rings, Pieces::ColourOnly, GameController_Rings::DefaultColorsCount},
    {GameIds::Blocks1010, Pieces::ColourOnly, BlocksRules::Colors},
};

// What a piece of `game` can stand on in `theme`.
std::vector<Color> Grounds(const GameCase& game, const ThemePreset& theme) {
    std::vector<Color> grounds = {theme.emptyColor, theme.fieldColor};
    if (game.columns) {
        for (float alpha : FallingGameController::LaneAlphas)
            grounds.push_back(Color::Lerp(theme.fieldColor, theme.emptyColor.WithAlpha(1), alpha));
    }
    return grounds;
}

std::string Where(const GameCase& game, const ThemePreset& theme, ColorVision vision) {
    return fmt::format("{} / {} / {}", game.gameId.empty() ? "(no game)" : game.gameId, theme.name,
                       ColorVisionName(vision));
}

template <class Check>
void ForEveryTheme(Check&& check) {
    for (const GameCase& game : Games) {
        const auto collection = ThemesCollection::Load(game.gameId);
        ASSERT_NE(collection, nullptr) << game.gameId;
        for (const auto& theme : collection->themes) {
            const int colours = game.colours > 0 ? game.colours : static_cast<int>(theme->spriteColors.Size());
            ASSERT_LE(colours, static_cast<int>(theme->spriteColors.Size())) << theme->name;
            check(game, *theme, colours);
        }
    }
}

double Lightness(Color c) { return ToLab(c).L; }

TEST(SideBySideColors, PiecesInPlayTogetherLookDifferentToEveryPlayer) {
    ForEveryTheme([](const GameCase& game, const ThemePreset& theme, int colours) {
        const bool colourOnly = game.pieces == Pieces::ColourOnly;
        for (ColorVision vision : AllColorVisions) {
            if (!colourOnly && vision != ColorVision::Normal) continue;  // the digit tells these apart
            const double apart = colourOnly ? ColourOnlyApart : BricksApart;
            for (int i = 0; i < colours; ++i) {
                for (int j = i + 1; j < colours; ++j) {
                    const Color a = theme.spriteColors.At(i), b = theme.spriteColors.At(j);
                    const double seen = SeenDifference(a, b, vision);
                    EXPECT_GE(seen, apart) << fmt::format("{}: colours {} {} and {} {}: {:.1f}", Where(game, theme, vision),
                                                          i, ToHexColor(a), j, ToHexColor(b), seen);
                }
            }
        }
    });
}

TEST(SideBySideColors, EveryPieceStandsClearOfWhatItSitsOn) {
    ForEveryTheme([](const GameCase& game, const ThemePreset& theme, int colours) {
        const std::vector<Color> grounds = Grounds(game, theme);
        for (ColorVision vision : AllColorVisions) {
            for (int i = 0; i < colours; ++i) {
                const Color piece = theme.spriteColors.At(i);
                for (const Color ground : grounds) {
                    const double seen = SeenDifference(piece, ground, vision);
                    EXPECT_GE(seen, ClearOfEmpty) << fmt::format("{}: colour {} {} on {}: {:.1f}", Where(game, theme, vision),
                                                                 i, ToHexColor(piece), ToHexColor(ground), seen);
                }
            }
        }
    });
}

// Rings join play in index order; each new colour sits at a lightness none before it has, so a
// player who cannot use hue still sees a step.
TEST(SideBySideColors, EachRingColourHasALightnessOfItsOwn) {
    ForEveryTheme([](const GameCase& game, const ThemePreset& theme, int colours) {
        if (game.gameId != GameIds::Rings) return;
        for (int added = 1; added < colours; ++added) {
            for (int before = 0; before < added; ++before) {
                const double step = std::abs(Lightness(theme.spriteColors.At(added)) - Lightness(theme.spriteColors.At(before)));
                EXPECT_GE(step, RingLightnessApart)
                    << fmt::format("{}: ring colour {} against {}: L* {:.1f} apart", theme.name, added, before, step);
            }
        }
    });
}

TEST(SideBySideColors, ConsecutiveNumbersDifferInLightnessAndKeepTheirDigitReadable) {
    ForEveryTheme([](const GameCase& game, const ThemePreset& theme, int colours) {
        if (game.pieces != Pieces::Numbered) return;
        for (int i = 0; i < colours; ++i) {
            const Color face = theme.spriteColors.At(i);
            if (i + 1 < colours) {
                const double step = std::abs(Lightness(face) - Lightness(theme.spriteColors.At(i + 1)));
                EXPECT_GE(step, ConsecutiveLightnessApart)
                    << fmt::format("{}: colours {} and {}: L* {:.1f} apart", Where(game, theme, ColorVision::Normal), i, i + 1, step);
            }
            for (ColorVision vision : AllColorVisions) {
                const float contrast =
                    ContrastRatio(SeenAs(face, vision), SeenAs(theme.labelColors.At(i), vision));
                EXPECT_GE(contrast, DigitContrastSimulated)
                    << fmt::format("{}: digit on colour {} {}: {:.2f}", Where(game, theme, vision), i, ToHexColor(face), contrast);
            }
        }
    });
}

}  // namespace
}  // namespace quillet
