/*
 * Checks how theme presets are read from JSON and whether the shipped theme collections meet the
 * rules the game needs. Colour parsing and clamped list reads come first, since the later tests
 * lean on both. ThemesCollection::Parse is then fed literal text, while Load is given game
 * identifiers and returns a shared collection, or null when there is none to load. Parsing
 * forgives a bad value with a default and a warning, so the fixture clears the log memory before a
 * test and the tests read it afterwards. The last tests walk the shipped collections and measure
 * sizes, prices and contrast.
 */
#include "core/themes/theme_data.h"
#include "core/themes/theme_data_collection.h"

#include "core/state/game_ids.h"
#include "platform/engine/color_contrast.h"
#include "platform/engine/log.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace quillet {
namespace {

TEST(ThemeData, HexColoursParseStrictly) {
    struct Case {
        const char* text;
        std::optional<Color> expected;
    };
    // A colour is six or eight hex digits in either case after at most one #. Anything else gives
    // nullopt: "#ff00000" has seven digits, and the sign in "#-f0000" is refused although a
    // general number parser could accept it. Spaces are not trimmed.
    const Case cases[] = {
        {"#ff0000", Color(1, 0, 0, 1)},
        {"00FF00", Color(0, 1, 0, 1)},
        {"#0000ff80", Color(0, 0, 1, 128 / 255.0f)},
        {"#FfFfFf00", Color(1, 1, 1, 0)},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"#fff", std::nullopt},
        {"#ff00000", std::nullopt},
        {"#gg0000", std::nullopt},
        {" #ff0000", std::nullopt},
        {"#ff0000 ", std::nullopt},
        {"#-f0000", std::nullopt},
        {"##ff0000", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseHexColor(c.text), c.expected);
    }
    // Channels are rounded, not cut off: 0.5 * 255 = 127.5 becomes 128, written 80. The opaque
    // colour gets six digits, and the translucent one below gets two more for its alpha.
    EXPECT_EQ(ToHexColor(Color(1, 0.5f, 0, 1)), "#ff8000");
    EXPECT_EQ(ToHexColor(Color(0, 0, 0, 0.5f)), "#00000080");
}

TEST(ThemeData, ListsAreReadClampedToTheirEnds) {
    const ColorList three{{Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1)}};
    // An index past the end reads the last entry, here index 2, and a negative one reads the
    // first. An empty list has no entry to clamp to, so it answers with a fixed value: white for
    // colours, an empty name for sprites.
    EXPECT_EQ(three.At(5), Color(0, 0, 1));
    EXPECT_EQ(three.At(2), Color(0, 0, 1));
    EXPECT_EQ(three.At(-1), Color(1, 0, 0));
    EXPECT_EQ(ColorList{}.At(3), Color::White());
    const SpritesCollection digits{"Digits", {"d0", "d1"}};
    EXPECT_EQ(digits.At(7), "d1");
    EXPECT_EQ(digits.At(-2), "d0");
    EXPECT_EQ(SpritesCollection{}.At(0), "");
}

class ThemesCollectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Output is switched off, yet the tests below still find their warnings through
        // Log::Contains, so the memory of recent lines must not depend on this level.
        Log::Init(spdlog::level::off);
        Log::ClearRecent();
    }
};

TEST_F(ThemesCollectionTest, ParsesPresetsAndKeepsDefaultsForBadOrMissingValues) {
    // The first theme mixes good values with one unreadable colour and an unknown key, "future";
    // the second gives only a name and an unknown label type. Neither may cost the collection a
    // theme.
    const auto collection = ThemesCollection::Parse(R"({"themes":[
        {"name":"Sea","price":{"type":"Ads","value":3},"label":{"labelType":"Sprite",
         "collection":{"name":"Digits","sprites":["a","b"]}},"spriteColors":["#102030","#405060"],
         "emptyColor":"#zz0000","fieldColor":"#11223344","future":1},
        {"name":"Plain","label":{"labelType":"Picture"}}]})",
                                                      "test.json");
    ASSERT_TRUE(collection.has_value());
    ASSERT_EQ(collection->themes.size(), 2u);
    const ThemePreset& sea = *collection->themes[0];
    EXPECT_EQ(sea.name, "Sea");
    EXPECT_EQ(sea.price, (Price{PriceType::Ads, 3}));
    EXPECT_EQ(sea.label.labelType, LabelType::Sprite);
    ASSERT_TRUE(sea.label.collection.has_value());
    EXPECT_EQ(sea.label.collection->At(1), "b");
    EXPECT_EQ(sea.spriteColors.At(1), *ParseHexColor("#405060"));
    // "#zz0000" does not parse, so the field keeps its white default. The warning has to name the
    // key, so that the bad entry can be found in the file.
    EXPECT_EQ(sea.emptyColor, Color::White());
    EXPECT_EQ(sea.fieldColor, *ParseHexColor("#11223344"));
    EXPECT_TRUE(Log::Contains("'emptyColor'", spdlog::level::warn));

    const ThemePreset& plain = *collection->themes[1];
    EXPECT_TRUE(plain.price.IsFree());
    // "Picture" is no known label type, so the label stays a text one and needs no sprite
    // collection.
    EXPECT_EQ(plain.label.labelType, LabelType::Text);
    EXPECT_FALSE(plain.label.collection.has_value());
    EXPECT_TRUE(Log::Contains("'labelType'", spdlog::level::warn));
}

