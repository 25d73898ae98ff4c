#pragma once
// The pictures of the home panels, drawn with cairo: country flags and rank medals (ranking), profile
// icons (profile page), ball skins (skins panel) and the coin and gem packs (shop).
#include "platform/art/art_library.h"

#include <array>
#include <string>
#include <string_view>

namespace quillet {

// Lower-case country codes that have a flag picture ("flag_" + code); "flag_default" stands in for
// any other code.
inline constexpr std::array<std::string_view, 24> kFlagCodes{
    "us", "kr", "jp", "de", "fr", "gb", "it", "es", "br", "ca", "mx", "ru",
    "in", "id", "th", "vn", "tr", "pl", "nl", "se", "ua", "ph", "ar", "au"};
inline constexpr std::string_view kDefaultFlag = "flag_default";
std::string FlagArtName(std::string_view code);

// "medal_1", "medal_2", "medal_3": gold, silver and bronze.
std::string MedalArtName(int rank);
// "profile_icon_0" ... one per profile icon.
inline constexpr int kProfileIconCount = 12;
std::string ProfileIconArtName(int id);
// "shop_coin_pack_0".."2" and "shop_gem_pack_0".."5": piles that grow with the pack.
std::string CoinPackArtName(int pack);
std::string GemPackArtName(int pack);

void RegisterFlagArt(ArtLibrary& library);
void RegisterMedalArt(ArtLibrary& library);
// The profile icons and "icon_edit" (a pencil).
void RegisterProfileIconArt(ArtLibrary& library);
// The pack piles and "icon_no_ads".
void RegisterShopArt(ArtLibrary& library);

void RegisterPanelArt(ArtLibrary& library = ArtLibrary::Instance());

}  // namespace quillet
