#pragma once
// The look every screen shares: one palette of colours and one scale of type sizes, so home, play,
// result and their popups read as one app. Colours are hex texts of the design (converted with
// Utility::HexToColor); the sizes are reference units of the 1080 × 1920 canvas.
#include "platform/engine/math.h"

#include <string_view>

namespace quillet::style {

// Surfaces, darkest first.
inline constexpr std::string_view Backdrop = "2b2d5b";   // behind everything (the scenes' background)
inline constexpr std::string_view Sheet = "342b57";      // popups, panels and the settings sheet
inline constexpr std::string_view Well = "241e40";       // insets on a sheet: bars, counters
inline constexpr std::string_view Dim = "0d0a1c";        // full-screen dimmer under a popup

// Type and icons.
inline constexpr std::string_view TextLight = "dbd5e4";  // body text on dark surfaces
inline constexpr std::string_view TextMuted = "aaa2c8";  // captions
inline constexpr std::string_view TextDark = "1d1738";   // labels and icons on the bright accents
inline constexpr std::string_view TextOff = "3b3253";    // switched-off controls

// Accents.
inline constexpr std::string_view Green = "2ed18f";      // the main action of a screen
inline constexpr std::string_view Teal = "29d2af";       // on-states, progress
inline constexpr std::string_view Gold = "ffc640";       // coins, stars, best scores
inline constexpr std::string_view Blue = "5e9bff";       // secondary actions
inline constexpr std::string_view Pink = "ff6f98";       // adverts, warnings, leaving
inline constexpr std::string_view Violet = "9d7dff";     // profile and level
inline constexpr std::string_view VioletDeep = "5a3fc0"; // the player's own row, under light text

// Type scale.
inline constexpr int TitleSize = 84;
inline constexpr int HeadingSize = 60;
inline constexpr int BodySize = 44;
inline constexpr int CaptionSize = 34;
inline constexpr int NumberSize = 120;  // a score in the middle of a screen

// Geometry.
inline constexpr float ButtonHeight = 150;
inline constexpr float IconButtonSide = 150;
inline constexpr float TopBarHeight = 170;  // the strip along the top that holds the corner buttons
inline constexpr float BannerHeight = 170;  // the advert banner along the bottom of the home screen

Color Hex(std::string_view hex);
// The colour of a label or icon drawn on a surface of `fillHex`: white or TextDark, whichever
// stands out more from it.
Color LabelOn(std::string_view fillHex);

// Anchor and pivot points of a parent rectangle, shared by the screens' layout code.
namespace anchor {
inline constexpr Vector2 Centre{0.5f, 0.5f};
inline constexpr Vector2 Top{0.5f, 1};
inline constexpr Vector2 Bottom{0.5f, 0};
inline constexpr Vector2 Left{0, 0.5f};
inline constexpr Vector2 TopLeft{0, 1};
inline constexpr Vector2 TopRight{1, 1};
}  // namespace anchor

}  // namespace quillet::style