TEST_F(ThemesCollectionTest, TextWithoutThemesIsNoCollection) {
    // The cases are text that is not JSON, an object without the key, an empty list, a list whose
    // only entry is not an object, and a bare array without the enclosing object.
    for (const char* text : {"", "{}", R"({"themes":[]})", R"({"themes":[3]})", R"([{"name":"A"}])"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ThemesCollection::Parse(text, "broken.json").has_value());
    }
}

TEST_F(ThemesCollectionTest, StoredChoiceFallsBackToTheFirstTheme) {
    const auto collection = ThemesCollection::Parse(R"({"themes":[{"name":"A"},{"name":"B"}]})", "ab.json");
    ASSERT_TRUE(collection.has_value());
    struct Case {
        std::optional<std::string> stored;
        const char* expected;
    };
    // Names match exactly, case included, so "b" does not find "B". A name that is gone, an empty
    // one and no stored choice at all end at the first theme, never at null.
    const Case cases[] = {{"B", "B"}, {"A", "A"}, {"Gone", "A"}, {"", "A"}, {"b", "A"}, {std::nullopt, "A"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or("<nothing>"));
        EXPECT_EQ(collection->Choose(c.stored)->name, c.expected);
    }
}

TEST_F(ThemesCollectionTest, ResourceNamesMapIntoTheThemesFolderOnly) {
    EXPECT_EQ(ThemesCollection::ResourceName(""), "Themes/ThemesCollection");
    // The game identifier is appended to the base name, and the path swaps the resource prefix for
    // the themes folder and adds the .json ending.
    EXPECT_EQ(ThemesCollection::ResourcePath(ThemesCollection::ResourceName("GameController_CountDown")).filename(),
              "ThemesCollectionGameController_CountDown.json");
    EXPECT_EQ(ThemesCollection::ResourcePath("Themes/ThemesCollection").parent_path().filename(), "themes");
    // A stored game identifier must not lead the loader out of the themes folder.
    for (const char* name : {"Themes/ThemesCollection/../../secret", "Themes/../x", "Themes/a/b", "Themes/",
                             "Other/ThemesCollection", "Themes/ThemesCollection\n"}) {
        SCOPED_TRACE(name);
        // An empty path is the refusal; a caller must test for it before opening anything.
        EXPECT_TRUE(ThemesCollection::ResourcePath(name).empty());
    }
    EXPECT_EQ(ThemesCollection::Load("/../../etc/passwd"), nullptr);
    EXPECT_EQ(ThemesCollection::Load("GameController_NoSuchGame"), nullptr);
    // A game without a collection gives null and an error line with its identifier.
    EXPECT_TRUE(Log::Contains("GameController_NoSuchGame", spdlog::level::err));
}

// Every identifier that can become current has a collection the picker can show.
TEST_F(ThemesCollectionTest, EveryGameShipsAUsableCollection) {
    std::vector<std::string_view> ids(GameIds::All.begin(), GameIds::All.end());
    // The empty identifier names the collection without a game suffix, which has to be usable too.
    ids.push_back("");
    for (std::string_view id : ids) {
        SCOPED_TRACE(std::string(id));
        const auto collection = ThemesCollection::Load(id);
        ASSERT_NE(collection, nullptr);
        // This compares pointers: a second Load must hand out the same object, not an equal copy.
        EXPECT_EQ(ThemesCollection::Load(id), collection);  // loaded once, same presets after
        EXPECT_GE(collection->themes.size(), 1u);
        EXPECT_LE(collection->themes.size(), 8u);  // tiles of the theme picker
        // Choose falls back to the first theme when nothing valid is stored, so that theme must
        // cost nothing.
        EXPECT_TRUE(collection->themes.front()->price.IsFree());
        std::set<std::string> names;
        for (const auto& theme : collection->themes) {
            // insert().second is false for a name already seen. Stored choices are found by name,
            // so two themes with one name could not be told apart.
            EXPECT_TRUE(names.insert(theme->name).second) << theme->name;
            EXPECT_GE(theme->spriteColors.Size(), 8u) << theme->name;
            // A brick and its label are read with the same index. Because At clamps, a shorter
            // label list would not fail at run time but repeat its last colour.
            EXPECT_EQ(theme->labelColors.Size(), theme->spriteColors.Size()) << theme->name;
            EXPECT_GE(theme->buttonColors.Size(), 4u) << theme->name;
        }
    }
    // A bad value in a file only warns and takes a default, so the checks above could still pass;
    // the zero counts also demand that nothing was logged since SetUp.
    EXPECT_EQ(Log::WarningCount(), 0u);
    EXPECT_EQ(Log::ErrorCount(), 0u);
}

