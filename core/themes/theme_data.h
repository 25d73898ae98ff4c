#pragma once
// The data of a colour theme: brick, label, field, text and background colours, how bricks show their
// number (text or a picture per number) and the theme's price. Pictures are art names (cached
// textures drawn from recipes by name); an empty name means no picture.
#include "core/state/price.h"
#include "platform/engine/math.h"
#include "platform/json/json_records.h"

#include <optional>
#include <string>
#include <vector>

namespace quillet {

// An ordered list of colours read by brick colour index. Entry i is the entry at i clamped to the
// list, so an index past the end takes the last colour and a negative one the first.
struct ColorList {
    std::vector<Color> colors;

    // White for an empty list, so a theme file short of a list still draws something.
    Color At(int index) const;
    std::size_t Size() const { return colors.size(); }
    bool operator==(const ColorList&) const = default;
};

// Pictures by brick colour index, clamped as for colour lists. With `digits` set the pictures are
// the ten digits 0 to 9, and a number is written with them digit by digit.
struct SpritesCollection {
    std::string name;
    std::vector<std::string> sprites;
    bool digits = false;

    // The empty name for an empty collection.
    const std::string& At(int index) const;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("name", self.name);
        visit("sprites", self.sprites);
        visit("digits", self.digits);
    }
};

enum class LabelType { Text = 0, Sprite = 1 };

struct Label {
    LabelType labelType = LabelType::Text;
    std::optional<SpritesCollection> collection;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("labelType", self.labelType);
        visit("collection", self.collection);
    }
};

struct ThemePreset {
    // The theme's identifier: the stored theme choice and its item name among the unlocked items.
    std::string name;
    Price price;  // value 0 or less: free
    Label label;
    ColorList labelColors;   // a brick's number, text or picture, by brick colour index
    ColorList spriteColors;  // a brick's body by brick colour index; the ring colours of the rings game
    ColorList buttonColors;  // buttons and indexed elements; the sample bricks of a theme's preview tile
    Color emptyColor;        // empty cells
    Color fieldColor;        // field background; preview tile backgrounds
    Color text;              // texts; price text and ads icon of a preview tile
    Color backgroundColor;   // screen background and camera clear colour
    std::string backgroundSprite;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("name", self.name);
        visit("price", self.price);
        visit("label", self.label);
        visit("labelColors", self.labelColors);
        visit("spriteColors", self.spriteColors);
        visit("buttonColors", self.buttonColors);
        visit("emptyColor", self.emptyColor);
        visit("fieldColor", self.fieldColor);
        visit("text", self.text);
        visit("backgroundColor", self.backgroundColor);
        visit("backgroundSprite", self.backgroundSprite);
    }
};

// "#rrggbb" or "#rrggbbaa" (the '#' optional, either case) as a colour; nullopt for anything else.
std::optional<Color> ParseHexColor(std::string_view text);
// "#rrggbb", or "#rrggbbaa" when not opaque.
std::string ToHexColor(Color color);

template <>
struct JsonValue<Color> {
    static OrderedJson Write(Color color) { return ToHexColor(color); }
    static bool Read(const OrderedJson& json, Color& out, std::string_view) {
        if (!json.is_string()) return false;
        const auto parsed = ParseHexColor(json.get_ref<const std::string&>());
        if (!parsed) return false;
        out = *parsed;
        return true;
    }
};

template <>
struct JsonValue<ColorList> {
    static OrderedJson Write(const ColorList& list) { return JsonValue<std::vector<Color>>::Write(list.colors); }
    static bool Read(const OrderedJson& json, ColorList& out, std::string_view key) {
        return JsonValue<std::vector<Color>>::Read(json, out.colors, key);
    }
};

template <>
struct JsonValue<LabelType> {
    static OrderedJson Write(LabelType type) { return type == LabelType::Sprite ? "Sprite" : "Text"; }
    static bool Read(const OrderedJson& json, LabelType& out, std::string_view) {
        if (!json.is_string()) return false;
        const auto& name = json.get_ref<const std::string&>();
        if (name == "Text") out = LabelType::Text;
        else if (name == "Sprite") out = LabelType::Sprite;
        else return false;
        return true;
    }
};

}  // namespace quillet
