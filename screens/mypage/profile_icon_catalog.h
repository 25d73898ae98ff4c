#pragma once
// The profile icons and their prices, and the stored state of each: "Icon_Unlock" + id (unlocked, a
// boolean) and, for an icon priced in adverts, "icon ads {id}" (adverts still to watch, 3 when
// absent). Icon 0 is free.
#include "screens/art/panel_art.h"
#include "screens/shop/cost_type.h"

#include <array>
#include <string>

namespace quillet {

struct ProfileIconPrice {
    CostType costType = CostType::Default;
    int cost = 0;
};

const std::array<ProfileIconPrice, kProfileIconCount>& ProfileIconPrices();

std::string IconUnlockKey(int id);
std::string IconAdsKey(int id);

}  // namespace quillet