// On every theme of every game a brick stands out from an empty cell beside it (3 : 1, as for any
// control a player has to see) and its number from the brick (4.5 : 1, so a number shrunk into a
// small brick still reads).
TEST_F(ThemesCollectionTest, EveryBrickStandsOutFromAnEmptyCellAndCarriesAReadableNumber) {
    for (std::string_view id : GameIds::All) {
        const auto collection = ThemesCollection::Load(id);
        ASSERT_NE(collection, nullptr) << id;
        for (const auto& theme : collection->themes) {
            // The loop ends at Size() because At would go on returning the last colour for larger
            // indexes.
            for (std::size_t n = 0; n < theme->spriteColors.Size(); ++n) {
                SCOPED_TRACE(fmt::format("{} / {} / colour {}", id, theme->name, n));
                const Color brick = theme->spriteColors.At(static_cast<int>(n));
                EXPECT_GE(ContrastRatio(brick, theme->emptyColor), 3.0f) << ToHexColor(brick);
                EXPECT_GE(ContrastRatio(brick, theme->labelColors.At(static_cast<int>(n))), 4.5f) << ToHexColor(brick);
            }
        }
    }
}

TEST_F(ThemesCollectionTest, CountDownCollectionOffersEveryKindOfTheme) {
    const auto collection = ThemesCollection::Load(GameIds::CountDown);
    ASSERT_NE(collection, nullptr);
    ASSERT_GE(collection->themes.size(), 5u);
    int free = 0, coins = 0, ads = 0, sprites = 0;
    for (const auto& theme : collection->themes) {
        SCOPED_TRACE(theme->name);
        free += theme->price.IsFree();
        // Coins and ads are counted only for themes that are not free, so no theme falls into two
        // counts.
        coins += !theme->price.IsFree() && theme->price.type == PriceType::Coins;
        ads += !theme->price.IsFree() && theme->price.type == PriceType::Ads;
        // With fewer entries the clamped reads would give the highest numbers one shared colour.
        EXPECT_GE(theme->labelColors.Size(), 25u);  // numbers 0 to 24
        EXPECT_GE(theme->spriteColors.Size(), 25u);
        if (theme->label.labelType == LabelType::Sprite) {
            ++sprites;
            ASSERT_TRUE(theme->label.collection.has_value());
            // Either the ten digits that write any number, or a picture for each of 0 to 24.
            if (theme->label.collection->digits)
                EXPECT_EQ(theme->label.collection->sprites.size(), 10u);
            else
                EXPECT_GE(theme->label.collection->sprites.size(), 25u);
        }
    }
    EXPECT_GE(free, 2);
    EXPECT_GE(coins, 1);
    EXPECT_GE(ads, 1);
    EXPECT_GE(sprites, 1);
}

// Consecutive numbers must differ in lightness, not only in hue, and every number must stay readable.
TEST_F(ThemesCollectionTest, ColourBlindThemeSeparatesNumbersByLightness) {
    const auto collection = ThemesCollection::Load(GameIds::CountDown);
    ASSERT_NE(collection, nullptr);
    const auto contrast = collection->Find("Contrast");
    ASSERT_NE(contrast, nullptr);
    EXPECT_TRUE(contrast->price.IsFree());
    // Starts at 1, so number 0 is not held to these limits.
    for (int n = 1; n <= 24; ++n) {
        SCOPED_TRACE(n);
        EXPECT_GE(ContrastRatio(contrast->spriteColors.At(n), contrast->labelColors.At(n)), 4.5);
        // 24 is the last number and has no successor to compare with.
        if (n < 24) {
            EXPECT_GE(ContrastRatio(contrast->spriteColors.At(n), contrast->spriteColors.At(n + 1)), 2.0);
        }
    }
}

}  // namespace
}  // namespace quillet
