// The shipped theme files of the rings and merged games carry every colour the games index: a rings
// theme short of ring colours makes the game fail with "Current theme has not enough ring colors".
#include "core/state/game_ids.h"
#include "core/themes/theme_data_collection.h"
#include "games/merged/merged_rules.h"
#include "games/rings/game_controller_rings.h"

#include <gtest/gtest.h>

#include <string>

namespace quillet {
namespace {

struct ShippedCase {
    std::string_view gameId;
    int colors;  // sprite colours every theme needs
};

TEST(ShippedThemes, EveryThemeHasTheColoursItsGameIndexes) {
    for (const ShippedCase c : {ShippedCase{GameIds::Rings, GameController_Rings::DefaultColorsCount},
                                ShippedCase{GameIds::Merged, MergedRules::MaxNumber}}) {
        SCOPED_TRACE(std::string(c.gameId));
        const auto collection = ThemesCollection::Load(c.gameId);
        ASSERT_NE(collection, nullptr);
        for (const auto& theme : collection->themes) {
            SCOPED_TRACE(theme->name);
            EXPECT_GE(static_cast<int>(theme->spriteColors.Size()), c.colors);
            EXPECT_GE(static_cast<int>(theme->labelColors.Size()), c.colors);
        }
    }
}

}  // namespace
}  // namespace quillet
