/*
 * Holds the fixed table of ball skins and builds the strings derived from a skin, which are its
 * picture name and the two preference keys its row reads and writes.
 */
#include "screens/ballskin/ball_skin_catalog.h"

#include <fmt/format.h>

namespace quillet {

const std::vector<BallSkinData>& DefaultBallSkins() {
    // A skin's id goes into its stored keys and the panel sets it from the position here, so
    // inserting or reordering entries would move saved unlocks to other skins.
    static const std::vector<BallSkinData> skins{
        {0, false, "Basic", CostType::Default, 0}, {1, false, "Tennis", CostType::Coin, 300},
        {2, false, "Soccer", CostType::Coin, 500}, {3, false, "Basket", CostType::Ads, 0},
        {4, false, "Beach", CostType::Coin, 800},  {5, false, "Eight", CostType::Gem, 30},
        {6, false, "Earth", CostType::Ads, 0},     {7, false, "Moon", CostType::Gem, 50},
        {8, false, "Sun", CostType::Coin, 1200},   {9, false, "Melon", CostType::Ads, 0},
        {10, false, "Donut", CostType::Gem, 80},   {11, false, "Disco", CostType::Gem, 120},
    };
    return skins;
}

std::string BallSkinArtName(std::string_view ballName) { return fmt::format("skin_{0}", ballName); }
std::string BallUnlockKey(int id) { return fmt::format("ball {0}", id); }
std::string BallAdsKey(int id) { return fmt::format("ball ads {0}", id); }

}  // namespace quillet
