/*
 * Keeps one fixed price row per icon, indexed by icon id, and builds the storage keys from that
 * same id.
 */
#include "screens/mypage/profile_icon_catalog.h"

#include <fmt/format.h>

namespace quillet {

const std::array<ProfileIconPrice, kProfileIconCount>& ProfileIconPrices() {
    // The order of the rows is the id: prices[3] costs 20 gems, prices[4] is paid in adverts and
    // has cost 0.
    static const std::array<ProfileIconPrice, kProfileIconCount> prices{{
        {CostType::Default, 0}, {CostType::Coin, 200}, {CostType::Coin, 400}, {CostType::Gem, 20},
        {CostType::Ads, 0},     {CostType::Coin, 600}, {CostType::Gem, 40},   {CostType::Ads, 0},
        {CostType::Coin, 900},  {CostType::Gem, 60},   {CostType::Ads, 0},    {CostType::Gem, 100},
    }};
    return prices;
}

std::string IconUnlockKey(int id) { return "Icon_Unlock" + std::to_string(id); }
std::string IconAdsKey(int id) { return fmt::format("icon ads {0}", id); }

}  // namespace quillet
