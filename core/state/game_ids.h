#pragma once
// Identifiers of the number games: the name of each game's controller object, which is also the
// preference key of its saved state, its entry in the list of unlocked items and the suffix of its
// theme collection ("Themes/ThemesCollection" + identifier).
#include <array>
#include <string_view>

namespace quillet::GameIds {

inline constexpr std::string_view CountDown = "GameController_CountDown";
inline constexpr std::string_view Bricks2048 = "GameController_2048Bricks";
inline constexpr std::string_view Move2048 = "GameController_2048Move";
inline constexpr std::string_view Up2048 = "GameController_2048Up";
inline constexpr std::string_view Lines = "GameController";
inline constexpr std::string_view LinesHexagonal = "GameControllerHexagonal";
inline constexpr std::string_view Get11 = "GameController_Get11";
inline constexpr std::string_view Merged = "GameController_Merged";
inline constexpr std::string_view Rings = "GameController_Rings";
inline constexpr std::string_view Blocks1010 = "GameController1010";

inline constexpr std::array<std::string_view, 10> All = {
    CountDown, Bricks2048, Move2048, Up2048, Lines, LinesHexagonal, Get11, Merged, Rings, Blocks1010,
};

}  // namespace quillet::GameIds
